#!/usr/bin/env bash
# Makes the Debian package from a build and checks it with lintian, informational tags too:
# fails on an error or a warning, and on any hardening tag (a binary built without fortified
# calls, the stack protector, read-only relocations or binding at load).
#   packaging/lintian.sh BUILD/CPackConfig.cmake
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$1" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "cpack made no package"; cat "$work/cpack.log"; exit 1; }
tags=$(lintian --pedantic --display-info --tag-display-limit 0 "$deb" 2>/dev/null)
echo "${tags:-lintian: no tags}"
bad=$(grep -E '^[EW]: |hardening-' <<<"$tags")
[ -z "$bad" ] || { echo "FAIL - the package has these tags:"; echo "$bad"; exit 1; }
echo "ok - no error, warning or hardening tag on $(basename "$deb")"
