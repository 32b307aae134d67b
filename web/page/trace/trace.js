// SPDX-License-Identifier: GPL-3.0-or-later
// The trace: the items that the caret or selection of the box the learner is
// in picks, followed by the core's session through every other box. It marks
// them, tints the traced 6-bit groups' bits by the byte they come from, shows
// the path and has a screen reader say it when it changes; F8 and Shift+F8
// select the next and the previous block of three bytes; the pointer shows
// the path of the item under it.
import {begin, end} from "../shell/busy.js";
import {$, element, setText} from "../shell/dom.js";
import {announce} from "../shell/telling.js";

export class Trace {
    constructor(workshop) {
        this.workshop = workshop;
        this.session = workshop.session;
        this.source = null;    // the box last traced from
        this.selections = {};  // each box's last selection
        this.pending = null;
        for (const box of Object.values(workshop.boxes))
            this.watch(box);
        this.shownViews = 0;  // the session's views the page has shown, each traced anew
        this.lastTraced = null;
        document.addEventListener("selectionchange", () => {
            if (!this.tracesAsLast())
                this.schedule();
        });
        workshop.whenShown(() => {
            ++this.shownViews;
            this.schedule();
        });
        this.tracedListeners = [];
        for (const box of Object.values(workshop.boxes)) {
            box.element.addEventListener("input", () => {
                this.session.edited(box.stage);
                this.schedule();
            });
        }
        workshop.boxes.SixBitGroups.element.addEventListener("scroll", () => this.tint());
        const names = workshop.core.sixBitTintNames();
        $("TintLegend").replaceChildren(...Object.entries(names).map(([kind, name]) => element("span", kind, name)));
    }

    watch(box) {
        const element = box.element;
        // At once: a caret moved right after would otherwise be taken as the arrival, and not said.
        element.addEventListener("focus", () => {
            this.source = box;
            this.update(true);
        });
        element.addEventListener("keydown", (event) => {
            if (event.key === "F8" && !event.altKey && !event.ctrlKey && !event.metaKey) {
                event.preventDefault();
                this.stepBlock(box, event.shiftKey ? -1 : 1);
            }
        });
        // A key or a click has moved the caret by now; the selection's change is told only later.
        element.addEventListener("keyup", () => this.update(false));
        element.addEventListener("mouseup", () => this.update(false));
        if (box.stage !== "Text")
            element.addEventListener("mousemove", (event) => this.showPathAt(box, event.clientX, event.clientY));
    }

    // listener(view) after each trace.
    whenTraced(listener) {
        this.tracedListeners.push(listener);
    }

    // Once before the next frame, after whatever changed the boxes or the caret: the marks are painted with
    // the step that moved them, not a frame later.
    schedule() {
        if (this.pending)
            return;
        begin();
        this.pending = requestAnimationFrame(() => {
            this.pending = null;
            this.update(false);
            end();
        });
    }

    selectionOf(box) {
        if (document.activeElement === box.element) {
            const selection = box.selection();
            if (selection)
                this.selections[box.stage] = selection;
        }
        return this.selections[box.stage] || [0, 0];
    }

    activeBox() {
        return Object.values(this.workshop.boxes).find((box) => box.element === document.activeElement);
    }

    // What a trace follows: a box, its selection and the view shown.
    keyOf(box, [from, to]) {
        return [box.stage, from, to, this.shownViews].join(" ");
    }

    // A caret put where the last trace already followed it (the focus's arrival traced at once) changes nothing.
    tracesAsLast() {
        const source = this.activeBox() || this.source;
        return source !== null && this.lastTraced === this.keyOf(source, this.selectionOf(source));
    }

    update(focusArrived) {
        const active = this.activeBox();
        if (active)
            this.source = active;
        if (!this.source)
            return;
        const selection = this.selectionOf(this.source);
        this.lastTraced = this.keyOf(this.source, selection);
        const [from, to] = selection;
        // What the 6-bit box shows is read before any mark is drawn: read after, the browser would lay out the
        // page once more for it.
        const visible = this.workshop.boxes.SixBitGroups.visiblePositions();
        const view = this.session.trace(this.source.stage, from, to, focusArrived);
        for (const box of Object.values(this.workshop.boxes)) {
            if (box.stage !== "SixBitGroups")
                box.mark(view.marks[box.stage]);
        }
        this.tint(view.marks.SixBitGroups !== null, visible);
        if (view.moved) {
            for (const box of Object.values(this.workshop.boxes))
                box.showMark();
        }
        setText($("TracePath"), view.path);
        for (const listener of this.tracedListeners)
            listener(view);
        if (view.spoken !== null && document.activeElement === this.source.element)
            announce(view.spoken);
    }

    // The traced 6-bit groups' bits as far as the box shows them ([from, to) of its text).
    tint(traced = this.traced, [from, to] = this.workshop.boxes.SixBitGroups.visiblePositions()) {
        this.traced = traced;
        const box = this.workshop.boxes.SixBitGroups;
        box.markRuns(traced ? this.session.sixBitTints(from, to) : []);
    }

    stepBlock(box, direction) {
        const [from, to] = box.selection() || [0, 0];
        const block = this.session.stepBlock(box.stage, from, to, direction);
        if (block)
            box.select(block);
    }

    // The pointer's item, named in the box's tooltip: the one right of the caret position nearest the pointer.
    showPathAt(box, x, y) {
        const caret = document.caretRangeFromPoint(x, y);
        const position = caret ? box.positionOf(caret.startContainer, caret.startOffset) : null;
        box.element.title = position === null ? "" : this.session.pathAt(box.stage, position);
    }
}
