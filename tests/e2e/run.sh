#!/usr/bin/env bash
# Plays the real program on a real X server of its own, with the real pointer and keyboard, and
# checks the real screen: the chooser, every game window, a legal and a refused drag, the stock,
# help, Exit, Quit and a second copy.
#
#   tests/e2e/run.sh PROGRAM [--wm openbox] [--scale N]
#
# XGRAB names our flight watcher (default: xgrab beside PROGRAM, in the build's bin). With
# E2E_PROGRESS set to a file, a line per game played is added to it as the run goes; E2E_ONLY
# plays one game; E2E_KEEP keeps the pictures behind a failed comparison in that folder.
#
# Every check prints one line; the status is 1 when any failed. Every wait is a deadline on
# something the screen or a process shows, so a slow machine makes the run slower, not failed;
# a check that needs a card seen in flight plays the move again when the frames it needs were
# not grabbed. Each game is played by a program started afresh, so a failure stays with its
# game. The clock is frozen for the program (the monotonic clock, which drives its timers and
# flights, still runs), so each deal is the same from run to run.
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
run="${wm:-no window manager}, scale $scale"

readonly CornerPixels=128        # see alike()
readonly StartPatienceS=60       # a program started, a window mapped, a process gone
readonly ScreenPatienceS=20      # a window already shown shows the result of a move
readonly FlightMs=200            # a fly-back takes 200 ms
readonly FlightWatchMs=1500      # how long a flight is watched from the release
readonly FlightGrabEveryMs=20
readonly NoFlightBeforeMs=$((FlightMs * 3 / 4))  # home this soon after the release: no flight
readonly FlightTries=5           # a flight whose frames were missed is played again
readonly NewGameInFlightS=0.08   # New Game this long after a refused card is let go, while it flies
readonly ResizeGrow=8            # pixels a window grows by to be painted from scratch
readonly FrozenTime="2036-01-01 12:00:00"
faketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
[ -n "$faketime" ] || { echo "FAIL - no libfaketime (scripts/deps.sh installs faketime)"; exit 1; }
[ -x "$xgrab" ] || { echo "FAIL - no flight watcher at $xgrab (set XGRAB)"; exit 1; }

work=$(mktemp -d)
# shellcheck source=harness.sh
. "$here/harness.sh"
cleanup()
{
    for p in "${pids[@]}"; do ours "$p" && kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

progress() { [ -z "${E2E_PROGRESS:-}" ] || echo "e2e ($run): $*" >>"$E2E_PROGRESS"; }
# With E2E_KEEP set to a folder, the pictures behind a failed comparison are kept there.
keep() { [ -n "${E2E_KEEP:-}" ] || return 0; mkdir -p "$E2E_KEEP"; for f; do convert "$work/$f.ppm" "$E2E_KEEP/${name// /_}-$f-$failures.png"; done; }

# --- the X server, and the window manager if asked for -------------------------------------
screenW=$((1280 * scale)) screenH=$((1024 * scale))
startXServer "${screenW}x${screenH}"
[ -z "$wm" ] || startWindowManager "$wm"
export QT_SCALE_FACTOR=$scale
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# --- the screen ------------------------------------------------------------------------------
# Alike but for a few pixels: a part repainted under a clip may show green at a card's rounded
# corner where a full paint shows the card below it.
alike() { [ "$(compare -metric AE "$work/$1.ppm" "$work/$2.ppm" null: 2>&1)" -le $((CornerPixels * scale * scale)) ]; }

# --- windows ---------------------------------------------------------------------------------
# Centred as the window centres itself, give or take what a window manager puts round it.
centred()
{
    local slack=2 extents
    geometry "$1" || return 1
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' | tr -d ' ')
    if [ -n "$extents" ]; then
        IFS=, read -r l r t b <<<"$extents"
        slack=$((2 + l + r + t + b))
    fi
    local dx=$((2 * wx + ww - screenW)) dy=$((2 * wy + wh - screenH))
    [ "${dx#-}" -le $((2 * slack)) ] && [ "${dy#-}" -le $((2 * slack)) ]
}
waitExit() { waitUpTo "$StartPatienceS" "${2:-process $1} ends" ended "$1"; }

# --- the pointer and the keyboard --------------------------------------------------------------
# Client pixels of the current window become screen pixels: tx ty is the table's top left.
sx() { echo $((tx + scale * $1)); }
sy() { echo $((ty + scale * $1)); }
# Presses at one client point and drags to another with the real pointer, through a few steps,
# and holds the card there.
dragTo()
{
    local x1 y1 x2 y2 i steps=6
    x1=$(sx "$1") y1=$(sy "$2") x2=$(sx "$3") y2=$(sy "$4")
    xdotool mousemove "$x1" "$y1"
    xdotool mousedown 1
    for i in $(seq $steps); do
        xdotool mousemove $((x1 + (x2 - x1) * i / steps)) $((y1 + (y2 - y1) * i / steps))
        sleep 0.02
    done
}
# Lets go; the arguments are xdotool commands sent in the same breath as the release.
release()
{
    xdotool mouseup 1 "$@"
    lastClick=$(now)
}
drag() { dragTo "$@"; release; }
# The window painted from scratch: a resize repaints the whole table from the game. The strip
# the window grows by shows the table's green only once the window has painted since.
grownStripGreen()
{
    geometry "$1" || return 1
    [ "$ww" = $((width + ResizeGrow * scale)) ] || return 1
    grab strip
    [ "$(pixels strip "$((wx + width + ResizeGrow * scale / 2)),$((wy + wh - scale * ch / 2))")" = "$Green " ]
}
backToWidth() { geometry "$1" && [ "$ww" = "$width" ]; }
repaintAll()
{
    local width=$ww
    xdotool windowsize "$1" $((ww + ResizeGrow * scale)) "$wh"
    eventually "the window painted after growing" grownStripGreen "$1" || return 1
    grabSettled "$2"
    xdotool windowsize "$1" "$width" "$wh"
    eventually "the window back at its width" backToWidth "$1"
}
# The part of the screen grabClient grabs: the window's width, the table's height under its menus.
client() { echo "${ww}x$((scale * ch))+${tx}+${ty}"; }

# --- the program -------------------------------------------------------------------------------
starts=0
start()
{
    starts=$((starts + 1))
    log="$work/program$starts.log"
    LD_PRELOAD=$faketime FAKETIME="$FrozenTime" FAKETIME_DONT_FAKE_MONOTONIC=1 "$program" >"$log" 2>&1 &
    pid=$!
    pids+=($pid)
}
# Ends the program for good, however it is: the next game starts from a known state.
stop()
{
    ours "$1" && kill "$1" 2>/dev/null
    waitUpTo 10 "process $1 ends" ended "$1" || { ours "$1" && kill -KILL "$1" 2>/dev/null; }
    wait "$1" 2>/dev/null
}
# Sets why to what a program that shows no window was doing: whyNoWindow PID LOG.
whyNoWindow()
{
    if ended "$1"; then
        wait "$1"
        why="the program ended with status $? without it"
        sed 's/^/note - the program said: /' "$2"
        xdpyinfo >/dev/null 2>&1 || note "the X server on $DISPLAY does not answer either"
    else
        why="no window in ${StartPatienceS} s"
        local w
        for w in $(xdotool search --all --pid "$1" --name . 2>/dev/null); do
            note "the program has a window \"$(xdotool getwindowname "$w")\", $(xwininfo -id "$w" | awk '/Map State/ {print $NF}')"
        done
        sed 's/^/note - the program said: /' "$2"
    fi
}

# --- the chooser -------------------------------------------------------------------------------
openChooser()
{
    if ! chooser=$(window "$pid" "$ProductName"); then
        whyNoWindow "$pid" "$log"
        fail "$1: the chooser appears ($why)"
        return 1
    fi
    geometry "$chooser"
    tx=$wx ty=$wy
}

# The chooser's size on the screen, "W H".
chooserPixels() { echo "$((scale * ${ChooserSize% *})) $((scale * ${ChooserSize#* }))"; }
chooserSized() { geometry "$chooser" && [ "$ww $wh" = "$(chooserPixels)" ]; }
checkChooser()
{
    check "chooser: caption \"$ProductName\"" true
    check "chooser: client ${ChooserSize/ /x}" eventually "the chooser's size" chooserSized
    check "chooser: centred" eventually "the chooser centred" centred "$chooser"
}

secondCopy()
{
    local first=$pid firstLog=$log second box boxes status
    start
    second=$pid
    pid=$first
    if box=$(window "$second" "$ProductName"); then
        boxes=$(xdotool search --all --onlyvisible --pid "$second" --name . 2>/dev/null | wc -l)
        geometry "$box"
        check "second copy: only the card library message" \
            test "$boxes" = 1 -a "$ww $wh" != "$(chooserPixels)"
        keys "$box" Return
        waitExit "$second"
        wait "$second"
        status=$?
        check "second copy: the message's key ends it with status 1 (status $status)" [ "$status" = 1 ]
    else
        whyNoWindow "$second" "$log"
        fail "second copy: only the card library message ($why)"
        fail "second copy: the message's key ends it with status 1"
    fi
    stop "$second"
    log=$firstLog
    geometry "$chooser"
}

# --- one game ------------------------------------------------------------------------------------
greenAt() { [ "$(pixels "$1" "$(at "$2" "$3")")" = "$Green " ]; }
# The card places given (client card points) show what a full paint of the window shows there.
noGhost()
{
    local p i=0 failed=0
    grabSettled settledTable || return 1
    repaintAll "$game" fullTable || return 1
    for p; do
        local area="$((scale * CardW))x$((scale * CardH))+$((scale * ${p%,*}))+$((scale * ${p#*,}))"
        crop settledTable "settled$i" "$area"
        crop fullTable "full$i" "$area"
        alike "settled$i" "full$i" || { keep "settled$i" "full$i"; failed=1; }
        i=$((i + 1))
    done
    return $failed
}

# Presses the stock as often as the game's line says; the table changes.
stockTurned() { grabClient turned && not same beforeStock turned; }
pressStock()
{
    [ "$stockAt" != - ] || return 0
    local x=${stockAt%,*} y=${stockAt#*,}
    grabSettled beforeStock
    for _ in $(seq "$stockTimes"); do click "$(sx $((x + 35)))" "$(sy $((y + 48)))"; done
    eventually "the stock turned" stockTurned && grabSettled turned
}
turnStock()
{
    [ "$stockAt" != - ] || return 0
    check "$name: a click on the stock turns it" pressStock
}

# The card at client point FROM picked up, held over the drop point and let go while it is
# watched: watchRelease FROM_X FROM_Y GRAB_X GRAB_Y DROP_X DROP_Y [xdotool commands]. Leaves the
# watcher's letters and times (see xgrab) in letters and times, and the release's time in
# released.
heldAtDrop() { grabClient held && crop held heldCard "$dropRegion" && same lifted heldCard; }
watchRelease()
{
    local fx=$1 fy=$2 gx=$3 gy=$4 tox=$5 toy=$6
    shift 6
    local dropX=$((fx + tox - gx)) dropY=$((fy + toy - gy))
    # Regions relative to the client grab, and screen points of the same places.
    dropRegion=$(region "$dropX" "$dropY")
    local homeAt="$(sx $((fx + Inset))),$(sy $((fy + Inset)))"
    local dropAt="$(sx $((dropX + Inset))),$(sy $((dropY + Inset)))"
    letters="" times="" released=0
    crop before lifted "$(region "$fx" "$fy")"
    dragTo "$gx" "$gy" "$tox" "$toy"
    if ! eventually "the card held at the drop place" heldAtDrop; then
        release
        return 1
    fi
    rm -f "$work/ready"
    "$xgrab" "$work/lifted.ppm" "$homeAt" "$dropAt" "$FlightWatchMs" "$FlightGrabEveryMs" \
        "$work/ready" >"$work/watch" 2>"$work/watch.err" &
    local watcher=$!
    readyOrGone() { [ -e "$work/ready" ] || { ours "$watcher" || return $Hopeless; return 1; }; }
    if ! waitUpTo "$StartPatienceS" "the flight watcher" readyOrGone; then
        release
        note "the flight watcher did not start: $(cat "$work/watch.err")"
        return 1
    fi
    released=$(now)
    release "$@"
    wait "$watcher" || { note "the flight watcher failed: $(cat "$work/watch.err")"; return 1; }
    { read -r letters; read -r times; } <"$work/watch"
}
# Where the card was after its last grab at the drop place: sets after (letters), afterTimes.
afterRelease()
{
    local last=${letters%D*}
    local from=$((${#last} + 1))
    [ "$last" = "$letters" ] && from=0
    after=${letters:$from}
    read -ra afterTimes <<<"$(cut -d' ' -f$((from + 1))- <<<"$times")"
}
# The refused card's flight, from frames: 0 seen on its way, 1 not flown, 3 the frames missed it.
refusedFlight()
{
    watchRelease "$@" || return 3
    afterRelease
    local flying=${after//[^F]/}
    if [ ${#flying} -ge 2 ] && [ "${after: -1}" = H ]; then
        flightSaid="${#flying} frames on its way"
        return 0
    fi
    local home=${after%%H*}
    if [ "$home" != "$after" ] && [ $((afterTimes[${#home}] - released)) -lt $NoFlightBeforeMs ]; then
        flightSaid="home $((afterTimes[${#home}] - released)) ms after the release, not seen on its way (${letters})"
        return 1
    fi
    flightSaid="the frames missed the flight (${letters})"
    return 3
}
# New Game while a refused card flies home: 0 when the frames show the card on its way and then
# the new deal, with no landing between; 3 when the frames missed that.
newGameInFlight()
{
    watchRelease "$@" sleep "$NewGameInFlightS" key ctrl+n || return 3
    afterRelease
    local beforeDeal=${after%%N*}
    local flying=${beforeDeal//[^F]/}
    if [ ${#flying} -ge 2 ] && [ "$beforeDeal" = "${beforeDeal//H/}" ] && [ "${after: -1}" = N ]; then
        flightSaid="${#flying} frames on its way, then the new deal"
        return 0
    fi
    flightSaid="the frames did not show New Game during the flight (${letters})"
    return 3
}
atHome() { grabClient home && crop home back "$(region "$fx" "$fy")" && same lifted back; }

playGame()
{
    local name=$1 button=$2 caption=$3 size=$4 help=$5 cards=$6 stock=$7 move=$8 refused=$9 leave=${10}
    local bl bt cw p
    read -r bl bt <<<"$button"
    read -r cw ch <<<"$size"
    click $((tx + scale * (bl / 15 + 68))) $((ty + scale * (bt / 15 + 16)))
    if ! game=$(window "$pid" "$caption"); then
        whyNoWindow "$pid" "$log"
        fail "$name: window \"$caption\" opens ($why)"
        return 1
    fi
    ok "$name: window \"$caption\" opens"
    sizedGame() {
        geometry "$game" || return 1
        tx=$wx ty=$((wy + wh - scale * ch))
        [ "$ww" = $((scale * cw)) ] && [ $((wh - scale * ch)) -ge 0 ] && [ $((wh - scale * ch)) -le $((40 * scale)) ]
    }
    check "$name: client ${cw}x${ch} under its menus" eventually "the game's size" sizedGame
    check "$name: centred" eventually "the game centred" centred "$game"
    geometry "$game"
    tx=$wx ty=$((wy + wh - scale * ch))
    local missing=""
    eventually "the first deal" missingCards "$cards"
    check "$name: cards where the layout puts them${missing:+ (none at$missing)}" [ -z "$missing" ]
    # A busy machine may show the cards before the rest of the first paint: grab again until then.
    dealtGreenAt() { grabClient dealt && greenAt dealt "$@"; }
    check "$name: table green at its bottom right" eventually "the table's bottom right green" \
        dealtGreenAt $((cw - 2)) $((ch - 2))

    read -r stockAt stockTimes stockWhen <<<"$stock"
    [ "$stockWhen" != after ] && turnStock
    # Each legal drag lands, and the place it left shows what lies under it.
    local one
    IFS=';' read -ra moves <<<"$move"
    for one in "${moves[@]}"; do
        read -r from drop land <<<"$one"
        local fx=${from%,*} fy=${from#*,}
        local places="$from ${land#off:}" lx=${land#off:}
        lx=${lx%,*}
        local ly=${land#*,}
        grabSettled before
        crop before lifted "$(region "$fx" "$fy")"
        crop before partner "$(region "$lx" "$ly")"
        drag $((fx + 35)) $((fy + 30)) "${drop%,*}" "${drop#*,}"
        moved() {
            grabClient after && crop after left "$(region "$fx" "$fy")" && not same lifted left || return 1
            crop after landed "$(region "$lx" "$ly")"
            if [ "${land#off:}" = "$land" ]; then same lifted landed; else not same partner landed; fi
        }
        eventually "the move from $from" moved
        grabSettled after
        crop after left "$(region "$fx" "$fy")"
        crop after landed "$(region "$lx" "$ly")"
        check "$name: the card dragged from $from leaves its place" not same lifted left
        if [ "${land#off:}" = "$land" ]; then
            check "$name: the dragged card lands at $land" same lifted landed
        else
            check "$name: the card at ${land#off:} leaves the table with it" not same partner landed
        fi
        check "$name: after the move its places show what a full paint shows (no ghost)" noGhost $places
    done
    [ "$stockWhen" = after ] && turnStock

    # A refused drag flies home: seen on its way, then at home. When the frames miss the flight
    # (the machine was busy), the move is played again.
    read -r from to <<<"$refused"
    local fx=${from%,*} fy=${from#*,}
    local gx=$((fx + 35)) gy=$((fy + 30)) tox=${to%,*} toy=${to#*,}
    local dropX=$((fx + tox - gx)) dropY=$((fy + toy - gy)) try result flightSaid=""
    grabSettled before
    crop before dropPlace "$(region "$dropX" "$dropY")"
    convert -size "$((scale * (CardW - 2 * Inset)))x$((scale * (CardH - 2 * Inset)))" "xc:#$Green" "$work/bare.ppm"
    check "$name: the refused card's drop place is bare table" same dropPlace bare
    for ((try = 1; try <= FlightTries; try++)); do
        grabSettled before
        refusedFlight "$fx" "$fy" "$gx" "$gy" "$tox" "$toy"
        result=$?
        [ $result = 3 ] || break
        note "$name: $flightSaid; the refused drag again ($try of $FlightTries)"
        eventually "the refused card home" atHome
    done
    check "$name: a refused card is seen on its way home${flightSaid:+ ($flightSaid)}" [ "$result" = 0 ]
    check "$name: the refused card is back at home" eventually "the refused card home" atHome
    check "$name: after the fly-back its places show what a full paint shows" \
        noGhost "$from" "$dropX,$dropY"

    # New Game while a refused card flies home: the new deal shows no picture of it anywhere on
    # its way (windows with a File menu; Poker deals again by its button).
    if [ "$leave" = key ]; then
        local along="" k
        for k in 1 2 3; do along+=" $((dropX + (fx - dropX) * k / 4)),$((dropY + (fy - dropY) * k / 4))"; done
        flightSaid=""
        for ((try = 1; try <= FlightTries; try++)); do
            focusOn "$game"
            grabSettled before
            newGameInFlight "$fx" "$fy" "$gx" "$gy" "$tox" "$toy"
            result=$?
            [ $result = 0 ] && break
            note "$name: $flightSaid; again on the new deal ($try of $FlightTries)"
            # The new deal may leave the card's place to be filled from the stock.
            [ "$stockWhen" != after ] && pressStock
        done
        check "$name: New Game comes while the refused card flies${flightSaid:+ ($flightSaid)}" [ "$result" = 0 ]
        check "$name: New Game during a fly-back leaves no picture on its way" \
            noGhost "$dropX,$dropY"$along
    fi

    if [ "$help" != - ]; then
        local viewer=""
        helpWindow() { xdotool search --onlyvisible --name "^${help}\$" 2>/dev/null | head -1 | grep .; }
        keys "$game" F1 && viewer=$(waitUpTo "$StartPatienceS" "the help viewer" helpWindow)
        check "$name: F1 opens the help viewer at \"$help\"" [ -n "$viewer" ]
        if [ -n "$viewer" ]; then
            kill "$(xdotool getwindowpid "$viewer")"
            waitUpTo "$StartPatienceS" "the help viewer closed" not helpWindow >/dev/null
        fi
    fi

    case "$leave" in
        key) check "$name: Exit (ctrl+x) goes to the window once it has the focus" keys "$game" ctrl+x ;;
        click*) read -r _ point <<<"$leave"; click "$(sx "${point%,*}")" "$(sy "${point#*,}")" ;;
    esac
    check "$name: Exit closes the window" waitUpTo "$StartPatienceS" "the game window closed" gone "$pid" "$caption"
    check "$name: Exit returns to the chooser" window "$pid" "$ProductName" >/dev/null
    return 0
}

# --- the run ---------------------------------------------------------------------------------------
progress "playing the nine games on ${DISPLAY}"
first=1
while IFS='|' read -r name button caption size help cards stock move refused leave; do
    [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
    [ -n "${E2E_ONLY:-}" ] && [ "$name" != "$E2E_ONLY" ] && continue
    passedBefore=$passes failedBefore=$failures began=$(now)
    start
    if openChooser "$name"; then
        if [ $first = 1 ]; then
            checkChooser
            secondCopy
            first=0
        fi
        if playGame "$name" "$button" "$caption" "$size" "$help" "$cards" "$stock" "$move" "$refused" "$leave"; then
            geometry "$chooser"
            tx=$wx ty=$wy
            read -r qx qy <<<"$ChooserQuit"
            click $((tx + scale * qx)) $((ty + scale * qy))
            check "$name: the Quit picture ends the program" waitExit "$pid" "the program after Quit"
        fi
    fi
    stop "$pid"
    progress "$name: $((passes - passedBefore)) passed, $((failures - failedBefore)) failed ($(( ($(now) - began) / 1000 )) s)"
done <"$here/games.txt"
# A run that played nothing (E2E_ONLY naming no game of the list) has shown nothing.
check "a game was played" test "$first" = 0

echo "longest wait: $(longestWait)"
echo "$failures failed ($run)"
progress "$failures failed; longest wait $(longestWait)"
[ "$failures" = 0 ]
