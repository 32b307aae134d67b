// SPDX-License-Identifier: GPL-3.0-or-later
// A result box: its text in pieces of whole groups, positions of points in
// it, selections set and read back, marks of runs across pieces.
import assert from "node:assert/strict";
import {beforeEach, describe, test} from "node:test";

import {freshPage} from "./page.mjs";

const {ResultBox} = await import("../../page/workshop/boxes.js");

describe("a result box", () => {
    let box;
    beforeEach(() => {
        freshPage();
        box = new ResultBox(document.getElementById("UTF8HEXMemo"), "HexCodes");
    });

    const pieceLengths = () => [...box.element.children].map((piece) => piece.textContent.length);

    test("holds its text in pieces of whole groups: 4096 characters, 4095 when grouped", () => {
        box.set("4".repeat(10000), false);
        assert.deepEqual(pieceLengths(), [4096, 4096, 1808]);
        box.set("41 ".repeat(3000).trimEnd(), true);
        assert.equal(box.element.children[0].textContent.length, 4095);
        assert.ok(box.element.children[0].textContent.endsWith(" "), "a piece ends after a blank, at a group's end");
        assert.equal(box.element.textContent, "41 ".repeat(3000).trimEnd());
    });

    // clang-format off
    for (const [length, grouped, pieces, piece] of [
             [512 * 4096,     false, 512, 4096],
             [512 * 4096 + 1, false, 257, 8192],
             [512 * 4095,     true,  512, 4095],
             [512 * 4095 + 1, true,  257, 8190],
             [4096 * 4096,    false, 512, 32768]]) {
        // clang-format on
        test(`doubles the pieces of a long text until at most 512: ${length} characters in ${pieces}`, () => {
            box.set("7".repeat(length), grouped);
            const lengths = pieceLengths();
            assert.equal(lengths.length, pieces);
            assert.equal(lengths[0], piece);
            assert.equal(lengths.reduce((sum, each) => sum + each, 0), length);
            box.select([length - 1, length]);
            assert.deepEqual(box.selection(), [length - 1, length], "positions counted across the longer pieces");
        });
    }

    test("counts a point in a text node or between the pieces", () => {
        box.set("x".repeat(20000), false);
        const [first, second] = box.element.children;
        assert.equal(box.positionOf(second.firstChild, 7), 4103);
        assert.equal(box.positionOf(box.element, 1), 4096);
        assert.equal(box.positionOf(second, 0), 4096);
        assert.equal(box.positionOf(first, 1), 4096);
        assert.equal(box.positionOf(document.body, 0), null);
    });

    for (const [from, to] of [[0, 0], [4095, 4097], [4096, 4096], [100, 20000]]) {
        test(`sets and reads back the selection ${from}–${to}`, () => {
            box.set("y".repeat(20000), false);
            box.select([from, to]);
            assert.deepEqual(box.selection(), [from, to]);
        });
    }

    test("marks runs across a piece's edge and takes earlier marks away", () => {
        box.set("z".repeat(20000), false);
        box.markRuns([{from: 4090, to: 4100, kind: "OddByte"}]);
        const marks = [...box.element.querySelectorAll("mark")];
        assert.deepEqual(
            marks.map((mark) => [mark.textContent.length, mark.className]), [[6, "OddByte"], [4, "OddByte"]]);
        box.mark([1, 3]);
        assert.deepEqual(
            [...box.element.querySelectorAll("mark")].map((mark) => box.positionOf(mark.firstChild, 0)), [1]);
        assert.equal(box.element.textContent, "z".repeat(20000), "marks change no character");
    });

    test("draws marks anew only when they change or the text is new", () => {
        const runs = () => [{from: 4090, to: 4100, kind: "EvenByte"}];
        box.set("z".repeat(20000), false);
        box.markRuns(runs());
        const drawn = box.element.querySelector("mark");
        box.markRuns(runs());
        assert.equal(box.element.querySelector("mark"), drawn, "the same runs: the pieces as they were");
        box.set("z".repeat(20000), false);
        box.markRuns(runs());
        assert.equal(box.element.querySelectorAll("mark").length, 2, "a new text: the same runs drawn on it");
    });

    test("marks only what it shows while the session knows of a longer text", () => {
        box.set("abc", false);
        box.markRuns([{from: 1, to: 10}]);
        assert.equal(box.element.querySelector("mark").textContent, "bc");
    });
});
