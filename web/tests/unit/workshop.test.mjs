// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's shell over the real core: what a button leaves on the page,
// a box written only when its text changed, the percentage in the language's
// own way, the words said once the frame has come.
import assert from "node:assert/strict";
import {test} from "node:test";

import {freshPage, loadCore, nextFrame} from "./page.mjs";

const core = await loadCore();
const {Workshop} = await import("../../page/workshop/workshop.js");

function click(id) {
    document.getElementById(id).dispatchEvent(new MouseEvent("click", {bubbles: true}));
}

const shown = (id) => document.getElementById(id).textContent;

test("the start: the session's text in the input box, the first buttons", () => {
    freshPage();
    new Workshop(core);
    assert.match(document.getElementById("InputMemo").value, /^„Das maximale Volumen subterraner \n/);
    assert.equal(document.activeElement.id, "InputMemo");
    assert.deepEqual(
        ["UTFBtn", "SeperateBtn", "BASE64Btn", "DelTextBtn"].map((id) => document.getElementById(id).disabled),
        [false, true, true, false]);
});

for (const [language, percent] of [["de-DE", "133,33"], ["en-GB", "133.33"], ["fr-CH", "133,33"]]) {
    test(`a run in ${language}: the boxes, the counters and ${percent}`, async () => {
        freshPage(language);
        new Workshop(core);
        document.getElementById("InputMemo").value = "Man";
        click("UTFBtn");
        click("SeperateBtn");
        click("BASE64Btn");
        await nextFrame();
        assert.equal(shown("UTF8HEXMemo"), "4D 61 6E");
        assert.equal(shown("BASE64BitstreamMemo"), "010011 010110 000101 101110");
        assert.equal(shown("BASE64Memo"), "TWFu");
        assert.deepEqual([1, 3, 5, 7, 9].map((panel) => shown("panel" + panel)), ["3", "3", "24", "4", "0"]);
        assert.equal(shown("PercentLbl"), percent);
        assert.equal(shown("SeperateBtn"), "Blocktext");
        assert.equal(shown("announcement"), "BASE64-Code: TWFu");
        assert.equal(document.querySelector("main").dataset.busy, undefined, "nothing under way");
    });
}

test("a box is written again only when the session wrote it", () => {
    freshPage();
    const workshop = new Workshop(core);
    document.getElementById("InputMemo").value = "Hi";
    click("UTFBtn");
    const written = [];
    for (const [stage, box] of Object.entries(workshop.boxes)) {
        const set = box.set.bind(box);
        box.set = (...text) => {
            written.push(stage);
            set(...text);
        };
    }
    click("SeperateBtn");
    assert.deepEqual(written.sort(), ["Bits", "HexCodes"]);
});
