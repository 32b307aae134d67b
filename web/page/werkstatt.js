// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the workshop, the exercises, the handbook and the class set. It
// reads its controls, asks the core (WebAssembly) and writes its controls;
// every stage, slip, task and sentence comes from the core, as in the
// desktop program.
"use strict";

(async function () {
    const core = await WerkstattCore();
    const $ = (id) => document.getElementById(id);

    // ---- Sections ---------------------------------------------------------------------------------------------

    const sections = ["werkstatt", "uebungen", "handbuch"];

    function showSection() {
        const wanted = decodeURIComponent(location.hash.slice(1));
        const shown = sections.includes(wanted) ? wanted : handbookAnchors.has(wanted) ? "handbuch" : "werkstatt";
        for (const name of sections) {
            $(name).hidden = name !== shown;
            const tab = $("tab-" + name);
            if (name === shown)
                tab.setAttribute("aria-current", "page");
            else
                tab.removeAttribute("aria-current");
        }
        if (shown === "handbuch" && handbookAnchors.has(wanted))
            document.getElementById(wanted).scrollIntoView();
    }

    // ---- Telling the learner ----------------------------------------------------------------------------------

    // A notice, modal as the desktop's message box; resolves once closed, the focus back where it was.
    function notice(text, caption) {
        const dialog = $("notice");
        const before = document.activeElement;
        $("notice-caption").textContent = caption;
        $("notice-text").textContent = text;
        dialog.showModal();
        $("notice-ok").focus();
        return new Promise((resolve) => {
            dialog.addEventListener("close", () => {
                if (before)
                    before.focus();
                resolve();
            }, {once: true});
        });
    }

    // Said by a screen reader: the live region takes a new text each time.
    function announce(text) {
        const region = $("announcement");
        region.textContent = "";
        requestAnimationFrame(() => { region.textContent = text; });
    }

    // ---- The workshop -----------------------------------------------------------------------------------------

    const workshop = new core.Workshop();
    const insertCaption = "Trennzeichen einfügen";
    const blockCaption = "Blocktext";
    const unknown = "???";
    // A result box: read-only, with a caret to move through it, its text in
    // pieces of whole groups that the browser lays out only in view; the
    // traced part marked.
    class ResultBox {
        constructor(element) {
            this.element = element;
            this.text = "";
            this.piece = 4096;
            this.marked = [];
            // Read only, but with a caret: nothing typed, pasted, cut or dropped changes it.
            element.addEventListener("beforeinput", (event) => event.preventDefault());
            element.addEventListener("drop", (event) => event.preventDefault());
        }

        // Pieces of 4095 characters keep groups of 3, 7 and 9 whole, of 4096 those of 2 and 8.
        set(text, grouped) {
            this.text = text;
            this.piece = grouped ? 4095 : 4096;
            this.marked = [];
            const pieces = [];
            for (let at = 0; at < text.length; at += this.piece) {
                const piece = document.createElement("div");
                piece.textContent = text.slice(at, at + this.piece);
                pieces.push(piece);
            }
            this.element.replaceChildren(...pieces);
        }

        // The position in the text of a point (node, offset) inside the box.
        positionOf(node, offset) {
            if (!this.element.contains(node))
                return null;
            if (node === this.element)
                return Math.min(offset * this.piece, this.text.length);
            let piece = node;
            while (piece.parentNode !== this.element)
                piece = piece.parentNode;
            let position = [...this.element.children].indexOf(piece) * this.piece;
            const walker = document.createTreeWalker(piece, NodeFilter.SHOW_TEXT);
            for (let text = walker.nextNode(); text; text = walker.nextNode()) {
                if (text === node)
                    return position + offset;
                position += text.length;
            }
            return position;
        }

        // The selection or caret in the box, if it is there.
        selection() {
            const selection = document.getSelection();
            if (!selection.rangeCount)
                return null;
            const range = selection.getRangeAt(0);
            const from = this.positionOf(range.startContainer, range.startOffset);
            const to = this.positionOf(range.endContainer, range.endOffset);
            return from === null || to === null ? null : [from, to];
        }

        // Marks [from, to) and nothing else; only the pieces it touches change.
        mark(range) {
            for (const index of this.marked)
                this.element.children[index].textContent = this.text.slice(index * this.piece, (index + 1) * this.piece);
            this.marked = [];
            if (!range || range[0] >= range[1])
                return;
            const first = Math.floor(range[0] / this.piece);
            const last = Math.floor((range[1] - 1) / this.piece);
            for (let index = first; index <= last; ++index) {
                const start = index * this.piece;
                const piece = this.text.slice(start, start + this.piece);
                const from = Math.max(range[0] - start, 0);
                const to = Math.min(range[1] - start, piece.length);
                const mark = document.createElement("mark");
                mark.textContent = piece.slice(from, to);
                this.element.children[index].replaceChildren(piece.slice(0, from), mark, piece.slice(to));
                this.marked.push(index);
            }
        }

        // Scrolls the box so that its mark shows, unless the learner is in it.
        showMark() {
            const mark = this.element.querySelector("mark");
            if (!mark || document.activeElement === this.element)
                return;
            const box = this.element.getBoundingClientRect();
            const shown = mark.getBoundingClientRect();
            if (shown.top < box.top || shown.bottom > box.bottom)
                this.element.scrollTop += shown.top - box.top - box.height / 3;
        }
    }

    // The input box, which the learner writes in: highlights drawn behind its text.
    class InputBox {
        constructor(element) {
            this.element = element;
            this.backdrop = element.previousElementSibling;
            element.addEventListener("scroll", () => { this.backdrop.scrollTop = element.scrollTop; });
        }

        get text() {
            return this.element.value;
        }

        set(text) {
            this.element.value = text;
            this.mark(null);
        }

        selection() {
            return document.activeElement === this.element
                ? [this.element.selectionStart, this.element.selectionEnd] : null;
        }

        // Only the text up to the mark's end: what comes after it moves nothing before it.
        mark(range) {
            if (!range || range[0] >= range[1]) {
                this.backdrop.replaceChildren();
                return;
            }
            const mark = document.createElement("mark");
            mark.textContent = this.text.slice(range[0], range[1]);
            this.backdrop.replaceChildren(this.text.slice(0, range[0]), mark);
            this.backdrop.scrollTop = this.element.scrollTop;
        }
    }

    const boxes = [new InputBox($("InputMemo"))].concat(
        ["UTF8HEXMemo", "UTF8BitstreamMemo", "BASE64BitstreamMemo", "BASE64Memo"].map((id) => new ResultBox($(id))));
    // What each box shows of the run: 0 nothing, 1 the block form, 2 the grouped form.
    const shown = [0, 0, 0, 0, 0];
    let padded = false; // the Base64 stage has padded the bits
    let paddingShown = false; // the bit box shows them padded
    let convertedBytes = 0;

    function setPanel(number, text) {
        $("panel" + number).textContent = text;
    }

    function showText(box, text, form) {
        boxes[box].set(text, form === 2);
        shown[box] = text.length > 0 ? form : 0;
        if (box === 2)
            paddingShown = padded;
    }

    function withMarks() {
        return document.querySelector("input[name=padding]:checked").value === "1";
    }

    // A text's code points; a lone surrogate is one of its own.
    function codePointsOf(text) {
        const codes = new Uint32Array(text.length);
        let count = 0;
        for (const character of text)
            codes[count++] = character.codePointAt(0);
        return codes.subarray(0, count);
    }

    async function convertClick() {
        const result = workshop.convert(codePointsOf($("InputMemo").value));
        if (result.refusal !== undefined) {
            await notice(result.refusal, "Achtung");
            return;
        }
        $("DelTextBtn").disabled = true;
        if (result.empty !== undefined) {
            await notice(result.empty, "Achtung");
            setPanel(5, String(workshop.bitCount()));
            return;
        }
        $("UTFBtn").disabled = true;
        $("BASE64Btn").disabled = false;
        $("SeperateBtn").disabled = false;
        showText(2, "", 0);
        setPanel(1, String(result.characters));
        $("CharacterCounterLbl").textContent = String(result.characters);
        setPanel(3, String(result.hexCodes));
        convertedBytes = result.characters;
        shown[0] = 1;
        padded = false;
        showText(1, result.hex, 1);
        showText(2, result.bitText, 1);
        setPanel(5, String(result.bits));
        $("UTF8HEXMemo").focus();
        announce(result.characters + " Zeichen in Hex-Code und Bitmuster umgewandelt.");
    }

    function toggleClick() {
        const button = $("SeperateBtn");
        // Each half reads the caption anew, so the second sees what the first set.
        for (const [box, text, grouping] of [[1, (g) => workshop.hexText(g), insertCaption],
                                             [2, (g) => workshop.bitText(g), blockCaption]]) {
            const grouped = button.textContent === grouping;
            button.textContent = grouped ? blockCaption : insertCaption;
            showText(box, text(grouped), grouped ? 2 : 1);
        }
        const caption = button.textContent;
        announce((caption === blockCaption ? "Trennzeichen eingefügt" : "Trennzeichen entfernt")
                 + ". Die Schaltfläche heißt jetzt " + caption + ".");
    }

    async function base64Click() {
        $("UTFBtn").disabled = true;
        $("BASE64Btn").disabled = true;
        const marks = withMarks();
        const result = workshop.encodeBase64(marks);
        padded = true; // the bit box shows them padded once it shows them anew
        showText(3, result.groups, 2);
        if (!marks) // "wrden": as the notice has always read, on purpose
            await notice("Es wrden keine zusätzlichen Zero-Bits eingetragen!", "Hinweis");
        showText(4, result.code, 1);
        $("BASE64Edit").textContent = String(result.code.length);
        setPanel(9, String(result.paddingBits));
        $("PercentLbl").textContent = result.percent.replace(".", ",");
        setPanel(7, String(result.groupCount));
        $("BASE64Memo").focus();
        const code = result.code;
        announce(code.length <= 40 ? "BASE64-Code: " + code
                                   : "BASE64-Code, " + code.length + " Zeichen: " + code.slice(0, 40) + " …");
    }

    function retryClick() {
        workshop.reset();
        for (const number of [1, 3, 5, 7, 9])
            setPanel(number, unknown);
        $("CharacterCounterLbl").textContent = "0";
        $("DelTextBtn").disabled = false;
        $("UTFBtn").disabled = false;
        $("SeperateBtn").disabled = false;
        $("SeperateBtn").textContent = insertCaption;
        for (const box of [1, 2, 4, 3, 0])
            showText(box, "", 0);
        $("BASE64Edit").textContent = "0";
        $("TracePath").textContent = "";
        announce("Zurückgesetzt, alle Felder sind leer.");
    }

    function clearClick() {
        showText(0, "", 0);
        $("InputMemo").focus();
        announce("Eingabetext gelöscht.");
    }

    // ---- The trace --------------------------------------------------------------------------------------------

    // The input box counts bytes: a line break is CR LF.
    function isLineBreak(code) {
        return code === 10 || code === 0x2028 || code === 0x2029;
    }

    function inputBytesBefore(text, index) {
        let bytes = index;
        for (let at = 0; at < index; ++at) {
            if (isLineBreak(text.charCodeAt(at)))
                ++bytes;
        }
        return bytes;
    }

    function inputIndexOf(text, byte) {
        let index = 0;
        for (let bytes = 0; bytes < byte && index < text.length; ++index)
            bytes += isLineBreak(text.charCodeAt(index)) ? 2 : 1;
        return index;
    }

    // The input takes part while it holds what was converted.
    function shownNow() {
        const input = boxes[0].text;
        const inputTakesPart = shown[0] > 0 && inputBytesBefore(input, input.length) === convertedBytes;
        return [inputTakesPart ? 1 : 0, shown[1], shown[2], shown[3], shown[4]];
    }

    let lastPath = "";

    // The items at [from, to) of a box, followed through every other box.
    function trace(box, from, to) {
        const now = shownNow();
        if (now[box] === 0) {
            clearTrace();
            return;
        }
        const input = boxes[0].text;
        if (box === 0) {
            from = inputBytesBefore(input, from);
            to = inputBytesBefore(input, to);
        }
        const result = workshop.trace(box, from, to, now, paddingShown);
        if (!result) {
            clearTrace();
            return;
        }
        boxes.forEach((other, index) => {
            let range = index === box || now[index] === 0 ? null : result.ranges[index];
            if (range && index === 0)
                range = [inputIndexOf(input, range[0]), inputIndexOf(input, range[1])];
            other.mark(range);
        });
        // Every mark first, then the scrolling: the page is laid out once, not once a box.
        for (const other of boxes.slice(1))
            other.showMark();
        if (result.path !== lastPath) {
            lastPath = result.path;
            $("TracePath").textContent = result.path;
        }
    }

    function clearTrace() {
        for (const box of boxes)
            box.mark(null);
        lastPath = "";
        $("TracePath").textContent = "";
    }

    function traceFocused() {
        const box = boxes.findIndex((candidate) => candidate.element === document.activeElement);
        const selection = box >= 0 ? boxes[box].selection() : null;
        if (selection)
            trace(box, selection[0], selection[1]);
    }

    // The item under the pointer: a caret where the pointer is.
    function traceAtPoint(box, x, y) {
        const caret = document.caretRangeFromPoint(x, y);
        const position = caret && box > 0 ? boxes[box].positionOf(caret.startContainer, caret.startOffset) : null;
        if (position !== null)
            trace(box, position, position);
    }

    // ---- The exercises ----------------------------------------------------------------------------------------

    const exercise = {number: 1, fields: [], solvedByLearner: 0, lastField: null, task: null};

    function direction() {
        return Number(document.querySelector("input[name=direction]:checked").value);
    }

    function charset() {
        return Number(document.querySelector("input[name=charset]:checked").value);
    }

    function tell(text, tone) {
        const feedback = $("FeedbackLabel");
        feedback.className = "feedback" + (tone ? " " + tone : "");
        feedback.textContent = text;
    }

    function showTask(number) {
        exercise.number = number;
        exercise.task = core.task(number, charset(), direction());
        $("TaskNumberBox").value = String(number);
        $("TaskLabel").textContent = exercise.task.heading;
        const form = $("fields");
        form.replaceChildren();
        exercise.fields = [];
        for (const stage of core.stages(direction())) {
            const label = document.createElement("label");
            const input = document.createElement("input");
            input.id = "field-" + stage.stage;
            input.autocomplete = "off";
            input.spellcheck = false;
            input.setAttribute("aria-describedby", "TaskLabel");
            label.htmlFor = input.id;
            label.textContent = stage.name + ":";
            const field = {stage: stage.stage, name: stage.name, input, label, solved: false, wrongTries: 0};
            input.addEventListener("keydown", (event) => {
                if (event.key === "Enter") {
                    event.preventDefault();
                    check(field);
                }
            });
            input.addEventListener("focus", () => { exercise.lastField = field; });
            form.append(label, input);
            exercise.fields.push(field);
        }
        exercise.lastField = null;
        tell("", "");
    }

    function firstUnsolved() {
        return exercise.fields.find((field) => !field.solved);
    }

    function markSolved(field) {
        field.solved = true;
        field.input.readOnly = true;
        field.label.textContent = field.name + ": ✓";
    }

    function showSolvedCount() {
        $("SolvedCountLabel").textContent = "Gelöste Schritte: " + exercise.solvedByLearner;
    }

    function check(field) {
        if (field.solved)
            return;
        const result = core.check(exercise.number, charset(), direction(), field.stage, field.input.value,
                                  field.wrongTries);
        if (!result.right) {
            if (result.answered)
                ++field.wrongTries;
            field.input.focus(); // back from "Prüfen", to mend the answer
            tell(result.feedback, "wrong");
            return;
        }
        ++exercise.solvedByLearner;
        showSolvedCount();
        markSolved(field);
        const next = firstUnsolved();
        if (next)
            next.input.focus();
        tell(next ? "Richtig." : "Richtig. Die Aufgabe ist gelöst.", "right");
    }

    function showNextSolution() {
        const field = firstUnsolved();
        if (!field) {
            tell("Alle Schritte sind schon gelöst. „Neue Aufgabe“ zeigt die nächste.", "");
            return;
        }
        field.input.value = core.solution(exercise.number, charset(), field.stage);
        markSolved(field);
        const next = firstUnsolved();
        if (next)
            next.input.focus();
        tell("Die Lösung für „" + field.name + "“ steht jetzt im Feld.", "");
    }

    function nextTask() {
        showTask(exercise.number % core.taskCount() + 1);
        exercise.fields[0].input.focus();
        announce(exercise.task.heading);
    }

    function changeTask(number) {
        showTask(number);
        announce(exercise.task.heading);
    }

    // ---- The class set ----------------------------------------------------------------------------------------

    // The sizes of the desktop's sheets, in millimetres.
    const square = 5;
    const boxHeight = 7.5;
    const gap = 2;
    const rowPitch = boxHeight + 2.5;
    const givenRow = 5.5;
    const labelWidth = 32;
    const boxWidth = (characters) => characters * square + 2;
    const itemLeft = (index, characters) => labelWidth + index * (boxWidth(characters) + gap);
    const itemCentre = (index, characters) => itemLeft(index, characters) + boxWidth(characters) / 2;

    function element(tag, className, text) {
        const made = document.createElement(tag);
        if (className)
            made.className = className;
        if (text !== undefined)
            made.textContent = text;
        return made;
    }

    function placed(made, left, top, width, height) {
        Object.assign(made.style, {left: left + "mm", top: top + "mm", width: width + "mm"});
        if (height !== undefined)
            made.style.height = height + "mm";
        return made;
    }

    // A row of boxes: each box centred under the item it comes from.
    function boxRow(block, name, top, count, characters, centre) {
        block.append(placed(element("span", "name", name), 0, top, labelWidth));
        for (let index = 0; index < count; ++index)
            block.append(placed(element("span", "cell"), centre(index) - boxWidth(characters) / 2, top,
                                boxWidth(characters)));
    }

    function givenRowOf(block, name, items) {
        block.append(placed(element("span", "name", name), 0, 0, labelWidth));
        for (const [text, left, width] of items)
            block.append(placed(element("span", "given", text), left, 0, width, givenRow));
    }

    // Each character of the word over its bytes in block index, as far as they lie in it.
    function charactersIn(task, utf8, index) {
        const items = [];
        let byte = 0;
        for (const character of task.word) {
            const bytes = utf8 ? new TextEncoder().encode(character).length : 1;
            const from = Math.max(byte, 3 * index);
            const to = Math.min(byte + bytes, 3 * index + 3);
            if (from < to) {
                const left = itemLeft(from - 3 * index, 8);
                items.push([character, left, itemLeft(to - 1 - 3 * index, 8) + boxWidth(8) - left]);
            }
            byte += bytes;
        }
        return items;
    }

    function sheetBlock(task, block, index, encoding, utf8) {
        const made = element("div", "block");
        const bytes = block.hex.length;
        const groups = block.groups.length;
        const byteCentre = (at) => itemCentre(at, 8);
        const groupCentre = (at) => itemCentre(at, 6);
        if (encoding) {
            givenRowOf(made, "Zeichen", charactersIn(task, utf8, index));
            boxRow(made, "Hex-Codes", givenRow, bytes, 2, byteCentre);
            boxRow(made, "Bits", givenRow + rowPitch, bytes, 8, byteCentre);
            boxRow(made, "6-Bit-Gruppen", givenRow + 2 * rowPitch, groups, 6, groupCentre);
            boxRow(made, "Base64", givenRow + 3 * rowPitch, block.code.length, 1, groupCentre);
        } else {
            givenRowOf(made, "Base64", [...block.code].map((character, at) =>
                [character, itemLeft(at, 6), boxWidth(6)]));
            boxRow(made, "Werte", givenRow, block.values.length, 2, groupCentre);
            boxRow(made, "6-Bit-Gruppen", givenRow + rowPitch, groups, 6, groupCentre);
            boxRow(made, "Bits", givenRow + 2 * rowPitch, bytes, 8, byteCentre);
            boxRow(made, "Hex-Codes", givenRow + 3 * rowPitch, bytes, 2, byteCentre);
        }
        made.style.height = givenRow + 3 * rowPitch + boxHeight + "mm";
        return made;
    }

    function alphabet() {
        const made = element("div", "alphabet");
        [...core.base64Alphabet].forEach((letter, value) => made.append(element("span", "", letter + "=" + value)));
        return made;
    }

    function sheet(number, encoding, set) {
        const way = encoding ? 0 : 1;
        const task = core.task(number, set, way);
        const texts = core.sheetTexts(number, set, way);
        const made = element("section", "sheet");
        made.append(element("h1", "", texts.heading), element("p", "", texts.nameLine),
                    element("p", "", texts.charsetLine), element("p", "sentence", task.sentence),
                    element("p", "instructions", texts.instructions));
        core.blocks(number, set).forEach((block, index) =>
            made.append(sheetBlock(task, block, index, encoding, set === 1)));
        if (!encoding) {
            const text = element("div", "block");
            const characters = [...task.word].length;
            boxRow(text, "Text", 0, characters, 1, (at) => itemCentre(at, 1));
            text.style.height = boxHeight + "mm";
            made.append(text);
        }
        made.append(element("h2", "", "Das Base64-Alphabet"), alphabet(), element("p", "", texts.checkLine));
        return made;
    }

    function solutions(numbers, encoding, set) {
        const texts = core.solutionsTexts(numbers, set, encoding ? 0 : 1);
        const made = element("section", "sheet solutions");
        made.append(element("h1", "", texts.heading), element("p", "", texts.legend),
                    ...texts.rows.map((row) => element("p", "", row)));
        return made;
    }

    function printClassSet() {
        const learners = Math.min(40, Math.max(1, Number($("Learners").value) || 30));
        const numbers = core.classSet(exercise.number, learners, charset());
        const encoding = direction() === 0;
        const sheets = $("sheets");
        sheets.replaceChildren(...numbers.map((number) => sheet(number, encoding, charset())),
                               solutions(numbers, encoding, charset()));
        announce("Klassensatz mit " + learners + " Blättern zum Drucken bereit.");
        window.print();
    }

    // ---- The handbook -----------------------------------------------------------------------------------------

    // The anchor of a heading, as the desktop's handbook names it.
    function headingAnchor(heading) {
        return [...heading.toLowerCase()].map((c) => /[\p{L}\p{N}-]/u.test(c) ? c : c === " " ? "-" : "").join("");
    }

    // The handbook's Markdown: headings, paragraphs, lists, bold and links.
    function inline(text, into) {
        const pattern = /\*\*(.+?)\*\*|\[(.+?)\]\((.+?)\)/g;
        let at = 0;
        for (const match of text.matchAll(pattern)) {
            into.append(text.slice(at, match.index));
            if (match[1] !== undefined) {
                into.append(element("strong", "", match[1]));
            } else {
                const link = element("a", "", match[2]);
                link.href = match[3];
                into.append(link);
            }
            at = match.index + match[0].length;
        }
        into.append(text.slice(at));
    }

    const handbookAnchors = new Set();

    function renderHandbook() {
        const target = $("HandbookText");
        let list = null;
        let paragraph = null;
        const flush = () => {
            if (paragraph)
                inline(paragraph.text, paragraph.element);
            paragraph = null;
        };
        for (const line of $("handbook-source").textContent.split("\n")) {
            const heading = line.match(/^(#{1,3}) (.*)$/);
            if (heading) {
                flush();
                list = null;
                const made = element("h" + (heading[1].length + 1), "", heading[2]);
                made.id = headingAnchor(heading[2]);
                handbookAnchors.add(made.id);
                target.append(made);
            } else if (line.startsWith("- ")) {
                flush();
                if (!list)
                    target.append(list = element("ul"));
                paragraph = {element: element("li"), text: line.slice(2)};
                list.append(paragraph.element);
            } else if (line.trim() === "") {
                flush();
                list = null;
            } else if (paragraph) {
                paragraph.text += " " + line.trim();
            } else {
                paragraph = {element: element("p"), text: line};
                target.append(paragraph.element);
            }
        }
        flush();
    }

    // ---- Wiring -----------------------------------------------------------------------------------------------

    renderHandbook();
    window.addEventListener("hashchange", showSection);
    showSection();

    $("UTFBtn").addEventListener("click", convertClick);
    $("SeperateBtn").addEventListener("click", toggleClick);
    $("BASE64Btn").addEventListener("click", base64Click);
    $("RetryBtn").addEventListener("click", retryClick);
    $("DelTextBtn").addEventListener("click", clearClick);
    document.addEventListener("selectionchange", traceFocused);
    boxes.forEach((box, index) => {
        box.element.addEventListener("focus", traceFocused);
        box.element.addEventListener("mousemove", (event) => traceAtPoint(index, event.clientX, event.clientY));
        box.element.addEventListener("mouseleave", () => {
            if (document.activeElement === box.element)
                traceFocused();
            else
                clearTrace();
        });
    });
    // An edited input no longer holds what the boxes show: it drops out of the trace.
    $("InputMemo").addEventListener("input", () => boxes[0].mark(null));

    for (const name of ["direction", "charset"]) {
        for (const radio of document.querySelectorAll("input[name=" + name + "]"))
            radio.addEventListener("change", () => changeTask(exercise.number));
    }
    $("TaskNumberBox").max = String(core.taskCount());
    $("TaskNumberBox").addEventListener("change", () => {
        const number = Number($("TaskNumberBox").value);
        if (Number.isInteger(number) && number >= 1 && number <= core.taskCount() && number !== exercise.number)
            changeTask(number);
        else
            $("TaskNumberBox").value = String(exercise.number);
    });
    $("CheckBtn").addEventListener("click", () => {
        const field = exercise.lastField || firstUnsolved();
        if (field)
            check(field);
    });
    $("SolutionBtn").addEventListener("click", showNextSolution);
    $("NextTaskBtn").addEventListener("click", nextTask);
    $("ClassSetBtn").addEventListener("click", printClassSet);
    document.addEventListener("keydown", (event) => {
        // Alt+R: the last feedback again, as in the desktop's exercises.
        if (event.altKey && event.key.toLowerCase() === "r" && !$("uebungen").hidden) {
            event.preventDefault();
            announce($("FeedbackLabel").textContent || exercise.task.heading);
        }
    });
    showTask(1);
    document.body.dataset.ready = "true";
})();
