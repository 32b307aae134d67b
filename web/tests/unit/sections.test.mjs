// SPDX-License-Identifier: GPL-3.0-or-later
// The sections: which one an address shows, and where the focus goes.
import assert from "node:assert/strict";
import {test} from "node:test";

import {freshPage} from "./page.mjs";

const {Sections} = await import("../../page/handbook/sections.js");

for (const [hash, section, focused] of [["", "werkstatt", "werkstatt-title"],
         ["#uebungen", "uebungen", "uebungen-title"], ["#handbuch", "handbuch", "handbuch-title"],
         ["#%C3%BCben", "handbuch", "üben"], ["#unbekannt", "werkstatt", "werkstatt-title"]]) {
    test(`the address "${hash}" shows ${section} and takes the focus to ${focused}`, () => {
        const window = freshPage();
        window.history.pushState(null, "", hash || "#");
        const sections = new Sections();
        sections.show(true);
        assert.equal(sections.current, section);
        for (const name of ["werkstatt", "uebungen", "handbuch"])
            assert.equal(document.getElementById(name).hidden, name !== section, name);
        assert.equal(document.querySelector("[aria-current=page]").id, "tab-" + section);
        assert.equal(document.activeElement.id, focused);
    });
}

test("a section's own focuser takes the focus instead of its heading", () => {
    freshPage();
    const sections = new Sections();
    let asked = 0;
    sections.focusers.uebungen = () => { ++asked; };
    document.getElementById("tab-uebungen").dispatchEvent(new MouseEvent("click", {bubbles: true, cancelable: true}));
    assert.equal(asked, 1);
    assert.equal(sections.current, "uebungen");
    assert.notEqual(document.activeElement.id, "uebungen-title");
});
