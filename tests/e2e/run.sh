#!/usr/bin/env bash
# Plays the real program on a real X server of its own, with the real pointer and keyboard, and
# checks the real screen: the chooser, every game window, a legal and a refused drag, the stock,
# help, Exit, Quit and a second copy.
#
#   tests/e2e/run.sh PROGRAM [--wm openbox] [--scale N]
#
# XGRAB names our screen grabber (default: xgrab beside PROGRAM's folder, in the build's bin).
#
# Every check prints one line; the status is 1 when any failed. The clock is frozen for the
# program (the monotonic clock, which drives its timers and flights, still runs), so each deal
# is the same from run to run.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
shift
xgrab=${XGRAB:-$(dirname "$program")/xgrab}
wm=""
scale=1
while [ $# -gt 0 ]; do
    case "$1" in
        --wm) wm=$2; shift 2 ;;
        --scale) scale=$2; shift 2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done

readonly ProductName="The Quintara Solitaire Collection"
readonly ChooserSize="474 235"
readonly ChooserQuit="384 204"   # the Quit picture, client pixels
readonly Green=008000
readonly CardW=71 CardH=96
readonly CornerPixels=128       # see alike()
readonly Inset=6                 # a card's picture without its rounded corners
readonly DoubleClickGapMs=600    # Qt's double-click interval is 400 ms
readonly FlightWatchMs=400       # a fly-back takes 200 ms
readonly FlightGrabEveryMs=20
readonly NewGameInFlightS=0.04   # New Game this long after a refused card is let go, while it flies
readonly FirstDealS=1.4          # the first deal comes one second after the window opens
readonly FrozenTime="2036-01-01 12:00:00"
faketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
[ -n "$faketime" ] || { echo "FAIL - no libfaketime (scripts/deps.sh installs faketime)"; exit 1; }

work=$(mktemp -d)
failures=0
pids=()
cleanup()
{
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

ok() { echo "ok - $*"; }
# With E2E_KEEP set to a folder, the pictures behind a failed comparison are kept there.
keep() { [ -n "${E2E_KEEP:-}" ] || return 0; mkdir -p "$E2E_KEEP"; for f; do convert "$work/$f.ppm" "$E2E_KEEP/${name// /_}-$f-$failures.png"; done; }
fail() { echo "FAIL - $*"; failures=$((failures + 1)); }
check() { local what=$1; shift; if "$@"; then ok "$what"; else fail "$what"; fi; }
not() { ! "$@"; }

# --- the X server, and the window manager if asked for -------------------------------------
screenW=$((1280 * scale)) screenH=$((1024 * scale))
Xvfb -displayfd 3 -screen 0 "${screenW}x${screenH}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 3>"$work/display" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(tr -d '\n' <"$work/display")"
[ "$DISPLAY" != ":" ] || { echo "FAIL - Xvfb did not start"; exit 1; }
if [ -n "$wm" ]; then
    "$wm" >"$work/wm.log" 2>&1 &
    pids+=($!)
    sleep 1
fi
export QT_SCALE_FACTOR=$scale
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# --- the screen ------------------------------------------------------------------------------
grab() { import -window root "$work/$1.ppm"; }
grabClient() { import -window root -crop "$(client)" +repage "$work/$1.ppm"; }
# Copies part of a grab: crop FROM TO WxH+X+Y.
crop() { convert "$work/$1.ppm" -crop "$3" +repage "$work/$2.ppm"; }
same() { [ "$(compare -metric AE "$work/$1.ppm" "$work/$2.ppm" null: 2>&1)" = 0 ]; }
# Alike but for a few pixels: a part repainted under a clip may show green at a card's rounded
# corner where a full paint shows the card below it.
alike() { [ "$(compare -metric AE "$work/$1.ppm" "$work/$2.ppm" null: 2>&1)" -le $((CornerPixels * scale * scale)) ]; }
# Colours (hex) of screen points of a grab: pixels GRAB X,Y ...
pixels()
{
    local img=$1 fmt="" p
    shift
    for p in "$@"; do fmt+="%[hex:u.p{$p}] "; done
    convert "$work/$img.ppm" -depth 8 -format "$fmt" info:
}

# --- windows ---------------------------------------------------------------------------------
# Waits for a visible window of the process whose caption is exactly NAME; prints its id.
window()
{
    local pid=$1 name=$2 w
    for _ in $(seq 100); do
        w=$(xdotool search --all --onlyvisible --pid "$pid" --name "^${name}\$" 2>/dev/null | head -1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.05
    done
    return 1
}
gone() { ! xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" >/dev/null 2>&1; }
# Sets wx wy ww wh to a window's place and size on the screen.
geometry()
{
    local info
    info=$(xwininfo -id "$1")
    wx=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    wy=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    ww=$(awk '/  Width/ {print $NF}' <<<"$info")
    wh=$(awk '/  Height/ {print $NF}' <<<"$info")
}
# Centred as the window centres itself, give or take what a window manager puts round it.
centred()
{
    local slack=2 extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' | tr -d ' ')
    if [ -n "$extents" ]; then
        IFS=, read -r l r t b <<<"$extents"
        slack=$((2 + l + r + t + b))
    fi
    local dx=$((2 * wx + ww - screenW)) dy=$((2 * wy + wh - screenH))
    [ "${dx#-}" -le $((2 * slack)) ] && [ "${dy#-}" -le $((2 * slack)) ]
}
waitExit() { for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.05; done; return 1; }

# --- the pointer and the keyboard --------------------------------------------------------------
# Client pixels of the current window become screen pixels: tx ty is the table's top left.
sx() { echo $((tx + scale * $1)); }
sy() { echo $((ty + scale * $1)); }
lastClick=0
# A click that must stay single: the previous one lies past the double-click interval.
click()
{
    local wait=$((lastClick + DoubleClickGapMs - $(date +%s%3N)))
    [ "$wait" -gt 0 ] && sleep "$(printf '0.%03d' "$wait")"
    xdotool mousemove "$1" "$2" click 1
    lastClick=$(date +%s%3N)
}
# Drags from one client point to another with the real pointer, through a few steps; further
# arguments are xdotool commands sent in the same breath as the release.
drag()
{
    local x1 y1 x2 y2 i steps=6
    x1=$(sx "$1") y1=$(sy "$2") x2=$(sx "$3") y2=$(sy "$4")
    shift 4
    xdotool mousemove "$x1" "$y1"
    sleep 0.1
    xdotool mousedown 1
    for i in $(seq $steps); do
        xdotool mousemove $((x1 + (x2 - x1) * i / steps)) $((y1 + (y2 - y1) * i / steps))
        sleep 0.02
    done
    xdotool mouseup 1 "$@"
    lastClick=$(date +%s%3N)
}
# Keys go to a window only once it has the focus.
focusOn()
{
    local w=$1
    for _ in $(seq 20); do [ "$(xdotool getwindowfocus 2>/dev/null)" = "$w" ] && break; sleep 0.05; done
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$w" ] || xdotool windowfocus --sync "$w"
    for _ in $(seq 40); do [ "$(xdotool getwindowfocus 2>/dev/null)" = "$w" ] && break; sleep 0.05; done
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$w" ]
}
keys()
{
    focusOn "$1" || return 1
    shift
    xdotool key "$@"
}
# The window painted from scratch: a resize repaints the whole table from the game.
repaintAll()
{
    xdotool windowsize "$1" $((ww + scale)) "$wh"
    sleep 0.2
    xdotool windowsize "$1" "$ww" "$wh"
    sleep 0.3
}

# A card's picture without its corners, at a client card point: region X Y.
region() { echo "$((scale * (CardW - 2 * Inset)))x$((scale * (CardH - 2 * Inset)))+$(sx $(($1 + Inset)))+$(sy $(($2 + Inset)))"; }
client() { echo "${ww}x$((scale * ch))+${tx}+${ty}"; }

start()
{
    LD_PRELOAD=$faketime FAKETIME="$FrozenTime" FAKETIME_DONT_FAKE_MONOTONIC=1 "$program" &
    pid=$!
    pids+=($pid)
}

# --- the chooser -------------------------------------------------------------------------------
openChooser()
{
    chooser=$(window "$pid" "$ProductName") || { fail "$1: the chooser appears"; return 1; }
    geometry "$chooser"
    tx=$wx ty=$wy
}

checkChooser()
{
    check "chooser: caption \"$ProductName\"" true
    read -r cw chh <<<"$ChooserSize"
    check "chooser: client ${cw}x${chh}" [ "$ww $wh" = "$((scale * cw)) $((scale * chh))" ]
    check "chooser: centred" centred "$chooser"
}

secondCopy()
{
    local first=$pid second boxes box
    start
    second=$pid
    pid=$first
    box=$(window "$second" "$ProductName")
    boxes=$(xdotool search --all --onlyvisible --pid "$second" --name . 2>/dev/null | wc -l)
    geometry "$box"
    check "second copy: only the card library message" \
        test -n "$box" -a "$boxes" = 1 -a "$ww $wh" != "$((scale * 474)) $((scale * 235))"
    check "second copy: the message's key ends it with status 1" \
        eval 'keys "$box" Return && waitExit "$second" && ! wait "$second"'
    geometry "$chooser"
}

# --- one game ------------------------------------------------------------------------------------
# A card lies at a client card point: its picture, not the table, fills both inner corners.
cardAt()
{
    local c
    for c in $(pixels "$1" "$(sx $(($2 + Inset))),$(sy $(($3 + Inset)))" \
        "$(sx $(($2 + CardW - Inset))),$(sy $(($3 + CardH - Inset)))"); do
        [ "$c" != "$Green" ] || return 1
    done
}
greenAt() { [ "$(pixels "$1" "$(sx "$2"),$(sy "$3")")" = "$Green " ]; }
# The card places given (client card points) show what a full paint of the window shows there.
noGhost()
{
    local p i=0 failed=0
    grabClient settledTable
    repaintAll "$game"
    grabClient fullTable
    for p; do
        local at="$((scale * CardW))x$((scale * CardH))+$((scale * ${p%,*}))+$((scale * ${p#*,}))"
        crop settledTable "settled$i" "$at"
        crop fullTable "full$i" "$at"
        alike "settled$i" "full$i" || { keep "settled$i" "full$i"; failed=1; }
        i=$((i + 1))
    done
    return $failed
}

# Presses the stock as often as the game's line says; the table changes.
turnStock()
{
    [ "$stockAt" != - ] || return 0
    local x=${stockAt%,*} y=${stockAt#*,}
    grabClient beforeStock
    for _ in $(seq "$stockTimes"); do click "$(sx $((x + 35)))" "$(sy $((y + 48)))"; done
    sleep 0.3
    grabClient turned
    check "$name: a click on the stock turns it" not same beforeStock turned
}

playGame()
{
    local name=$1 button=$2 caption=$3 size=$4 help=$5 cards=$6 stock=$7 move=$8 refused=$9 leave=${10}
    local bl bt cw p
    read -r bl bt <<<"$button"
    read -r cw ch <<<"$size"
    click $((tx + scale * (bl / 15 + 68))) $((ty + scale * (bt / 15 + 16)))
    game=$(window "$pid" "$caption") || { fail "$name: window \"$caption\" opens"; return; }
    ok "$name: window \"$caption\" opens"
    geometry "$game"
    tx=$wx ty=$((wy + wh - scale * ch))
    check "$name: client ${cw}x${ch} under its menus (window ${ww}x${wh})" \
        test "$ww" = $((scale * cw)) -a $((wh - scale * ch)) -ge 0 -a $((wh - scale * ch)) -le $((40 * scale))
    check "$name: centred" centred "$game"
    sleep "$FirstDealS"
    grab dealt
    local bad=""
    for p in $cards; do cardAt dealt "${p%,*}" "${p#*,}" || bad+=" $p"; done
    check "$name: cards where the layout puts them${bad:+ (none at$bad)}" [ -z "$bad" ]
    check "$name: table green at its bottom right" greenAt dealt $((cw - 2)) $((ch - 2))

    read -r stockAt stockTimes stockWhen <<<"$stock"
    [ "$stockWhen" != after ] && turnStock
    # Each legal drag lands, and the place it left shows what lies under it.
    local one
    IFS=';' read -ra moves <<<"$move"
    for one in "${moves[@]}"; do
        read -r from drop land <<<"$one"
        local fx=${from%,*} fy=${from#*,}
        grab before
        crop before lifted "$(region "$fx" "$fy")"
        drag $((fx + 35)) $((fy + 30)) "${drop%,*}" "${drop#*,}"
        sleep 0.5
        grab after
        crop after left "$(region "$fx" "$fy")"
        check "$name: the card dragged from $from leaves its place" not same lifted left
        local places="$from ${land#off:}" lx=${land#off:}
        lx=${lx%,*}
        local ly=${land#*,}
        if [ "${land#off:}" = "$land" ]; then
            crop after landed "$(region "$lx" "$ly")"
            check "$name: the dragged card lands at $land" same lifted landed
        else
            crop before partner "$(region "$lx" "$ly")"
            crop after partnerAfter "$(region "$lx" "$ly")"
            check "$name: the card at ${land#off:} leaves the table with it" not same partner partnerAfter
        fi
        check "$name: after the move its places show what a full paint shows (no ghost)" noGhost $places
    done
    [ "$stockWhen" = after ] && turnStock

    # A refused drag flies home: seen on its way at least once, then at home.
    read -r from to <<<"$refused"
    fx=${from%,*} fy=${from#*,}
    local gx=$((fx + 35)) gy=$((fy + 30)) tox=${to%,*} toy=${to#*,}
    grab before
    crop before lifted "$(region "$fx" "$fy")"
    crop before dropPlace "$(region $((fx + tox - gx)) $((fy + toy - gy)))"
    convert -size "$((scale * (CardW - 2 * Inset)))x$((scale * (CardH - 2 * Inset)))" "xc:#$Green" "$work/bare.ppm"
    check "$name: the refused card's drop place is bare table" same dropPlace bare
    drag "$gx" "$gy" "$tox" "$toy"
    local frames
    frames=$("$xgrab" "$work/flight" "$FlightWatchMs" "$(client)" "$FlightGrabEveryMs")
    sleep 0.3
    grab home
    local seen=0 i
    # Crops of the flight frames are in client pixels: the card's picture at home and at the drop.
    local dx=$(((tox - gx) * scale)) dy=$(((toy - gy) * scale))
    local rw=$((scale * (CardW - 2 * Inset))) rh=$((scale * (CardH - 2 * Inset)))
    local hx=$((scale * (fx + Inset))) hy=$((scale * (fy + Inset)))
    for ((i = 0; i < frames; i++)); do
        convert "$work/flight$i.ppm" -crop "${rw}x${rh}+${hx}+${hy}" +repage "$work/fh.ppm"
        convert "$work/flight$i.ppm" -crop "${rw}x${rh}+$((hx + dx))+$((hy + dy))" +repage "$work/fd.ppm"
        if ! same lifted fh && ! same lifted fd; then seen=1 && break; fi
    done
    check "$name: a refused card is seen on its way home ($frames frames)" [ "$seen" = 1 ]
    crop home back "$(region "$fx" "$fy")"
    check "$name: the refused card is back at home" same lifted back
    check "$name: after the fly-back its places show what a full paint shows" \
        noGhost "$from" "$((fx + tox - gx)),$((fy + toy - gy))"

    # New Game while a refused card flies home: the new deal shows no picture of it anywhere on
    # its way (windows with a File menu; Poker deals again by its button).
    if [ "$leave" = key ]; then
        local dropX=$((fx + tox - gx)) dropY=$((fy + toy - gy)) along="" k
        for k in 1 2 3; do along+=" $((dropX + (fx - dropX) * k / 4)),$((dropY + (fy - dropY) * k / 4))"; done
        focusOn "$game"
        drag "$gx" "$gy" "$tox" "$toy" sleep "$NewGameInFlightS" key ctrl+n
        sleep 0.5
        check "$name: New Game during a fly-back leaves no picture on its way" \
            noGhost "$dropX,$dropY"$along
    fi

    if [ "$help" != - ]; then
        keys "$game" F1
        local viewer v
        viewer=$(for _ in $(seq 100); do
            v=$(xdotool search --onlyvisible --name "^${help}\$" 2>/dev/null | head -1)
            [ -n "$v" ] && { echo "$v"; break; }
            sleep 0.05
        done)
        check "$name: F1 opens the help viewer at \"$help\"" [ -n "$viewer" ]
        [ -n "$viewer" ] && kill "$(xdotool getwindowpid "$viewer")"
    fi

    case "$leave" in
        key) check "$name: Exit (ctrl+x) goes to the window once it has the focus" keys "$game" ctrl+x ;;
        click*) read -r _ at <<<"$leave"; click "$(sx "${at%,*}")" "$(sy "${at#*,}")" ;;
    esac
    for _ in $(seq 60); do gone "$pid" "$caption" && break; sleep 0.05; done
    check "$name: Exit closes the window" gone "$pid" "$caption"
    check "$name: Exit returns to the chooser" window "$pid" "$ProductName" >/dev/null
}

# --- the run ---------------------------------------------------------------------------------------
first=1
while IFS='|' read -r name button caption size help cards stock move refused leave; do
    [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
    [ -n "${E2E_ONLY:-}" ] && [ "$name" != "$E2E_ONLY" ] && continue
    start
    openChooser "$name" || continue
    if [ $first = 1 ]; then
        checkChooser
        secondCopy
        first=0
    fi
    playGame "$name" "$button" "$caption" "$size" "$help" "$cards" "$stock" "$move" "$refused" "$leave"
    geometry "$chooser"
    tx=$wx ty=$wy
    read -r qx qy <<<"$ChooserQuit"
    click $((tx + scale * qx)) $((ty + scale * qy))
    check "$name: the Quit picture ends the program" waitExit "$pid"
    kill "$pid" 2>/dev/null
done <"$here/games.txt"

echo "$failures failed (scale $scale${wm:+, $wm})"
[ "$failures" = 0 ]
