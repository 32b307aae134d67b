// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's Chromium, headless: first paint from file://, each
// button and a trace from the input to the painted page at 100,000 and at
// 1,000,000 characters, each next to its floor (the browser's own btoa of the
// same text) and marked with "!" over its budget; the file's size. Each
// figure is the best of three.
//   node web_bench.js Base64-Werkstatt.html
"use strict";
const fs = require("fs");
const path = require("path");
const {launch, openPage} = require("../web/tests/browser");

const file = process.argv[2];

// In the page: the page painted with all that a step set off. While the page is at it, its main part is data-busy;
// its last change is made in a frame's callback, so the task posted then runs once that frame is painted. With
// nothing under way, the next frame.
function paintedAfterSteps() {
    const main = document.querySelector("main");
    if (!main.dataset.busy)
        return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    return new Promise((resolve) => {
        const observer = new MutationObserver(() => {
            if (!main.dataset.busy) {
                observer.disconnect();
                setTimeout(resolve);
            }
        });
        observer.observe(main, {attributes: true, attributeFilter: ["data-busy"]});
    });
}

// A page of the file, with paintedAfterSteps() in it.
async function openMeasuredPage(context) {
    const page = await openPage(context, file);
    await page.evaluate(`window.paintedAfterSteps = ${paintedAfterSteps}`);
    return page;
}

// ms from a click to the page painted after it.
async function clickToPaint(page, selector) {
    return page.evaluate(async (target) => {
        const button = document.querySelector(target);
        button.focus();
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        const start = performance.now();
        button.click();
        await window.paintedAfterSteps();
        return performance.now() - start;
    }, selector);
}

// ms from a learner's key that moves the caret to the next item in the hex box (the 1001st hex code), pressed
// and let go, to the page painted with the trace followed through every box.
async function traceToPaint(page) {
    await page.evaluate(async () => {
        const memo = document.getElementById("UTF8HEXMemo");
        memo.focus();
        document.getSelection().collapse(memo.firstChild.firstChild, 2001);
        await window.paintedAfterSteps();
        window.traced = new Promise((resolve) => {
            let start = null;
            memo.addEventListener("keydown", () => { start = performance.now(); }, {once: true});
            // After the page's own handler of the key's release, which traces.
            memo.addEventListener(
                "keyup", () => window.paintedAfterSteps().then(() => resolve(performance.now() - start)), {once: true});
        });
    });
    await page.keyboard.press("ArrowRight");
    return page.evaluate(() => window.traced);
}

async function run(context, characters) {
    const page = await openMeasuredPage(context);
    const paint = await page.evaluate(() => {
        const first = performance.getEntriesByType("paint").find((entry) => entry.name === "first-contentful-paint");
        return first ? first.startTime : NaN;
    });
    await page.evaluate((count) => {
        document.getElementById("InputMemo").value
            = "Base64 macht aus drei Bytes vier Zeichen. ".repeat(count / 42 + 1).slice(0, count);
    }, characters);
    const figures = {paint};
    // The floor: the browser's own Base64 of the same text, no page around it.
    // Repeated for 50 ms: once takes less than the clock's step at 100,000 characters.
    figures.floor = await page.evaluate(() => {
        const text = document.getElementById("InputMemo").value;
        const start = performance.now();
        let runs = 0;
        do {
            btoa(text);
            ++runs;
        } while (performance.now() - start < 50);
        return (performance.now() - start) / runs;
    });
    figures.convert = await clickToPaint(page, "#UTFBtn");
    if (await page.textContent("#UTF8HEXMemo") !== "") {
        figures.group = await clickToPaint(page, "#SeperateBtn");
        figures.block = await clickToPaint(page, "#SeperateBtn");
        figures.base64 = await clickToPaint(page, "#BASE64Btn");
        figures.trace = await traceToPaint(page);
    }
    await page.close();
    return figures;
}

// The conversion of 100,000 lines of eight letters, the caret after the last, as after pasting them; then the
// focus on the button, as a click or Tab takes it there.
async function manyLines(context) {
    const page = await openMeasuredPage(context);
    await page.evaluate(async () => {
        const input = document.getElementById("InputMemo");
        input.value = "abcdefgh\n".repeat(100000);
        input.focus();
        input.setSelectionRange(input.value.length, input.value.length);
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    });
    const ms = await clickToPaint(page, "#UTFBtn");
    await page.close();
    return ms;
}

async function main() {
    // A frame as soon as there is something to paint, not at the display's next beat: what is measured is the
    // page's work and its painting, not how long until the beat (up to 16.7 ms at 60 Hz).
    const browser = await launch(["--disable-frame-rate-limit", "--disable-gpu-vsync"]);
    const best = {};
    try {
        for (const characters of [100000, 1000000]) {
            for (let round = 0; round < 3; ++round) {
                const figures = await run(browser.context, characters);
                for (const [name, ms] of Object.entries(figures)) {
                    const key = `${characters} ${name}`;
                    best[key] = Math.min(best[key] ?? Infinity, ms);
                }
            }
        }
        for (let round = 0; round < 3; ++round)
            best.lines = Math.min(best.lines ?? Infinity, await manyLines(browser.context));
    } finally {
        await browser.close();
    }
    const floor = (characters) => best[characters + " floor"].toFixed(2);
    const show = (key) => (best[key] === undefined ? "-" : best[key].toFixed(1));
    const budget = (characters, step) => (step === "trace" ? 16 : characters === 100000 ? 30 : 100);
    const over = [];
    const cell = (characters, step) => {
        const key = `${characters} ${step}`;
        if (best[key] === undefined)
            return "-";
        const late = best[key] > budget(characters, step);
        if (late)
            over.push(`${step} at ${characters}`);
        return show(key) + (late ? "!" : "") + ` (${(best[key] / best[characters + " floor"]).toFixed(0)}×)`;
    };
    console.log("The page in Chromium, click to painted page, ms, the best of three; in brackets the ratio to the " +
        "floor, the browser's btoa of the same text; ! over its budget (buttons 30 at 100,000 characters and 100 " +
        "at 1,000,000, the trace 16)");
    console.log(["step", "100000", "1000000"].map((text) => text.padStart(18)).join(""));
    console.log(["floor", floor(100000), floor(1000000)].map((text) => text.padStart(18)).join(""));
    for (const step of ["convert", "group", "block", "base64", "trace"])
        console.log([step, cell(100000, step), cell(1000000, step)].map((text) => text.padStart(18)).join(""));
    console.log(`100,000 pasted lines converted: ${best.lines.toFixed(0)} ms (budget 100)`);
    if (best.lines > 100)
        over.push("100,000 lines");
    const paint = best["100000 paint"];
    console.log(`First contentful paint from file://: ${paint.toFixed(0)} ms${paint > 300 ? " (OVER BUDGET)" : ""}`);
    const size = fs.statSync(path.resolve(file)).size;
    console.log(`Base64-Werkstatt.html: ${(size / 1024).toFixed(0)} KB${size > 1024 * 1024 ? " (OVER BUDGET)" : ""} ` +
        "(budget 1024)");
    console.log(over.length > 0 ? "OVER BUDGET: " + over.join(", ") : "Every figure within its budget");
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
