#!/usr/bin/python3
"""Plays arranged deals of a game by keys alone, pressed through the X server, while Orca runs,
and checks in Orca's debug log that what each key did was spoken.

Usage: speech.py OPENGAME ORCA_LOG GAME
GAME is klondike, pyramid, golf, poker or backs (the card back chooser of a Klondike window). The cursor is found through AT-SPI (the focused place), what
was spoken only from Orca's "SPEECH OUTPUT" lines."""
import os
import re
import subprocess
import sys
import time

import pyatspi

# Every wait is a deadline on something the program or Orca does: both are slow on a busy machine.
WAIT = 120
POLL = 0.05

VALUES = [None, "Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
          "Jack", "Queen", "King"]
SUITS = {"C": "Clubs", "D": "Diamonds", "H": "Hearts", "S": "Spades"}


def trace(text):
    if os.environ.get("QUINTARA_SPEECH_TRACE"):
        print(f"{time.strftime('%H:%M:%S')} {text}", file=sys.stderr, flush=True)


def name(card):
    """ "7H" -> "Seven of Hearts" """
    return f"{VALUES[int(card[:-1])]} of {SUITS[card[-1]]}"


class OrcaLog:
    """What Orca spoke, and how many keys it has handled, read as its debug log grows."""

    SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\{.*\})?\s*$")
    KEY_DONE = re.compile(r"^\^+ PROCESS ATSPI_KEY_RELEASED_EVENT")
    PRESS_DONE = re.compile(r"^\^+ PROCESS ATSPI_KEY_PRESSED_EVENT")

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.spoken = []  # lines spoken and not yet heard by a check
        self.keys_done = 0
        self.presses_done = 0

    def poll(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return
        self.offset += len(data)
        lines = (self.partial + data.decode("utf-8", "replace")).split("\n")
        self.partial = lines.pop()
        for line in lines:
            m = self.SPOKEN.search(line)
            if m:
                self.spoken.append(m.group(1))
            elif self.KEY_DONE.search(line):
                self.keys_done += 1
            elif self.PRESS_DONE.search(line):
                self.presses_done += 1

    def read(self):
        self.poll()
        spoken, self.spoken = self.spoken, []
        return spoken


class Player:
    def __init__(self, log, window_title):
        self.log = log
        self.title = window_title
        self.faults = []
        self.checked = []
        self.table = None

    # What Orca says.
    def hear(self, pattern, what):
        """Waits until Orca speaks a line matching pattern; records a fault when it never does."""
        heard = []
        end = time.time() + WAIT
        while time.time() < end:
            lines = self.log.read()
            for i, line in enumerate(lines):
                heard.append(line)
                trace(f"heard {line!r}")
                if re.search(pattern, line):
                    self.checked.append(f"{what}: {line!r}")
                    # What Orca said after it is left for the next check.
                    self.log.spoken[:0] = lines[i + 1:]
                    return line
            time.sleep(POLL)
        self.faults.append(f"{what}: Orca never said {pattern!r}; it said {heard}")
        return None

    def drain(self):
        self.log.read()

    def say(self, key, pattern, what, switches=False):
        """Presses a key and waits for Orca to speak what it did."""
        self.drain()
        self.press(key, switches)
        return self.hear(pattern, what)

    # The keys, as the X server sends them to the focused window. Each waits until Orca has
    # handled the one before: a key that reaches the accessibility registry while Orca still
    # works on the last one stalls both until a bus timeout. A key that opens or closes a
    # dialog as it goes down is waited for until Orca handled its press: its release may reach
    # no window that tells the registry.
    def press(self, key, switches=False):
        self.log.poll()
        count = (lambda: self.log.presses_done) if switches else (lambda: self.log.keys_done)
        done = count()
        trace(f"key {key}, {done} handled before")
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        end = time.time() + WAIT
        while count() <= done and time.time() < end:
            time.sleep(POLL)
            self.log.poll()
        if count() <= done:
            self.faults.append(f"Orca never handled the key {key}")

    # Where the cursor stands, as AT-SPI tells it.
    def find_table(self):
        end = time.time() + WAIT
        while time.time() < end:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is None or app.name != "opengame":
                    continue
                table = pyatspi.findDescendant(app, lambda n: n.name == "Table")
                if table is not None:
                    self.table = table
                    return table
            time.sleep(0.2)
        raise SystemExit("FAULT: the game's table never showed on the accessibility bus")

    def focused(self):
        """(pile, card) of the cursor's place; card is None on an empty place."""
        for i in range(self.table.childCount):
            pile = self.table.getChildAtIndex(i)
            if pile is None or pile.getRole() != pyatspi.ROLE_LIST:
                continue
            if pile.getState().contains(pyatspi.STATE_FOCUSED):
                return (pile.name, None)
            for j in range(pile.childCount):
                card = pile.getChildAtIndex(j)
                if card is not None and card.getState().contains(pyatspi.STATE_FOCUSED):
                    return (pile.name, card.name)
        return (None, None)

    def step(self, key):
        """Presses a cursor key and waits until the cursor stands elsewhere."""
        before = self.focused()
        self.press(key)
        end = time.time() + WAIT
        while time.time() < end:
            now = self.focused()
            if now != before:
                return now
            time.sleep(POLL)
        raise SystemExit(f"FAULT: {key} never moved the cursor from {before}")

    def seek(self, wanted, key="Tab", most=80):
        """Moves the cursor with Tab (or another key) until wanted(pile, card) holds."""
        at = self.focused()
        for _ in range(most):
            if wanted(*at):
                return at
            at = self.step(key)
        raise SystemExit(f"FAULT: the cursor never reached the place sought; it stands on {at}")

    def seek_card(self, card, key="Tab"):
        return self.seek(lambda pile, c: c == name(card), key)

    def seek_pile(self, prefix, key="Tab"):
        return self.seek(lambda pile, c: pile is not None and pile.startswith(prefix), key)


def start(opengame, window, deck, title, log):
    game = subprocess.Popen([opengame, window, deck, ""], stdout=subprocess.DEVNULL)
    player = Player(log, title)
    subprocess.run(["xdotool", "search", "--sync", "--name", title], check=True,
                   stdout=subprocess.DEVNULL, timeout=WAIT)
    player.find_table()
    # Orca has found the window when it speaks its title.
    player.hear(rf"^{title}", "the window shown")
    return game, player


def klondike(opengame, log):
    # Every card goes home: the stock turns Ace, Two, Three of Clubs and so on, three at a time;
    # the columns hold Hearts, Spades and the last Diamonds, each column's top card next.
    def dealt(column, depth):
        return sum(8 - row for row in range(1, depth)) + column - depth + 1

    stock = [f"{v}C" for v in range(1, 14)] + [f"{v}D" for v in range(1, 12)]
    for i in range(0, len(stock) - 2, 3):
        stock[i], stock[i + 2] = stock[i + 2], stock[i]
    home = [f"{v}{s}" for s in "HS" for v in range(1, 14)] + ["12D", "13D"]
    layout = {28 + i: stock[i - 1] for i in range(1, 25)}
    columns = {}
    k = 0
    for c in range(7, 0, -1):
        columns[c] = []
        for depth in range(c, 0, -1):
            layout[dealt(c, depth)] = home[k]
            columns[c].append(home[k])
            k += 1
    deck = ",".join(f"{p}={card}" for p, card in sorted(layout.items()))
    game, p = start(opengame, "Klon", deck, "Klondike Solitaire", log)

    p.say("Tab", r"^Stock, 24 cards", "a cursor move")
    p.say("space", r"^notification Stock turned: Ace of Clubs", "the stock turned")
    p.seek_card("1C")
    p.say("h", r"^notification Ace of Clubs to Foundation", "a card sent home")
    p.seek_card("2C", "shift+Tab")
    p.say("space", r"^notification Two of Clubs lifted", "a lift")
    p.say("Escape", r"^notification Put back", "a put back")
    p.say("space", r"^notification Two of Clubs lifted", "a lift")
    p.seek_card("1C")
    p.say("space", r"^notification Two of Clubs on Ace of Clubs", "a drop")
    p.seek_card("3C", "shift+Tab")
    p.say("space", r"^notification Three of Clubs lifted", "a lift")
    p.seek_card("13D")
    p.say("space", r"^notification Refused", "a refused drop")
    p.seek_card("3C", "shift+Tab")
    p.say("h", r"^notification Three of Clubs to Foundation", "a card sent home")
    for turn in range(1, 8):
        p.seek_pile("Stock", "shift+Tab")
        top = stock[3 * turn + 2]
        p.say("space", rf"^notification Stock turned: {name(top)}", "the stock turned")
        for card in (stock[3 * turn + 2], stock[3 * turn + 1], stock[3 * turn]):
            p.seek_card(card)
            p.say("h", rf"^notification {name(card)} to Foundation", "a card sent home")
    winner = False
    for c in range(7, 0, -1):
        for i, card in enumerate(columns[c]):
            p.seek(lambda pile, shown: pile == f"Column {c}" and shown is not None)
            if p.focused()[1] == "Face-down card":
                p.say("space", rf"^notification {name(card)} turned face up", "a card turned up")
            last = c == 1 and i == len(columns[c]) - 1
            if last:
                p.drain()
                p.press("h")
                winner = p.hear(r"Congratulations", "the winner dialog") is not None
            else:
                p.say("h", rf"^notification {name(card)} to Foundation", "a card sent home")
    if winner:
        p.say("Return", r"^Table|^Klondike", "the New Game of the winner dialog")
    game.kill()
    game.wait()
    return p


def pyramid(opengame, log):
    # Row 7, the free row, begins Six of Hearts, Seven of Clubs, King of Spades, Two of Diamonds;
    # the waste holds the Ten of Spades and the stock's first card, the Three of Spades, pairs it.
    layout = {22: "6H", 23: "7C", 24: "13S", 25: "2D", 29: "10S", 30: "3S"}
    deck = ",".join(f"{p}={card}" for p, card in sorted(layout.items()))
    game, p = start(opengame, "Pyramid", deck, "Pyramid", log)
    p.say("Tab", r"^Stock", "a cursor move")
    p.seek_card("6H")
    p.say("space", r"^notification Six of Hearts lifted", "a lift")
    p.say("Escape", r"^notification Put back", "a put back")
    p.say("space", r"^notification Six of Hearts lifted", "a lift")
    p.seek_card("2D")
    p.say("space", r"^notification Refused", "a refused drop")
    p.seek_card("6H", "shift+Tab")
    p.say("space", r"^notification Six of Hearts lifted", "a lift")
    p.seek_card("7C")
    p.say("space", r"^notification Six of Hearts and Seven of Clubs to Discards", "a pair dropped")
    p.seek_card("13S")
    p.say("space", r"^notification King of Spades to Discards", "a King discarded")
    p.seek_pile("Stock")
    p.say("space", r"^notification Stock turned", "the stock turned")
    game.kill()
    game.wait()
    return p


def golf(opengame, log):
    # No card of the columns ever plays: their top cards are Sevens and Twos, the waste and the
    # stock hold Tens to Kings and a Nine.
    tops = ["7C", "7D", "7H", "7S", "2C", "2D", "2H"]
    rest = [f"{v}{s}" for v in (10, 11, 12, 13) for s in "CDHS"] + ["9C"]
    layout = {29 + i: card for i, card in enumerate(tops)}
    layout.update({36 + i: card for i, card in enumerate(rest)})
    deck = ",".join(f"{p}={card}" for p, card in sorted(layout.items()))
    game, p = start(opengame, "Golf", deck, "Golf", log)
    p.say("Tab", r"^Column 1", "a cursor move")
    p.seek_pile("Stock")
    for turn in range(15):
        p.say("space", r"^notification Stock turned", "the stock turned")
    p.say("space", r"^notification Game over", "a game over without a win")
    game.kill()
    game.wait()
    return p


def poker(opengame, log):
    # Filled row by row, the board holds no hand: a row's values lie three apart, a column's five
    # apart (modulo 13), and every row and column has cards of every suit.
    cards = [f"{(3 * c + 5 * r) % 13 + 1}{'CDHS'[(c + r) % 4]}" for r in range(5) for c in range(5)]
    deck = ",".join(f"{k + 1}={card}" for k, card in enumerate(cards))
    game, p = start(opengame, "Poker", deck, "Poker Solitaire", log)
    p.say("Tab", r"^Row 1, column 1", "a cursor move")
    for k, card in enumerate(cards):
        # The next empty cell in reading order lies beside the cards placed.
        p.seek(lambda pile, c: pile is not None and pile.startswith("Row") and c is None)
        if k < len(cards) - 1:
            p.say("space", rf"^notification {name(card)} to Row {k // 5 + 1}, column {k % 5 + 1}",
                  "a card placed")
        else:
            p.say("space", r"^notification Game over", "a game over without a win")
    game.kill()
    game.wait()
    return p


def backs(opengame, log):
    game, p = start(opengame, "Klon", "5", "Klondike Solitaire", log)
    p.say("Tab", r"^Stock", "a cursor move")

    # Orca speaks a design's name, then whether it is the one in use.
    def design(key, number, in_use, what):
        p.say(key, rf"^Back design {number}\.?$", what)
        p.hear(r"^selected radio button" if in_use else r"^not selected radio button",
               f"{what}: design {number} told {'' if in_use else 'not '}selected")

    # The back in use is design 1; the first arrow shows the ring on it.
    p.say("ctrl+b", r"^Choose Card Back Design", "the chooser shown", switches=True)
    design("Right", 1, True, "the design in use")
    design("Right", 2, False, "another design")
    design("Right", 3, False, "another design")
    p.say("space", r"^Klondike Solitaire", "the chooser closed", switches=True)
    p.say("ctrl+b", r"^Choose Card Back Design", "the chooser shown again", switches=True)
    design("Left", 3, True, "the design picked now in use")
    design("Left", 2, False, "another design")
    p.say("Escape", r"^Klondike Solitaire", "the chooser closed", switches=True)
    # The next key moves the cursor on the table.
    p.say("Right", r"^(Foundation|Column|Waste)", "a cursor move after the chooser")
    game.kill()
    game.wait()
    return p


def main():
    opengame, log_path, which = sys.argv[1], sys.argv[2], sys.argv[3]
    log = OrcaLog(log_path)
    games = {"klondike": klondike, "pyramid": pyramid, "golf": golf, "poker": poker, "backs": backs}
    player = games[which](opengame, log)
    for line in player.checked:
        print("heard", line)
    for fault in player.faults:
        print("FAULT:", fault)
    return 1 if player.faults or not player.checked else 0


if __name__ == "__main__":
    sys.exit(main())
