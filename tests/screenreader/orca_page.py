# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the page in Debian's Chromium with the keyboard while Orca listens, and checks what
Orca says, as orca_drive.py does for the program: orca_page.py ORCA_LOG

Orca reads a page in two modes: in focus mode the keys go to the control with the focus (Orca
takes it on an entry by itself), in browse mode Orca moves through the page line by line.
Orca+A (the Insert key) switches between them.
"""
import re
import sys

from orca_drive import DECIMAL_SLIP, FIRST_TASK, Orca, activate_window

# What stands alone among the words Orca says in the page: a counter read out of place.
COUNTER = r"\?\?\?|\d+(,\d+)?|Anzahl BASE 64.*"


def notice(caption, text):
    """A notice as it opens: Orca reads the alert as it appears and again with the focus on
    its button, each time its caption before its text."""
    return rf"(?:alert )?{caption}(?: heading level 2)?\.", rf"(?:{caption} )?{re.escape(text)}", r"OK push button\."


def the_workshop(orca):
    """A refusal, a run with its boxes and trace, a notice, the counters with their words."""
    orca.press("ctrl+a", "everything selected", r"entire document selected")
    orca.press("BackSpace", "the input emptied", r"Selection deleted\.")
    orca.press("Tab", "Tab to a button", r"Eingabetext löschen push button\.")
    orca.press("space", "a refusal", *notice("Achtung", "Das Eingabefeld ist bereits leer geschrieben!"))
    orca.press("Return", "the refusal closed", handled="object:state-changed:focused")
    orca.press("shift+Tab", "Tab to the input", r"Eingabetext entry\.")
    orca.never_said("no counter read at the start or after the refusal", COUNTER, since=0)
    orca.type("Man", "typing")

    orca.press("Tab", "Tab to a button", r"Eingabetext löschen push button\.")
    orca.press("Tab", "Tab to the conversion", r"UTF-8 Bitmuster konvertieren push button\.")
    converting = orca.mark()
    # The focus moves on to the hex box, which Orca reads with its text and the path; then the result.
    orca.press("space", "the conversion", r"Eingabetext in HEX konverteiert entry\.",
               r"4D616E\. Zeichen 1 „M“ = Hex 4D = Bits 01001101\.?", r"3 Zeichen in Hex-Code und Bitmuster umgewandelt\.")
    orca.never_said("no counter read out of place after the conversion", COUNTER, since=converting)
    orca.press("Right", "a caret move inside one item", r"D")
    orca.press("Right", "a caret move to the next item, with its path", r"6",
               r"Zeichen 2 „a“ = Hex 61 = Bits 01100001.*")
    bits = r"010011010110000101101110\. Zeichen \d „.“ = Hex .*"
    orca.press("Tab", "a result box on Tab: its name and its text", r"HEX-Code binär +codiert entry\.", bits)
    # Orca reads on after the box (its description changes with the path, the other boxes mark
    # what belongs to it): Where am I only once it is done, or Orca takes the box as the one it
    # was at before and leaves out its name and its description.
    orca.settle("Where am I")
    orca.press("KP_Enter", "Where am I: the box's name and its text", r"HEX-Code binär +codiert entry \[OBJ\]", bits)

    orca.press("Tab", "Tab on", r"Wiederholen push button\.")
    orca.press("Tab", "Tab to the padding choice", r"Padding-Ausgabe panel\.", r"JA\.")
    orca.press("Insert+a", "focus mode, to choose", r"Focus mode")
    orca.press("Up", "NEIN chosen", r"NEIN\.")
    for control in [r"Wiederholen push button\.", r"HEX-Code binär +codiert entry\.",
                    r"Eingabetext in HEX konverteiert entry\.", r"Blockbild link\.", r"Trennzeichen einfügen push button\.",
                    r"BASE64-Code push button\."]:
        orca.press("shift+Tab", "back to the Base64 button", control)
    orca.press("space", "the NEIN notice", *notice("Hinweis", "Es wrden keine zusätzlichen Zero-Bits eingetragen!"))
    closing = orca.mark()
    orca.press("Return", "the notice closed: the code box, where the focus went, and the code",
               r"BASE64-Code entry\.", r"TWFu\. Zeichen 1 „M“ = .*", r"BASE64-Code: TWFu")
    orca.never_said("no old counter after the notice", COUNTER, since=closing)

    orca.press("Insert+a", "browse mode, to read on", r"Browse mode")
    orca.press("Down", "the ratio with its words", r"Verhältnis Eingabezeichenzahl zu Anzahl der Ausgabezeichen 133,33 %\.?")
    orca.press("Down", "the path", r"Zeichen 1 „M“ = .*")
    panels = [("Zeichenanzahl Eingabetext", "3"), ("Anzahl Headezimal-Codes", "3"), ("Anzahl Input-Bits", "24"),
              ("Anzahl 6-Bit Gruppen", "4"), ("Anzahl Padding-Bits", "0")]
    orca.press("Down", "the status panels, each with its caption",
               *[said for caption, value in panels
                 for said in (caption + r" description term\.", value + r" description value\.")])
    orca.press_until("Up", "the code's length with its words", r"Anzahl BASE 64 4\.?", most=12)
    orca.press_until("Up", "the characters counted, with their word", r"3 Zeichen\.?", most=16)


def the_exercises(orca):
    """The exercises by their link: the field and the task, the same slip heard each time, Alt+R."""
    orca.press("ctrl+Home", "to the top", r"Base64-Werkstatt heading level 1\.")
    orca.press("Tab", "Tab to the links", r"Werkstatt link\.")
    orca.press("Tab", "Tab to the links", r"Übungen link\.")
    orca.press("Return", "the exercises: the first field and its task", r"Hex-Codes: entry\.", FIRST_TASK)
    empty = r"Trag zuerst deine Antwort ein\."
    orca.press("Return", "a slip: nothing to check", empty)
    orca.press("Return", "the same slip again", empty)
    orca.press("alt+r", "Alt+R repeats it", empty)
    orca.type("65 114 109", "typing")
    orca.press("Return", "a slip is named", DECIMAL_SLIP)
    orca.press("alt+r", "Alt+R repeats the feedback", DECIMAL_SLIP)


def the_handbook(orca):
    """The handbook by its link: its heading, then read on."""
    for control in [r"Aufgabe Nr\.: 1 spin button\.", r"Windows-1252\.", r"Kodieren\.", r"Für Lehrkräfte link\.",
                    r"Handbuch link\."]:
        orca.press("shift+Tab", "back to the links", control)
    orca.press("Return", "the handbook: its heading", r"Handbuch(?: heading level 2)?\.")
    orca.press("Down", "the handbook read on", r"Handbuch der Base64-Werkstatt heading level 2\.")


# orca_test.sh starts the session once more on this exit status.
LOAD_TAKEN_AS_UNENDED = 3
LOAD_EVENT = re.compile(r" - OBJECT EVENT: (object:state-changed:busy|document:load-complete|document:reload) \((\d+),")


def orca_waits_for_the_load(log):
    """Whether Orca, by the page's load events in the order it handled them, takes the page as
    still loading: it then leaves every event of the page unsaid. On a busy machine its queue
    now and then hands it the load's end before its start."""
    loading, event = False, None
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if (found := LOAD_EVENT.search(line)) is not None:
                event = found.groups()
            elif event is not None:
                if "role='document web'" in line:
                    kind, detail = event
                    loading = kind == "document:reload" or (kind.endswith("busy") and detail == "1")
                event = None
    return loading


def the_page_announced(orca):
    """The window, then the input box with the focus; Orca then done with the page's load. Where
    Orca took the focus before the load's end, it says only the load's end and "Focus mode", the
    focus being where it already was: a learner then goes on a control and back."""
    orca.expect("the page announced", r"(?:Base64-Werkstatt - )?Chromium frame\.")
    entry = r"Eingabetext entry\."
    said_entry = orca.wait_for(orca.heard, "said", re.compile(entry).fullmatch) is not None
    orca.settle("the page's load handled")
    if orca_waits_for_the_load(orca.log):
        print("Orca took the end of the page's load for its start and waits for it: it would leave the page's "
              "notices and announcements unsaid")
        sys.exit(LOAD_TAKEN_AS_UNENDED)
    if said_entry:
        orca.expect("the input box with the focus", entry)
    else:
        orca.press("Tab", "on a control", r"Eingabetext löschen push button\.")
        orca.press("shift+Tab", "back to where the focus was", entry)


def main():
    orca = Orca(sys.argv[1], "Chromium")
    activate_window("Base64-Werkstatt - Chromium")
    the_page_announced(orca)
    named = re.compile(r"Base64-Werkstatt - Chromium frame\.|Finished loading Base64-Werkstatt\.")
    if orca.find(0, "said", named.fullmatch) is None:
        # The window came up before the page's title and Orca said neither: the title bar, asked for, names it.
        orca.press("Insert+KP_Enter", "the page's name asked for", r"Base64-Werkstatt - Chromium.*")
    the_workshop(orca)
    the_exercises(orca)
    the_handbook(orca)
    orca.every_description_spoken()
    print("Orca said what a learner must hear")


if __name__ == "__main__":
    main()
