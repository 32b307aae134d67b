// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, driven by playwright-core: never a browser of
// its own download. Every wait is bounded, and the browser ends with the test.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const {chromium} = require("playwright-core");

const kWait = 20000; // ms for any one thing the page must do

async function launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "werkstatt-chromium-"));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: "/usr/bin/chromium",
        headless: true,
        timeout: kWait,
        // The machine's network is closed: no background connections, no sandbox as root.
        args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync"],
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

// A fresh page of the file, ready, with every error the page throws or logs collected.
async function openPage(context, file, viewport = {width: 1280, height: 900}) {
    const page = await context.newPage();
    await page.setViewportSize(viewport);
    page.errors = [];
    page.on("pageerror", (error) => page.errors.push(String(error)));
    page.on("console", (message) => {
        if (message.type() === "error")
            page.errors.push(message.text());
    });
    await page.goto("file://" + path.resolve(file));
    await page.waitForSelector("body[data-ready=true]", {state: "attached"});
    return page;
}

// Runs the cases one after another, each on a page of its own; prints each, exits 1 if any failed.
async function runCases(file, cases) {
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

function check(condition, what) {
    if (!condition)
        throw new Error(what);
}

function equal(actual, expected, what) {
    if (actual !== expected)
        throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

module.exports = {launch, openPage, runCases, check, equal, kWait};
