// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers over the document.

export const $ = (id) => document.getElementById(id);

export function element(tag, className, text) {
    const made = document.createElement(tag);
    if (className)
        made.className = className;
    if (text !== undefined)
        made.textContent = text;
    return made;
}

// Sets a control's text only when it changes: a screen reader hears a change as news.
export function setText(target, text) {
    if (target.textContent !== text)
        target.textContent = text;
}
