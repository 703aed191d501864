#!/usr/bin/env bash
# Builds the collection for 64-bit Windows on Debian 12 with MinGW-w64, packs
# quintara-<version>-windows-x64.zip and tests it under Wine:
#   scripts/windows.sh [STEP...]     every step, or only the steps named
# Steps: deps qt app zip test. Qt for Windows is built from Debian's own source packages once,
# into QUINTARA_WINDOWS_CACHE (default ~/.cache/quintara-windows), and reused while it is there.
# QUINTARA_QT_JOBS (default: all cores) sets the Qt build's jobs, QUINTARA_JOBS the rest's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${QUINTARA_WINDOWS_CACHE:-$HOME/.cache/quintara-windows}
qtjobs=${QUINTARA_QT_JOBS:-$(nproc)}
jobs=${QUINTARA_JOBS:-$(nproc)}
build=${QUINTARA_WINDOWS_BUILD:-$root/build/windows}
# Builds go through the compiler cache where there is one.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
qt=$cache/qt6
# Debian's Standard SVG deck, DejaVu Sans and Qt's own translations, which the Linux build
# reads too (scripts/deps.sh play installs them).
deck=/usr/share/carddecks/svg-standard
dejavu=/usr/share/fonts/truetype/dejavu
qttranslations=/usr/share/qt6/translations
steps=("$@")
[ ${#steps[@]} -eq 0 ] && steps=(deps qt app zip test)

started=$SECONDS
stepStarted=0
begin() {
    stepStarted=$SECONDS
    echo "==> $1"
}
done_() {
    echo "==> $1: $((SECONDS - stepStarted)) s (all so far: $((SECONDS - started)) s)"
}
wants() {
    local s
    for s in "${steps[@]}"; do [ "$s" = "$1" ] && return 0; done
    return 1
}
# Long builds print one line in a hundred, so the log shows how far they are without flooding.
progress() {
    awk '/^\[[0-9]+\/[0-9]+\]/ { n++; if (n % 100 == 1) { print; fflush() } next } /error:|FAILED/ { print; fflush() }'
}

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o=Dpkg::Use-Pty=0)

# The cross compilers, Wine to run what they build, the tools that pack and test it, and the
# card faces the Linux build uses too.
# (What the Linux build needs comes first: the Qt tools and the deck-picture tool run here.)
packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 ninja-build dpkg-dev zip unzip
          qt6-base-dev-tools xvfb xdotool imagemagick openbox x11-utils)
# Debian's source archive, beside the binary one this machine already reads.
srclist=/etc/apt/sources.list.d/quintara-deb-src.sources
installDeps() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ! apt-get indextargets 2>/dev/null | grep -q '^Identifier: Sources'; then
        local codename uri
        codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
        uri=$(grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | grep -m1 '/debian$' |
              awk '{print $2}' || true)
        [ -n "$uri" ] || uri=http://deb.debian.org/debian
        echo "Adding the source archive $uri $codename"
        printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
            "$uri" "$codename" /usr/share/keyrings/debian-archive-keyring.gpg |
            "${sudo[@]}" tee "$srclist" >/dev/null
        missing+=(update)
    fi
    [ ${#missing[@]} -eq 0 ] && return 0
    "${apt[@]}" update
    missing=("${missing[@]/update/}")
    local m=()
    for p in "${missing[@]}"; do [ -n "$p" ] && m+=("$p"); done
    [ ${#m[@]} -eq 0 ] && return 0
    echo "Installing ${#m[@]} packages with apt: ${m[*]}"
    "${apt[@]}" install --no-install-recommends "${m[@]}" \
        2> >(grep -v '^debconf: delaying package configuration' >&2)
}

toolchain=$cache/mingw-w64.cmake
writeToolchain() {
    mkdir -p "$cache"
    cat >"$toolchain" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
EOF
}

# One Qt module from Debian's source package: fetched, configured, built and installed into the
# cache, unless it is there already.
qtModule() {
    local package=$1 module=$2
    shift 2
    if [ -f "$qt/.$module-installed" ]; then
        echo "$module for Windows is in $qt already"
        return 0
    fi
    mkdir -p "$cache/src"
    local src
    src=$(find "$cache/src" -maxdepth 1 -type d -name "$package-*" | head -n1)
    if [ -z "$src" ]; then
        (cd "$cache/src" && apt-get source -qq "$package" >/dev/null) || return 3
        src=$(find "$cache/src" -maxdepth 1 -type d -name "$package-*" | head -n1)
    fi
    local dir=$cache/build-$module
    rm -rf "$dir"
    if [ "$module" = qtbase ]; then
        cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DCMAKE_INSTALL_PREFIX="$qt" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF "$@" >"$dir.configure.log" 2>&1 ||
            { tail -n 40 "$dir.configure.log"; return 1; }
    else
        "$qt/bin/qt-cmake" -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF "$@" >"$dir.configure.log" 2>&1 ||
            { tail -n 40 "$dir.configure.log"; return 1; }
    fi
    echo "$module configured (log: $dir.configure.log); building with $qtjobs jobs"
    nice cmake --build "$dir" -j"$qtjobs" 2>&1 | tee "$dir.build.log" | progress
    [ "${PIPESTATUS[0]}" -eq 0 ] || { tail -n 40 "$dir.build.log"; return 1; }
    cmake --install "$dir" >"$dir.install.log"
    touch "$qt/.$module-installed"
}

if wants deps; then
    begin "Installing the cross compilers, Wine and Debian's Qt sources"
    "$root/scripts/deps.sh" play
    installDeps
    done_ "Installed"
fi

if wants qt; then
    begin "Building Qt for Windows into $qt"
    writeToolchain
    # Debian's source has no Wintab header, so no tablet events; the Windows platform plugin of
    # this Qt needs OpenGL. What the collection does not use is left out.
    qtModule qt6-base qtbase -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
    # Without the SVG module (where the archive serves no qt6-svg source) the program reads the
    # card faces from pictures drawn from the deck at build time.
    status=0
    qtModule qt6-svg qtsvg || status=$?
    [ $status = 3 ] && echo "The archive serves no source of qt6-svg: Qt for Windows goes without its SVG module"
    [ $status = 0 ] || [ $status = 3 ] || exit 1
    done_ "Qt for Windows ready"
fi

# Runs a Windows program built here under Wine, with Qt's and the compilers' DLLs on its path:
# the build runs its own tools with it and CTest its tests.
runner=$build/wine-run.sh
dllFolder() { dirname "$(realpath "$(x86_64-w64-mingw32-gcc-posix -print-file-name="$1" 2>/dev/null)" 2>/dev/null || echo /)"; }
gccdlls=$(dllFolder libstdc++-6.dll)
pthreaddll=$(dllFolder libwinpthread-1.dll)
# A folder as Wine shows it to a Windows program: on drive Z:, with backslashes.
winPath() { echo "Z:${1//\//\\}"; }
export WINEPREFIX=${QUINTARA_WINEPREFIX:-$cache/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
writeRunner() {
    mkdir -p "$build"
    cat >"$runner" <<EOR
#!/bin/sh
# Written by scripts/windows.sh: runs a Windows program of this build under Wine.
export WINEPREFIX="\${WINEPREFIX:-$WINEPREFIX}"
export WINEDEBUG="\${WINEDEBUG:--all}"
export WINEPATH="$(winPath "$qt/bin");$(winPath "$gccdlls");$(winPath "$pthreaddll")"
export WINEDLLOVERRIDES="\${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# The offscreen platform of Qt for Windows reads fonts from one folder: the DejaVu fonts that
# the tests on Linux see too.
export QT_QPA_FONTDIR="\${QT_QPA_FONTDIR:-$(winPath /usr/share/fonts/truetype/dejavu)}"
# Wine keeps the Unix QT_ variables from Windows programs; WINEQT_... passes them on as QT_...
for name in \$(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE\$name=\"\\\$\$name\""
done
exec wine "\$@"
EOR
    chmod +x "$runner"
}
# A Wine prefix of its own, made once: its first start takes a while.
makePrefix() {
    [ -f "$WINEPREFIX/system.reg" ] && return 0
    echo "Making the Wine prefix $WINEPREFIX"
    WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init >/dev/null 2>&1 || true
    wineserver -w
}

if wants app; then
    begin "Building the collection for Windows in $build"
    makePrefix
    writeRunner
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$runner" -DQUINTARA_BENCH=OFF "${launcher[@]}" \
        >"$build.configure.log" 2>&1 ||
        { tail -n 40 "$build.configure.log"; exit 1; }
    grep -E 'left out' "$build.configure.log" || true
    nice cmake --build "$build" -j"$jobs" 2>&1 | tee "$build.build.log" |
        awk '/^\[[0-9]+\/[0-9]+\]/ { n++; if (n % 20 == 1) { print; fflush() } next } { print; fflush() }'
    [ "${PIPESTATUS[0]}" -eq 0 ] || exit 1
    # The card deck beside the program, and for a Qt without its SVG module the pictures drawn
    # from it by a tool of ours built for this machine.
    decks=$build/bin/carddecks/svg-standard
    mkdir -p "$decks"
    cp "$deck/standard.svgz" "$deck/index.desktop" "$decks/"
    if [ ! -f "$qt/.qtsvg-installed" ]; then
        cmake -S "$root" -B "$build-host" -DCMAKE_BUILD_TYPE=Release -DQUINTARA_BENCH=OFF "${launcher[@]}" \
            >"$build-host.configure.log" 2>&1 || { tail -n 40 "$build-host.configure.log"; exit 1; }
        nice cmake --build "$build-host" --target deckpictures -j"$jobs" >"$build-host.build.log" 2>&1 ||
            { tail -n 40 "$build-host.build.log"; exit 1; }
        QT_QPA_PLATFORM=offscreen "$build-host/data/deckpictures" "$decks/standard.svgz"
    fi
    done_ "Built for Windows"
fi

version=$(sed -n 's/^project(Quintara VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
package=quintara-$version-windows-x64
zipfile=$build/$package.zip
if wants zip; then
    begin "Packing $zipfile"
    stage=$build/stage/$package
    rm -rf "$build/stage" "$zipfile"
    mkdir -p "$stage"
    cp "$build"/bin/quintara.exe "$build"/bin/quintara-help.exe "$build"/bin/quintara-sound.dll \
        "$build"/bin/VRK.HLP "$build"/bin/CATALOG.HLP "$build"/bin/vrk.wav "$stage/"
    # The translations, where the build made them, with Qt's own texts (the standard buttons, a
    # text field's menu) for each of their languages that Qt has, or for that language alone
    # ("pt" for "pt_BR"). Debian's qt6-translations-l10n holds them: a .qm file is the same on
    # every system, and Qt for Windows beside its program looks for them in translations there.
    if [ -d "$build/bin/translations" ]; then
        cp -r "$build/bin/translations" "$stage/"
        for catalog in "$build"/bin/translations/quintara_*.qm; do
            lang=$(basename "$catalog" .qm)
            lang=${lang#quintara_}
            qtCatalog=""
            for name in "$lang" "${lang%%_*}"; do
                [ -f "$qttranslations/qtbase_$name.qm" ] && { qtCatalog=qtbase_$name.qm; break; }
            done
            if [ -n "$qtCatalog" ]; then
                cp "$qttranslations/$qtCatalog" "$stage/translations/"
            else
                echo "Qt has no texts of its own in $lang: its standard buttons stay English there"
            fi
        done
    fi
    # DejaVu Sans, the program's font, which Windows lacks: Debian's fonts-dejavu-core files of
    # the faces the program uses, with their licence. The program loads them at start.
    mkdir -p "$stage/fonts"
    cp "$dejavu/DejaVuSans.ttf" "$dejavu/DejaVuSans-Bold.ttf" "$stage/fonts/"
    cp /usr/share/doc/fonts-dejavu-core/copyright "$stage/fonts/copyright.txt"
    for lang in "$build"/bin/*/; do
        [ -d "$lang" ] && ls "$lang"*.HLP >/dev/null 2>&1 && cp -r "$lang" "$stage/"
    done
    # Qt, the compilers' run-time libraries and the plugins the program loads.
    for dll in Qt6Core Qt6Gui Qt6Widgets Qt6Network Qt6Svg; do
        [ -f "$qt/bin/$dll.dll" ] && cp "$qt/bin/$dll.dll" "$stage/"
    done
    for dll in libstdc++-6 libgcc_s_seh-1; do cp "$gccdlls/$dll.dll" "$stage/"; done
    cp "$pthreaddll/libwinpthread-1.dll" "$stage/"
    for plugin in platforms/qwindows styles/qwindowsvistastyle imageformats/qsvg \
                  iconengines/qsvgicon; do
        [ -f "$qt/plugins/$plugin.dll" ] || continue
        mkdir -p "$stage/$(dirname "$plugin")"
        cp "$qt/plugins/$plugin.dll" "$stage/$plugin.dll"
    done
    x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
    # The Standard SVG deck as Debian ships it, with its copyright and licence (GPL-2+).
    cp -r "$build/bin/carddecks" "$stage/"
    cp /usr/share/doc/kdegames-card-data-kf5/copyright "$stage/carddecks/copyright.txt"
    cp /usr/share/common-licenses/GPL-2 "$stage/carddecks/GPL-2.txt"
    cp /usr/share/common-licenses/LGPL-3 "$stage/Qt-LGPL-3.txt"
    cp /usr/share/common-licenses/GPL-3 "$stage/Qt-GPL-3.txt"
    cp "$root/LICENSE" "$stage/LICENSE.txt"
    cat >"$stage/README.txt" <<EOR
The Quintara Solitaire Collection $version for 64-bit Windows

Nine solitaire card games in one program: Klondike, Monte Carlo, Four Seasons, Pyramid,
Canfield, King's Audience, Poker Solitaire, Golf and Beleaguered Castle.

Unpack the whole folder anywhere and start quintara.exe; nothing needs installing. Pick a
game in the chooser; F1 shows its rules.

LICENSE.txt is the collection's licence. The card faces in carddecks\\svg-standard are the
Standard SVG deck of the KDE games, under the GNU GPL version 2 or later: see
carddecks\\copyright.txt and carddecks\\GPL-2.txt; where Qt was built without its SVG module,
carddecks\\svg-standard\\standard-pictures holds pictures drawn from that deck. The font in
fonts is DejaVu Sans, under the Bitstream Vera licence in fonts\\copyright.txt. Qt is used under
the GNU LGPL version 3 (Qt-LGPL-3.txt, Qt-GPL-3.txt); its source is Debian's qt6-base package,
and its own texts in translations\\qtbase_*.qm come from Debian's qt6-translations-l10n.
EOR
    sed -i 's/$/\r/' "$stage/README.txt" "$stage/LICENSE.txt"
    (cd "$build/stage" && zip -qr9 "$zipfile" "$package")
    echo "$zipfile: $(stat -c %s "$zipfile") bytes, $(du -sb "$stage" | cut -f1) bytes unpacked"
    done_ "Packed"
fi

# Test functions that cannot run under Wine, as PROGRAM:FUNCTION. The player's language on
# Windows is the system's display language, not the Unix locale variables these set for a child
# (and the build's program folder has none of Qt's own translations, which the zip carries); and
# every text's fit is measured in the fonts the Linux build lays out for, where the offscreen
# platform of Qt for Windows has another default font and hints DejaVu Sans otherwise.
wineLeftOut=(tst_languages:languagesFromEnvironment tst_languages:installsTranslations
             tst_languages:helpViewerInPlayersLanguage tst_textfit:windows)
if wants test; then
    begin "Testing under Wine: the unit and game tests on the offscreen platform"
    makePrefix
    writeRunner
    # Wine's own services start with the first program and keep its output open: started here
    # first, they keep none of CTest's, which would wait for them. (A server already running for
    # the prefix serves as well.)
    wineserver -p 2>/dev/null || true
    "$runner" wineboot >/dev/null 2>&1 </dev/null
    status=0
    leftOutPrograms=$(printf '%s\n' "${wineLeftOut[@]%%:*}" | sort -u)
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" -j"$jobs" --output-on-failure \
        -E "^($(echo $leftOutPrograms | tr ' ' '|'))\$" || status=$?
    # Those test programs run whole but for the functions that cannot run under Wine.
    for program in $leftOutPrograms; do
        skip=() functions=()
        for entry in "${wineLeftOut[@]}"; do
            [ "${entry%%:*}" = "$program" ] && skip+=("${entry#*:}")
        done
        while read -r function; do
            function=${function%"()"}
            [[ " ${skip[*]} " == *" $function "* ]] || functions+=("$function")
        done < <(cd "$build/bin" && QT_QPA_PLATFORM=offscreen "$runner" "./$program.exe" -functions | tr -d '\r')
        if [ ${#functions[@]} -eq 0 ]; then
            echo "$program under Wine: left out whole (${skip[*]})"
            continue
        fi
        echo "$program under Wine, without: ${skip[*]}"
        log=$build/$program-wine.tap
        if (cd "$build/bin" && QT_QPA_PLATFORM=offscreen \
            "$runner" "./$program.exe" -o "$(winPath "$log"),tap" "${functions[@]}"); then
            grep '^# \(pass\|fail\)' "$log"
        else
            grep -v '^ok ' "$log"
            status=1
        fi
    done
    wineserver -k
    [ $status = 0 ] || { echo "windows.sh: tests failed under Wine"; exit 1; }
    done_ "The tests passed under Wine"
    begin "Playing the zip under Wine in a fresh prefix on an X server"
    "$root/scripts/windows-e2e.sh" "$zipfile" "${QUINTARA_WINDOWS_SHOTS:-$build/screenshots}" ||
        { echo "windows.sh: the program failed under Wine"; exit 1; }
    done_ "The program played under Wine"
fi
echo "windows.sh: ${steps[*]} done in $((SECONDS - started)) s${zipfile:+; the zip: $zipfile}"
