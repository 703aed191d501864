#!/usr/bin/env bash
# Plays the Windows zip under Wine on an X server of its own, unpacked into a fresh Wine prefix
# with nothing else installed and none of the system's DejaVu fonts shown to Wine, as Windows has
# none: the chooser at its size, a second copy's message, in English and in Spanish with Qt's
# own text on its button, Klondike's window and its first deal a second later, F1's help
# viewer, a card dragged with the X pointer in Poker Solitaire, Quit, the program's font drawn
# from the zip's fonts folder, and a start after a copy was killed.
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

readonly DealWaitMs=1000  # a game window deals one second after it opens
readonly StartPatienceS=120  # Wine starts slowly in a fresh prefix
readonly ScreenPatienceS=30
readonly DealTries=5      # a first look that came too late to see the empty table is repeated
# Klondike: the chooser button's left and top in twips, the client size, where the deal lies.
readonly KlondikeButton="240 360" KlondikeCaption="Klondike Solitaire" KlondikeSize="570 429"
readonly KlondikeCards="10,136 90,152 170,168 250,184 330,200 410,216 490,232"
readonly KlondikeHelp="Klondike - Help"
# Poker Solitaire: its next card, and an empty place of the grid where any card may go.
readonly PokerButton="240 2040" PokerCaption="Poker Solitaire" PokerSize="635 483"
readonly PokerNext="430,200" PokerDrop="229,239" PokerLands="194,191" PokerExit="528,408"

work=$(mktemp -d)
# Under the window manager a window takes the focus once it is activated.
FocusVerb=windowactivate
# shellcheck source=../tests/e2e/harness.sh
. "$(dirname "$0")/../tests/e2e/harness.sh"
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

# --- a fresh Wine prefix with the zip unpacked, and an X server with a window manager ----------
unzip -q "$zip" -d "$work/app" || { echo "FAIL - the zip does not unpack"; exit 1; }
program=$(find "$work/app" -name quintara.exe | head -1)
[ -n "$program" ] || { echo "FAIL - the zip holds no quintara.exe"; exit 1; }
startXServer 1280x1024
startWindowManager openbox
unset QT_QPA_PLATFORM WAYLAND_DISPLAY WINEPATH
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine shows a Windows program the fonts in the folders fontconfig names: here one folder with
# every font of the system's but DejaVu's, which Windows lacks, so the program has its font from
# its own folder or not at all.
mkdir "$work/fonts" "$work/fontcache"
find /usr/share/fonts /usr/local/share/fonts -type f \( -iname '*.ttf' -o -iname '*.ttc' -o \
    -iname '*.otf' \) ! -name '*DejaVu*' -exec ln -s -t "$work/fonts" {} + 2>/dev/null
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$work/fonts</dir><cachedir>$work/fontcache</cachedir></fontconfig>
EOF
export FONTCONFIG_FILE=$work/fonts.conf
t0=$(now)
wineboot --init >"$work/wineboot.log" 2>&1
wineserver -w
note "a fresh Wine prefix in $WINEPREFIX took $(($(now) - t0)) ms"

# --- the screen and windows ----------------------------------------------------------------------
# A picture of a window with the frame the window manager puts round it: shot WINDOW FILE.
shot()
{
    [ -n "$shots" ] || return 0
    mkdir -p "$shots"
    import -frame -window "$1" "$shots/$2"
}

# Starts a copy, its output in program-NAME.log: start NAME [VARIABLE=VALUE...].
start()
{
    local name=$1
    shift
    env "$@" wine "$program" >"$work/program-$name.log" 2>&1 &
    pid=$!
    pids+=($pid)
}
stop()
{
    ours "$1" && kill "$1" 2>/dev/null
    waitUpTo 20 "process $1 ends" ended "$1"
    wait "$1" 2>/dev/null
}

# --- the chooser ---------------------------------------------------------------------------------
start first
chooser=$(window "$pid" "$ProductName") || { fail "the chooser appears"; exit 1; }
first=$pid
ok "the chooser appears under Wine"
chooserSized() { geometry "$chooser" && [ "$ww $wh" = "$ChooserSize" ]; }
check "chooser: client ${ChooserSize/ /x}" eventually "the chooser's size" chooserSized
geometry "$chooser"
read -r cw ch <<<"$ChooserSize"
tx=$wx ty=$wy
grabSettled chooser
shot "$chooser" windows-chooser.png

# A second copy says the card library is in use, in a message of its own, and ends.
start second
second=$pid
messageOf() { windowOf "$second" "$ProductName"; }
if box=$(waitUpTo "$StartPatienceS" "the second copy's message" messageOf); then
    geometry "$box"
    check "second copy: the card library message, not a chooser (${ww}x${wh})" [ "$ww $wh" != "$ChooserSize" ]
    keys "$box" Return
    waitUpTo "$StartPatienceS" "the second copy ends" ended "$second"
    wait "$second"
    status=$?
    check "second copy: the message's key ends it with status 1 (status $status)" [ "$status" = 1 ]
else
    fail "second copy: the card library message"
fi
stop "$second"

# In Spanish the message's button carries Qt's own text, "Aceptar", from Qt's Spanish texts in
# the program's translations folder: the box differs from the same box with those moved away.
spanishBox()
{
    start "$1" -u LC_ALL -u LC_MESSAGES LANGUAGE=es LANG=es_ES.UTF-8
    spanish=$pid
    anyWindowOfSpanish()
    {
        ours "$spanish" || return $Hopeless
        xdotool search --all --onlyvisible --pid "$spanish" --name . 2>/dev/null | head -1 | grep .
    }
    box=$(waitUpTo "$StartPatienceS" "the Spanish copy's message" anyWindowOfSpanish) && clientIsWindow "$box" &&
        grabSettled "$1" && { [ "$1" != es ] || shot "$box" windows-message-es.png; } &&
        keys "$box" Return && waitUpTo "$StartPatienceS" "the Spanish copy ends" ended "$spanish"
    local status=$?
    stop "$spanish"
    return $status
}
qtSpanish=$(dirname "$program")/translations/qtbase_es.qm
if [ ! -f "$qtSpanish" ]; then
    fail "second copy in Spanish: the zip holds Qt's Spanish texts"
elif spanishBox es && sizeWithQt="$ww $wh" && mv "$qtSpanish" "$work/" && spanishBox es-without-qt; then
    boxesDiffer() { [ "$sizeWithQt" != "$ww $wh" ] || ! same es es-without-qt; }
    check "second copy in Spanish: its button reads Qt's Spanish text, not Qt's English" boxesDiffer
else
    fail "second copy in Spanish: the message shows and its key ends the copy"
fi
[ -f "$work/qtbase_es.qm" ] && mv "$work/qtbase_es.qm" "$qtSpanish"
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
    eventually "the game's size" sizedGame
}
noCards()
{
    local p
    for p in $KlondikeCards; do cardAt "$1" "${p%,*}" "${p#*,}" && return 1; done
    return 0
}
closeGame() { keys "$game" ctrl+x && waitUpTo "$StartPatienceS" "the game window closed" gone "$pid" "$1"; }
dealSeen=""
for ((try = 1; try <= DealTries; try++)); do
    if ! openGame "$KlondikeButton" "$KlondikeCaption" "$KlondikeSize"; then
        fail "Klondike: window \"$KlondikeCaption\" opens at ${KlondikeSize/ /x} under its menus"
        break
    fi
    opened=$(now)
    grabClient firstLook
    looked=$(($(now) - opened))
    eventually "the first deal" missingCards "$KlondikeCards"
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
    helpWindow() { windowNamed "" "$KlondikeHelp"; }
    viewer=""
    keys "$game" F1 && viewer=$(waitUpTo "$StartPatienceS" "the help viewer" helpWindow)
    check "Klondike: F1 starts the help viewer at \"$KlondikeHelp\"" [ -n "$viewer" ]
    [ -n "$viewer" ] && keys "$viewer" alt+F4 && waitUpTo "$StartPatienceS" "the help viewer closed" not helpWindow
    check "Klondike: Exit (ctrl+x) closes the window" closeGame "$KlondikeCaption"
fi

# --- Poker Solitaire: a card dragged with the X pointer lands ------------------------------------
if openGame "$PokerButton" "$PokerCaption" "$PokerSize"; then
    ok "Poker: window \"$PokerCaption\" opens"
    pokerDealt() { grabClient poker && cardAt poker "${PokerNext%,*}" "${PokerNext#*,}"; }
    eventually "Poker's deal" pokerDealt && grabSettled before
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
    check "Poker: the card dragged from $PokerNext lands at $PokerLands" eventually "the dragged card landed" landed
    click $((tx + ${PokerExit%,*})) $((ty + ${PokerExit#*,}))
    check "Poker: Exit closes the window" waitUpTo "$StartPatienceS" "the game window closed" gone "$pid" "$PokerCaption"
else
    fail "Poker: window \"$PokerCaption\" opens"
fi

# --- Quit ---------------------------------------------------------------------------------------
quit()
{
    chooser=$(window "$pid" "$ProductName") && geometry "$chooser" &&
        click $((wx + ${ChooserQuit% *})) $((wy + ${ChooserQuit#* })) &&
        waitUpTo "$StartPatienceS" "the program after Quit" ended "$pid"
}
check "the Quit picture ends the program" quit

# --- the program's font -------------------------------------------------------------------------
# A copy whose chooser is painted tells in Qt's font log the family each of its fonts resolved
# to, and in Wine's the file each face was drawn from: DejaVu Sans, from the zip's fonts folder.
# It is the first program of a Wine session of its own, for the start after it below.
wineserver -k
wineserver -w
start fonts WINEDEBUG=-all,trace+font WINEQT_LOGGING_RULES=qt.qpa.fonts.debug=true \
    WINEQT_FORCE_STDERR_LOGGING=1
fontsLog=$work/program-fonts.log
if chooser=$(window "$pid" "$ProductName") && clientIsWindow "$chooser" &&
    grabSettled fonts; then
    resolvedDejaVu() { grep -q 'fontEngine FONTDEF QFontDef(Family="DejaVu Sans"' "$fontsLog"; }
    check "the program's font resolves to DejaVu Sans" resolvedDejaVu
    # Wine writes each backslash of a path twice.
    faces=$(sed -n 's/.*Chosen: L"\(DejaVu[^"]*\)" (L"\([^"]*\)".*/\1 from \2/p' "$fontsLog" |
            sed 's/\\\\/\\/g' | sort -u)
    fontsFolder='\??\Z:'$(dirname "$program" | tr / '\\')'\fonts\'
    fromFolder()
    {
        [ -n "$faces" ] || return 1
        while read -r face; do
            [[ "$face" == *" from $fontsFolder"DejaVuSans*.ttf ]] || return 1
        done <<<"$faces"
    }
    check "DejaVu Sans drawn from the zip's fonts folder only: $(paste -sd, <<<"${faces:-no DejaVu face drawn}")" fromFolder
else
    fail "the program's font: its chooser"
fi

# --- a copy killed, and Wine's session ended with it --------------------------------------------
# Its lock stays behind, naming the id the next session gives its first program again: that
# start takes the lock for a gone copy's and shows the chooser.
killed=$pid
stop "$pid"
wineserver -k
wineserver -w
lockFile=$(find "$WINEPREFIX/drive_c/users" -name quintara-cardlib.lock 2>/dev/null | head -1)
note "copy $killed left its lock naming Windows process $(head -1 "$lockFile" 2>/dev/null | tr -d '\r')"
start after-kill
chooserAgain() { chooser=$(windowOf "$pid" "$ProductName") && geometry "$chooser" && [ "$ww $wh" = "$ChooserSize" ]; }
check "after a copy was killed with Wine's session, the next start shows the chooser" \
    waitUpTo "$StartPatienceS" "the chooser after a killed copy" chooserAgain
check "the Quit picture ends that copy too" quit
echo "longest wait: $(longestWait)"
echo "$failures failed (Wine)"
[ "$failures" = 0 ]
