// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own HTML in jsdom, its globals in place for the page's modules,
// and the core (WebAssembly) as the page loads it: the modules' tests run in
// Node, in seconds, without a browser.
//   WERKSTATT_CORE=werkstatt_core.js node --test web/tests/unit/
import fs from "node:fs";
import {createRequire} from "node:module";
import path from "node:path";
import {fileURLToPath} from "node:url";

const require = createRequire(import.meta.url);
const {JSDOM} = require("jsdom");  // Debian's, found through NODE_PATH
const here = path.dirname(fileURLToPath(import.meta.url));
export const pageFolder = path.join(here, "..", "..", "page");

const kGlobals = [
    "window", "document", "navigator", "location", "history", "Node", "NodeFilter", "Event", "MouseEvent",
    "HTMLElement", "requestAnimationFrame", "MutationObserver"
];

// A fresh document of the page (the handbook left empty), its window's globals made the test's own.
export function freshPage(language = "de-DE") {
    const html = fs.readFileSync(path.join(pageFolder, "index.html"), "utf8")
                     .replace("@HANDBOOK@", "<h2 id=\"wozu-base64\">Wozu Base64?</h2><h3 id=\"üben\">Üben</h3>");
    const dom = new JSDOM(html, {pretendToBeVisual: true, url: "file:///Base64-Werkstatt.html"});
    Object.defineProperty(dom.window.navigator, "language", {value: language});
    // jsdom lays nothing out: scrolling to an element is nothing to it.
    dom.window.HTMLElement.prototype.scrollIntoView = () => {};
    for (const name of kGlobals)
        globalThis[name] = dom.window[name];
    return dom.window;
}

// The core the page loads, once.
let core = null;
export async function loadCore() {
    if (!core)
        core = await require(path.resolve(process.env.WERKSTATT_CORE))();
    return core;
}

// After the frame in which the page writes its live region.
export function nextFrame() {
    return new Promise((resolve) => globalThis.requestAnimationFrame(() => setTimeout(resolve)));
}
