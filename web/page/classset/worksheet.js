// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet of the learner's own text on paper, laid out by the core
// as the desktop prints it (Ctrl+P): the exercise, then its solution from a
// page of its own on.
import {notice} from "../shell/telling.js";

import {printSheet} from "./sheetPages.js";

// The decimal separator of the learner's language, as the desktop takes the system's.
function decimalSeparator() {
    return new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((part) => part.type === "decimal").value;
}

// Prints the worksheet of a text (its code points, as the input box holds
// them, read in the character set chosen), with the "=" marks or without.
// A text the workshop refuses to convert gets the workshop's notice instead;
// the promise resolves once the notice is closed, or once the browser has
// printed.
export function printWorksheet(core, codePoints, withMarks, charset) {
    const laidOut = core.worksheetLayout(codePoints, withMarks, charset, decimalSeparator());
    if (laidOut.refusal)
        return notice(laidOut.refusal);
    printSheet(laidOut);
    return Promise.resolve();
}
