// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the page for the README: wide (a classroom PC) after a whole run
// and a trace, narrow (a phone, 320 CSS pixels) in the exercises after a slip.
//   node screenshots.js Base64-Werkstatt.html FOLDER
"use strict";
const path = require("path");
const {launch, openPage} = require("./browser");

async function main() {
    const [file, folder] = process.argv.slice(2);
    const browser = await launch();
    try {
        const wide = await openPage(browser.context, file, {width: 1280, height: 1000});
        for (const button of ["#UTFBtn", "#SeperateBtn", "#BASE64Btn"])
            await wide.click(button);
        await wide.focus("#UTF8HEXMemo");
        for (let step = 0; step < 3; ++step)
            await wide.keyboard.press("ArrowRight");
        await wide.waitForFunction(() => document.getElementById("TracePath").textContent.startsWith("Zeichen 2"));
        await wide.waitForSelector("main:not([data-busy])", {state: "attached"});
        await wide.screenshot({path: path.join(folder, "web-wide.png")});
        const narrow = await openPage(browser.context, file, {width: 320, height: 640});
        await narrow.click("#tab-uebungen");
        await narrow.waitForSelector("#uebungen", {state: "visible"});
        await narrow.focus("#HexCodesField");
        await narrow.keyboard.type("65 114 109");
        await narrow.keyboard.press("Enter");
        await narrow.waitForFunction(() => document.getElementById("FeedbackLabel").textContent.includes("dezimal"));
        await narrow.screenshot({path: path.join(folder, "web-narrow.png"), fullPage: true});
    } finally {
        await browser.close();
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
