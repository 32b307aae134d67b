# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the running program through the accessibility bus, as a screen reader user would."""
import sys
import time

import pyatspi

TIMEOUT = 15.0


def wait_for(description, probe):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            value = probe()
        except Exception:  # the tree may still be changing
            value = None
        if value:
            return value
        time.sleep(0.1)
    sys.exit(f"timed out waiting for {description}")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == "base64-werkstatt"), None)


def control(app, role, name):
    return pyatspi.findDescendant(app, lambda node: node is not None and node.getRole() == role and node.name == name)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(app, caption):
    button = wait_for(f"button {caption!r}", lambda: control(app, pyatspi.ROLE_PUSH_BUTTON, caption))
    button.queryAction().doAction(0)


def expect_text(app, memo_name, expected):
    memo = wait_for(f"memo {memo_name!r}", lambda: control(app, pyatspi.ROLE_TEXT, memo_name))
    wait_for(f"{memo_name!r} to read {expected!r} (reads {text_of(memo)!r})", lambda: text_of(memo) == expected)


def expect_label(app, accepted):
    wait_for(f"a label reading one of {accepted}",
             lambda: pyatspi.findDescendant(app, lambda node: node is not None and node.getRole() == pyatspi.ROLE_LABEL
                                            and node.name in accepted))


def left_edge(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def main():
    app = wait_for("the program on the accessibility bus", application)
    memo = wait_for("the input box", lambda: control(app, pyatspi.ROLE_TEXT, "Eingabetext"))
    # Started with -reverse, which Qt would take as its own option: the window is not mirrored.
    hex_memo = wait_for("the hex box", lambda: control(app, pyatspi.ROLE_TEXT, "Eingabetext in HEX konverteiert"))
    if not left_edge(memo) < left_edge(hex_memo):
        sys.exit("the window is mirrored: the input box is not left of the hex box")
    memo.queryEditableText().setTextContents("AB")
    expect_text(app, "Eingabetext", "AB")

    press(app, "UTF-8 Bitmuster konvertieren")
    expect_text(app, "Eingabetext in HEX konverteiert", "4142")
    press(app, "Trennzeichen einfügen")
    expect_text(app, "Eingabetext in HEX konverteiert", "41 42")
    press(app, "BASE64-Code")
    expect_text(app, "Bitstream in Blöcke zu je 6 Bit zerlegt", "010000 010100 001000")
    expect_text(app, "BASE64-Code", "QUI=")
    expect_label(app, {"200,00"})  # started with a German locale

    press(app, "Wiederholen")
    expect_text(app, "Eingabetext in HEX konverteiert", "")
    expect_text(app, "BASE64-Code", "")
    print("accessibility run ok")


if __name__ == "__main__":
    main()
