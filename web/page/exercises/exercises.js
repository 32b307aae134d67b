// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises: each control calls the core's exercise session and shows
// what it then holds, as the desktop's exercise window does.
import {$, element, setText} from "../shell/dom.js";
import {announce} from "../shell/telling.js";

import {Tables} from "./tables.js";

// The keyboard a tablet or phone shows for a field: digits for values and bits, letters for the rest.
const kInputModes = {
    Values: "numeric",
    Bits: "numeric",
    SixBitGroups: "numeric"
};

export class Exercises {
    constructor(core) {
        this.session = new core.Exercises();
        this.fields = [];
        this.shownFields = -1;
        this.onPresented = () => {};
        $("TaskNumberBox").max = String(core.taskCount());
        this.show(this.session.view());
        for (const radio of document.querySelectorAll("input[name=direction]"))
            radio.addEventListener("change", () => this.present(this.session.chooseDirection(radio.value)));
        for (const radio of document.querySelectorAll("input[name=charset]"))
            radio.addEventListener("change", () => this.present(this.session.chooseCharset(radio.value)));
        $("TaskNumberBox")
            .addEventListener(
                "change", () => { this.present(this.session.chooseTask(Number($("TaskNumberBox").value))); });
        $("CheckBtn").addEventListener("click", () => {
            const stage = this.session.fieldToCheck();
            if (stage)
                this.check(stage);
        });
        $("SolutionBtn").addEventListener("click", () => this.present(this.session.showSolution()));
        $("NextTaskBtn").addEventListener("click", () => this.present(this.session.newTask()));
        this.tables = new Tables(core, this);
    }

    field(stage) {
        return this.fields.find((field) => field.stage === stage);
    }

    check(stage) {
        this.present(this.session.check(stage, this.field(stage).input.value));
    }

    // Alt+R, and the section opened.
    repeatFeedback() {
        this.present(this.session.repeatFeedback());
    }

    open() {
        this.present(this.session.open());
    }

    // An outcome: the view, an answer filled in, the focus, the words said.
    present(outcome) {
        const focusInField = this.fields.some((field) => field.input === document.activeElement);
        this.show(outcome.view);
        if (outcome.filled !== null)
            this.field(outcome.filledField).input.value = outcome.filled;
        if (outcome.focus && (!outcome.focus.onlyFromAField || focusInField))
            this.field(outcome.focus.field).input.focus();
        if (outcome.spoken !== null)
            announce(outcome.spoken);
        // Above a tablet's on-screen keyboard, where the learner looks.
        if (outcome.view.feedback)
            $("FeedbackLabel").scrollIntoView({block: "nearest"});
        this.onPresented();
    }

    show(view) {
        $("TaskNumberBox").value = String(view.number);
        document.querySelector(`input[name=direction][value=${view.direction}]`).checked = true;
        document.querySelector(`input[name=charset][value=${view.charset}]`).checked = true;
        setText($("TaskLabel"), view.heading);
        if (view.fieldsVersion !== this.shownFields)
            this.buildFields(view);
        view.fields.forEach((shown, index) => {
            const field = this.fields[index];
            setText(field.label, shown.label);
            field.input.readOnly = shown.solved;
        });
        const feedback = $("FeedbackLabel");
        feedback.className = "feedback " + view.tone.toLowerCase();
        setText(feedback, view.feedback);
        setText($("SolvedCountLabel"), view.solvedCount);
    }

    buildFields(view) {
        this.shownFields = view.fieldsVersion;
        const form = $("fields");
        form.replaceChildren();
        this.fields = view.fields.map((shown) => {
            const input = element("input");
            input.id = shown.stage + "Field";
            input.autocomplete = "off";
            input.spellcheck = false;
            // An answer is exact: no capital put first, no word put right.
            input.setAttribute("autocapitalize", "off");
            input.setAttribute("autocorrect", "off");
            input.inputMode = kInputModes[shown.stage] || "text";
            input.setAttribute("aria-describedby", "TaskLabel");
            const label = element("label", "", shown.label);
            label.htmlFor = input.id;
            input.addEventListener("keydown", (event) => {
                if (event.key === "Enter") {
                    event.preventDefault();
                    this.check(shown.stage);
                }
            });
            input.addEventListener("focus", () => this.session.enterField(shown.stage));
            form.append(label, input);
            return {stage: shown.stage, label, input};
        });
    }
}
