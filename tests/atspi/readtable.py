#!/usr/bin/python3
"""Reads a game window through AT-SPI: prints the tree of its table and checks that every pile
is a named list, every card is named, and the cursor's place alone has the focus.

    readtable.py APP CURSOR [TS]

With TS, a translation source (data/translations/quintara_<language>.ts), the program runs in
that language: the table and every card must be named as the translation names them."""
import sys
import time
import xml.etree.ElementTree as ET

import pyatspi


def find_app(name, seconds=60):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def find(node, test):
    if test(node):
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        found = find(child, test)
        if found:
            return found
    return None


def states(node):
    s = node.getState()
    names = []
    for state, word in ((pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_SELECTED, "selected"),
                        (pyatspi.STATE_SENSITIVE, "sensitive")):
        if s.contains(state):
            names.append(word)
    return names


def dump(node, depth=0, out=None):
    line = "  " * depth + f"[{node.getRoleName()}] {node.name!r}"
    if node.description:
        line += f" ({node.description})"
    st = states(node)
    if st:
        line += " {" + ", ".join(st) + "}"
    out.append(line)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            dump(child, depth + 1, out)


def translations(ts, context):
    """English text -> its translation, for every finished message of one context."""
    found = {}
    for node in ET.parse(ts).getroot().iter("context"):
        if node.findtext("name") == context:
            for message in node.iter("message"):
                text = message.findtext("translation")
                if text and message.find("translation").get("type") != "unfinished":
                    found[message.findtext("source")] = text
    return found


def main():
    app_name, cursor_place = sys.argv[1], sys.argv[2]
    ts = sys.argv[3] if len(sys.argv) > 3 else None
    table_name, card_names = "Table", None
    if ts:
        table_name = translations(ts, "frame::GameWindow").get("Table")
        card_names = set(translations(ts, "Cards").values())
        if not table_name or len(card_names) < 53:
            print(f"{ts} does not name the table and all 52 cards and the face-down card")
            return 1
    app = find_app(app_name)
    if app is None:
        print("the program is not on the accessibility bus")
        return 1
    table = None
    end = time.time() + 60
    while table is None and time.time() < end:
        table = find(app, lambda n: n.name == table_name)
        time.sleep(0.2)
    if table is None:
        print("no table in the window")
        return 1
    lines = []
    dump(table, 0, lines)
    print("\n".join(lines))
    lists = [table.getChildAtIndex(i) for i in range(table.childCount)]
    lists = [n for n in lists if n is not None and n.getRole() == pyatspi.ROLE_LIST]
    faults = []
    if not lists:
        faults.append("no piles")
    named = 0
    focused = []
    for pile in lists:
        if not pile.name:
            faults.append("a pile without a name")
        if pile.getState().contains(pyatspi.STATE_FOCUSED):
            focused.append(pile.name)
        for i in range(pile.childCount):
            card = pile.getChildAtIndex(i)
            if card_names is not None:
                if card.name not in card_names:
                    faults.append(f"a card named {card.name!r} in {pile.name}, not as {ts} names it")
            elif not card.name or (card.name != "Face-down card" and " of " not in card.name):
                faults.append(f"a card named {card.name!r} in {pile.name}")
            named += 1
            if card.getState().contains(pyatspi.STATE_FOCUSED):
                focused.append(card.name)
    if named == 0:
        faults.append("no cards")
    if focused != [cursor_place]:
        faults.append(f"focused {focused}, the cursor stands on {cursor_place!r}")
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
