// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the page together in one file:
//   node assemble.js index.html werkstatt.css werkstatt.js werkstatt_core.js handbuch.md Base64-Werkstatt.html
"use strict";
const fs = require("fs");

const [page, style, script, core, handbook, out] = process.argv.slice(2);
const read = (file) => fs.readFileSync(file, "utf8");
const parts = {"/*@STYLE@*/": read(style), "/*@CORE@*/": read(core), "/*@SCRIPT@*/": read(script),
               "@HANDBOOK@": read(handbook)};
let text = read(page);
for (const [placeholder, part] of Object.entries(parts)) {
    if (/<\/(script|style)/i.test(part))
        throw new Error(`${placeholder} would end its element early`);
    const at = text.indexOf(placeholder);
    if (at < 0)
        throw new Error(`${placeholder} is missing from ${page}`);
    text = text.slice(0, at) + part + text.slice(at + placeholder.length);
}
fs.writeFileSync(out, text);
