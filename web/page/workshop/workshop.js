// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop: each button reads its controls, calls the core's session
// and shows what it then holds, as the desktop window's handlers do.
import {begin, end} from "../shell/busy.js";
import {$, setText} from "../shell/dom.js";
import {announce, notice} from "../shell/telling.js";

import {InputBox, ResultBox} from "./boxes.js";

// The boxes by stage, in the order a learner reads them.
const kBoxIds = {
    Text: "InputMemo",
    HexCodes: "UTF8HEXMemo",
    Bits: "UTF8BitstreamMemo",
    SixBitGroups: "BASE64BitstreamMemo",
    Base64: "BASE64Memo",
};
const kCounterPanels = {
    InputChars: 1,
    HexCodes: 3,
    InputBits: 5,
    SixBitGroups: 7,
    PaddingBits: 9
};
const kUnknown = "???";

// The decimal separator of the learner's language, as the desktop takes the system's.
function decimalSeparator() {
    return new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((part) => part.type === "decimal").value;
}

// The core's texts decoded where they lie: the input box's UTF-8, the results' ASCII.
const kUtf8 = new TextDecoder("utf-8");
const kAscii = new TextDecoder("latin1");

// A text's code points; a lone surrogate is one of its own.
export function codePointsOf(text) {
    const codes = new Uint32Array(text.length);
    let count = 0;
    for (const character of text)
        codes[count++] = character.codePointAt(0);
    return codes.subarray(0, count);
}

export class Workshop {
    constructor(core) {
        this.core = core;
        this.session = new core.Workshop();
        this.boxes = {Text: new InputBox($(kBoxIds.Text))};
        for (const stage of ["HexCodes", "Bits", "SixBitGroups", "Base64"])
            this.boxes[stage] = new ResultBox($(kBoxIds[stage]), stage);
        this.versions = {};
        this.separator = decimalSeparator();
        this.shownListeners = [];
        this.show(this.session.view());
        // Where the learner starts, as in the desktop window.
        this.boxes.Text.element.focus();
        this.bind("UTFBtn", () => this.convert(this.boxes.Text.text, this.charset()));
        this.bind("SeperateBtn", () => this.session.toggleSeparators());
        // The padding choice as the last Base64 stage took it, which the block picture shows.
        this.marksTaken = true;
        this.bind("BASE64Btn", () => {
            this.marksTaken = this.withMarks();
            return this.session.encodeBase64(this.marksTaken);
        });
        this.bind("RetryBtn", () => this.session.reset());
        this.bind("DelTextBtn", () => this.session.clearInput(this.boxes.Text.text.length === 0));
        document.addEventListener("keydown", (event) => this.keyRoles(event));
    }

    // As in the desktop window, Enter presses the conversion's button and Esc
    // the toggle, unless a text box, a button or a link takes the key itself.
    keyRoles(event) {
        const target = event.target;
        if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey || $("werkstatt").hidden
            || $("notice").open || target.closest("textarea, input:not([type=radio]), [contenteditable=true], a")
            || (event.key === "Enter" && target.closest("button")))
            return;
        const button = {Enter: $("UTFBtn"), Escape: $("SeperateBtn")}[event.key];
        if (button && !button.disabled) {
            event.preventDefault();
            button.click();
        }
    }

    // listener(view) after the page shows the session anew.
    whenShown(listener) {
        this.shownListeners.push(listener);
    }

    // The input into the core's memory as UTF-8 by the browser's own encoder. A
    // lone surrogate would become U+FFFD on the way: such a text goes as its
    // code points, so that the core can name it with its place.
    convert(text, charset) {
        if (/\p{Surrogate}/u.test(text))
            return this.session.convert(codePointsOf(text), charset);
        const capacity = 3 * text.length + 1;
        const pointer = this.core._malloc(capacity);
        try {
            const memory = this.core.HEAPU8.subarray(pointer, pointer + capacity);
            const {written} = new TextEncoder().encodeInto(text, memory);
            return this.session.convertUtf8(pointer, written, charset);
        } finally {
            this.core._free(pointer);
        }
    }

    charset() {
        return document.querySelector("input[name=workshop-charset]:checked").value;
    }

    withMarks() {
        return document.querySelector("input[name=padding]:checked").value === "1";
    }

    box(stage) {
        return this.boxes[stage];
    }

    bind(id, step) {
        const button = $(id);
        button.addEventListener("click", async () => {
            begin();
            this.boxes.Text.releaseSelection();
            const hadFocus = document.activeElement === button;
            const outcome = step();
            await this.present(outcome);
            // A box of the result, not the next control, when the step disabled its own button.
            if (hadFocus && button.disabled && outcome.focus)
                this.boxes[outcome.focus].element.focus();
            if (outcome.spoken)
                announce(outcome.spoken);
            end();
        });
    }

    // What shows while a notice is open, the notice, then the session's view.
    async present(outcome) {
        if (outcome.notice) {
            if (outcome.whileNotice)
                this.show(outcome.whileNotice);
            await notice(outcome.notice);
        }
        this.show(outcome.view);
    }

    show(view) {
        for (const [stage, box] of Object.entries(view.boxes)) {
            if (this.versions[stage] === box.version)
                continue;
            this.versions[stage] = box.version;
            const text = box.empty ? "" : (stage === "Text" ? kUtf8 : kAscii).decode(this.session.boxBytes(stage));
            if (stage === "Text") {
                this.boxes.Text.set(text);
            } else {
                this.boxes[stage].set(text, box.form === "Grouped");
                // A screen reader reads a box of pieces only where the caret goes: the summary says it on arrival.
                setText($(kBoxIds[stage] + "Summary"), this.session.boxSummary(stage));
            }
        }
        setText($("CharacterCounterLbl"), view.characterCount);
        for (const [counter, panel] of Object.entries(kCounterPanels))
            setText($("panel" + panel), view.counters[counter]);
        setText($("BASE64Edit"), view.base64Length);
        setText(
            $("PercentLbl"), view.percent === null ? kUnknown : this.core.formatPercent(view.percent, this.separator));
        $("UTFBtn").disabled = !view.enabled.convert;
        $("SeperateBtn").disabled = !view.enabled.separators;
        $("BASE64Btn").disabled = !view.enabled.base64;
        $("DelTextBtn").disabled = !view.enabled.clearInput;
        setText($("SeperateBtn"), view.toggleCaption);
        for (const listener of this.shownListeners)
            listener(view);
    }
}
