// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's boxes. A result box shows what the program wrote, which the
// learner may change, as in the desktop window; its text stands in pieces of
// whole groups that the browser lays out only in view, and the traced part is
// marked. The input box is the learner's own, with the traced part drawn
// behind its text.

// How far into the input box a trace is marked.
const kMostMarkedInput = 50000;

// A box's text stands in pieces of whole groups: 4096 characters keep groups of 2, 4 and 8 whole, 4095 those of 3,
// 7 and 9, and so does each doubling. The browser lays out a piece in view whole, so pieces are small; but each is
// one more for it to keep out of layout until it comes into view, which costs with every piece the page holds: a
// long text's pieces are doubled until the box holds at most 512.
const kBlockPiece = 4096;
const kGroupedPiece = 4095;
const kMostPieces = 512;

export class ResultBox {
    constructor(element, stage) {
        this.element = element;
        this.stage = stage;
        this.text = "";
        this.piece = kBlockPiece;
        this.marked = [];
        this.runsShown = "[]";
        this.edited = false;
        // What the learner changes is no longer what the program wrote: no mark is drawn over it.
        element.addEventListener("input", () => {
            this.text = element.textContent;
            this.marked = [];
            this.edited = true;
        });
        // A copy is the text itself: the browser's own would break the line after every piece.
        element.addEventListener("copy", (event) => this.copy(event));
        element.addEventListener("cut", (event) => {
            if (this.copy(event))
                document.execCommand("delete");
        });
    }

    copy(event) {
        const selection = this.selection();
        if (!selection || selection[0] === selection[1])
            return false;
        event.clipboardData.setData("text/plain", this.text.slice(...selection));
        event.preventDefault();
        return true;
    }

    set(text, grouped) {
        this.text = text;
        this.piece = grouped ? kGroupedPiece : kBlockPiece;
        while (text.length / this.piece > kMostPieces)
            this.piece *= 2;
        this.marked = [];
        this.runsShown = "[]";
        this.edited = false;
        const pieces = [];
        for (let at = 0; at < text.length; at += this.piece) {
            const piece = document.createElement("div");
            piece.textContent = text.slice(at, at + this.piece);
            pieces.push(piece);
        }
        this.element.replaceChildren(...pieces);
    }

    // The position in the text of a point (node, offset) inside the box: a
    // text node and a character in it, or an element and a child of it.
    positionOf(node, offset) {
        if (!this.element.contains(node))
            return null;
        // Once edited, the pieces hold what the learner made of them: counted from the start.
        if (node.nodeType !== Node.TEXT_NODE || this.edited) {
            const range = document.createRange();
            range.setStart(this.element, 0);
            range.setEnd(node, offset);
            return range.toString().length;
        }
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
        return from === null || to === null ? null : [Math.min(from, to), Math.max(from, to)];
    }

    // The point (node, offset) of a position of the text.
    pointOf(position) {
        const index = Math.min(Math.floor(position / this.piece), this.element.children.length - 1);
        let left = position - index * this.piece;
        const walker = document.createTreeWalker(this.element.children[index], NodeFilter.SHOW_TEXT);
        for (let text = walker.nextNode(); text; text = walker.nextNode()) {
            if (left <= text.length)
                return [text, left];
            left -= text.length;
        }
        return [this.element.children[index], 0];
    }

    select([from, to]) {
        if (this.text.length === 0)
            return;
        const range = document.createRange();
        range.setStart(...this.pointOf(from));
        range.setEnd(...this.pointOf(to));
        document.getSelection().removeAllRanges();
        document.getSelection().addRange(range);
    }

    // The positions in view, as far as whole pieces go.
    visiblePositions() {
        const box = this.element.getBoundingClientRect();
        const pieces = this.element.children;
        const firstBelow = (edge) => {
            let low = 0;
            let high = pieces.length;
            while (low < high) {
                const middle = (low + high) >> 1;
                if (pieces[middle].getBoundingClientRect().bottom <= edge)
                    low = middle + 1;
                else
                    high = middle;
            }
            return low;
        };
        return [
            firstBelow(box.top) * this.piece, Math.min((firstBelow(box.bottom) + 1) * this.piece, this.text.length)
        ];
    }

    // Marks runs [{from, to, kind}] of positions, and nothing else; only the pieces they touch change, and
    // nothing when the runs are those shown: a piece put back lays out anew.
    markRuns(runs) {
        const shown = JSON.stringify(runs);
        if (shown === this.runsShown)
            return;
        this.runsShown = shown;
        for (const index of this.marked)
            this.element.children[index].textContent = this.text.slice(index * this.piece, (index + 1) * this.piece);
        this.marked = [];
        const byPiece = new Map();
        for (const run of runs) {
            // While a notice is open, the session may know of a text the box does not show yet.
            const to = Math.min(run.to, this.text.length);
            for (let index = Math.floor(run.from / this.piece); index * this.piece < to; ++index) {
                if (!byPiece.has(index))
                    byPiece.set(index, []);
                byPiece.get(index).push(run);
            }
        }
        for (const [index, pieceRuns] of byPiece) {
            const start = index * this.piece;
            const piece = this.text.slice(start, start + this.piece);
            const parts = [];
            let at = 0;
            for (const run of pieceRuns) {
                const from = Math.max(run.from - start, at);
                const to = Math.min(run.to - start, piece.length);
                if (from >= to)
                    continue;
                parts.push(piece.slice(at, from));
                const mark = document.createElement("mark");
                if (run.kind)
                    mark.className = run.kind;
                mark.textContent = piece.slice(from, to);
                parts.push(mark);
                at = to;
            }
            parts.push(piece.slice(at));
            this.element.children[index].replaceChildren(...parts);
            this.marked.push(index);
        }
    }

    mark(range) {
        this.markRuns(range && range[0] < range[1] ? [{from: range[0], to: range[1]}] : []);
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

export class InputBox {
    constructor(element) {
        this.element = element;
        this.stage = "Text";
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
        return document.activeElement === this.element ? [this.element.selectionStart, this.element.selectionEnd] :
                                                         null;
    }

    select([from, to]) {
        this.element.setSelectionRange(from, to);
    }

    // Only the text up to the mark's end: what comes after it moves nothing before it. Far into
    // a long text the mark is left out (the path still names it): the browser lays out the text
    // before it anew for every mark, seconds for a hundred thousand lines.
    mark(range) {
        if (!range || range[0] >= range[1] || range[0] > kMostMarkedInput) {
            if (this.backdrop.firstChild)
                this.backdrop.replaceChildren();
            return;
        }
        const before = this.text.slice(0, range[0]);
        const marked = this.text.slice(range[0], range[1]);
        const mark = this.backdrop.lastChild;
        if (this.backdrop.childNodes.length !== 2 || this.backdrop.firstChild.data !== before
            || mark.textContent !== marked) {
            const drawn = document.createElement("mark");
            drawn.textContent = marked;
            this.backdrop.replaceChildren(before, drawn);
        }
        this.backdrop.scrollTop = this.element.scrollTop;
    }

    showMark() {}

    // Once the learner has left the box, the page's selection may still lie in it, at the end of a long pasted
    // text: the browser then works through the box's lines again for each node a step puts in the page (seconds
    // for 100,000 lines). The box keeps its own selection and takes it back when the learner returns.
    releaseSelection() {
        const selection = document.getSelection();
        if (document.activeElement !== this.element && selection.anchorNode === this.element.parentNode)
            selection.removeAllRanges();
    }
}
