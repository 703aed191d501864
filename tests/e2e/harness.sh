# Sourced by the end-to-end runs, the Linux ones (tests/e2e/run.sh, tests/e2e/language.sh in one
# language) and the one under Wine (scripts/windows-e2e.sh): what they all know of the program's
# screens, their report lines, waits on deadlines, the processes they start, an X server and a
# window manager of their own, and the screen, its windows and keys read and sent through X.
#
# The run sets work (its scratch folder) before it starts anything, and StartPatienceS and
# ScreenPatienceS (seconds); scale is 1 and FocusVerb (how xdotool gives a window the focus)
# windowfocus unless it sets them. Each process it starts goes into pids, for its clean-up.

# --- what the program shows ------------------------------------------------------------------------
readonly ProductName="The Quintara Solitaire Collection"
readonly ChooserSize="474 235"
readonly ChooserQuit="384 204"   # the Quit picture, client pixels
readonly Green=008000
readonly MarkFill=289428         # the inside of the mark on an empty place
readonly CardW=71 CardH=96
readonly Inset=6                 # a card's picture without its rounded corners
readonly DoubleClickGapMs=600    # Qt's double-click interval is 400 ms
readonly PollS=0.05
readonly SettleGapS=0.1          # two grabs this far apart that agree: the screen has settled
scale=${scale:-1}
FocusVerb=${FocusVerb:-windowfocus}

# --- report lines ----------------------------------------------------------------------------------
failures=0 passes=0
ok() { echo "ok - $*"; passes=$((passes + 1)); }
fail() { echo "FAIL - $*"; failures=$((failures + 1)); }
note() { echo "note - $*"; }
check() { local what=$1; shift; if "$@"; then ok "$what"; else fail "$what"; fi; }
not() { ! "$@"; }
now() { date +%s%3N; }

# --- processes -------------------------------------------------------------------------------------
pids=()
# A process this run started and has not yet seen end. A process id is used again soon after its
# process ends on a busy machine, so a bare kill or kill -0 on one may reach a stranger.
ours()
{
    local stat state parent
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -r state parent _ <<<"${stat##*) }"
    [ "$parent" = $$ ] && [ "$state" != Z ]
}
ended() { ! ours "$1"; }
readonly Hopeless=100            # what a command that is waited on says when nothing will come

# --- waiting ---------------------------------------------------------------------------------------
# Runs COMMAND until it succeeds, and succeeds; fails once PATIENCE seconds have gone, or at once
# when COMMAND says with status $Hopeless that waiting is hopeless: waitUpTo PATIENCE WHAT COMMAND...
# The longest wait of the run is kept for its last line.
waitUpTo()
{
    local patience=$1 what=$2 t0 status
    shift 2
    t0=$(now)
    while :; do
        "$@"
        status=$?
        if [ $status = 0 ]; then
            echo "$(($(now) - t0)) $what" >>"$work/waits"
            return 0
        fi
        [ $status = $Hopeless ] && return 1
        [ $(($(now) - t0)) -ge $((patience * 1000)) ] && return 1
        sleep $PollS
    done
}
eventually() { waitUpTo "$ScreenPatienceS" "$@"; }
longestWait() { [ -s "$work/waits" ] && sort -n "$work/waits" | tail -1 | awk '{ printf "%.1f s (%s", $1 / 1000, $2; for (i = 3; i <= NF; i++) printf " %s", $i; print ")" }'; }

# --- an X server and a window manager of the run's own -------------------------------------------
# startXServer WxH: Xvfb on a free display; sets DISPLAY and xvfb, or ends the run.
# Without -noreset the server resets each time its last client leaves, and drops a program
# that is connecting at that moment: between two games the last client may be a short xdotool.
startXServer()
{
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 3>"$work/display" &
    xvfb=$!
    pids+=($xvfb)
    displayNamed() { ours "$xvfb" || return $Hopeless; grep -qs '^[0-9][0-9]*$' "$work/display"; }
    waitUpTo "$StartPatienceS" "the X server" displayNamed ||
        { echo "FAIL - Xvfb did not start: $(tail -3 "$work/xvfb.log")"; exit 1; }
    export DISPLAY=":$(cat "$work/display")"
}
# startWindowManager WM: WM on that display, once it manages the screen; sets wmPid, or ends the
# run. openbox runs its start-up command once it manages the screen; any other window manager
# says it has taken the screen on the root window, which may come a little earlier.
startWindowManager()
{
    wm=$1
    if [ "$(basename "$wm")" = openbox ]; then
        "$wm" --startup "touch $work/wm-ready" >"$work/wm.log" 2>&1 &
    else
        "$wm" >"$work/wm.log" 2>&1 &
    fi
    wmPid=$!
    pids+=($wmPid)
    managing()
    {
        ours "$wmPid" || return $Hopeless
        if [ "$(basename "$wm")" = openbox ]; then
            [ -e "$work/wm-ready" ]
        else
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
        fi
    }
    waitUpTo "$StartPatienceS" "the window manager" managing ||
        { echo "FAIL - $wm did not start: $(tail -3 "$work/wm.log")"; exit 1; }
}

# --- the screen ------------------------------------------------------------------------------------
# The part of the screen grabClient grabs: cw x ch at tx,ty, unless the run says otherwise.
client() { echo "${cw}x${ch}+${tx}+${ty}"; }
# The client area is a whole window: clientIsWindow WINDOW.
clientIsWindow() { geometry "$1" && cw=$ww ch=$wh tx=$wx ty=$wy; }
grab() { import -window root "$work/$1.ppm"; }
grabClient() { import -window root -crop "$(client)" +repage "$work/$1.ppm"; }
# Grabs the client area until two grabs a moment apart agree: a picture of a settled window.
settledClient()
{
    grabClient "$1.a" && sleep $SettleGapS && grabClient "$1" && same "$1.a" "$1"
}
grabSettled() { eventually "window $1 settled" settledClient "$1"; }
# Copies part of a grab: crop FROM TO WxH+X+Y.
crop() { convert "$work/$1.ppm" -crop "$3" +repage "$work/$2.ppm"; }
same() { [ "$(compare -metric AE "$work/$1.ppm" "$work/$2.ppm" null: 2>&1)" = 0 ]; }
# Colours (hex) of screen points of a grab: pixels GRAB X,Y ...
pixels()
{
    local img=$1 fmt="" p
    shift
    for p in "$@"; do fmt+="%[hex:u.p{$p}] "; done
    convert "$work/$img.ppm" -depth 8 -format "$fmt" info:
}
# A client point in a grab of the client area.
at() { echo "$((scale * $1)),$((scale * $2))"; }
# A card's picture without its corners, at a client card point, in a grab of the client area:
# region X Y.
region() { echo "$((scale * (CardW - 2 * Inset)))x$((scale * (CardH - 2 * Inset)))+$((scale * ($1 + Inset)))+$((scale * ($2 + Inset)))"; }
# A card lies at a client card point of a grab: its picture, not the table nor an empty place's
# mark, fills both inner corners: cardAt GRAB X Y.
cardAt()
{
    local c
    for c in $(pixels "$1" "$(at $(($2 + Inset)) $(($3 + Inset)))" \
        "$(at $(($2 + CardW - Inset)) $(($3 + CardH - Inset)))"); do
        [ "$c" != "$Green" ] && [ "$c" != "$MarkFill" ] || return 1
    done
}
# Sets missing to those of the client card points given where a fresh grab shows no card:
# missingCards "X,Y X,Y ...".
missingCards()
{
    local p
    missing=""
    [ -n "${1:-}" ] || { missing=" (no card points given)"; return 1; }
    grabClient dealt || return 1
    for p in $1; do cardAt dealt "${p%,*}" "${p#*,}" || missing+=" $p"; done
    [ -z "$missing" ]
}

# --- windows ---------------------------------------------------------------------------------------
# The id of a visible window whose caption is exactly CAPTION, of the process PID, or of any
# process when PID is empty: windowNamed PID CAPTION. Captions are compared here, since xdotool's
# own search takes a pattern over the caption's bytes as the window system holds them.
windowNamed()
{
    local id
    for id in $(xdotool search --all --onlyvisible ${1:+--pid "$1"} --name . 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$2" ] && { echo "$id"; return 0; }
    done
    return 1
}
# That window of the process; status $Hopeless when the process has ended: windowOf PID CAPTION.
windowOf()
{
    ours "$1" || return $Hopeless
    windowNamed "$1" "$2"
}
# Waits for that window and prints its id.
window() { waitUpTo "$StartPatienceS" "window \"$2\"" windowOf "$1" "$2"; }
gone() { ! windowNamed "$1" "$2" >/dev/null; }
# Sets wx wy ww wh to a window's place and size on the screen.
geometry()
{
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    wx=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    wy=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    ww=$(awk '/  Width/ {print $NF}' <<<"$info")
    wh=$(awk '/  Height/ {print $NF}' <<<"$info")
}

# --- the pointer and the keyboard ------------------------------------------------------------------
lastClick=0
# A click that must stay single: the previous one lies past the double-click interval.
click()
{
    local wait=$((lastClick + DoubleClickGapMs - $(now)))
    [ "$wait" -gt 0 ] && sleep "$(printf '0.%03d' "$wait")"
    xdotool mousemove "$1" "$2" click 1
    lastClick=$(now)
}
# The window that has the keyboard's focus is this one.
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Keys go to a window only once it has the focus.
focusOn()
{
    focused "$1" && return 0
    timeout 10 xdotool "$FocusVerb" --sync "$1" >/dev/null 2>&1
    eventually "the focus on $1" focused "$1"
}
# Keys pressed on a window: keys WINDOW KEY...
keys()
{
    focusOn "$1" || return 1
    shift
    xdotool key "$@"
}
