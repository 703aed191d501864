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

readonly StartPatienceS=60 PollS=0.05
failures=0
ok() { echo "ok - $*"; }
fail() { echo "FAIL - $*"; failures=$((failures + 1)); }
now() { date +%s%3N; }
# waitFor PATIENCE COMMAND...: runs COMMAND until it succeeds or PATIENCE seconds have gone.
waitFor()
{
    local patience=$1 t0
    shift
    t0=$(now)
    until "$@"; do
        [ $(($(now) - t0)) -ge $((patience * 1000)) ] && return 1
        sleep $PollS
    done
}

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
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"; }
trap cleanup EXIT
mkdir -p "$shots"
shot() { import -window root "$shots/$1.png" && echo "note - screenshot $shots/$1.png"; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 3>"$work/display" &
pids+=($!)
displayNamed() { grep -qs '^[0-9][0-9]*$' "$work/display"; }
waitFor "$StartPatienceS" displayNamed || { echo "FAIL - Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb

# A window of a process, or of any process, with exactly that caption; compared here, since
# xdotool's own search matches the caption's bytes as the window system holds them.
named()
{
    local id
    for id in $(xdotool search --all --onlyvisible "$@" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$caption" ] && { echo "$id"; return 0; }
    done
    return 1
}
windowOf() { caption=$2 named --pid "$1" --name .; }
window() { waitFor "$StartPatienceS" windowOf "$1" "$2" >/dev/null && windowOf "$1" "$2"; }
anyWindowNamed() { caption=$1 named --name .; }
gone() { ! windowOf "$1" "$2" >/dev/null; }
noWindowNamed() { ! anyWindowNamed "$1" >/dev/null; }
origin() { eval "$(xdotool getwindowgeometry --shell "$1")"; ox=$X oy=$Y; }
ended() { ! kill -0 "$1" 2>/dev/null; }
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Keys pressed on a window once it has the keyboard's focus: keys WINDOW KEY...
keys()
{
    focused "$1" || timeout 10 xdotool windowfocus --sync "$1" >/dev/null 2>&1
    waitFor "$StartPatienceS" focused "$1" || return 1
    shift
    xdotool key "$@"
}
start()
{
    env -u LC_ALL -u LC_MESSAGES LANGUAGE="$language" LANG="$locale" "$program" >"$work/program$1.log" 2>&1 &
    pid=$!
    pids+=($pid)
}

product=$(translated Program "The Quintara Solitaire Collection") || { echo "FAIL - no translation of the program's name"; exit 1; }
helpSuffix=$(translated help::HelpWindow " - Help") || { echo "FAIL - no translation of the help viewer's caption"; exit 1; }

start 1
chooser=$(window "$pid" "$product") && ok "the chooser's caption is \"$product\"" || { fail "the chooser's caption is \"$product\": $(xdotool search --all --onlyvisible --pid "$pid" --name . getwindowname %@ 2>/dev/null | tr '\n' ',')"; exit 1; }
shot chooser

# A second copy shows only the card library's message, in the language.
first=$pid
start 2
second=$pid pid=$first
if box=$(window "$second" "$product"); then
    sleep 0.5  # the box's text drawn, for the screenshot only; no check waits on it
    shot message
    ok "the second copy's message box is titled \"$product\""
    keys "$box" Return
    waitFor "$StartPatienceS" ended "$second" && ok "the message box's OK ends the second copy" || fail "the message box's OK ends the second copy"
else
    fail "the second copy's message box is titled \"$product\""
fi

while IFS='|' read -r name button caption size help cards stock move refused leave; do
    [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
    shown=$(translated Windows "$caption") || { fail "$name: no translation of \"$caption\""; continue; }
    read -r bl bt <<<"$button"
    origin "$chooser"
    xdotool mousemove $((ox + bl / 15 + 68)) $((oy + bt / 15 + 16)) click 1
    if ! game=$(window "$pid" "$shown"); then
        shot "${name// /_}-failed"
        fail "$name: its window's caption is \"$shown\" (windows: $(xdotool search --all --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd, -))"
        continue
    fi
    ok "$name: its window's caption is \"$shown\""
    sleep 1.2  # the first deal, for the screenshot only; no check waits on it
    shot "${name// /_}"
    if [ "$help" != - ]; then
        topic=$(topicTitle VRK.HLP "${help% - Help}")
        expected="$topic$helpSuffix"
        keys "$game" F1
        if viewer=$(waitFor "$StartPatienceS" anyWindowNamed "$expected" >/dev/null && anyWindowNamed "$expected"); then
            ok "$name: F1 shows the topic \"$expected\""
            [ "$name" = Klondike ] && { sleep 0.5; shot help-Klondike; }
            kill "$(xdotool getwindowpid "$viewer")"
            waitFor "$StartPatienceS" noWindowNamed "$expected"
        else
            fail "$name: F1 shows the topic \"$expected\""
        fi
    fi
    case "$leave" in
        key) keys "$game" ctrl+x ;;
        # Poker's Quit button: the window has no menus, so its client area is the whole window.
        click*) read -r _ point <<<"$leave"; origin "$game"
                xdotool mousemove $((ox + ${point%,*})) $((oy + ${point#*,})) click 1 ;;
    esac
    waitFor "$StartPatienceS" gone "$pid" "$shown" && ok "$name: left" || { fail "$name: left"; kill "$pid"; start 3; chooser=$(window "$pid" "$product"); }
done <"$here/games.txt"

echo "$failures failed ($language)"
[ "$failures" = 0 ]
