// SPDX-License-Identifier: GPL-3.0-or-later
// The class set on paper, laid out as the desktop's sheets: block by block
// of three bytes, each stage a row of boxes under what it comes from.
import {$, element} from "../shell/dom.js";
import {announce} from "../shell/telling.js";

// The sizes of the desktop's sheets, in millimetres.
const square = 5;
const boxHeight = 7.5;
const gap = 2;
const rowPitch = boxHeight + 2.5;
const givenRow = 5.5;
const labelWidth = 32;
const boxWidth = (characters) => characters * square + 2;
const itemLeft = (index, characters) => labelWidth + index * (boxWidth(characters) + gap);
const itemCentre = (index, characters) => itemLeft(index, characters) + boxWidth(characters) / 2;

function placed(made, left, top, width, height) {
    Object.assign(made.style, {left: left + "mm", top: top + "mm", width: width + "mm"});
    if (height !== undefined)
        made.style.height = height + "mm";
    return made;
}

// A row of boxes: each box centred under the item it comes from.
function boxRow(block, name, top, count, characters, centre) {
    block.append(placed(element("span", "name", name), 0, top, labelWidth));
    for (let index = 0; index < count; ++index)
        block.append(placed(element("span", "cell"), centre(index) - boxWidth(characters) / 2, top,
                            boxWidth(characters)));
}

function givenRowOf(block, name, items) {
    block.append(placed(element("span", "name", name), 0, 0, labelWidth));
    for (const [text, left, width] of items)
        block.append(placed(element("span", "given", text), left, 0, width, givenRow));
}

// Each character of the word over its bytes in block index, as far as they lie in it.
function charactersIn(task, utf8, index) {
    const items = [];
    let byte = 0;
    for (const character of task.word) {
        const bytes = utf8 ? new TextEncoder().encode(character).length : 1;
        const from = Math.max(byte, 3 * index);
        const to = Math.min(byte + bytes, 3 * index + 3);
        if (from < to) {
            const left = itemLeft(from - 3 * index, 8);
            items.push([character, left, itemLeft(to - 1 - 3 * index, 8) + boxWidth(8) - left]);
        }
        byte += bytes;
    }
    return items;
}

function sheetBlock(task, block, index, encoding, utf8) {
    const made = element("div", "block");
    const bytes = block.hex.length;
    const groups = block.groups.length;
    const byteCentre = (at) => itemCentre(at, 8);
    const groupCentre = (at) => itemCentre(at, 6);
    if (encoding) {
        givenRowOf(made, "Zeichen", charactersIn(task, utf8, index));
        boxRow(made, "Hex-Codes", givenRow, bytes, 2, byteCentre);
        boxRow(made, "Bits", givenRow + rowPitch, bytes, 8, byteCentre);
        boxRow(made, "6-Bit-Gruppen", givenRow + 2 * rowPitch, groups, 6, groupCentre);
        boxRow(made, "Base64", givenRow + 3 * rowPitch, block.code.length, 1, groupCentre);
    } else {
        givenRowOf(made, "Base64", [...block.code].map((character, at) =>
            [character, itemLeft(at, 6), boxWidth(6)]));
        boxRow(made, "Werte", givenRow, block.values.length, 2, groupCentre);
        boxRow(made, "6-Bit-Gruppen", givenRow + rowPitch, groups, 6, groupCentre);
        boxRow(made, "Bits", givenRow + 2 * rowPitch, bytes, 8, byteCentre);
        boxRow(made, "Hex-Codes", givenRow + 3 * rowPitch, bytes, 2, byteCentre);
    }
    made.style.height = givenRow + 3 * rowPitch + boxHeight + "mm";
    return made;
}

function alphabet(core) {
    const made = element("div", "alphabet");
    [...core.base64Alphabet].forEach((letter, value) => made.append(element("span", "", letter + "=" + value)));
    return made;
}

function sheet(core, number, encoding, set) {
    const way = encoding ? "Encode" : "Decode";
    const task = core.task(number, set, way);
    const texts = core.sheetTexts(number, set, way);
    const made = element("section", "sheet");
    made.append(element("h1", "", texts.heading), element("p", "", texts.nameLine),
                element("p", "", texts.charsetLine), element("p", "sentence", task.sentence),
                element("p", "instructions", texts.instructions));
    core.blocks(number, set).forEach((block, index) =>
        made.append(sheetBlock(task, block, index, encoding, set === "Utf8")));
    if (!encoding) {
        const text = element("div", "block");
        const characters = [...task.word].length;
        boxRow(text, "Text", 0, characters, 1, (at) => itemCentre(at, 1));
        text.style.height = boxHeight + "mm";
        made.append(text);
    }
    made.append(element("h2", "", "Das Base64-Alphabet"), alphabet(core), element("p", "", texts.checkLine));
    return made;
}

function solutions(core, numbers, encoding, set) {
    const texts = core.solutionsTexts(numbers, set, encoding ? "Encode" : "Decode");
    const made = element("section", "sheet solutions");
    made.append(element("h1", "", texts.heading), element("p", "", texts.legend),
                ...texts.rows.map((row) => element("p", "", row)));
    return made;
}

// The class set of the task on display: a sheet per learner, each with a
// task of its own, then the solutions; printed by the browser.
export function printClassSet(core, view) {
    const learners = core.learnersWithin($("Learners").valueAsNumber);
    const numbers = core.classSet(view.number, learners, view.charset);
    const encoding = view.direction === "Encode";
    $("sheets").replaceChildren(...numbers.map((number) => sheet(core, number, encoding, view.charset)),
                                solutions(core, numbers, encoding, view.charset));
    announce(core.classSetPrintSpeech(learners));
    window.print();
}
