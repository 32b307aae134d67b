// SPDX-License-Identifier: GPL-3.0-or-later
// The page and the desktop window hold to each other: every learner sequence
// of tests/parity/sequences.json runs through the window (the desktop's
// parity_driver, offscreen) and through the page in Chromium, and after the
// start and every step both must show and say the same: every box's text,
// the counters, the enabled buttons, the toggle's caption, the marks of a
// trace and its path, the notices, the words said, where the focus is, and
// in the exercises the task, the fields, the feedback and the count.
//   node parity_test.js Base64-Werkstatt.html sequences.json parity_driver
"use strict";
const {execFileSync} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const {launch, openPage, kWait} = require("./browser");

const [file, sequencesFile, driver] = process.argv.slice(2);
const kResultBoxes = {
    HexCodes: "UTF8HEXMemo",
    Bits: "UTF8BitstreamMemo",
    SixBitGroups: "BASE64BitstreamMemo",
    Base64: "BASE64Memo",
    Text: "InputMemo"
};

function desktopRuns() {
    const settings = fs.mkdtempSync(path.join(os.tmpdir(), "werkstatt-parity-"));
    try {
        const output = execFileSync(driver, [sequencesFile], {
            encoding: "utf8",
            maxBuffer: 1 << 28,
            timeout: 120000,
            stdio: ["ignore", "pipe", "ignore"],
            env: {
                ...process.env,
                QT_QPA_PLATFORM: "offscreen",
                LANG: "de_DE.UTF-8",
                LC_ALL: "de_DE.UTF-8",
                XDG_CONFIG_HOME: settings
            },
        });
        return output.trim().split("\n").map((line) => JSON.parse(line));
    } finally {
        fs.rmSync(settings, {recursive: true, force: true});
    }
}

// Everything a snapshot holds, read inside the page as the driver reads the window.
function pageSnapshot(withExercises) {
    const $ = (id) => document.getElementById(id);
    const text = (id) => $(id).textContent;
    const positionsOfMarks = (box) => {
        const ranges = [];
        let position = 0;
        const walker = document.createTreeWalker(box, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            if (node.parentNode.nodeName === "MARK")
                ranges.push([position, position + node.length]);
            position += node.length;
        }
        return ranges;
    };
    const boxes = {};
    const marks = {};
    for (const id of ["InputMemo", "UTF8HEXMemo", "UTF8BitstreamMemo", "BASE64BitstreamMemo", "BASE64Memo"]) {
        const input = id === "InputMemo";
        boxes[id] = input ? $(id).value : $(id).textContent;
        marks[id] = positionsOfMarks(input ? $(id).previousElementSibling : $(id));
    }
    const active = document.activeElement;
    const inBox = active && Object.prototype.hasOwnProperty.call(boxes, active.id);
    const snapshot = {
        focus: active && active !== document.body ? active.id : "",
        workshop: {
            base64Length: text("BASE64Edit"),
            boxes,
            caption: text("SeperateBtn"),
            characterCount: text("CharacterCounterLbl"),
            enabled:
                ["UTFBtn", "SeperateBtn", "BASE64Btn", "DelTextBtn"].map((id) => ($(id).disabled ? "0" : "1")).join(""),
            marks,
            panels: [1, 3, 5, 7, 9].map((panel) => text("panel" + panel)),
            path: inBox ? text("TracePath") : "",
            percent: text("PercentLbl"),
        },
    };
    if (withExercises) {
        snapshot.exercises = {
            number: Number($("TaskNumberBox").value),
            direction: document.querySelector("input[name=direction]:checked").value,
            heading: text("TaskLabel"),
            fields: [...$("fields").querySelectorAll("input")].map((input) => ({
                stage: input.id.replace(/Field$/, ""),
                label: document.querySelector(`label[for="${input.id}"]`).textContent,
                value: input.value,
                readOnly: input.readOnly,
            })),
            feedback: text("FeedbackLabel"),
            solvedCount: text("SolvedCountLabel"),
        };
    }
    return snapshot;
}

async function settled(page) {
    await page.waitForSelector("main:not([data-busy])", {state: "attached", timeout: kWait});
}

// One step as a learner does it; a notice that opens is read and closed.
async function run(page, step, notices) {
    const [verb, ...rest] = step.split(":");
    const argument = rest.join(":");
    const press = async (key, times = 1) => {
        for (let count = 0; count < times; ++count)
            await page.keyboard.press(key);
    };
    const buttons
        = {convert: "UTFBtn", toggle: "SeperateBtn", base64: "BASE64Btn", reset: "RetryBtn", clear: "DelTextBtn"};
    if (verb === "type") {
        // As the window's driver writes the box: the caret at its start.
        await page.evaluate((codes) => {
            const input = document.getElementById("InputMemo");
            input.value = String.fromCharCode(...codes);
            input.setSelectionRange(0, 0);
        }, [...Array(argument.length).keys()].map((at) => argument.charCodeAt(at)));
    } else if (verb === "key") {
        const [stage, text] = rest.length === 2 ? rest : ["Text", argument];
        await page.focus("#" + kResultBoxes[stage]);
        if (stage === "Text")
            await press("Control+End");
        await page.keyboard.type(text);
    } else if (buttons[verb]) {
        await page.click("#" + buttons[verb]);
    } else if (verb === "JA" || verb === "NEIN") {
        await choose(page, "padding", verb === "JA" ? 1 : 0);
    } else if (verb === "caret" || verb === "select") {
        const [stage, from, to] = rest;
        await page.focus("#" + kResultBoxes[stage]);
        await press("Control+Home");
        await press("ArrowRight", Number(from));
        if (verb === "select")
            await press("Shift+ArrowRight", Number(to) - Number(from));
    } else if (verb === "charset") {
        await choose(page, "workshop-charset", argument);
    } else if (verb === "focus") {
        await page.focus("#" + argument);
    } else if (verb === "press") {
        await press(argument);
    } else if (verb === "F8" || verb === "ShiftF8") {
        await press(verb === "F8" ? "F8" : "Shift+F8");
    } else if (verb === "ex") {
        await runExercise(page, rest, press);
    } else {
        throw new Error("unknown step " + step);
    }
    // A notice opens while the step is under way; the step ends once nothing is.
    for (;;) {
        await page.waitForFunction(
            () => document.getElementById("notice").open || !document.querySelector("main[data-busy]"));
        if (!(await page.evaluate(() => document.getElementById("notice").open)))
            break;
        notices.push(
            {text: await page.textContent("#notice-text"), caption: await page.textContent("#notice-caption")});
        await page.click("#notice-ok");
        await page.waitForSelector("#notice:not([open])", {state: "attached"});
    }
}

// A radio chosen as the window's driver chooses it, without taking the focus.
function choose(page, name, value) {
    return page.evaluate(([group, wanted]) => {
        const radio = document.querySelector(`input[name=${group}][value="${wanted}"]`);
        radio.checked = true;
        radio.dispatchEvent(new Event("change"));
    }, [name, value]);
}

async function runExercise(page, [verb, ...rest], press) {
    if (verb === "open") {
        await page.click("#tab-uebungen");
    } else if (verb === "type") {
        await page.focus(`#${rest[0]}Field`);
        await press("Control+A");
        await page.keyboard.type(rest.slice(1).join(":"));
    } else if (verb === "enter") {
        await press("Enter");
    } else if (verb === "check" || verb === "solution" || verb === "new") {
        await page.click({check: "#CheckBtn", solution: "#SolutionBtn", new: "#NextTaskBtn"}[verb]);
    } else if (verb === "repeat") {
        await press("Alt+r");
    } else if (verb === "direction" || verb === "charset") {
        await choose(page, verb, rest[0]);
    } else if (verb === "task") {
        await page.evaluate((number) => {
            const box = document.getElementById("TaskNumberBox");
            box.value = number;
            box.dispatchEvent(new Event("change"));
        }, rest[0]);
    } else {
        throw new Error("unknown exercise step " + verb);
    }
}

async function pageRun(context, sequence) {
    const page = await openPage(context, file);
    try {
        await page.evaluate(() => {
            window.spoken = [];
            const region = document.getElementById("announcement");
            new MutationObserver(() => {
                if (region.textContent)
                    window.spoken.push(region.textContent);
            }).observe(region, {childList: true, characterData: true, subtree: true});
        });
        const withExercises = sequence.steps.some((step) => step.startsWith("ex:"));
        const take = async (notices) => ({
            ...(await page.evaluate(pageSnapshot, withExercises)),
            notices,
            spoken: await page.evaluate(() => window.spoken.splice(0)),
        });
        await settled(page);
        const snapshots = [await take([])];
        for (const step of sequence.steps) {
            const notices = [];
            await run(page, step, notices);
            snapshots.push(await take(notices));
        }
        if (page.errors.length > 0)
            throw new Error("the page reported: " + page.errors.join("; "));
        return snapshots;
    } finally {
        await page.close();
    }
}

// The first place where two snapshots differ, as a path of keys.
function difference(desktop, page, where = "") {
    if (typeof desktop !== "object" || desktop === null || typeof page !== "object" || page === null)
        return JSON.stringify(desktop) === JSON.stringify(page) ? null : {where, desktop, page};
    for (const key of new Set([...Object.keys(desktop), ...Object.keys(page)])) {
        const found = difference(desktop[key], page[key], where + "/" + key);
        if (found)
            return found;
    }
    return null;
}

async function main() {
    const sequences = JSON.parse(fs.readFileSync(sequencesFile, "utf8"));
    const desktop = desktopRuns();
    if (desktop.length !== sequences.length)
        throw new Error(`the window ran ${desktop.length} of ${sequences.length} sequences`);
    const browser = await launch();
    let failed = 0;
    try {
        for (const [index, sequence] of sequences.entries()) {
            const snapshots = await pageRun(browser.context, sequence);
            const steps = ["(start)", ...sequence.steps];
            const found = snapshots.map((shown, at) => [at, difference(desktop[index].snapshots[at], shown)]).find(([,
                differs]) => differs);
            if (found) {
                ++failed;
                const [at, {where, desktop: window, page}] = found;
                console.log(`FAIL ${sequence.name}: after ${JSON.stringify(steps[at])}, ${where}\n` +
                    `    window: ${JSON.stringify(window)}\n    page:   ${JSON.stringify(page)}`);
            } else {
                console.log(`ok   ${sequence.name}`);
            }
        }
    } finally {
        await browser.close();
    }
    if (failed > 0) {
        console.log(`${failed} of ${sequences.length} sequences differ`);
        process.exit(1);
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
