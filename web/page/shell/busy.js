// SPDX-License-Identifier: GPL-3.0-or-later
// While a step is under way (a notice open, a trace or an announcement
// still to come), the page's main part is marked busy: a screen reader waits
// with it, and so does a test.
let steps = 0;

export function begin() {
    if (steps++ === 0)
        document.querySelector("main").setAttribute("aria-busy", "true");
}

export function end() {
    if (--steps === 0)
        document.querySelector("main").removeAttribute("aria-busy");
}
