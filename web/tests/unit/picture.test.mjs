// SPDX-License-Identifier: GPL-3.0-or-later
// The block picture's module over the real core: every block drawn as Node's
// own Base64 makes it of the same bytes, in UTF-8 each character over the
// columns of the bytes Node makes of it, a table with caption, row headers and
// the words of every cell, the blocks by button and F8, "Abspielen" row by row,
// the trace followed, and the core's Picture held to its contract.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {beforeEach, describe, test} from "node:test";

import {freshPage, loadCore, nextFrame, pageFolder} from "./page.mjs";

const core = await loadCore();
const {BlockPicture} = await import("../../page/picture/picture.js");

function codePointsOf(text) {
    return Uint32Array.from([...text].map((character) => character.codePointAt(0)));
}

// The bytes the workshop converts a text of Latin-1 characters to: a line break is CR LF.
function bytesOf(text) {
    return Buffer.from(text.replaceAll("\n", "\r\n"), "latin1");
}

function bitsOf(bytes) {
    return [...bytes].map((byte) => byte.toString(2).padStart(8, "0")).join("");
}

function workshopOf(text, withMarks, grouped = false) {
    const workshop = new core.Workshop();
    workshop.convert(codePointsOf(text), "Windows1252");
    if (grouped)
        workshop.toggleSeparators();
    workshop.encodeBase64(withMarks);
    return workshop;
}

describe("the block picture", () => {
    let container;
    let picture;
    beforeEach(() => {
        freshPage();
        container = document.createElement("section");
        document.body.append(container);
        picture = new BlockPicture(container, core);
    });

    const row = (name) => container.querySelector(`tr.${name}`);
    const texts = (name) => [...row(name).querySelectorAll("td")].map(
        (cell) => cell.querySelector("[aria-hidden]").textContent);
    const caption = () => container.querySelector("caption").textContent;
    const button = (control) => container.querySelector(`button[data-control=${control}]`);
    const shownRows = () => [...container.querySelectorAll("tr")].map((line) => (line.hidden ? "-" : "+")).join("");

    for (const [text, withMarks] of [
             ["Man", true], ["ManMa", true], ["ManM", true], ["Ma", false], ["M", false], ["xy\nzä", true]]) {
        test(`draws every block of ${JSON.stringify(text)} ${withMarks ? "with" : "without"} marks as Node encodes it`,
            () => {
                const workshop = workshopOf(text, withMarks);
                picture.showRunOf(workshop);
                const bytes = bytesOf(text);
                const blocks = Math.ceil(bytes.length / 3);
                for (let block = 0; block < blocks; ++block) {
                    picture.showBlock(block);
                    const three = bytes.subarray(3 * block, 3 * block + 3);
                    const bits = bitsOf(three);
                    const padded = bits.padEnd(Math.ceil(bits.length / 6) * 6, "0");
                    const code = three.toString("base64");
                    assert.ok(
                        caption().startsWith(`Block ${block + 1} von ${blocks}: Zeichen ${3 * block + 1}`), caption());
                    assert.equal(texts("HexCodes").join(""), three.toString("hex").toUpperCase());
                    assert.equal(texts("Bits").join(""), padded);
                    assert.equal(texts("Code").join(""), withMarks ? code : code.replace(/=+$/, ""));
                    assert.deepEqual(texts("Values").filter(Boolean),
                        padded.match(/.{6}/g).map((group) => String(parseInt(group, 2))));
                    const paddingBits =
                        [...row("Bits").querySelectorAll("td")].map((cell) => cell.classList.contains("Padding"));
                    assert.equal(paddingBits.filter(Boolean).length, padded.length - bits.length);
                    for (const line of container.querySelectorAll("tr"))
                        assert.equal([...line.querySelectorAll("td")].reduce((sum, cell) => sum + cell.colSpan, 0), 24);
                }
                workshop.delete();
            });
    }

    test("draws a text read in UTF-8 character by character over the columns of its bytes", () => {
        const text = "ü€😀\nö";
        const workshop = new core.Workshop();
        workshop.convert(codePointsOf(text), "Utf8");
        workshop.encodeBase64(true);
        picture.showRunOf(workshop);
        const bytes = Buffer.from(text.replaceAll("\n", "\r\n"), "utf8");
        const characters = [...text].map((character) => Buffer.from(character === "\n" ? "\r\n" : character, "utf8"));
        const spans = (name) => [...row(name).querySelectorAll("td")].map((cell) => cell.colSpan);
        const blocks = Math.ceil(bytes.length / 3);
        for (let block = 0; block < blocks; ++block) {
            picture.showBlock(block);
            const begin = 3 * block;
            const end = Math.min(begin + 3, bytes.length);
            const expected = [];
            let at = 0;
            for (const character of characters) {
                const after = at + character.length;
                const shown = character.equals(Buffer.from("\r\n")) ? "CR LF" : character.toString("utf8");
                if (Math.max(at, begin) < Math.min(after, end))
                    expected.push([
                        (at < begin ? "…" : "") + shown + (after > end ? "…" : ""),
                        8 * (Math.min(after, end) - Math.max(at, begin))
                    ]);
                at = after;
            }
            for (let missing = end; missing < begin + 3; ++missing)
                expected.push(["", 8]);
            assert.deepEqual(texts("Characters").map((shown, index) => [shown, spans("Characters")[index]]), expected);
            assert.equal(texts("HexCodes").join(""), bytes.subarray(begin, end).toString("hex").toUpperCase());
            assert.equal(texts("Code").join(""), bytes.subarray(begin, end).toString("base64"));
        }
        assert.equal(caption(), `Block 5 von 5: Zeichen ${workshop.view().counters.InputChars}, Byte 13`);
        workshop.delete();
    });

    test("is a table a screen reader reads: caption, row headers, each cell's words", () => {
        const workshop = workshopOf("Man", true);
        picture.showRunOf(workshop);
        assert.equal(caption(), "Block 1 von 1: Zeichen 1–3");
        assert.deepEqual([...container.querySelectorAll("th")].map((header) => [header.scope, header.textContent]), [
            ["row", "Zeichen"], ["row", "Hex-Codes"], ["row", "Bytes"], ["row", "Bits"], ["row", "6-Bit-Gruppen"],
            ["row", "Werte"], ["row", "Base64"]
        ]);
        const words
            = (name, index) => row(name).querySelectorAll("td")[index].querySelector(".visually-hidden").textContent;
        assert.equal(words("Characters", 0), "Zeichen 1, Spalten 1–8: „M“");
        assert.equal(words("Bits", 5), "Bits, Spalte 6: 1, aus Byte 1");
        assert.equal(words("Groups", 1), "6-Bit-Gruppe 2, Spalten 7–12: 010110");
        assert.equal(words("Code", 3), "Base64-Zeichen 4, Spalten 19–24: „u“");
        workshop.delete();
    });

    test("goes through the blocks by button and F8, says each and keeps the focus on a button that works", async () => {
        const workshop = workshopOf("ManManM", true);
        picture.showRunOf(workshop);
        assert.equal(button("PreviousBlock").disabled, true);
        picture.focus();
        container.querySelector("table").dispatchEvent(new window.KeyboardEvent("keydown", {key: "F8", bubbles: true}));
        assert.ok(caption().startsWith("Block 2 von 3"));
        await nextFrame();
        assert.equal(document.getElementById("announcement").textContent, "Block 2 von 3: Zeichen 4–6");
        button("NextBlock").focus();
        button("NextBlock").click();
        assert.ok(caption().startsWith("Block 3 von 3"));
        assert.equal(button("NextBlock").disabled, true);
        assert.equal(document.activeElement, button("PreviousBlock"));
        await nextFrame();
        assert.match(
            document.getElementById("announcement").textContent, /^Block 3 von 3: Zeichen 7\. Der letzte Block/);
        container.querySelector("table").dispatchEvent(
            new window.KeyboardEvent("keydown", {key: "F8", shiftKey: true, bubbles: true}));
        assert.ok(caption().startsWith("Block 2 von 3"));
        workshop.delete();
    });

    test("builds the picture row by row: Abspielen, Weiter, Zurück", async () => {
        const workshop = workshopOf("M", true);
        picture.showRunOf(workshop);
        button("Play").focus();
        button("Play").click();
        assert.equal(shownRows(), "+------");
        await nextFrame();
        assert.equal(document.getElementById("announcement").textContent,
            "Schritt 1 von 6: Zeichen. Der letzte Block nimmt nur ein Zeichen: „M“.");
        button("Forward").click();
        button("Forward").click();
        assert.equal(shownRows(), "++++---");
        // The zero bits that fill the group wait for the groups.
        assert.equal(texts("Bits").join(""), "01001101");
        assert.ok(row("Bits").querySelectorAll("td")[8].classList.contains("pending"));
        assert.equal(container.querySelector(".picture-note").hidden, true);
        button("Forward").click();
        assert.equal(texts("Bits").join(""), "010011010000");
        assert.match(
            container.querySelector(".picture-step").textContent, /^Schritt 4 von 6: 6-Bit-Gruppen und Padding-Bits/);
        button("Forward").focus();
        button("Forward").click();
        button("Forward").click();
        assert.equal(shownRows(), "+++++++");
        assert.equal(document.activeElement, button("Back"));
        assert.equal(container.querySelector(".picture-note").hidden, false);
        button("Back").click();
        assert.equal(shownRows(), "++++++-");
        workshop.delete();
    });

    for (const [box, position, grouped, block] of [["HexCodes", 5, false, 0], ["HexCodes", 6, false, 1],
             ["Bits", 25, true, 0], ["Bits", 27, true, 1], ["Base64", 8, false, 2], ["Text", 3, false, 1]]) {
        test(`follows the trace from ${box} at ${position} to block ${block + 1}`, () => {
            const workshop = workshopOf("ManManM", true, grouped);
            picture.showRunOf(workshop);
            picture.showBlock(block === 0 ? 1 : 0);
            picture.followTrace(workshop.trace(box, position, position, false), workshop);
            assert.ok(caption().startsWith(`Block ${block + 1} von 3`), caption());
            workshop.delete();
        });
    }
});

test("the core's Picture has the contract's methods and no others", () => {
    const contract = fs.readFileSync(path.join(pageFolder, "..", "bindings", "werkstatt_core.d.ts"), "utf8");
    const opening = "export declare class Picture {";
    const body = contract.slice(contract.indexOf(opening), contract.indexOf("\n}", contract.indexOf(opening)));
    const declared = [...body.matchAll(/^ {4}(\w+)\(/gm)].map(([, name]) => name).sort();
    const kEmbind = new Set(["constructor", "isAliasOf", "clone", "delete", "isDeleted", "deleteLater"]);
    const built = Object.getOwnPropertyNames(core.Picture.prototype).filter((name) => !kEmbind.has(name)).sort();
    assert.deepEqual(built, declared);
});
