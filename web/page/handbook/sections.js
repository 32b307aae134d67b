// SPDX-License-Identifier: GPL-3.0-or-later
// The page's sections, one shown at a time, chosen by the link's fragment:
// "#werkstatt", "#uebungen", "#handbuch", "#blockbild", "#lehrkraefte", or a
// heading of the handbook. The focus goes to the shown section's heading, where a screen
// reader then reads on, or where the section wants it.
import {$} from "../shell/dom.js";

const kSections = ["werkstatt", "uebungen", "handbuch", "blockbild", "lehrkraefte"];

export class Sections {
    constructor() {
        this.anchors = new Set([...$("HandbookText").querySelectorAll("[id]")].map((heading) => heading.id));
        // A section's own way to take the focus, instead of its heading: the exercises' first open field.
        this.focusers = {};
        window.addEventListener("hashchange", () => this.show(true));
        // A link within the page changes the address without the browser's own jump, which would
        // take the focus to the top of the page after this has put it in the section. Each link
        // listens itself: a listener on the whole page has a screen reader call everything clickable.
        for (const link of document.querySelectorAll("a[href^='#']")) {
            link.addEventListener("click", (event) => {
                if (event.button !== 0 || event.ctrlKey || event.metaKey || event.shiftKey)
                    return;
                event.preventDefault();
                history.pushState(null, "", link.getAttribute("href"));
                this.show(true);
            });
        }
        this.show(false);
    }

    // The section the address names.
    wanted() {
        const fragment = decodeURIComponent(location.hash.slice(1));
        if (kSections.includes(fragment))
            return {section: fragment, anchor: null};
        if (this.anchors.has(fragment))
            return {section: "handbuch", anchor: fragment};
        return {section: "werkstatt", anchor: null};
    }

    show(moveFocus) {
        const {section, anchor} = this.wanted();
        for (const name of kSections)
            $(name).hidden = name !== section;
        // The block picture belongs to the workshop, which its link stands in.
        const current = section === "blockbild" ? "werkstatt" : section;
        for (const link of document.querySelectorAll(".tabs a")) {
            if (link.id === "tab-" + current)
                link.setAttribute("aria-current", "page");
            else
                link.removeAttribute("aria-current");
        }
        const heading = anchor ? $(anchor) : $(section).querySelector("h2");
        if (anchor)
            heading.scrollIntoView();
        if (!moveFocus)
            return;
        if (this.focusers[section] && !anchor) {
            this.focusers[section]();
            return;
        }
        heading.tabIndex = -1;
        heading.focus();
    }

    get current() {
        return this.wanted().section;
    }
}
