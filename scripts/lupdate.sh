#!/usr/bin/env bash
# Refreshes the translation sources data/translations/quintara_<language>.ts from the program's
# code: new texts come in unfinished, texts the code no longer has are dropped, translations of
# unchanged texts stay. Run it after changing a text in the code, then translate what is new.
#   scripts/lupdate.sh [LANGUAGE...]      every language that has a source when none is named;
#                                         a language without one gets a new one
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
[ -x "$lupdate" ] || { echo "lupdate.sh: lupdate not found (install qt6-l10n-tools)" >&2; exit 1; }
# Every language the collection is translated into, as its sources tell; a language is shipped
# once complete (QUINTARA_LANGUAGES in data/CMakeLists.txt).
all=()
for ts in "$root"/data/translations/quintara_*.ts; do
    [ -e "$ts" ] && all+=("$(basename "$ts" .ts | sed 's/^quintara_//')")
done

languages=("$@")
[ $# -eq 0 ] && languages=("${all[@]}")
# The folders whose code shows texts to the player.
sources=(app cardlib frame games program helpviewer languages)
cd "$root"
for language in "${languages[@]}"; do
    "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h \
        -source-language en -target-language "$language" \
        "${sources[@]}" -ts "data/translations/quintara_${language}.ts"
done
