#!/usr/bin/env bash
# Plays the Windows zip under Wine on an X server of its own, unpacked into a fresh Wine prefix
# with nothing else installed: the chooser at its size, Klondike's window and its first deal a
# second later, F1's help viewer, a second copy's message, a card dragged with the X pointer in
# Poker Solitaire, and Quit.
#
#   scripts/windows-e2e.sh ZIP [SCREENSHOT_FOLDER]
#
# With a SCREENSHOT_FOLDER the chooser and the dealt Klondike are saved there as PNG files.
# QUINTARA_FRESH_PREFIX names the prefix to make (default: a new folder that is removed after).
# Every check prints one line; the status is 1 when any failed. Every wait is a deadline on what
# the screen or a process shows.
set -uo pipefail

zip=$(realpath "$1")
shots=${2:+$(realpath "$2")}

readonly ProductName="The Quintara Solitaire Collection"
readonly ChooserSize="474 235"
readonly ChooserQuit="384 204"  # the Quit picture, client pixels
readonly Green=008000
readonly MarkFill=289428  # the inside of the mark on an empty place
readonly CardW=71 CardH=96
readonly Inset=6          # a card's picture without its rounded corners
readonly DealWaitMs=1000  # a game window deals one second after it opens
readonly DoubleClickGapMs=600
readonly StartPatienceS=120  # Wine starts slowly in a fresh prefix
readonly ScreenPatienceS=30
readonly DealTries=5      # a first look that came too late to see the empty table is repeated
readonly PollS=0.05
readonly SettleGapS=0.1
# Klondike: the chooser button's left and top in twips, the client size, where the deal lies.
readonly KlondikeButton="240 360" KlondikeCaption="Klondike Solitaire" KlondikeSize="570 429"
readonly KlondikeCards="10,136 90,152 170,168 250,184 330,200 410,216 490,232"
readonly KlondikeHelp="Klondike - Help"
# Poker Solitaire: its next card, and an empty place of the grid where any card may go.
readonly PokerButton="240 2040" PokerCaption="Poker Solitaire" PokerSize="635 483"
readonly PokerNext="430,200" PokerDrop="229,239" PokerLands="194,191" PokerExit="528,408"

work=$(mktemp -d)
failures=0
pids=()
prefix=${QUINTARA_FRESH_PREFIX:-$work/prefix}
cleanup()
{
    local p
    for p in "${pids[@]}"; do ours "$p" && kill "$p" 2>/dev/null; done
    WINEPREFIX=$prefix wineserver -k 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

ok() { echo "ok - $*"; }
fail() { echo "FAIL - $*"; failures=$((failures + 1)); }
note() { echo "note - $*"; }
check() { local what=$1; shift; if "$@"; then ok "$what"; else fail "$what"; fi; }
not() { ! "$@"; }
now() { date +%s%3N; }
# A process this run started and has not yet seen end (a bare kill on an id the system may
# have given to another process is never sent).
ours()
{
    local stat state parent
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -r state parent _ <<<"${stat##*) }"
    [ "$parent" = $$ ] && [ "$state" != Z ]
}
readonly Hopeless=100
# waitUpTo PATIENCE COMMAND...: runs COMMAND until it succeeds; fails after PATIENCE seconds, or
# at once when COMMAND says with status $Hopeless that nothing will come.
waitUpTo()
{
    local patience=$1 t0 status
    shift
    t0=$(now)
    while :; do
        "$@"
        status=$?
        [ $status = 0 ] && return 0
        [ $status = $Hopeless ] && return 1
        [ $(($(now) - t0)) -ge $((patience * 1000)) ] && return 1
        sleep $PollS
    done
}
eventually() { waitUpTo "$ScreenPatienceS" "$@"; }

# --- a fresh Wine prefix with the zip unpacked, and an X server with a window manager ----------
unzip -q "$zip" -d "$work/app" || { echo "FAIL - the zip does not unpack"; exit 1; }
program=$(find "$work/app" -name quintara.exe | head -1)
[ -n "$program" ] || { echo "FAIL - the zip holds no quintara.exe"; exit 1; }
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 3>"$work/display" &
xvfb=$!
pids+=($xvfb)
displayNamed() { ours "$xvfb" || return $Hopeless; grep -qs '^[0-9][0-9]*$' "$work/display"; }
waitUpTo 60 displayNamed || { echo "FAIL - Xvfb did not start: $(tail -3 "$work/xvfb.log")"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
openbox --startup "touch $work/wm-ready" >"$work/wm.log" 2>&1 &
wm=$!
pids+=($wm)
managing() { ours "$wm" || return $Hopeless; [ -e "$work/wm-ready" ]; }
waitUpTo 60 managing || { echo "FAIL - openbox did not start"; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY WINEPATH
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
t0=$(now)
wineboot --init >"$work/wineboot.log" 2>&1
wineserver -w
note "a fresh Wine prefix in $WINEPREFIX took $(($(now) - t0)) ms"

# --- the screen and windows ----------------------------------------------------------------------
grabClient() { import -window root -crop "$(client)" +repage "$work/$1.ppm"; }
client() { echo "${cw}x${ch}+${tx}+${ty}"; }
same() { [ "$(compare -metric AE "$work/$1.ppm" "$work/$2.ppm" null: 2>&1)" = 0 ]; }
settledClient() { grabClient "$1.a" && sleep $SettleGapS && grabClient "$1" && same "$1.a" "$1"; }
grabSettled() { eventually settledClient "$1"; }
crop() { convert "$work/$1.ppm" -crop "$3" +repage "$work/$2.ppm"; }
pixels()
{
    local img=$1 fmt="" p
    shift
    for p in "$@"; do fmt+="%[hex:u.p{$p}] "; done
    convert "$work/$img.ppm" -depth 8 -format "$fmt" info:
}
region() { echo "$((CardW - 2 * Inset))x$((CardH - 2 * Inset))+$(($1 + Inset))+$(($2 + Inset))"; }
# A card lies at a client card point: neither the table nor an empty place fills its corners.
cardAt()
{
    local c
    for c in $(pixels "$1" "$(($2 + Inset)),$(($3 + Inset))" "$(($2 + CardW - Inset)),$(($3 + CardH - Inset))"); do
        [ "$c" != "$Green" ] && [ "$c" != "$MarkFill" ] || return 1
    done
}
# The visible window of a process captioned exactly NAME.
windowOf()
{
    ours "$1" || return $Hopeless
    xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -1 | grep .
}
window() { waitUpTo "$StartPatienceS" windowOf "$1" "$2"; }
anyWindow() { xdotool search --all --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep .; }
gone() { ! xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" >/dev/null 2>&1; }
geometry()
{
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    wx=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    wy=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    ww=$(awk '/  Width/ {print $NF}' <<<"$info")
    wh=$(awk '/  Height/ {print $NF}' <<<"$info")
}
ended() { ! ours "$1"; }
lastClick=0
click()
{
    local wait=$((lastClick + DoubleClickGapMs - $(now)))
    [ "$wait" -gt 0 ] && sleep "$(printf '0.%03d' "$wait")"
    xdotool mousemove "$1" "$2" click 1
    lastClick=$(now)
}
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
keys()
{
    local w=$1
    shift
    focused "$w" || { timeout 10 xdotool windowactivate --sync "$w" >/dev/null 2>&1; eventually focused "$w"; } || return 1
    xdotool key "$@"
}
# A picture of a window with the frame the window manager puts round it: shot WINDOW FILE.
shot()
{
    [ -n "$shots" ] || return 0
    mkdir -p "$shots"
    import -frame -window "$1" "$shots/$2"
}

start()
{
    wine "$program" >"$work/program$#.log" 2>&1 &
    pid=$!
    pids+=($pid)
}
stop()
{
    ours "$1" && kill "$1" 2>/dev/null
    waitUpTo 20 ended "$1"
    wait "$1" 2>/dev/null
}

# --- the chooser ---------------------------------------------------------------------------------
start
chooser=$(window "$pid" "$ProductName") || { fail "the chooser appears"; exit 1; }
first=$pid
ok "the chooser appears under Wine"
chooserSized() { geometry "$chooser" && [ "$ww $wh" = "$ChooserSize" ]; }
check "chooser: client ${ChooserSize/ /x}" eventually chooserSized
geometry "$chooser"
read -r cw ch <<<"$ChooserSize"
tx=$wx ty=$wy
grabSettled chooser
shot "$chooser" windows-chooser.png

# A second copy says the card library is in use, in a message of its own, and ends.
start second
second=$pid
messageOf() { windowOf "$second" "$ProductName"; }
if box=$(waitUpTo "$StartPatienceS" messageOf); then
    geometry "$box"
    check "second copy: the card library message, not a chooser (${ww}x${wh})" [ "$ww $wh" != "$ChooserSize" ]
    keys "$box" Return
    waitUpTo "$StartPatienceS" ended "$second"
    wait "$second"
    status=$?
    check "second copy: the message's key ends it with status 1 (status $status)" [ "$status" = 1 ]
else
    fail "second copy: the card library message"
fi
stop "$second"
pid=$first

# --- Klondike: its window, the first deal a second after it opens, the help viewer ---------------
openGame()
{
    local bl bt
    read -r bl bt <<<"$1"
    geometry "$chooser"
    click $((wx + bl / 15 + 68)) $((wy + bt / 15 + 16))
    game=$(window "$pid" "$2") || return 1
    read -r cw ch <<<"$3"
    sizedGame()
    {
        geometry "$game" || return 1
        tx=$wx ty=$((wy + wh - ch))
        [ "$ww" = "$cw" ] && [ $((wh - ch)) -ge 0 ] && [ $((wh - ch)) -le 40 ]
    }
    eventually sizedGame
}
missingCards()
{
    local p
    missing=""
    grabClient dealt || return 1
    for p in $KlondikeCards; do cardAt dealt "${p%,*}" "${p#*,}" || missing+=" $p"; done
    [ -z "$missing" ]
}
noCards()
{
    local p
    for p in $KlondikeCards; do cardAt "$1" "${p%,*}" "${p#*,}" && return 1; done
    return 0
}
closeGame() { keys "$game" ctrl+x && waitUpTo "$StartPatienceS" gone "$pid" "$1"; }
dealSeen=""
for ((try = 1; try <= DealTries; try++)); do
    if ! openGame "$KlondikeButton" "$KlondikeCaption" "$KlondikeSize"; then
        fail "Klondike: window \"$KlondikeCaption\" opens at ${KlondikeSize/ /x} under its menus"
        break
    fi
    opened=$(now)
    grabClient firstLook
    looked=$(($(now) - opened))
    eventually missingCards
    dealt=$(($(now) - opened))
    if [ "$looked" -lt $((DealWaitMs / 2)) ]; then
        dealSeen="$looked $dealt"
        break
    fi
    # The first look came too late to tell an empty table from the deal: open it again.
    note "Klondike: the first look came $looked ms after the window; again ($try of $DealTries)"
    closeGame "$KlondikeCaption"
done
if [ -n "$dealSeen" ]; then
    read -r looked dealt <<<"$dealSeen"
    ok "Klondike: window \"$KlondikeCaption\" opens at ${KlondikeSize/ /x} under its menus"
    check "Klondike: no card on the table $looked ms after the window opens" noCards firstLook
    check "Klondike: the deal shows, ${dealt} ms after the window opens${missing:+ (none at$missing)}" \
        test -z "$missing" -a "$dealt" -ge $((DealWaitMs * 3 / 4))
    grabSettled dealt
    shot "$game" windows-klondike.png
    helpWindow() { anyWindow "$KlondikeHelp"; }
    viewer=""
    keys "$game" F1 && viewer=$(waitUpTo "$StartPatienceS" helpWindow)
    check "Klondike: F1 starts the help viewer at \"$KlondikeHelp\"" [ -n "$viewer" ]
    [ -n "$viewer" ] && keys "$viewer" alt+F4 && waitUpTo "$StartPatienceS" not helpWindow
    check "Klondike: Exit (ctrl+x) closes the window" closeGame "$KlondikeCaption"
fi

# --- Poker Solitaire: a card dragged with the X pointer lands ------------------------------------
if openGame "$PokerButton" "$PokerCaption" "$PokerSize"; then
    ok "Poker: window \"$PokerCaption\" opens"
    pokerDealt() { grabClient poker && cardAt poker "${PokerNext%,*}" "${PokerNext#*,}"; }
    eventually pokerDealt && grabSettled before
    fx=${PokerNext%,*} fy=${PokerNext#*,} lx=${PokerLands%,*} ly=${PokerLands#*,}
    crop before lifted "$(region "$fx" "$fy")"
    x1=$((tx + fx + 35)) y1=$((ty + fy + 30)) x2=$((tx + ${PokerDrop%,*})) y2=$((ty + ${PokerDrop#*,}))
    xdotool mousemove "$x1" "$y1" mousedown 1
    for i in 1 2 3 4 5 6; do
        xdotool mousemove $((x1 + (x2 - x1) * i / 6)) $((y1 + (y2 - y1) * i / 6))
        sleep 0.02
    done
    xdotool mouseup 1
    landed() { grabClient after && crop after landed "$(region "$lx" "$ly")" && same lifted landed; }
    check "Poker: the card dragged from $PokerNext lands at $PokerLands" eventually landed
    click $((tx + ${PokerExit%,*})) $((ty + ${PokerExit#*,}))
    check "Poker: Exit closes the window" waitUpTo "$StartPatienceS" gone "$pid" "$PokerCaption"
else
    fail "Poker: window \"$PokerCaption\" opens"
fi

# --- Quit ---------------------------------------------------------------------------------------
chooser=$(window "$pid" "$ProductName") && geometry "$chooser" &&
    click $((wx + ${ChooserQuit% *})) $((wy + ${ChooserQuit#* }))
check "the Quit picture ends the program" waitUpTo "$StartPatienceS" ended "$pid"
echo "$failures failed (Wine)"
[ "$failures" = 0 ]
