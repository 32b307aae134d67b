// SPDX-License-Identifier: GPL-3.0-or-later
// While a step is under way (a notice open, a trace or an announcement still
// to come), the page's main part carries data-busy, which a test waits on. Not
// aria-busy: a screen reader would say "loading" at every move of the caret.
let steps = 0;

export function begin() {
    if (steps++ === 0)
        document.querySelector("main").dataset.busy = "true";
}

export function end() {
    if (--steps === 0)
        delete document.querySelector("main").dataset.busy;
}
