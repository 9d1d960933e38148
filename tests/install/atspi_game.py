#!/usr/bin/python3
"""Plays a whole game of Merlonia through the accessibility bus alone: no key,
no mouse, only what a screen reader can do - read names and states, press
actions and set the text of a text box.

The program must already run on the session bus this script sees. It answers
the first run's password questions, starts a game, refuses one card and hears
it said, takes a card and the stack, takes the score, gambles, plays the
second round and enters a name in the top-five table, until Take Score
reads "New Game".

    atspi_game.py PASSWORD NAME
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PASSWORD, NAME = sys.argv[1], sys.argv[2]
said = []


def heard(event):
    if event.source is not None and event.source.getRoleName() == "notification":
        said.append(event.source.name)


pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(condition, timeout=20.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if condition():
            return True
        pump(0.1)
    return condition()


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    if os.environ.get("ATSPI_SHOT"):
        subprocess.run(["import", "-window", "root", os.environ["ATSPI_SHOT"]], check=False)
    for app in apps():
        dump(app)
    sys.exit(1)


def apps():
    desktop = pyatspi.Registry.getDesktop(0)
    return [app for app in desktop if app is not None and app.name == "Merlonia"]


def walk(node, depth=0):
    yield node
    if depth > 8:
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def dump(node):
    for item in walk(node):
        try:
            print(" ", item.getRoleName(), repr(item.name), repr(item.description), actions(item), file=sys.stderr)
        except Exception:  # an object gone meanwhile
            pass


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(test, what, timeout=30.0):
    """The first object of the program that passes test, waited for."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for app in apps():
            for node in walk(app):
                try:
                    if test(node):
                        return node
                except Exception:  # an object gone meanwhile
                    pass
        pump(0.1)
    fail("no " + what)


def button(name, timeout=30.0):
    return find(lambda n: n.getRoleName() == "push button" and n.name == name and showing(n) and
                "Press" in actions(n), "button " + repr(name), timeout)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            pump(0.2)
            return
    fail("no Press on " + node.name)


def type_into(node, text):
    node.queryEditableText().setTextContents(text)
    pump(0.2)


def table():
    return find(lambda n: n.getRoleName() == "frame" and n.name == "MERLONIA" and
                any(c is not None and c.getRoleName() == "push button" and c.name.startswith("Stack card")
                    for c in n), "dealt table", 60)


def cards(game):
    return [c for c in game if c is not None and c.getRoleName() == "push button" and c.name != "Take Score"
            and not c.name.startswith("Stack card")]


def gamble():
    press(button("Smiley", 60))
    # The cards flash until a bet: bet on the card on show.
    shown = find(lambda n: n.getRoleName() == "label" and (n.name.endswith(", high") or n.name.endswith(", low"))
                 and showing(n), "card on show in the gamble")
    press(button("High" if shown.name.endswith(", high") else "Low"))


def text_box(prompt, timeout=30.0):
    return find(lambda n: n.getRoleName() in ("text", "entry", "password text") and
                n.getState().contains(pyatspi.STATE_EDITABLE) and (prompt is None or n.name == prompt),
                "text box " + repr(prompt), timeout)


# The first run asks for the password that guards erasing the scores.
press(button("Yes", 60))
type_into(text_box(None), PASSWORD)
press(button("OK"))
press(button("Start Game"))

game = table()
face_down = [c for c in game if c is not None and c.name == "face down"]
if len(face_down) != 20:
    fail("%d face-down cards listed, not 20" % len(face_down))
unfit = [c for c in cards(game) if c.description == "does not fit"]
if unfit:
    press(unfit[0])
    if not wait_for(lambda: any(s.startswith("Refused: " + unfit[0].name) for s in said)):
        fail("the refused press was not said: %r" % said)
fit = [c for c in cards(game) if c.description == "playable"]
if fit:
    taken = fit[0].name
    press(fit[0])
    if not wait_for(lambda: all(c.name != taken for c in cards(table()))):
        fail("the card pressed is still on the table: " + taken)
press(find(lambda n: n.getRoleName() == "push button" and n.name.startswith("Stack card"), "stack card"))
press(button("Take Score"))
gamble()

# Round 2: straight to Take Score and the gamble.
find(lambda n: n.getRoleName() == "label" and n.name == "Round 2", "Round 2", 60)
table()
press(button("Take Score", 60))
gamble()

# The game is over: the top-five table asks for a name.
type_into(text_box("Enter your name (10 characters max.) and click 'Ok'.", 60), NAME)
press(button("Ok"))
button("New Game", 60)
print("atspi: a whole game played by actions; heard:", "; ".join(said))
