#!/usr/bin/env bash
# Plays the real program in one language on a real X server of its own: the chooser's caption,
# each game's caption, F1's help topic and a message box (a second copy's) in that language,
# each as the translation and the translated help files give it, with a screenshot of each in
# a folder for looking at.
#
#   tests/e2e/language.sh PROGRAM LANGUAGE LOCALE SHOTS
#
# e.g. language.sh bin/quintara de de_DE.UTF-8 build/e2e-de. Ends with status 77 (skipped) when
# the program has no translation into LANGUAGE beside it. Every wait is a deadline on what the
# screen or a process shows; every check prints one line; the status is 1 when any failed.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$(realpath "$1")
language=$2 locale=$3 shots=$4
bin=$(dirname "$program")
ts="$root/data/translations/quintara_$language.ts"
[ -f "$bin/translations/quintara_$language.qm" ] || { echo "skip - no $language translation beside $program"; exit 77; }

readonly StartPatienceS=60       # a program started, a window mapped, a process gone
readonly ScreenPatienceS=20      # a window already shown shows what the screenshot is of

# The translation of a text, as the language's .ts file gives it: translated CONTEXT SOURCE.
translated()
{
    python3 - "$ts" "$1" "$2" <<'PY'
import sys, xml.etree.ElementTree as ET
ts, context, source = sys.argv[1:]
for c in ET.parse(ts).getroot().iter("context"):
    if c.findtext("name") != context:
        continue
    for m in c.iter("message"):
        if m.findtext("source") == source and (m.findtext("translation") or "").strip():
            print(m.findtext("translation"))
            sys.exit(0)
sys.exit(1)
PY
}
# The title of the topic whose English title is TITLE, in the language's help file NAME (the
# English one where the translation lacks the topic): topicTitle NAME TITLE.
topicTitle()
{
    python3 - "$bin" "$language" "$1" "$2" <<'PY'
import re, sys
bin, language, name, title = sys.argv[1:]
def topics(path):
    try:
        text = open(path, encoding="utf-8").read()
    except OSError:
        return {}
    return {int(m.group(1)): m.group(2).strip()
            for m in re.finditer(r"^@topic\s+(\d+)\s*(.*)$", text, re.M | re.I)}
english = topics(f"{bin}/{name}")
translated = topics(f"{bin}/{language}/{name}")
for number, english_title in english.items():
    if english_title == title:
        print(translated.get(number, english_title))
        sys.exit(0)
sys.exit(1)
PY
}

work=$(mktemp -d)
# shellcheck source=harness.sh
. "$here/harness.sh"
cleanup()
{
    local p
    for p in "${pids[@]}"; do ours "$p" && kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots"
shot() { import -window root "$shots/$1.png" && note "screenshot $shots/$1.png"; }
# Waits until a window's picture has settled, for its screenshot; no check waits on it.
settled() { clientIsWindow "$1" && grabSettled "$2"; }

startXServer 1280x1024
export XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb

start()
{
    env -u LC_ALL -u LC_MESSAGES LANGUAGE="$language" LANG="$locale" "$program" >"$work/program$1.log" 2>&1 &
    pid=$!
    pids+=($pid)
}
captions() { xdotool search --all --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd, -; }

product=$(translated Program "The Quintara Solitaire Collection") || { echo "FAIL - no translation of the program's name"; exit 1; }
helpSuffix=$(translated help::HelpWindow " - Help") || { echo "FAIL - no translation of the help viewer's caption"; exit 1; }

start 1
chooser=$(window "$pid" "$product") && ok "the chooser's caption is \"$product\"" || { fail "the chooser's caption is \"$product\": $(captions)"; exit 1; }
settled "$chooser" chooser
shot chooser

# A second copy shows only the card library's message, in the language.
first=$pid
start 2
second=$pid pid=$first
if box=$(window "$second" "$product"); then
    settled "$box" message
    shot message
    ok "the second copy's message box is titled \"$product\""
    keys "$box" Return
    check "the message box's OK ends the second copy" waitUpTo "$StartPatienceS" "the second copy ends" ended "$second"
else
    fail "the second copy's message box is titled \"$product\""
fi

while IFS='|' read -r name button caption size help cards stock move refused leave; do
    [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
    shown=$(translated Windows "$caption") || { fail "$name: no translation of \"$caption\""; continue; }
    read -r bl bt <<<"$button"
    geometry "$chooser"
    click $((wx + bl / 15 + 68)) $((wy + bt / 15 + 16))
    if ! game=$(window "$pid" "$shown"); then
        shot "${name// /_}-failed"
        fail "$name: its window's caption is \"$shown\" (windows: $(captions))"
        continue
    fi
    ok "$name: its window's caption is \"$shown\""
    # The first deal, for the screenshot.
    read -r cw ch <<<"$size"
    geometry "$game" && tx=$wx ty=$((wy + wh - ch)) && eventually "the first deal" missingCards "$cards" &&
        grabSettled dealt
    shot "${name// /_}"
    if [ "$help" != - ]; then
        topic=$(topicTitle VRK.HLP "${help% - Help}")
        expected="$topic$helpSuffix"
        helpShown() { windowNamed "" "$expected"; }
        keys "$game" F1
        if viewer=$(waitUpTo "$StartPatienceS" "the help viewer" helpShown); then
            ok "$name: F1 shows the topic \"$expected\""
            [ "$name" = Klondike ] && { settled "$viewer" help; shot help-Klondike; }
            keys "$viewer" Escape
            waitUpTo "$StartPatienceS" "the help viewer closed" not helpShown
        else
            fail "$name: F1 shows the topic \"$expected\""
        fi
    fi
    case "$leave" in
        key) keys "$game" ctrl+x ;;
        # Poker's Quit button: the window has no menus, so its client area is the whole window.
        click*) read -r _ point <<<"$leave"; geometry "$game"
                click $((wx + ${point%,*})) $((wy + ${point#*,})) ;;
    esac
    if waitUpTo "$StartPatienceS" "the game window closed" gone "$pid" "$shown"; then
        ok "$name: left"
    else
        fail "$name: left"
        ours "$pid" && kill "$pid"
        start 3
        chooser=$(window "$pid" "$product")
    fi
done <"$here/games.txt"

echo "longest wait: $(longestWait)"
echo "$failures failed ($language)"
[ "$failures" = 0 ]
