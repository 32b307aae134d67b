// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, driven by playwright-core: never a browser of
// its own download. Every wait is bounded, and the browser ends with the test.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const {chromium} = require("playwright-core");

const kWait = 20000;  // ms for any one thing the page must do

// extraArgs: more of Chromium's switches (the benchmark's frames unbound to the display's rate).
async function launch(extraArgs = []) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "werkstatt-chromium-"));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: "/usr/bin/chromium",
        headless: true,
        timeout: kWait,
        locale: "de-DE",  // the page writes the percentage with the language's decimal separator
        // The machine's network is closed: no background connections, no sandbox as root.
        args: [
            "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", ...extraArgs
        ],
    });
    context.setDefaultTimeout(kWait);
    return {
        context,
        async close() {
            await context.close();
            fs.rmSync(profile, {recursive: true, force: true});
        },
    };
}

// A browser as a tablet or phone is: touch, a mobile viewport of the size given.
async function launchDevice(viewport) {
    const browser = await chromium.launch({
        executablePath: "/usr/bin/chromium",
        headless: true,
        timeout: kWait,
        args: [
            "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync"
        ],
    });
    const context = await browser.newContext({viewport, hasTouch: true, isMobile: true, locale: "de-DE"});
    context.setDefaultTimeout(kWait);
    return {context, close: () => browser.close()};
}

// A fresh page of the file, ready, with every error the page throws or logs collected.
async function openPage(context, file, viewport = {
    width: 1280,
    height: 900
}) {
    const page = await context.newPage();
    await page.setViewportSize(viewport);
    page.errors = [];
    page.on("pageerror", (error) => page.errors.push(String(error)));
    page.on("console", (message) => {
        if (message.type() === "error")
            page.errors.push(message.text());
    });
    // Each page starts with nothing kept from an earlier one (the profile is shared); a reload keeps it. Cleared
    // by the browser before the page opens: cleared by the page itself, on a busy machine what it stored next
    // now and then never reached the browser, so a reload found nothing.
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Storage.clearDataForOrigin", {origin: "file://", storageTypes: "local_storage"});
    await cdp.detach();
    await page.goto("file://" + path.resolve(file));
    await page.waitForSelector("body[data-ready=true]", {state: "attached"});
    return page;
}

// Runs the cases one after another, each on a page of its own; prints each, exits 1 if any failed.
// PAGE_TEST_ONLY=<part of a name> runs only the cases whose names hold it.
async function runCases(file, cases) {
    const only = process.env.PAGE_TEST_ONLY;
    if (only)
        cases = cases.filter(([name]) => name.includes(only));
    const browser = await launch();
    let failed = 0;
    try {
        for (const [name, run] of cases) {
            const page = await openPage(browser.context, file);
            try {
                await run(page, browser.context);
                if (page.errors.length > 0)
                    throw new Error("the page reported: " + page.errors.join("; "));
                console.log("ok   " + name);
            } catch (error) {
                ++failed;
                console.log("FAIL " + name + ": " + (error && error.stack ? error.stack : error));
            } finally {
                await page.close();
            }
        }
    } finally {
        await browser.close();
    }
    if (failed > 0) {
        console.log(`${failed} of ${cases.length} failed`);
        process.exit(1);
    }
}

// What the element with the id shows: a field's value, an element's text.
const shownIn = (page, id) => page.evaluate((target) => {
    const box = document.getElementById(target);
    return box instanceof HTMLTextAreaElement || box instanceof HTMLInputElement ? box.value : box.textContent;
}, id);

// Waits until the element with the id shows the wanted text (a string, or a
// RegExp that it matches): the page may write it a task or a frame after the
// action. A miss says what it showed instead.
async function shows(page, id, wanted, what = "#" + id) {
    const pattern = wanted instanceof RegExp ? {source: wanted.source, flags: wanted.flags} : null;
    try {
        await page.waitForFunction(([target, exact, regex]) => {
            const box = document.getElementById(target);
            const shown
                = box instanceof HTMLTextAreaElement || box instanceof HTMLInputElement ? box.value : box.textContent;
            return regex ? new RegExp(regex.source, regex.flags).test(shown) : shown === exact;
        }, [id, pattern ? null : wanted, pattern]);
    } catch (error) {
        const shown = await shownIn(page, id).catch(() => "?");
        const brief = shown.length > 200 ? `${shown.slice(0, 200)} … (${shown.length} characters)` : shown;
        const expected = pattern ? String(wanted) : JSON.stringify(wanted);
        throw new Error(`${what}: ${JSON.stringify(brief)}, expected ${expected}`);
    }
}

// Waits until the page's state answers true to a question asked inside it; a miss names it.
async function becomes(page, question, argument, what) {
    await page.waitForFunction(question, argument).catch(() => { throw new Error(what + ": not so within the wait"); });
}

function check(condition, what) {
    if (!condition)
        throw new Error(what);
}

function equal(actual, expected, what) {
    if (actual !== expected)
        throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

module.exports = {
    launch,
    launchDevice,
    openPage,
    runCases,
    shownIn,
    shows,
    becomes,
    check,
    equal,
    kWait
};
