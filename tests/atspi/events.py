#!/usr/bin/python3
"""Listens on the accessibility bus while keys, pressed through the X server, play a Klondike
deal, and checks the events a screen reader follows: the focus on the cursor's place, the
announcement shown for each move, and the stock's name as its count changes.

Usage: events.py OPENGAME"""
import os
import queue
import re
import subprocess
import sys
import threading
import time

import pyatspi

# Deadlines on what the program does: it is slow on a busy machine.
WAIT = 120

EVENTS = ["object:state-changed:focused", "object:state-changed:showing",
          "object:property-change:accessible-name"]


class Heard:
    """The events of the program, as (type, role, name, detail1), in the order they came."""

    def __init__(self):
        self.events = queue.Queue()

    def __call__(self, event):
        try:
            app = event.host_application
            if app is None or app.name != "opengame":
                return
            source = event.source
            name = source.name
            self.events.put((event.type, source.getRoleName(), str(name), event.detail1))
        except Exception as error:  # a source gone since: nothing a check waits for
            self.events.put(("gone", "", str(error), 0))

    def wait(self, what, kind, role, name, faults, seconds=WAIT):
        """Waits for an event of the kind on an object of the role whose name matches."""
        seen = []
        end = time.time() + seconds
        while time.time() < end:
            try:
                event = self.events.get(timeout=0.1)
            except queue.Empty:
                continue
            seen.append(event)
            if os.environ.get("QUINTARA_SPEECH_TRACE"):
                print(time.strftime("%H:%M:%S"), event, file=sys.stderr, flush=True)
            kind_, role_, name_, detail = event
            if kind_ == kind and role_ == role and re.search(name, name_) and detail == 1 or \
               kind_ == kind and kind.endswith("accessible-name") and role_ == role and \
               re.search(name, name_):
                return event
        if faults is not None:
            faults.append(f"{what}: no {kind} on a {role} named {name!r}; came {seen[-20:]}")
        return None

    def drain(self):
        while not self.events.empty():
            self.events.get()


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def play(heard, faults, opengame):
    # The stock's first turn brings up the Three of Clubs: positions 29 to 31 turn first.
    game = subprocess.Popen([opengame, "Klon", "31=3C", ""], stdout=subprocess.DEVNULL)
    try:
        subprocess.run(["xdotool", "search", "--sync", "--name", "Klondike Solitaire"],
                       check=True, stdout=subprocess.DEVNULL, timeout=WAIT)
        # Home shows the cursor on the first place, and tells it again on every press: pressed
        # until the program's bridge, which may learn of this listener only after the window
        # showed, tells it.
        end = time.time() + WAIT
        shown = None
        while shown is None and time.time() < end:
            key("Home")
            shown = heard.wait("the cursor shown", "object:state-changed:focused", "list",
                               r"^Stock, 24 cards$", None, seconds=5)
        if shown is None:
            faults.append("the cursor shown: no focus event on the stock")
        heard.drain()
        key("space")
        # Told in any order: the stock's new count, the announcement and its showing.
        told = {"count": False, "said": False, "shown": False}
        end = time.time() + WAIT
        seen = []
        while not all(told.values()) and time.time() < end:
            try:
                kind, role, name, detail = heard.events.get(timeout=0.1)
            except queue.Empty:
                continue
            seen.append((kind, role, name, detail))
            if kind.endswith("accessible-name") and role == "list" and name == "Stock, 21 cards":
                told["count"] = True
            if kind.endswith("accessible-name") and role == "notification" and \
               name == "Stock turned: Three of Clubs":
                told["said"] = True
            if kind.endswith("showing") and role == "notification" and detail == 1 and \
               name == "Stock turned: Three of Clubs":
                told["shown"] = True
        for what, done in told.items():
            if not done:
                faults.append(f"the stock turned: no event told its {what}; came {seen[-20:]}")
        heard.drain()
        key("Right")
        heard.wait("the cursor moved", "object:state-changed:focused", "list item",
                   r" of ", faults)
        heard.drain()
        key("space")
        heard.wait("a lift", "object:state-changed:showing", "notification", r" lifted$",
                   faults)
        heard.drain()
        key("Escape")
        heard.wait("a put back", "object:state-changed:showing", "notification", r"^Put back$",
                   faults)
    finally:
        game.kill()
        game.wait()


def main():
    opengame = sys.argv[1]
    heard = Heard()
    faults = []
    for kind in EVENTS:
        pyatspi.Registry.registerEventListener(heard, kind)

    def driver():
        try:
            play(heard, faults, opengame)
        except Exception as error:
            faults.append(f"the play stopped: {error}")
        finally:
            pyatspi.Registry.stop()

    threading.Thread(target=driver, daemon=True).start()
    pyatspi.Registry.start()
    for fault in faults:
        print("FAULT:", fault)
    if not faults:
        print("every event came")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
