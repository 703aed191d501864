# Sourced by the benchmark scripts: uses the X display in $DISPLAY, or starts Xvfb on a free
# display (stopped when the script ends).
if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || { echo "No display and no Xvfb (apt install xvfb)" >&2; exit 1; }
    xvfb_number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$xvfb_number_file" 2>/dev/null &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null; rm -f "$xvfb_number_file"' EXIT
    until [ -s "$xvfb_number_file" ]; do
        kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.05
    done
    export DISPLAY=":$(cat "$xvfb_number_file")"
fi
