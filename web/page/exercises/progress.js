// SPDX-License-Identifier: GPL-3.0-or-later
// A learner's progress in the exercises kept over a reload in the browser's
// storage, a link that opens the page at a text and a task, and the start
// afresh. The link's words and what they name are the core's.
import {$} from "../shell/dom.js";
import {announce} from "../shell/telling.js";

const kStorageKey = "base64-werkstatt.uebungen";

function stored() {
    try {
        return JSON.parse(localStorage.getItem(kStorageKey)) || null;
    } catch {
        return null;  // storage the browser refuses (a private window, a file it keeps apart)
    }
}

function store(progress) {
    try {
        localStorage.setItem(kStorageKey, JSON.stringify(progress));
    } catch {
        // kept for this visit only
    }
}

export class Progress {
    constructor(core, exercises, inputBox) {
        this.core = core;
        this.exercises = exercises;
        this.inputBox = inputBox;
        this.names = core.linkParameterNames();
        const parameters = new URLSearchParams(location.search);
        if (parameters.has(this.names.text))
            inputBox.value = parameters.get(this.names.text);
        const linked = core.readTaskLink(parameters.get(this.names.task) || "",
            parameters.get(this.names.direction) || "", parameters.get(this.names.charset) || "");
        const kept = {...stored()};
        for (const [key, value] of Object.entries(linked)) {
            if (value !== null)
                kept[key] = value;
        }
        exercises.show(exercises.session.resume(kept).view);
        exercises.onPresented = () => this.keep();
        this.keep();
        $("StartAfreshBtn").addEventListener("click", () => exercises.present(exercises.session.startAfresh()));
        $("CopyLinkBtn").addEventListener("click", () => this.copyLink());
        this.inputBox.addEventListener("input", () => this.showLink());
    }

    keep() {
        store(this.exercises.session.progress());
        this.showLink();
    }

    // The page's address with the input text and the task on display, opening at the exercises.
    link() {
        const {number, direction, charset} = this.exercises.session.progress();
        const parameters = new URLSearchParams(
            [[this.names.text, this.inputBox.value], ...this.core.taskLinkParameters(number, direction, charset)]);
        return location.href.split(/[?#]/)[0] + "?" + parameters + "#uebungen";
    }

    showLink() {
        $("TaskLinkField").value = this.link();
    }

    async copyLink() {
        this.showLink();
        try {
            await navigator.clipboard.writeText(this.link());
        } catch {
            $("TaskLinkField").select();  // the learner copies it by hand
            document.execCommand("copy");
        }
        announce(this.core.linkCopiedSpeech());
    }
}
