// SPDX-License-Identifier: GPL-3.0-or-later
// The block picture: one block of three bytes of the workshop's run as its 24
// bits, bracketed in eights above and in sixes below, with each group's value,
// its Base64 character and the padding, drawn as a table a screen reader reads
// cell by cell. It shows the core's picture session, as the desktop's window
// does: "Voriger Block" and "Nächster Block" (Shift+F8 and F8), "Abspielen",
// "Weiter" and "Zurück", and it follows the workshop's trace.
import {element, setText} from "../shell/dom.js";
import {announce} from "../shell/telling.js";

// The buttons in their order, each with the session's operation and its access key.
const kButtons = [
    {control: "PreviousBlock", caption: "Voriger Block", key: "v", run: (session) => session.previousBlock()},
    {control: "NextBlock", caption: "Nächster Block", key: "n", run: (session) => session.nextBlock()},
    {control: "Play", caption: "Abspielen", key: "a", run: (session) => session.play()},
    {control: "Back", caption: "Zurück", key: "z", run: (session) => session.back()},
    {control: "Forward", caption: "Weiter", key: "e", run: (session) => session.forward()},
];
const kEnabled = {
    PreviousBlock: "previousBlock",
    NextBlock: "nextBlock",
    Play: "play",
    Back: "back",
    Forward: "forward"
};

export class BlockPicture {
    // container: the element the picture is drawn into; core: the loaded WerkstattCore.
    constructor(container, core) {
        this.container = container;
        this.session = new core.Picture();
        this.hexText = null;
        this.withMarks = null;
        this.charset = null;
        container.classList.add("block-picture");
        this.table = element("table", "picture-table");
        this.table.tabIndex = 0;  // the keys and a screen reader walk it from here
        this.caption = element("caption", "picture-heading");
        this.body = element("tbody");
        this.table.append(this.caption, this.body);
        this.note = element("p", "picture-note");
        this.step = element("p", "picture-step");
        this.buttons = {};
        const row = element("div", "picture-buttons");
        for (const button of kButtons)
            row.append(this.makeButton(button));
        container.replaceChildren(this.table, this.note, this.step, row);
        container.addEventListener("keydown", (event) => this.keys(event));
        this.show(this.session.view());
    }

    makeButton({control, caption, key, run}) {
        // The access key underlined, as in the desktop's window.
        const at = caption.toLowerCase().indexOf(key);
        const button = element("button", "picture-button");
        button.append(caption.slice(0, at), element("u", "", caption[at]), caption.slice(at + 1));
        button.type = "button";
        button.dataset.control = control;
        button.accessKey = key;
        button.addEventListener("click", () => this.present(run(this.session)));
        this.buttons[control] = button;
        return button;
    }

    // F8 and Shift+F8 go through the blocks wherever the focus is in the picture.
    keys(event) {
        if (event.key !== "F8" || event.altKey || event.ctrlKey || event.metaKey)
            return;
        event.preventDefault();
        this.present(event.shiftKey ? this.session.previousBlock() : this.session.nextBlock());
    }

    // The workshop's run, as the session of the workshop (core.Workshop) holds it: its bytes, the padding choice
    // and the character set it was read in.
    showRunOf(workshop) {
        this.present(this.session.showRunOf(workshop));
    }

    // The block the workshop's trace is in: what Workshop.trace() returned, and the workshop's session.
    followTrace(trace, workshop) {
        this.present(this.session.followTrace(trace.marks, workshop));
    }

    showBlock(block) {
        this.present(this.session.showBlock(block));
    }

    focus() {
        this.table.focus();
    }

    // Frees the core's session; the picture is not used afterwards.
    delete() {
        this.session.delete();
    }

    present(outcome) {
        const pressed = document.activeElement;
        this.show(outcome.view);
        if (outcome.focus && pressed && pressed.disabled)
            (outcome.focus === "Picture" ? this.table : this.buttons[outcome.focus]).focus();
        if (outcome.spoken)
            announce(outcome.spoken);
    }

    show(view) {
        setText(this.caption, view.heading);
        this.body.replaceChildren(...view.rows.map((row) => this.rowOf(row)));
        setText(this.note, view.note);
        this.note.hidden = view.note === "";
        this.showStep(view.step);
        for (const [control, button] of Object.entries(this.buttons))
            button.disabled = !view.enabled[kEnabled[control]];
    }

    showStep(step) {
        this.step.hidden = step === null;
        if (step === null) {
            this.step.replaceChildren();
            return;
        }
        this.step.replaceChildren(element("strong", "", step.adds), element("br"), step.spoken);
    }

    rowOf(row) {
        const line = element("tr", "picture-row " + row.row);
        line.hidden = !row.shown;
        const header = element("th", "", row.name);
        header.scope = "row";
        line.append(header, ...row.cells.map((cell) => this.cellOf(row, cell)));
        return line;
    }

    // A cell shows its text to the eye and says its words to a screen reader.
    cellOf(row, cell) {
        const classes = ["picture-cell", cell.kind];
        if (cell.byte >= 0)
            classes.push(cell.byte % 2 === 0 ? "EvenByte" : "OddByte");
        if (!cell.shown)
            classes.push("pending");
        const td = element("td", classes.join(" "));
        td.colSpan = cell.columns;
        const seen = element("span", "picture-text", cell.shown ? cell.text : "");
        seen.setAttribute("aria-hidden", "true");
        td.append(seen, element("span", "visually-hidden", cell.words));
        return td;
    }
}
