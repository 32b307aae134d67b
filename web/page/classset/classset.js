// SPDX-License-Identifier: GPL-3.0-or-later
// The class set on paper, laid out by the core as the desktop's PDF file
// has it: block by block of three bytes, each stage a row of boxes under
// what it comes from.
import {$} from "../shell/dom.js";
import {announce} from "../shell/telling.js";

import {printSheet} from "./sheetPages.js";

// The class set of the task on display: a sheet per learner, each with a
// task of its own, then the solutions; printed by the browser.
export function printClassSet(core, view) {
    const learners = core.learnersWithin($("Learners").valueAsNumber);
    const laidOut = core.classSetLayout(view.number, learners, view.charset, view.direction);
    announce(core.classSetPrintSpeech(learners));
    printSheet(laidOut);
}
