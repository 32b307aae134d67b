// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the page together in one file: its style, its script (the modules in
// one bundle), the core and the handbook: the page's passages of its
// Markdown, rendered by markdown-it, each heading named as the core names it.
//   node assemble.js index.html werkstatt.css,picture.css werkstatt.js werkstatt_core.js handbuch.md
//   Base64-Werkstatt.html
"use strict";
const fs = require("fs");
const path = require("path");
const MarkdownIt = require("markdown-it");

function renderHandbook(markdown, core) {
    const renderer = new MarkdownIt({html: false});
    // A link to a heading keeps its anchor as the heading's id reads, "#üben", not percent-encoded.
    const normalizeLink = renderer.normalizeLink.bind(renderer);
    renderer.normalizeLink = (url) => (url.startsWith("#") ? url : normalizeLink(url));
    // Under the page's own title and section headings: "#" is a heading of the second level.
    renderer.core.ruler.push("page_headings", (state) => {
        state.tokens.forEach((token, index) => {
            if (token.type === "heading_open")
                token.attrSet("id", core.headingAnchor(state.tokens[index + 1].content));
            if (token.type === "heading_open" || token.type === "heading_close")
                token.tag = "h" + (Number(token.tag.slice(1)) + 1);
        });
    });
    return renderer.render(core.pageHandbook(markdown));
}

async function main() {
    const [page, style, script, coreFile, handbook, out] = process.argv.slice(2);
    const read = (file) => fs.readFileSync(file, "utf8");
    const core = await require(path.resolve(coreFile))();
    // The style: the page's, then its features' own, one list separated by commas.
    const parts = {
        "/*@STYLE@*/": style.split(",").map(read).join("\n"),
        "/*@CORE@*/": read(coreFile),
        "/*@SCRIPT@*/": read(script),
        "@HANDBOOK@": renderHandbook(read(handbook), core)
    };
    let text = read(page);
    for (const [placeholder, part] of Object.entries(parts)) {
        if (placeholder !== "@HANDBOOK@" && /<\/(script|style)/i.test(part))
            throw new Error(`${placeholder} would end its element early`);
        const at = text.indexOf(placeholder);
        if (at < 0)
            throw new Error(`${placeholder} is missing from ${page}`);
        text = text.slice(0, at) + part + text.slice(at + placeholder.length);
    }
    fs.writeFileSync(out, text);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
