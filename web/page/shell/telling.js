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

// The live region takes a new text each time, one frame after it was emptied.
export function announce(text) {
    const region = $("announcement");
    region.textContent = "";
    begin();
    requestAnimationFrame(() => {
        region.textContent = text;
        end();
    });
}
