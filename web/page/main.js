// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the workshop, its trace, the exercises, the class set and the
// handbook, each a module that shows the core's session as the desktop's
// windows do. The core (WebAssembly) comes in a script before this one.
import {printClassSet} from "./classset/classset.js";
import {Exercises} from "./exercises/exercises.js";
import {Sections} from "./handbook/sections.js";
import {$} from "./shell/dom.js";
import {Trace} from "./trace/trace.js";
import {Workshop} from "./workshop/workshop.js";

async function start() {
    /* global WerkstattCore */
    const core = await WerkstattCore();
    const workshop = new Workshop(core);
    new Trace(workshop);
    const exercises = new Exercises(core);
    const sections = new Sections();
    sections.focusers.uebungen = () => exercises.open();
    $("ClassSetBtn").addEventListener("click", () => printClassSet(core, exercises.session.view()));
    document.addEventListener("keydown", (event) => {
        // Alt+R: the last feedback again, as in the desktop's exercises.
        if (event.altKey && event.key.toLowerCase() === "r" && sections.current === "uebungen") {
            event.preventDefault();
            exercises.repeatFeedback();
        }
    });
    document.body.dataset.ready = "true";
}

start();
