// SPDX-License-Identifier: GPL-3.0-or-later
// Telling the learner: the notice, modal as the desktop's message box, and
// what a screen reader says.
import {begin, end} from "./busy.js";
import {$} from "./dom.js";

// Resolves once the notice is closed, the focus back where it was.
export function notice({text, caption}) {
    const dialog = $("notice");
    const before = document.activeElement;
    $("notice-caption").textContent = caption;
    $("notice-text").textContent = text;
    dialog.showModal();
    $("notice-ok").focus();
    return new Promise((resolve) => {
        dialog.addEventListener("close", () => {
            if (before)
                before.focus();
            resolve();
        }, {once: true});
    });
}

// Orca drops a live text equal to the last one it was told of, from whichever
// region: by turns, a frame's text ends in a no-break space of the style's,
// which Orca leaves unsaid, so that the same feedback twice is heard twice.
// Only the last text of a frame reaches a screen reader: the turn is the frame's.
let spaced = false;
let lastFrame = null;

// The live region takes a new text each time, one frame after it was emptied.
export function announce(text) {
    const region = $("announcement");
    region.textContent = "";
    begin();
    requestAnimationFrame((frame) => {
        if (frame !== lastFrame)
            spaced = !spaced;
        lastFrame = frame;
        region.textContent = text;
        region.classList.toggle("spaced", spaced);
        end();
    });
}
