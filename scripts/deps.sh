#!/usr/bin/env bash
# Installs with apt whatever is still missing:
#   scripts/deps.sh play [PACKAGE...]   what building and playing the program need (and PACKAGEs)
#   scripts/deps.sh test                that, and what the tests, benchmarks and packaging need
set -euo pipefail
need=${1:-}
shift || true
case "$need" in
    play|test) ;;
    *) echo "usage: scripts/deps.sh play|test [PACKAGE...]" >&2; exit 2 ;;
esac
# The program, its help viewer and sound module, built from source; its card faces and font; its
# translations (lrelease builds them), Qt's own for the standard buttons, and the fonts of the
# Japanese and Chinese texts.
packages=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-multimedia-dev libqt6svg6 libgl-dev
          libxcb1-dev kdegames-card-data-kf5 fonts-dejavu-core qt6-l10n-tools
          qt6-translations-l10n fonts-noto-cjk "$@")
if [ "$need" = test ]; then
    # The benchmarks: Google Benchmark; the X server's damage events tell a window's first paint;
    # XTest moves the pointer.
    packages+=(libbenchmark-dev libxcb-damage0-dev libxcb-xtest0-dev)
    # Packaging: cpack reads the binaries with file and dpkg-shlibdeps; the desktop entry, the
    # metainfo and the package itself are checked.
    packages+=(dpkg-dev file desktop-file-utils appstream lintian)
    # The program on Wayland, and the headless compositor its test runs on.
    packages+=(qt6-wayland weston)
    # The end-to-end suite: a real X server, its pointer and keyboard, screen grabs, a window
    # manager, a frozen clock.
    packages+=(xvfb xdotool imagemagick openbox x11-utils faketime)
    # The table read through the desktop's accessibility bus, and spoken by a screen reader.
    packages+=(at-spi2-core python3-pyatspi orca)
    # A compiler cache, for the second build of the same sources.
    packages+=(ccache)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing ${#missing[@]} packages with apt: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "deps.sh: installing needs root or sudo" >&2; exit 1; }
    sudo=(sudo)
fi
# env carries the frontend through sudo, which clears the environment of what it runs. Without
# apt-utils debconf says it delays the packages' questions, which noninteractive never asks.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o=Dpkg::Use-Pty=0)
"${apt[@]}" update
"${apt[@]}" install --no-install-recommends "${missing[@]}" \
    2> >(grep -v '^debconf: delaying package configuration, since apt-utils is not installed' >&2)
