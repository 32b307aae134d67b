# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the program with the keyboard while Orca listens, and checks what Orca says.

Orca writes every utterance to its debug log as a line "SPEECH OUTPUT: '...'"; each step
sends its keys and waits, bounded, for the utterances that must follow them, in order.
"""
import re
import subprocess
import sys
import time

WAIT = 30.0  # seconds for one utterance; a busy machine is slow, a lost key must still fail
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: |\{|$)")


class Orca:
    def __init__(self, log):
        self.log = log
        self.said = []   # every utterance so far
        self.heard = 0   # utterances before this index belong to earlier steps
        self.offset = 0

    def read(self):
        with open(self.log, "rb") as log:  # bytes, so the offset stays exact
            log.seek(self.offset)
            text = log.read()
        complete = text[: text.rfind(b"\n") + 1]
        self.offset += len(complete)
        for line in complete.decode("utf-8", errors="replace").splitlines():
            match = SPOKEN.search(line)
            if match:
                self.said.append(match.group(1))

    def expect(self, step, *utterances):
        """Waits until Orca has said each utterance (a regular expression), in this order."""
        for wanted in utterances:
            pattern = re.compile(wanted)
            deadline = time.monotonic() + WAIT
            while True:
                self.read()
                found = next((index for index in range(self.heard, len(self.said))
                              if pattern.fullmatch(self.said[index].strip())), None)
                if found is not None:
                    self.heard = found + 1
                    break
                if time.monotonic() > deadline:
                    recent = "\n  ".join(repr(s) for s in self.said[-15:])
                    sys.exit(f"{step}: Orca did not say {wanted!r} within {WAIT:.0f} s; it said last:\n  {recent}")
                time.sleep(0.1)
        print(f"ok  {step}: " + " | ".join(self.said[self.heard - 1:self.heard]))

    def press(self, names, step, *utterances):
        """Presses keys, then waits for what Orca must say after them."""
        keys(*names)
        self.expect(step, *utterances)

    def every_description_spoken(self):
        """Qt 6.4's own description change carries the object, not the text: Orca cannot speak it."""
        event = ""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            for line in log:
                if "vvvvv PROCESS OBJECT EVENT" in line:
                    event = line
                elif "bad content sent to speak" in line and "accessible-description" in event:
                    sys.exit(f"a description change Orca could not speak: {line.strip()}")

    def never_said(self, step, unwanted):
        self.read()
        for utterance in self.said[self.heard:]:
            if re.fullmatch(unwanted, utterance.strip()):
                sys.exit(f"{step}: Orca said {utterance!r}")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=30)


def keys(*names):
    """Presses keys as a person does: "type:text" types text; in "ctrl+Right" the
    modifiers stay down until Orca has seen the key (it reads them to tell a word
    move from a character move)."""
    for name in names:
        if name.startswith("type:"):
            xdotool("type", "--delay", "60", name[5:])
        elif "+" in name:
            *modifiers, key = name.split("+")
            xdotool("keydown", *modifiers)
            xdotool("key", key)
            time.sleep(0.3)
            xdotool("keyup", *reversed(modifiers))
        else:
            xdotool("key", name)
        time.sleep(0.15)


def activate_window():
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--name", "BASE64-Codierung auf ASCII-Basis"],
                               capture_output=True, text=True, timeout=30).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowactivate", found[0]], capture_output=True, timeout=30)
            return
        time.sleep(0.2)
    sys.exit("the program's window did not appear")


def main():
    orca = Orca(sys.argv[1])
    activate_window()
    orca.expect("start-up", r"BASE64-Codierung auf ASCII-Basis frame\.", r"Eingabetext text\.")

    # The start text begins "„Das maximale Volumen"; Orca says each word passed over.
    orca.press(["ctrl+Right", "ctrl+Right", "ctrl+Right"], "Ctrl+Right moves by words", r"maximale", r"Volumen")
    orca.press(["ctrl+a", "type:Man"], "typing", r"M", r"a", r"n")
    orca.never_said("nothing traced before a conversion", r"Zeichen \d.*")

    orca.press(["Tab"], "Tab to the first button", r"UTF-8 Bitmuster konvertieren push button\.")
    # The focus moves on to the hex box, which Orca reads with the path; then the result.
    orca.press(["space"], "the conversion", r"Eingabetext in HEX konverteiert text\.", r"4D616E\.?",
               r"Zeichen 1 „M“ = Hex 4D = Bits 01001101\.?", r"3 Zeichen in Hex-Code und Bitmuster umgewandelt\.")

    orca.press(["Right"], "a caret move inside one item", r"D")
    orca.press(["Right"], "a caret move to the next item, with its path", r"6",
               r"Zeichen 2 „a“ = Hex 61 = Bits 01100001.*")
    orca.press(["F8"], "F8", r"Zeichen 1–3 „Man“ = Hex 4D 61 6E = Bits 01001101 01100001 01101110.*")
    orca.press(["KP_Enter"], "Where am I", r".*Zeichen 1–3 „Man“ = Hex 4D 61 6E.*")

    orca.press(["Tab"], "Tab on", r"HEX-Code binär +codiert text\.")
    orca.press(["Tab"], "Tab on", r"Trennzeichen einfügen push button\.")
    orca.press(["space"], "the toggle", r"Trennzeichen eingefügt\. Die Schaltfläche heißt jetzt Blocktext\.")

    # "Eingabetext löschen" is off after a conversion, so Tab passes it by.
    for control in [r"BASE64-Code push button\.", r"Schließen push button\.", r"Wiederholen push button\."]:
        orca.press(["Tab"], "Tab through the window", control)
    orca.press(["Tab"], "Tab to the padding choice", r"Padding-Ausgabe\.", r"JA\.")
    orca.press(["Up"], "NEIN chosen", r"NEIN\.?")
    for control in [r"Wiederholen push button\.", r"Schließen push button\.", r"BASE64-Code push button\."]:
        orca.press(["shift+Tab"], "back to the Base64 button", control)
    orca.press(["space"], "the NEIN notice", r".*Es wrden keine zusätzlichen Zero-Bits eingetragen!.*")
    orca.press(["Return"], "the Base64 code", r"BASE64-Code: TWFu")

    orca.press(["alt+w"], "Wiederholen by Alt+W", r"Zurückgesetzt, alle Felder sind leer\.")

    orca.press(["Tab"], "back to the input box", r"Eingabetext text\.")
    orca.press(["type:x"], "typing", r"x")
    for control in [r"UTF-8 Bitmuster konvertieren push button\.", r"Eingabetext in HEX konverteiert text\.",
                    r"HEX-Code binär +codiert text\.", r"Trennzeichen einfügen push button\.",
                    r"Eingabetext löschen push button\."]:
        orca.press(["Tab"], "Tab through the window", control)
    orca.press(["space"], "Eingabetext löschen", r"Eingabetext gelöscht\.")
    orca.every_description_spoken()
    print("Orca said what a learner must hear")


if __name__ == "__main__":
    main()
