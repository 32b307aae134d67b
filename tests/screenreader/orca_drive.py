# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the program with the keyboard while Orca listens, and checks what Orca says.

Orca's debug log records every key it is told of ("KEYBOARD_EVENT"), every event of the
program it handles and every utterance ("SPEECH OUTPUT: '...'"). A key goes out only when
Orca has taken the one before; a modifier stays down until Orca has handled what its key
caused, because Orca reads the modifiers of the last key it saw, not of the key that
caused an event: a Ctrl let go too early turns a word move into a character move.
"""
import os
import re
import subprocess
import sys
import time

WAIT = 30.0  # seconds for one utterance or echo; a busy machine is slow, a lost key must still fail
RESENDS = 2  # a key that neither Orca nor the program ever received goes out again, this often
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: |\{|$)")
KEY_TYPE = re.compile(r"KEYBOARD_EVENT: +type=ATSPI_KEY_(PRESSED|RELEASED)_EVENT")
KEY_NAME = re.compile(r"^\s*keyval_name=\((.*)\)$")
HANDLED = re.compile(r"^\^{5} PROCESS OBJECT EVENT (\S+) \^{5}$")
MODIFIER_KEYS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "Insert": "Insert"}  # Insert: Orca's own


class Orca:
    """What Orca's log says, in order: ("said", text), ("key", name), ("handled", event),
    ("program", event). A key counts when Orca saw it go down or up: a key that triggers a
    shortcut reaches Orca only as its release."""

    def __init__(self, log, application="base64-werkstatt"):
        self.log = log
        self.from_program = re.compile(r"EVENT MANAGER: (\S+) for .* in \[application \| " + application + r"\]")
        self.items = []
        self.heard = 0  # items before this index belong to earlier steps
        self.offset = 0
        self.key_event = False  # between "KEYBOARD_EVENT" and its key's name

    def read(self):
        with open(self.log, "rb") as log:  # bytes, so the offset stays exact
            log.seek(self.offset)
            text = log.read()
        complete = text[: text.rfind(b"\n") + 1]
        self.offset += len(complete)
        for line in complete.decode("utf-8", errors="replace").splitlines():
            self.take(line)

    def take(self, line):
        if KEY_TYPE.search(line):
            self.key_event = True
        elif self.key_event and KEY_NAME.match(line):
            self.items.append(("key", KEY_NAME.match(line).group(1).lower()))
            self.key_event = False
        elif SPOKEN.search(line):
            self.items.append(("said", SPOKEN.search(line).group(1).strip()))
        elif HANDLED.match(line):
            self.items.append(("handled", HANDLED.match(line).group(1)))
        elif self.from_program.search(line):
            self.items.append(("program", self.from_program.search(line).group(1)))

    def mark(self):
        """The index from which what Orca does next is recorded."""
        self.read()
        return len(self.items)

    def find(self, since, kind, matches):
        self.read()
        return next((index for index in range(since, len(self.items))
                     if self.items[index][0] == kind and matches(self.items[index][1])), None)

    def wait_for(self, since, kind, matches, bound=WAIT):
        deadline = time.monotonic() + bound
        while (found := self.find(since, kind, matches)) is None and time.monotonic() < deadline:
            time.sleep(0.05)
        return found

    def said_recently(self):
        said = [text for kind, text in self.items if kind == "said"]
        return "\n  ".join(repr(text) for text in said[-15:])

    def expect(self, step, *utterances, since=None):
        """Waits until Orca has said each utterance (a regular expression), in this order."""
        for wanted in utterances:
            pattern = re.compile(wanted)
            found = self.wait_for(max(self.heard, since or 0), "said", pattern.fullmatch)
            if found is None:
                sys.exit(f"{step}: Orca did not say {wanted!r} within {WAIT:.0f} s; it said last:\n"
                         f"  {self.said_recently()}")
            self.heard = found + 1
        print(f"ok  {step}: " + (self.items[self.heard - 1][1] if utterances else "(handled)"))

    def send(self, step, how, key, echo, modal=False):
        """Sends a key and waits until Orca has seen it. Sends it again only when neither
        Orca nor the program ever received it; a key the program took without Orca fails,
        but for one that opens a modal dialog (modal): Qt keeps its release from every
        window the dialog blocks, and Orca never sees the press of a shortcut."""
        for _ in range(1 + RESENDS):
            since = self.mark()
            xdotool(how, key)
            echoed = lambda name: name == echo.lower()
            deadline = time.monotonic() + WAIT
            while self.find(since, "key", echoed) is None and time.monotonic() < deadline:
                if modal and self.find(since, "program", lambda event: True) is not None:
                    return since
                time.sleep(0.05)
            if self.find(since, "key", echoed) is not None:
                return since
            if self.find(since, "program", lambda event: True) is not None:
                sys.exit(f"{step}: the program took {key!r}, but Orca was never told of it")
        sys.exit(f"{step}: {key!r} reached neither the program nor Orca, {1 + RESENDS} times")

    def press(self, key, step, *utterances, handled=None, modal=False):
        """Presses a key, "ctrl+Right" with its modifiers, and waits for what Orca must say
        after it (regular expressions, in order) or, where it says nothing, for the event it
        must have handled. The modifiers go up only then. modal: the key opens a modal dialog."""
        *modifiers, name = key.split("+")
        since = self.mark()
        down = []
        try:
            for modifier in modifiers:
                self.send(step, "keydown", modifier, MODIFIER_KEYS[modifier])
                down.append(modifier)
            echo = "ISO_Left_Tab" if name == "Tab" and "shift" in modifiers else name
            self.send(step, "key", name, echo, modal)
            self.expect(step, *utterances, since=since)
            if handled and self.wait_for(since, "handled", lambda event: event == handled) is None:
                sys.exit(f"{step}: Orca did not handle {handled} within {WAIT:.0f} s")
            while down:
                self.send(step, "keyup", down[-1], MODIFIER_KEYS[down[-1]])
                down.pop()
        finally:
            # A failed step must not leave a modifier down for whatever runs next on this X server.
            for modifier in reversed(down):
                xdotool("keyup", modifier)

    def hold(self, key, step, *utterances):
        """Presses a key and lets it go only once Orca has said what it must, as a learner's
        finger leaves a key some moments later. A key that changes the window, let go at once
        on a busy machine, reaches Orca before the change does: Orca then takes the new window
        from the key's release and its activation for a window it is already in, and leaves
        the window's title unsaid."""
        since = self.mark()
        self.send(step, "keydown", key, key)
        try:
            self.expect(step, *utterances, since=since)
        finally:
            xdotool("keyup", key)

    def type(self, text, step):
        """Types text a key at a time; Orca echoes each character."""
        for character in text:
            if character == " ":
                self.press("space", step, r"space")
            else:
                self.press(character, step, re.escape(character))

    def every_description_spoken(self):
        """Qt 6.4's own description change carries the object, not the text: Orca cannot speak it."""
        event = ""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            for line in log:
                if "vvvvv PROCESS OBJECT EVENT" in line:
                    event = line
                elif "bad content sent to speak" in line and "accessible-description" in event:
                    sys.exit(f"a description change Orca could not speak: {line.strip()}")

    def never_said(self, step, unwanted, since=None):
        """Whether Orca kept from saying what matches unwanted since the index given, or
        since what it was last heard to say."""
        self.read()
        for kind, utterance in self.items[self.heard if since is None else since:]:
            if kind == "said" and re.fullmatch(unwanted, utterance):
                sys.exit(f"{step}: Orca said {utterance!r}")

    def settle(self, step, quiet=1.0):
        """Waits until Orca's log has stood still this long: Orca has handled what the last
        key caused, as a learner who listens to the end before the next key."""
        deadline = time.monotonic() + WAIT
        size, still_since = -1, time.monotonic()
        while time.monotonic() < deadline:
            if os.path.getsize(self.log) != size:
                size, still_since = os.path.getsize(self.log), time.monotonic()
            elif time.monotonic() - still_since >= quiet:
                return
            time.sleep(0.05)
        sys.exit(f"{step}: Orca did not come to rest within {WAIT:.0f} s")

    def press_until(self, key, step, utterance, most):
        """Presses a key, at most this often, until Orca says the utterance: a line some
        lines away, read by a screen reader's own moves."""
        pattern = re.compile(utterance)
        for _ in range(most):
            since = self.mark()
            self.send(step, "key", key, key)
            if self.wait_for(since, "said", lambda said: True) is None:
                sys.exit(f"{step}: Orca said nothing after {key} within {WAIT:.0f} s")
            time.sleep(0.5)  # the rest of the line
            if self.find(since, "said", pattern.fullmatch) is not None:
                self.expect(step, utterance, since=since)
                return
        sys.exit(f"{step}: Orca did not say {utterance!r} after {key} {most} times; it said last:\n"
                 f"  {self.said_recently()}")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=30)


def activate_window(title="BASE64-Codierung auf ASCII-Basis"):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--name", title],
                               capture_output=True, text=True, timeout=30).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowactivate", found[0]], capture_output=True, timeout=30)
            return
        time.sleep(0.2)
    sys.exit(f"the window {title!r} did not appear")


def the_window(orca):
    """The main window from start-up to the notice after "NEIN"."""

    # The start text begins "„Das maximale Volumen"; Orca says each word passed over
    # (none after the first move, which leaves the word it starts in).
    orca.press("ctrl+Right", "Ctrl+Right to the second word", handled="object:text-caret-moved")
    orca.press("ctrl+Right", "Ctrl+Right moves by words", r"maximale")
    orca.press("ctrl+Right", "Ctrl+Right moves by words", r"Volumen")
    orca.press("ctrl+a", "everything selected", r"entire document selected")
    orca.type("Man", "typing")
    orca.never_said("nothing traced before a conversion", r"Zeichen \d.*")

    orca.press("Tab", "Tab to the first button", r"UTF-8 Bitmuster konvertieren push button\.")
    # The focus moves on to the hex box, which Orca reads with the path; then the result.
    orca.press("space", "the conversion", r"Eingabetext in HEX konverteiert text\.", r"4D616E\.?",
               r"Zeichen 1 „M“ = Hex 4D = Bits 01001101\.?", r"3 Zeichen in Hex-Code und Bitmuster umgewandelt\.")

    orca.press("Right", "a caret move inside one item", r"D")
    orca.press("Right", "a caret move to the next item, with its path", r"6",
               r"Zeichen 2 „a“ = Hex 61 = Bits 01100001.*")
    orca.press("F8", "F8", r"Zeichen 1–3 „Man“ = Hex 4D 61 6E = Bits 01001101 01100001 01101110.*")
    orca.press("KP_Enter", "Where am I", r".*Zeichen 1–3 „Man“ = Hex 4D 61 6E.*")

    orca.press("Tab", "Tab on", r"HEX-Code binär +codiert text\.")
    orca.press("Tab", "Tab on", r"Trennzeichen einfügen push button\.")
    orca.press("space", "the toggle", r"Trennzeichen eingefügt\. Die Schaltfläche heißt jetzt Blocktext\.")

    # "Eingabetext löschen" is off after a conversion, so Tab passes it by.
    for control in [r"BASE64-Code push button\.", r"Schließen push button\.", r"Wiederholen push button\."]:
        orca.press("Tab", "Tab through the window", control)
    orca.press("Tab", "Tab to the padding choice", r"Padding-Ausgabe\.", r"JA\.")
    orca.press("Up", "NEIN chosen", r"NEIN\.?")
    for control in [r"Wiederholen push button\.", r"Schließen push button\.", r"BASE64-Code push button\."]:
        orca.press("shift+Tab", "back to the Base64 button", control)
    orca.press("space", "the NEIN notice", r".*Es wrden keine zusätzlichen Zero-Bits eingetragen!.*")
    orca.press("Return", "the Base64 code", r"BASE64-Code: TWFu")

    orca.press("alt+w", "Wiederholen by Alt+W", r"Zurückgesetzt, alle Felder sind leer\.")

    orca.press("Tab", "the character set, with its label", r"Windows-1252\.", r"selected radio button")
    orca.press("Tab", "the block picture's button", r"Blockbild push button\.")
    orca.press("Tab", "back to the input box", r"Eingabetext text\.")
    orca.type("x", "typing")
    for control in [r"UTF-8 Bitmuster konvertieren push button\.", r"Eingabetext in HEX konverteiert text\.",
                    r"HEX-Code binär +codiert text\.", r"Trennzeichen einfügen push button\.",
                    r"Eingabetext löschen push button\."]:
        orca.press("Tab", "Tab through the window", control)
    orca.press("space", "Eingabetext löschen", r"Eingabetext gelöscht\.")
    orca.press("F11", "full screen is said", r"Vollbild, \d+ Prozent\. F11 beendet es\.")
    orca.press("F11", "and its end", r"Vollbild beendet, 100 Prozent")


FIRST_TASK = r"Aufgabe 1: Kodiere „Arm“ in Base64\."
DECIMAL_SLIP = r"65 ist der Code von Zeichen 1 \(„A“\) im Zehnersystem \(dezimal\)\. Schreibe jeden Code mit zwei " \
               r"Hex-Ziffern, also 41\."


def the_exercises(orca):
    """A whole encoding task in the exercises (F2): the task, a slip, each stage right."""
    task = FIRST_TASK
    orca.press("F2", "F2 says the window and the task", r"Übungen – Base64-Werkstatt\.", r"Hex-Codes: text\.", task)
    orca.press("KP_Enter", "Where am I repeats the task", r"Hex-Codes: text\.", task)
    orca.press("Tab", "each field says its name and the task", r"Bits: text\.", task)
    orca.press("shift+Tab", "each field says its name and the task", r"Hex-Codes: text\.", task)
    orca.type("65 114 109", "typing")
    slip = DECIMAL_SLIP
    orca.press("Return", "a slip is named", slip)
    orca.press("alt+r", "Alt+R repeats the feedback", slip)
    orca.press("shift+Tab", "away from the answer", r"Neue Aufgabe push button\.")
    orca.press("Tab", "back, the whole answer read", r"Hex-Codes: text\.", r"65 114 109 selected\.", task)
    orca.press("ctrl+Left", "the answer word by word", r"109")
    orca.press("shift+Tab", "to the buttons", r"Neue Aufgabe push button\.")
    orca.press("shift+Tab", "to the buttons", r"Lösung zeigen push button\.")
    orca.press("shift+Tab", "to the buttons", r"Prüfen push button\.")
    orca.press("space", "Prüfen puts the caret back into the field, the slip heard there", r"Hex-Codes: text\.",
               r"65 114 109\.", task, slip)
    orca.press("ctrl+a", "the slip selected, to be typed over", handled="object:text-selection-changed")
    stages = [("41726D", r"Bits: text\."), ("010000010111001001101101", r"6-Bit-Gruppen: text\."),
              ("010000010111001001101101", r"Base64: text\.")]
    for answer, next_field in stages:
        orca.type(answer, "typing")
        orca.press("Return", "a right stage, then the next field with the task", next_field, task, r"Richtig\.")
    orca.type("QXJt", "typing")
    orca.press("Return", "the task solved", r"Richtig\. Die Aufgabe ist gelöst\.")
    orca.press("ctrl+p", "a class set: how many learners", r"Klassensatz dialog\.", r"Wie viele Lernende\? 30 spin button\.",
               modal=True)
    orca.press("Return", "where to save it", r"Klassensatz speichern dialog.*", modal=True)
    orca.press("Return", "the class set saved", r"Klassensatz mit 30 Blättern gespeichert in .+\.")
    orca.press("alt+n", "Neue Aufgabe says the new task", r"Hex-Codes: text\.", r"Aufgabe 2: Kodiere „Ei“ in Base64\.")
    orca.press("alt+d", "Dekodieren says the task it makes", r"Aufgabe 2: Dekodiere „T21h“\.")
    orca.press("alt+a", "to the task's number", r"Aufgabe Nr\.: Aufgabe Nummer 2 spin button\.")
    orca.press("Up", "another number says its task", r"Aufgabe 3: Dekodiere „1mw=“\.")
    orca.press("ctrl+plus", "a zoom step is said", r"125 Prozent")
    orca.press("ctrl+0", "back to 100 %", r"100 Prozent")
    orca.press("F1", "F1 opens the handbook at its section", r"Handbuch – Base64-Werkstatt\.", r"Üben")
    orca.press("Down", "the handbook is read line by line", r"F2 öffnet das Fenster „Übungen“.*")
    orca.hold("Escape", "back to the exercises", r"Übungen – Base64-Werkstatt\.", r".*Aufgabe Nummer 3.*")


def the_picture(orca):
    """The block picture (F9): a table read cell by cell, the blocks, "Abspielen"."""
    orca.press("ctrl+a", "everything selected", r"entire document selected")
    orca.type("ManMa", "typing")
    orca.press("Tab", "Tab to the first button", r"UTF-8 Bitmuster konvertieren push button\.")
    orca.press("space", "the conversion", r"5 Zeichen in Hex-Code und Bitmuster umgewandelt\.")
    orca.press("F9", "F9 opens the picture, a table named by its block", r"Blockbild – Base64-Werkstatt\.",
               r"Block 1 von 2: Zeichen 1–3\.", r"table with 7 rows 24 columns\.")
    # Moving into a row, Orca reads the whole row; along it, the cell.
    orca.press("Right", "the next byte's cell, in its row", r"Zeichen 1, Spalten 1–8: „M“", r"Zeichen 2, Spalten 9–16: „a“")
    for words in [r"Hex-Code 2, Spalten 9–16: 61\.?", r"Byte 2, Spalten 9–16: 01100001\.?",
                  r"Bits, Spalte 9: 0, aus Byte 2\.?", r"6-Bit-Gruppe 2, Spalten 7–12: 010110\.?"]:
        orca.press("Down", "down the stages", words)
    orca.press("F8", "F8 says the next block and why it is padded", r"Block 2 von 2: Zeichen 4–5\.",
               r"table with 7 rows 24 columns\.", r"Der letzte Block hat nur 2 Bytes, 16 Bits: 2 Null-Bits füllen "
               r"die dritte Gruppe auf\. Die vierte Gruppe fehlt: für sie steht ein „=“\.")
    orca.press("Right", "a group with padding bits", r"6-Bit-Gruppe 7, Spalten 13–18: 000100, darin 2 Padding-Bits\.?")
    orca.press("Right", "the group that is missing", r"6-Bit-Gruppe, Spalten 19–24: fehlt\.?")
    orca.press("Down", "its value", r"Wert, Spalten 19–24: keiner\.?")
    orca.press("Down", "its mark", r"Base64, Spalten 19–24: „=“ für die fehlende Gruppe\.?")
    orca.press("Tab", "Tab to the buttons", r"Voriger Block push button\.")
    orca.press("Tab", "past the one that is off", r"Abspielen push button\.")
    orca.press("space", "Abspielen says its first step",
               r"Schritt 1 von 6: Zeichen\. Der letzte Block nimmt nur zwei Zeichen: „M“ und „a“\.")
    orca.press("alt+e", "Weiter says the next", r"Schritt 2 von 6: Hex-Codes\. Jedes Zeichen ist ein Byte, in Hex 4D und 61\.")
    for step in [3, 4, 5]:
        orca.press("alt+e", "Weiter", rf"Schritt {step} von 6: .*")
    orca.press("alt+e", "the last step", r"Schritt 6 von 6: Base64-Zeichen\. Jede Zahl steht für ein Zeichen des "
               r"Base64-Alphabets, jede fehlende Gruppe für ein „=“: „TWE=“\.")
    orca.press("alt+z", "Zurück", r"Schritt 5 von 6: Werte\. Jede Gruppe ist eine Zahl von 0 bis 63: 19, 22 und 4\.")
    orca.press("ctrl+plus", "a zoom step is said", r"125 Prozent")
    orca.press("ctrl+0", "back to 100 %", r"100 Prozent")
    orca.hold("Escape", "Esc closes it", r"BASE64-Codierung auf ASCII-Basis frame\.", r".*")


SESSIONS = {"window": the_window, "exercises": the_exercises, "picture": the_picture}


def main():
    orca = Orca(sys.argv[1])
    activate_window()
    orca.expect("start-up", r"BASE64-Codierung auf ASCII-Basis frame\.", r"Eingabetext text\.")
    SESSIONS[sys.argv[2] if len(sys.argv) > 2 else "window"](orca)
    orca.every_description_spoken()
    print("Orca said what a learner must hear")


if __name__ == "__main__":
    main()
