#!/usr/bin/env bash
# Installs with apt whatever the build, the tests or the program still lack.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-multimedia-dev libqt6svg6 kdegames-card-data-kf5
          libbenchmark-dev libxcb1-dev fonts-dejavu-core libgl-dev desktop-file-utils dpkg-dev "$@")
# Packaging: cpack reads the binaries with file; appstreamcli checks the metainfo.
packages+=(file appstream)
# The program on Wayland, and the headless compositor its test runs on.
packages+=(qt6-wayland weston)
# The end-to-end suite: a real X server, its pointer and keyboard, screen grabs, a window manager.
packages+=(xvfb xdotool imagemagick openbox x11-utils faketime)
# The benchmarks: the X server's damage events tell a window's first paint; XTest moves the pointer.
packages+=(libxcb-damage0-dev libxcb-xtest0-dev)
# The table read through the desktop's accessibility bus.
packages+=(at-spi2-core python3-pyatspi)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
