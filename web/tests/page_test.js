// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a learner uses it, loaded from file:// in Debian's Chromium:
// the stages, the refusals, the trace, the exercises by keyboard, the class
// set printed to PDF and read back with pdftotext, accessibility (axe-core),
// reflow to 320 CSS pixels and zoom to 200 %.
//   node page_test.js Base64-Werkstatt.html
"use strict";
const {execFileSync} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const {runCases, launchDevice, openPage, shownIn, shows, becomes, check, equal, kWait} = require("./browser");

const file = process.argv[2];
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

// Waits until an element matches the selector (attached, or in the given state).
async function holds(page, selector, what, state = "attached") {
    await page.waitForSelector(selector, {state})
        .catch(() => { throw new Error(`${what}: no ${selector} within the wait`); });
}

// A section chosen by its link, once it shows.
async function openSection(page, name) {
    await page.click("#tab-" + name);
    await holds(page, "#" + name, "the section " + name, "visible");
}

async function focused(page, id, what) {
    await becomes(page, (target) => document.activeElement && document.activeElement.id === target, id, what);
}

// Set inside the page: the way to it (JSON) would turn a lone surrogate into U+FFFD.
async function typeInput(page, input) {
    const units = [...Array(input.length).keys()].map((at) => input.charCodeAt(at));
    await page.evaluate(
        (codes) => { document.getElementById("InputMemo").value = String.fromCharCode(...codes); }, units);
}

// The notice box: its caption and text; closed with OK.
async function takeNotice(page) {
    await page.waitForSelector("#notice[open]");
    const notice = {caption: await shownIn(page, "notice-caption"), text: await shownIn(page, "notice-text")};
    await page.click("#notice-ok");
    await page.waitForSelector("#notice:not([open])", {state: "attached"});
    return notice;
}

// What a screen reader is told: the text of a live region, within the wait.
async function said(page, id, wanted) {
    const live = await page.evaluate((target) => {
        const region = document.getElementById(target);
        return region.getAttribute("aria-live") || region.getAttribute("role");
    }, id);
    check(live === "polite" || live === "status", `#${id} is no live region`);
    await shows(page, id, wanted, `#${id} said`);
}

// The live region's text as the browser's accessibility tree gives it to a screen reader, once it begins with
// wanted and differs from the text heard before: a screen reader leaves a text unsaid that equals its last.
async function heardAnew(page, id, wanted, before) {
    const cdp = await page.context().newCDPSession(page);
    try {
        const {root} = await cdp.send("DOM.getDocument");
        const {nodeId} = await cdp.send("DOM.querySelector", {nodeId: root.nodeId, selector: "#" + id});
        let heard = null;
        for (const end = Date.now() + kWait; Date.now() < end; await page.waitForTimeout(50)) {
            const {nodes} = await cdp.send("Accessibility.queryAXTree", {nodeId, role: "StaticText"});
            heard = nodes.map((node) => node.name?.value ?? "").join("");
            if (heard.startsWith(wanted) && heard !== before)
                return heard;
        }
        throw new Error(`#${id} heard ${JSON.stringify(heard)}, expected ${JSON.stringify(wanted)} told anew`);
    } finally {
        await cdp.detach();
    }
}

// No violation of WCAG 2.1 A and AA (and best practice) in the page as it stands.
async function axe(page, state) {
    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () => {
        const result
            = await window.axe.run(document, {runOnly: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"]});
        return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
    });
    equal(violations.join("; "), "", "axe in " + state);
}

// Nothing wider than the viewport: no sideways scrolling, no control cut off.
async function reflows(page, what) {
    const overflow = await page.evaluate(() => {
        const width = document.documentElement.clientWidth;
        const cut = [...document.querySelectorAll("button, input, textarea, label, h1, h2, p, legend, a")]
                        .filter((e) => e.getClientRects().length > 0)
                        .filter((e) => {
                            const r = e.getBoundingClientRect();
                            return r.left < -1 || r.right > width + 1;
                        })
                        .map((e) => e.id || e.tagName + " " + e.textContent.slice(0, 20));
        return {scroll: document.documentElement.scrollWidth - width, cut};
    });
    check(overflow.scroll <= 0, `${what}: ${overflow.scroll} px to scroll sideways`);
    equal(overflow.cut.join(", "), "", what + ": cut off");
}

// The worksheet Ctrl+P makes of a text in the workshop, printed to a PDF file and read back by pdftotext; the
// browser's print dialog stays shut.
async function printedWorksheet(page, text) {
    await page.evaluate(() => { window.print = () => {}; });
    await typeInput(page, text);
    await page.focus("#InputMemo");
    await page.keyboard.press("Control+P");
    await page.waitForFunction(() => document.getElementById("sheets").children.length > 0);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "werkstatt-"));
    await page.pdf({path: path.join(folder, "sheet.pdf"), format: "A4", preferCSSPageSize: true});
    const sheet = execFileSync("pdftotext", ["-layout", path.join(folder, "sheet.pdf"), "-"], {encoding: "utf8"});
    return {sheet, folder};
}

// Another document of the page's origin, to see what the page has stored as the browser holds it; closed
// with the page.
async function anotherDocument(context, page) {
    const blank = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "werkstatt-")), "blank.html");
    fs.writeFileSync(blank, "<!doctype html><title>blank</title>");
    const other = await context.newPage();
    await other.goto("file://" + blank);
    page.once("close", () => other.close());
    return other;
}

// Waits until another document sees the progress stored: a reload reads it then. On a busy machine what a
// page stores reaches the browser, and so a reloaded page, some time after the page has it.
async function stored(elsewhere, solved, number, what) {
    await elsewhere
        .waitForFunction(
            ([count, task]) => {
                const kept = JSON.parse(localStorage.getItem("base64-werkstatt.uebungen") || "{}");
                return kept.solved === count && kept.number === task;
            },
            [solved, number])
        .catch(() => { throw new Error(`${what}: not stored within the wait`); });
}

// clang-format off
const cases = [
    ["the page starts as the window does", async (page) => {
        await shows(page, "InputMemo", /^„Das maximale Volumen subterraner \n/, "start text");
        await shows(page, "panel1", "???", "panel 1");
        await holds(page, "#UTFBtn:enabled", "UTF-8 button enabled");
        await holds(page, "#BASE64Btn:disabled", "BASE64 button disabled");
        await holds(page, "#SeperateBtn:disabled", "toggle disabled");
        await shows(page, "SeperateBtn", "Trennzeichen einfügen", "toggle caption");
    }],

    ["the start text converts as in the window: 235 characters", async (page) => {
        await page.click("#UTFBtn");
        await shows(page, "panel1", "235", "characters");
        await shows(page, "UTF8HEXMemo", /^84446173/, "„ is 84");
    }],

    ["a conversion, the toggle both ways, Base64 with padding", async (page) => {
        await typeInput(page, "Man");
        await page.click("#UTFBtn");
        await shows(page, "UTF8HEXMemo", "4D616E", "hex");
        await shows(page, "UTF8BitstreamMemo", "010011010110000101101110", "bits");
        await shows(page, "panel1", "3", "characters");
        await shows(page, "panel3", "3", "hex codes");
        await shows(page, "panel5", "24", "bits");
        await holds(page, "#UTFBtn:disabled", "conversion once");
        await holds(page, "#DelTextBtn:disabled", "no clearing after a conversion");
        await said(page, "announcement", "3 Zeichen in Hex-Code und Bitmuster umgewandelt.");
        await page.click("#SeperateBtn");
        await shows(page, "UTF8HEXMemo", "4D 61 6E", "grouped hex");
        await shows(page, "UTF8BitstreamMemo", "01001101 01100001 01101110", "grouped bits");
        await shows(page, "SeperateBtn", "Blocktext", "caption");
        await said(page, "announcement", "Trennzeichen eingefügt. Die Schaltfläche heißt jetzt Blocktext.");
        await page.click("#SeperateBtn");
        await shows(page, "UTF8HEXMemo", "4D616E", "block hex again");
        await page.click("#BASE64Btn");
        await shows(page, "BASE64BitstreamMemo", "010011 010110 000101 101110", "groups");
        await shows(page, "BASE64Memo", "TWFu", "code");
        await shows(page, "BASE64Edit", "4", "length");
        await shows(page, "PercentLbl", "133,33", "ratio");
        await shows(page, "panel7", "4", "groups");
        await shows(page, "panel9", "0", "padding bits");
        await said(page, "announcement", "BASE64-Code: TWFu");
    }],

    ["Base64 without padding: the notice first, then the code", async (page) => {
        await page.check("input[name=padding][value='0']");
        await typeInput(page, "AB");
        await page.click("#UTFBtn");
        await page.click("#BASE64Btn");
        const notice = await takeNotice(page);
        equal(notice.caption, "Hinweis", "caption");
        equal(notice.text, "Es wrden keine zusätzlichen Zero-Bits eingetragen!", "notice");
        await shows(page, "BASE64Memo", "QUI", "code without marks");
        await shows(page, "PercentLbl", "150,00", "ratio");
        await shows(page, "panel9", "2", "padding bits");
    }],

    ["a step leaves the input box's selection where the learner left it", async (page) => {
        await typeInput(page, "Hallo Welt");
        await page.focus("#InputMemo");
        await page.evaluate(() => document.getElementById("InputMemo").setSelectionRange(2, 5));
        await page.keyboard.press("Tab");
        await page.keyboard.press("Tab");
        await focused(page, "UTFBtn", "Tab to the conversion");
        await page.keyboard.press("Space");
        await focused(page, "UTF8HEXMemo", "converted, the hex box");
        await page.focus("#InputMemo");
        await becomes(page, () => {
            const input = document.getElementById("InputMemo");
            return input.selectionStart === 2 && input.selectionEnd === 5;
        }, null, "the selection as the learner left it");
    }],

    ["Wiederholen and Eingabetext löschen", async (page) => {
        await typeInput(page, "AB");
        await page.click("#UTFBtn");
        await page.click("#BASE64Btn");
        await page.click("#RetryBtn");
        for (const id of ["InputMemo", "UTF8HEXMemo", "UTF8BitstreamMemo", "BASE64BitstreamMemo", "BASE64Memo"])
            await shows(page, id, "", id);
        await shows(page, "panel1", "???", "panel 1");
        await holds(page, "#UTFBtn:enabled", "conversion back");
        await holds(page, "#SeperateBtn:enabled", "toggle back");
        await typeInput(page, "xyz");
        await page.click("#DelTextBtn");
        await shows(page, "InputMemo", "", "input cleared");
    }],

    ["a refusal names the character and converts nothing, the input kept", async (page) => {
        for (const [input, named] of [["a→b", "„\u2068→\u2069“ (U+2192) an Position 2"],
                                      ["x😀", "(U+1F600) an Position 2"],
                                      ["ab\u202Ecd", "(U+202E) an Position 3"],
                                      ["a\uD800b", "(U+D800) an Position 2"],
                                      ["Zeile 1\nŁ", "(U+0141) an Position 10"]]) {
            await typeInput(page, input);
            await page.click("#UTFBtn");
            const notice = await takeNotice(page);
            equal(notice.caption, "Achtung", "caption");
            check(notice.text.includes(named), `"${notice.text}" names ${named}`);
            const kept = await page.evaluate(() => [...document.getElementById("InputMemo").value].length);
            equal(kept, [...input].length, "input kept");
            await shows(page, "UTF8HEXMemo", "", "nothing converted");
            await holds(page, "#UTFBtn:enabled", "conversion still possible");
        }
    }],

    ["an empty text, a NUL and ten megabytes", async (page) => {
        await typeInput(page, "");
        await page.click("#UTFBtn");
        equal((await takeNotice(page)).text, "Die Eingabeseite darf nicht leer sein!", "empty");
        await page.click("#RetryBtn");
        await typeInput(page, "a\u0000b");
        await page.click("#UTFBtn");
        await shows(page, "UTF8HEXMemo", "610062", "NUL is byte 00");
        await page.click("#RetryBtn");
        const huge = "x".repeat(10 * 1024 * 1024);
        await page.evaluate((t) => { document.getElementById("InputMemo").value = t; }, huge);
        await page.click("#UTFBtn");
        const notice = await takeNotice(page);
        check(notice.text.includes("10485760 Zeichen") && notice.text.includes("höchstens 1000000"), notice.text);
        await becomes(page, (length) => document.getElementById("InputMemo").value.length === length, huge.length,
                      "input kept");
    }],

    ["a copy of a long box is its text, without line breaks between its pieces", async (page) => {
        await typeInput(page, "Base64 zerlegt drei Bytes. ".repeat(4000).slice(0, 100000));
        await page.click("#UTFBtn");
        await page.click("#BASE64Btn");
        await page.evaluate(() => document.addEventListener("copy", (event) => {
            window.copied = event.clipboardData.getData("text/plain");
        }));
        for (const id of ["UTF8HEXMemo", "UTF8BitstreamMemo", "BASE64BitstreamMemo", "BASE64Memo"]) {
            await page.focus("#" + id);
            await page.keyboard.press("Control+A");
            await page.keyboard.press("Control+C");
            await becomes(page, (target) => window.copied === document.getElementById(target).textContent
                                            && window.copied.length > 100000, id, "the copy of " + id);
            await page.evaluate(() => { window.copied = null; });
        }
    }],

    ["the trace by caret: every box shows the item's part, the path in words", async (page) => {
        await typeInput(page, "Man");
        await page.click("#UTFBtn");
        await page.click("#SeperateBtn");
        await page.click("#BASE64Btn");
        // Into the hex box, then three characters right: the caret in "61".
        await page.focus("#UTF8HEXMemo");
        for (let step = 0; step < 3; ++step)
            await page.keyboard.press("ArrowRight");
        await shows(page, "TracePath", "Zeichen 2 „a“ = Hex 61 = Bits 01100001 → 6-Bit-Gruppen 2–3 "
              + "(010110, 000101) → Base64 „W“, „F“", "path");
        await said(page, "announcement", /^Zeichen 2 „a“/);
        // The 6-bit groups' bits tinted by their byte: M 01001101, a 01100001, n 01101110.
        const marked = await page.evaluate(() => [...document.querySelectorAll("mark")].map((m) => {
            const box = m.closest(".result") || m.closest(".memo").querySelector("textarea");
            return box.id + "=" + m.textContent + (m.className ? ":" + m.className : "");
        }));
        equal(marked.join(" "), "InputMemo=a UTF8BitstreamMemo=01100001 BASE64BitstreamMemo=01:EvenByte "
              + "BASE64BitstreamMemo=0110:OddByte BASE64BitstreamMemo=0001:OddByte BASE64BitstreamMemo=01:EvenByte "
              + "BASE64Memo=WF", "marked");
    }],

    ["the trace by pointer", async (page) => {
        await typeInput(page, "Man");
        await page.click("#UTFBtn");
        await page.click("#BASE64Btn");
        const box = await page.locator("#BASE64Memo").boundingBox();
        // The first character of the code, a little inside the box's padding.
        await page.mouse.move(box.x + 12, box.y + 14);
        await becomes(page, () => document.getElementById("BASE64Memo").title.startsWith("Zeichen 1 „M“ = Hex 4D"),
                      null, "the path in the tooltip");
    }],

    ["a whole encoding exercise by keyboard", async (page) => {
        await openSection(page, "uebungen");
        await shows(page, "TaskLabel", "Aufgabe 1: Kodiere „Arm“ in Base64.", "task");
        await page.focus("#HexCodesField");
        await page.keyboard.type("65 114 109");
        await page.keyboard.press("Enter");
        await shows(page, "FeedbackLabel", /\(dezimal\)/, "the slip named");
        await said(page, "announcement", /\(dezimal\)/);
        await page.click("#CheckBtn"); // checked by a click: the caret goes back into the field
        await focused(page, "HexCodesField", "the focus back in the field");
        await page.keyboard.press("Control+A");
        for (const answer of ["41 72 6d", "010000010111001001101101", "010000 010111 001001 101101", "QXJt"]) {
            await page.keyboard.type(answer);
            await page.keyboard.press("Enter");
        }
        await shows(page, "FeedbackLabel", "Richtig. Die Aufgabe ist gelöst.", "solved");
        await shows(page, "SolvedCountLabel", "Gelöste Schritte: 4", "count");
    }],

    ["the same feedback twice reaches a screen reader twice, and once more by Alt+R", async (page) => {
        await openSection(page, "uebungen");
        await page.focus("#HexCodesField");
        let heard = null;
        for (const key of ["Enter", "Enter", "Alt+R"]) {
            await page.keyboard.press(key);
            heard = await heardAnew(page, "announcement", "Trag zuerst deine Antwort ein.", heard);
        }
    }],

    ["a whole decoding exercise by keyboard, a solution shown, a new task", async (page) => {
        await openSection(page, "uebungen");
        await page.check("input[name=direction][value=Decode]");
        await shows(page, "TaskLabel", "Aufgabe 1: Dekodiere „SmFocg==“.", "task");
        await page.focus("#ValuesField");
        for (const answer of ["18 38 5 40 28 32", "010010 100110 000101 101000 011100 100000",
                              "01001010 01100001 01101000 01110010"]) {
            await page.keyboard.type(answer);
            await page.keyboard.press("Enter");
        }
        await page.click("#SolutionBtn");
        await shows(page, "HexCodesField", "4A 61 68 72", "solution shown");
        await page.keyboard.type("Jahr");
        await page.keyboard.press("Enter");
        await shows(page, "FeedbackLabel", "Richtig. Die Aufgabe ist gelöst.", "solved");
        await shows(page, "SolvedCountLabel", "Gelöste Schritte: 4", "a shown solution does not count");
        await page.click("#NextTaskBtn");
        await shows(page, "TaskLabel", "Aufgabe 2: Dekodiere „T21h“.", "next task");
        await focused(page, "ValuesField", "focus in the first field");
    }],

    ["a class set printed to PDF, read back with pdftotext", async (page) => {
        await openSection(page, "lehrkraefte");
        await page.fill("#Learners", "3");
        await page.evaluate(() => { window.print = () => {}; });
        await page.click("#ClassSetBtn");
        await holds(page, "#sheets .sheet-cell-border", "the class set's sheets");
        // The bit cells as the page prints them, before printing takes the sheets away: in a byte's box seven
        // faint lines, in a 6-bit group's five, 5 mm apart (beyond that the next box), light grey.
        await page.emulateMedia({media: "print"});
        const drawn = await page.evaluate(() => [...document.querySelectorAll("#sheets .sheet")].map((sheet) => {
            const mm = 96 / 25.4;
            const borders = [...sheet.querySelectorAll(".sheet-cell-border")].map((line) => line.getBoundingClientRect());
            const rows = new Map();
            for (const line of borders)
                rows.set(Math.round(line.top), [...(rows.get(Math.round(line.top)) || []), line.left].sort((a, b) => a - b));
            const gaps = [...rows.values()].flatMap((lefts) => lefts.slice(1).map((left, at) => (left - lefts[at]) / mm));
            const colours = new Set([...sheet.querySelectorAll(".sheet-cell-border")]
                .map((line) => getComputedStyle(line).borderLeftColor));
            return {lines: borders.length, inBox: gaps.filter((gap) => gap < 6).every((gap) => Math.abs(gap - 5) < 0.1),
                    colours: [...colours].join()};
        }));
        await page.emulateMedia({media: null});
        const pdf = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "werkstatt-")), "Klassensatz.pdf");
        await page.pdf({path: pdf, format: "A4", preferCSSPageSize: true});
        const printed = execFileSync("pdftotext", ["-layout", pdf, "-"], {encoding: "utf8"});
        const pages = printed.split("\f").filter((p) => p.trim());
        for (const number of [1, 2, 3])
            check(printed.includes("Übungsblatt Base64 – Aufgabe " + number), "sheet " + number);
        check(pages.length >= 4, pages.length + " pages");
        check(pages[pages.length - 1].includes("Lösungen des Klassensatzes"), "solutions last");
        for (const row of ["1: Arm → QXJt | 41 72 6D", "2: Ei → RWk= | 45 69", "3: Affe → QWZmZQ== | 41 66 66 65"])
            check(printed.includes(row), row);

        // Each sheet a page of its own, which a pupil can do alone: every row says what one box holds, and the
        // code table holds every printable ASCII character with its hex code, the blank as SP.
        const words = ["Arm", "Ei", "Affe"];
        const hexCodes = (character) => [...new TextEncoder().encode(character)]
            .map((byte) => byte.toString(16).toUpperCase().padStart(2, "0")).join(" ");
        const asciiTable = [...Array(95).keys()].map((at) => (at === 0 ? "SP" : String.fromCharCode(32 + at))
                                                             + " " + hexCodes(String.fromCharCode(32 + at)));
        // The cells under a code table's heading, up to the line after the table: a character, then its hex codes.
        const codeCells = (text, heading) => {
            const cells = [];
            for (const token of text.split(heading)[1].split("Prüfen im Programm")[0].trim().split(/\s+/)) {
                if (/^[0-9A-F]{2}$/.test(token) && cells.length)
                    cells[cells.length - 1] += " " + token;
                else
                    cells.push(token);
            }
            return cells.join(" | ");
        };
        words.forEach((word, sheet) => {
            const text = pages[sheet];
            const blocks = Math.ceil(word.length / 3);
            for (const [row, holds] of [["Hex-Codes", "zwei Hex-Ziffern"], ["Bits", "acht Bits"],
                                        ["6-Bit-Gruppen", "sechs Bits"], ["Base64", "ein Zeichen"]]) {
                const named = text.match(new RegExp(row + "\\s+je Kästchen " + holds, "g")) || [];
                equal(named.length, blocks, `sheet ${sheet + 1}: ${row}, je Kästchen ${holds}`);
            }
            check(!text.includes("In jedes Kästchen kommt ein Zeichen"), `sheet ${sheet + 1}: the old instructions`);
            check(text.includes("Hex-Codes in Windows-1252"), `sheet ${sheet + 1}: the code table`);
            equal(codeCells(text, "Hex-Codes in Windows-1252"), asciiTable.join(" | "),
                  `sheet ${sheet + 1}: the code table's cells`);

            const groups = Math.ceil(8 * word.length / 6);
            equal(drawn[sheet].lines, 7 * word.length + 5 * groups, `sheet ${sheet + 1}: bit cells`);
            check(drawn[sheet].inBox, `sheet ${sheet + 1}: bit cells 5 mm apart`);
            equal(drawn[sheet].colours, "rgb(176, 176, 176)", `sheet ${sheet + 1}: the bit cells' grey`);
        });

        // A word's other characters after the ASCII, in the sheet's character set: „Überraschung“ in UTF-8.
        await openSection(page, "uebungen");
        await page.check("input[name=charset][value=Utf8]");
        await page.fill("#TaskNumberBox", "221");
        await page.dispatchEvent("#TaskNumberBox", "change");
        await shows(page, "TaskLabel", "Aufgabe 221: Kodiere „Überraschung“ in Base64.", "the task chosen");
        await openSection(page, "lehrkraefte");
        await page.fill("#Learners", "1");
        await page.click("#ClassSetBtn");
        await holds(page, "#sheets :text('Übungsblatt Base64 – Aufgabe 221')", "the sheet in UTF-8");
        await page.pdf({path: pdf, format: "A4", preferCSSPageSize: true});
        const inUtf8 = execFileSync("pdftotext", ["-layout", pdf, "-"], {encoding: "utf8"});
        check(inUtf8.includes("Hex-Codes in UTF-8"), "the code table in UTF-8");
        equal(codeCells(inUtf8, "Hex-Codes in UTF-8"), [...asciiTable, "Ü " + hexCodes("Ü")].join(" | "),
              "the code table's cells in UTF-8");
    }],

    ["a link opens the page at a text and a task, as the teachers' part offers it", async (page, context) => {
        await typeInput(page, "Hallo Klasse");
        await openSection(page, "uebungen");
        await page.check("input[name=direction][value=Decode]");
        await page.check("input[name=charset][value=Utf8]");
        await page.fill("#TaskNumberBox", "7");
        await page.dispatchEvent("#TaskNumberBox", "change");
        await shows(page, "TaskLabel", /^Aufgabe 7: Dekodiere/, "the task chosen");
        const task = await shownIn(page, "TaskLabel");
        await openSection(page, "lehrkraefte");
        await page.click("#CopyLinkBtn");
        await said(page, "announcement", "Der Link ist kopiert.");
        const link = await shownIn(page, "TaskLinkField");
        check(/\?text=Hallo\+Klasse&aufgabe=7&richtung=dekodieren&zeichensatz=utf-8#uebungen$/.test(link), link);
        const opened = await openPage(context, file);
        await opened.goto(link);
        await opened.waitForSelector("body[data-ready=true]", {state: "attached"});
        await shows(opened, "InputMemo", "Hallo Klasse", "the linked text");
        await holds(opened, "#uebungen", "the exercises shown", "visible");
        await shows(opened, "TaskLabel", task, "the linked task");
        await holds(opened, "input[name=charset][value=Utf8]:checked", "UTF-8 chosen");
        await opened.close();
    }],

    ["a reload keeps the exercises' progress; starting afresh forgets it", async (page, context) => {
        const elsewhere = await anotherDocument(context, page);
        await openSection(page, "uebungen");
        await page.focus("#HexCodesField");
        await page.keyboard.type("41 72 6D");
        await page.keyboard.press("Enter");
        await shows(page, "SolvedCountLabel", "Gelöste Schritte: 1", "one step solved");
        await page.fill("#TaskNumberBox", "3");
        await page.dispatchEvent("#TaskNumberBox", "change");
        await shows(page, "TaskLabel", /^Aufgabe 3:/, "task 3");
        await stored(elsewhere, 1, 3, "the count and the task");
        await page.reload();
        await page.waitForSelector("body[data-ready=true]", {state: "attached"});
        await shows(page, "SolvedCountLabel", "Gelöste Schritte: 1", "the count after a reload");
        await shows(page, "TaskLabel", /^Aufgabe 3:/, "the task after a reload");
        await openSection(page, "uebungen");
        await page.click("#StartAfreshBtn");
        await shows(page, "SolvedCountLabel", "Gelöste Schritte: 0", "afresh");
        await shows(page, "TaskLabel", /^Aufgabe 1:/, "the first task");
        await stored(elsewhere, 0, 1, "the fresh start");
        await page.reload();
        await page.waitForSelector("body[data-ready=true]", {state: "attached"});
        await shows(page, "SolvedCountLabel", "Gelöste Schritte: 0", "afresh after a reload");
    }],

    ["Ctrl+P in the workshop prints the worksheet of its text; the page's own print, the boxes", async (page) => {
        const {sheet, folder} = await printedWorksheet(page, "Hallo");
        check(sheet.includes("Arbeitsblatt: Base64 von Hand"), "the worksheet's title");
        // The solution writes each block's hex codes into its boxes, a digit a square.
        const solution = sheet.slice(sheet.indexOf("Lösung")).replace(/\s/g, "");
        check(solution.includes("Hex-Codes48616C") && solution.includes("Hex-Codes6C6F"), "the solution's hex codes");
        await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
        await page.click("#UTFBtn");
        await page.click("#BASE64Btn");
        await shows(page, "BASE64Memo", "SGFsbG8=", "the code");
        await page.pdf({path: path.join(folder, "page.pdf"), format: "A4"});
        const printed = execFileSync("pdftotext", [path.join(folder, "page.pdf"), "-"], {encoding: "utf8"});
        for (const shown of ["48616C6C6F", "0100100001100001011011000110110001101111", "SGFsbG8="])
            check(printed.replace(/\s/g, "").includes(shown), "printed: " + shown);
    }],

    ["with UTF-8 chosen, the worksheet shows a character over all its bytes", async (page) => {
        await page.check("input[name=workshop-charset][value=Utf8]");
        const {sheet} = await printedWorksheet(page, "Größe");
        check(sheet.includes("Hex-Codes in UTF-8"), "the code table in UTF-8");
        const solution = sheet.slice(sheet.indexOf("Lösung")).replace(/\s/g, "");
        check(solution.includes("Hex-Codes4772C3") && solution.includes("Hex-CodesB6C39F"), "the bytes of ö and ß");
    }],

    ["the handbook, from the same Markdown as the desktop's", async (page) => {
        await openSection(page, "handbuch");
        equal(await page.textContent("#HandbookText h2"), "Handbuch der Base64-Werkstatt", "title");
        await holds(page, "#üben", "the section Üben", "visible");
        await page.click("a[href='#üben']");
        await holds(page, "#üben", "its link", "visible");
    }],

    ["axe-core finds no violation in any state", async (page) => {
        await axe(page, "the start");
        await typeInput(page, "Man");
        await page.click("#UTFBtn");
        await page.click("#SeperateBtn");
        await page.click("#BASE64Btn");
        await page.focus("#UTF8HEXMemo");
        await axe(page, "a traced result");
        await page.check("input[name=padding][value='0']");
        await page.click("#RetryBtn");
        await typeInput(page, "AB");
        await page.click("#UTFBtn");
        await page.click("#BASE64Btn");
        await page.waitForSelector("#notice[open]");
        await axe(page, "a notice");
        await page.click("#notice-ok");
        await openSection(page, "uebungen");
        await page.focus("#HexCodesField");
        await page.keyboard.type("65");
        await page.keyboard.press("Enter");
        await axe(page, "the exercises after a slip");
        await openSection(page, "handbuch");
        await axe(page, "the handbook");
        await page.setViewportSize({width: 320, height: 640});
        await openSection(page, "werkstatt");
        await axe(page, "320 pixels wide");
    }],

    ["reflow to 320 CSS pixels and zoom to 200 %: nothing scrolls sideways or is cut off", async (page) => {
        for (const [width, height, zoom] of [[320, 640, 1], [640, 400, 2]]) {
            await page.setViewportSize({width, height});
            // 200 % zoom of a 1280-pixel window: 640 CSS pixels wide.
            for (const tab of ["werkstatt", "uebungen", "handbuch"]) {
                await openSection(page, tab);
                await reflows(page, `${tab} at ${width} CSS pixels (zoom ${zoom * 100} %)`);
            }
        }
    }],

    ["by touch on a tablet either way and a phone: targets, fields, rows, the feedback in view", async () => {
        for (const [width, height] of [[768, 1024], [1024, 768], [360, 740]]) {
            const device = await launchDevice({width, height});
            try {
                const page = await openPage(device.context, file, {width, height});
                await reflows(page, `the workshop at ${width}×${height}`);
                const small = await page.evaluate(() => [...document.querySelectorAll(
                    "#werkstatt button, .tabs a, #werkstatt label:has(> input[type=radio])")]
                    .filter((e) => e.getClientRects().length > 0)
                    .map((e) => [e.id || e.textContent.trim(), e.getBoundingClientRect()])
                    .filter(([, r]) => r.width < 44 || r.height < 44)
                    .map(([name, r]) => `${name} ${Math.round(r.width)}×${Math.round(r.height)}`));
                equal(small.join(", "), "", `targets under 44 px at ${width}×${height}`);
                if (width >= 768) {
                    const rows = await page.evaluate(() => ["DelTextBtn", "UTFBtn", "BASE64Btn", "SeperateBtn"]
                        .map((id) => Math.round(document.getElementById(id).getBoundingClientRect().top)));
                    check(rows.filter((top) => top === rows[3]).length >= 2, `the toggle alone in its row: ${rows}`);
                }
                await page.tap("#tab-uebungen");
                await page.waitForSelector("#uebungen", {state: "visible"});
                const fields = await page.evaluate(() => [...document.querySelectorAll("#fields input")].map((input) =>
                    [input.id, input.getAttribute("autocapitalize"), input.getAttribute("autocorrect"), input.spellcheck,
                     input.inputMode].join(" ")));
                equal(fields.join(", "), "HexCodesField off off false text, BitsField off off false numeric, "
                      + "SixBitGroupsField off off false numeric, Base64Field off off false text", "the answer fields");
                await page.tap("#HexCodesField");
                await page.keyboard.type("65 114 109");
                await page.keyboard.press("Enter");
                await shows(page, "FeedbackLabel", /\(dezimal\)/, "the slip");
                await becomes(page, () => {
                    const shown = document.getElementById("FeedbackLabel").getBoundingClientRect();
                    return shown.top >= 0 && shown.bottom <= window.innerHeight;
                }, null, `the feedback in view at ${width}×${height}`);
                await page.close();
            } finally {
                await device.close();
            }
        }
    }],

    ["everything by keyboard, the focus always visible", async (page) => {
        await page.focus("#InputMemo");
        const seen = [];
        // Tab through the workshop to the end of the page.
        for (let step = 0; step < 20; ++step) {
            await page.keyboard.press("Tab");
            const focused = await page.evaluate(() => {
                const e = document.activeElement;
                if (e === document.body)
                    return null;
                const style = getComputedStyle(e);
                return {id: e.id || e.name, outline: style.outlineStyle !== "none" && style.outlineWidth !== "0px"};
            });
            if (!focused)
                break;
            check(focused.outline, focused.id + " shows no focus");
            seen.push(focused.id);
        }
        equal(seen.join(" "), "DelTextBtn UTFBtn PictureLink UTF8HEXMemo UTF8BitstreamMemo RetryBtn PaddingRadioJA "
              + "CharsetRadioWindows1252 BASE64BitstreamMemo BASE64Memo", "the focus order");
        // A result box takes what the learner types, as in the window.
        await page.click("#UTFBtn");
        await page.focus("#UTF8HEXMemo");
        await shows(page, "UTF8HEXMemo", /^84446173/, "the start text converted");
        await page.keyboard.press("Control+Home");
        await page.keyboard.type("xyz");
        await page.keyboard.press("Backspace");
        await shows(page, "UTF8HEXMemo", /^xy84446173/, "the hex box after typing");
    }],
];
// clang-format on

runCases(file, cases).catch((error) => {
    console.error(error);
    process.exit(1);
});
