// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the workshop, its trace and block picture, the exercises, the
// sheets and the handbook, each a module that shows the core's session as the
// desktop's windows do. The core (WebAssembly) comes in a script before this one.
import {printClassSet} from "./classset/classset.js";
import {printWorksheet} from "./classset/worksheet.js";
import {Exercises} from "./exercises/exercises.js";
import {Progress} from "./exercises/progress.js";
import {Sections} from "./handbook/sections.js";
import {BlockPicture} from "./picture/picture.js";
import {$} from "./shell/dom.js";
import {Trace} from "./trace/trace.js";
import {codePointsOf, Workshop} from "./workshop/workshop.js";

// The picture shows the workshop's run, fetched anew only when the hex codes or the padding choice changed.
function wirePicture(core, workshop, trace, sections) {
    const picture = new BlockPicture($("BlockPicture"), core);
    let shown = null;
    workshop.whenShown((view) => {
        const run = `${view.boxes.HexCodes.version} ${workshop.marksTaken}`;
        if (run === shown)
            return;
        shown = run;
        picture.showRunOf(workshop.session);
    });
    trace.whenTraced((view) => picture.followTrace(view, workshop.session));
    sections.focusers.blockbild = () => picture.focus();
}

// Ctrl+P in the workshop: the worksheet of its text, as in the desktop window.
function wireWorksheet(core, workshop, sections) {
    document.addEventListener("keydown", (event) => {
        if (!(event.ctrlKey || event.metaKey) || event.altKey || event.key.toLowerCase() !== "p"
            || sections.current !== "werkstatt")
            return;
        event.preventDefault();
        printWorksheet(core, codePointsOf(workshop.box("Text").text), workshop.withMarks(), workshop.charset());
    });
}

async function start() {
    /* global WerkstattCore */
    const core = await WerkstattCore();
    // The focus goes to the input box once the page has loaded: a screen reader says nothing of a focus that
    // comes while the page still loads, nor of it again when the load ends.
    if (document.readyState !== "complete")
        await new Promise((resolve) => window.addEventListener("load", resolve, {once: true}));
    const workshop = new Workshop(core);
    const trace = new Trace(workshop);
    const exercises = new Exercises(core);
    new Progress(core, exercises, $("InputMemo"));
    const sections = new Sections();
    sections.focusers.uebungen = () => exercises.open();
    wirePicture(core, workshop, trace, sections);
    wireWorksheet(core, workshop, sections);
    $("ClassSetBtn").addEventListener("click", () => printClassSet(core, exercises.session.view()));
    // Once a sheet is printed, the browser's own print prints the page again.
    window.addEventListener("afterprint", () => $("sheets").replaceChildren());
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
