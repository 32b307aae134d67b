// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet on paper as the core lays it out, the same layout as the
// desktop's PDF file: its pages of A4, each item where the layout put it,
// in millimetres from the page's top left corner.
import {$, element} from "../shell/dom.js";

const kFamilies = {
    Serif: "serif",
    Sans: "sans",
    Mono: "mono"
};
// A box's edge is 0.3 mm, centred on its outline as a pen draws it.
const kEdge = 0.3;
// A line between bit cells: 0.2 mm of light grey (.sheet-cell-border), as the desktop's painter draws it.
const kCellLine = 0.2;

const mm = (length) => length + "mm";

function placed(made, {left, top, width, height}) {
    Object.assign(made.style, {left: mm(left), top: mm(top), width: mm(width), height: mm(height)});
    return made;
}

// A text on one line, vertically centred in its place, as the desktop sets it.
function text(written, place, font, align) {
    const made = placed(element("span", "sheet-text " + kFamilies[font.family], written), place);
    Object.assign(made.style, {
        fontSize: mm(font.sizeMm),
        fontWeight: font.bold ? "bold" : "normal",
        lineHeight: mm(place.height),
        textAlign: align === "Centre" ? "center" : "left",
    });
    return made;
}

// A box, and in a filled one its characters, a square each.
function box(item) {
    const outline = {
        left: item.left - kEdge / 2,
        top: item.top - kEdge / 2,
        width: item.width + kEdge,
        height: item.height + kEdge
    };
    const squares = (item.squares || []).map((square) => text(square.text, square, item.font, "Centre"));
    return [placed(element("span", "sheet-box"), outline), ...squares];
}

// The faint lines between a box's bit cells, from its top edge to its bottom edge.
function bitCells(item) {
    return item.borders.map((border) => placed(element("span", "sheet-cell-border"),
                                {left: border - kCellLine / 2, top: item.top, width: kCellLine, height: item.height}));
}

function drawn(item) {
    if (item.kind === "EmptyBox" || item.kind === "FilledBox")
        return box(item);
    if (item.kind === "BitCells")
        return bitCells(item);
    return [text(item.text, item, item.font, item.align)];
}

function page(items) {
    const made = element("section", "sheet");
    made.append(...items.flatMap(drawn));
    return made;
}

// Prints a laid-out sheet (the core's), the document named as the sheet is.
export function printSheet(laidOut) {
    $("sheets").replaceChildren(...laidOut.pages.map(page));
    const title = document.title;
    document.title = laidOut.title;
    window.print();
    document.title = title;
}
