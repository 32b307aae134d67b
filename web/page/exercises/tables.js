// SPDX-License-Identifier: GPL-3.0-or-later
// The Base64 alphabet and a code table beside the task, as the desktop's
// exercise window opens them: a button shows and hides them, and while they
// show they follow the task on display. Their words and rows are the core's.
import {$, element} from "../shell/dom.js";

const kAccessKey = "t";  // of „Tabelle“, as in the desktop's window

function captionedTable(shown, id) {
    const table = element("table", "lookup-table");
    const caption = element("caption", "", shown.caption);
    caption.id = id;
    const headings = element("tr");
    for (const column of shown.columns) {
        const heading = element("th", "", column);
        heading.scope = "col";
        headings.append(heading);
    }
    const head = element("thead");
    head.append(headings);
    const body = element("tbody");
    for (const cells of shown.rows) {
        const row = element("tr");
        row.append(...cells.map((cell) => element("td", "", cell)));
        body.append(row);
    }
    table.append(caption, head, body);
    // Taller than the page has room for: it scrolls, by the keys too once it has the focus.
    const scroller = element("div", "lookup");
    scroller.tabIndex = 0;
    scroller.setAttribute("role", "region");
    scroller.setAttribute("aria-labelledby", id);
    scroller.append(table);
    return scroller;
}

function accessKeyButton(caption) {
    const button = element("button");
    const at = caption.lastIndexOf(kAccessKey.toUpperCase());
    button.append(caption.slice(0, at), element("u", "", caption[at]), caption.slice(at + 1));
    button.type = "button";
    button.id = "TablesBtn";
    button.accessKey = kAccessKey;
    return button;
}

export class Tables {
    // exercises: the page's Exercises, whose session has the task on display.
    constructor(core, exercises) {
        this.core = core;
        this.exercises = exercises;
        this.button = accessKeyButton(core.tablesButton);
        this.panel = element("div", "lookup-tables");
        this.panel.id = "ExerciseTables";
        this.panel.hidden = true;
        this.button.setAttribute("aria-expanded", "false");
        this.button.setAttribute("aria-controls", this.panel.id);
        this.button.addEventListener("click", () => this.toggle());
        $("SolvedCountLabel").after(this.button, this.panel);
        // The fields are made anew with every task: a new word, a new character set.
        new MutationObserver(() => this.follow()).observe($("fields"), {childList: true});
    }

    toggle() {
        this.panel.hidden = !this.panel.hidden;
        this.button.setAttribute("aria-expanded", String(!this.panel.hidden));
        this.follow();
    }

    follow() {
        if (this.panel.hidden)
            return;
        const {number, charset, direction} = this.exercises.session.view();
        const tables = this.core.exerciseTables(number, charset, direction);
        this.panel.replaceChildren(
            captionedTable(tables.alphabet, "AlphabetCaption"), captionedTable(tables.codes, "CodeTableCaption"));
    }
}
