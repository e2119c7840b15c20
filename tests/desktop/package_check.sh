#!/usr/bin/env bash
# The .deb that CPack makes from this build: its control fields, the checks
# of the freedesktop and Debian tools on what it holds, and the game started
# from the unpacked package.
# Usage: package_check.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1 source=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.txt" 2>&1 || { cat "$work/cpack.txt"; exit 1; }
debs=("$work"/pkg/*.deb)
deb=${debs[0]}
echo "$(basename "$deb"): $(du -h "$deb" | cut -f1)"
fault=0
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Version) == "$version" ]] || { echo "package version $(field Version), the game's $version"; fault=1; }
[[ $(field Section) == games ]] || { echo "section $(field Section)"; fault=1; }
[[ $(field Depends) == *libsdl2* ]] || { echo "dependencies not from the shared libraries: $(field Depends)"; fault=1; }

root=$work/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop || fault=1
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fault=1
# Debian keeps the programs of section games in /usr/games.
game=$root/usr/games/glimmer
[[ -x $game && ! -e $root/usr/bin ]] || { echo "the program is not in /usr/games alone"; fault=1; }
[[ -f $root/usr/share/man/man6/glimmer.6.gz ]] || { echo "no manual page"; fault=1; }
# The levels' solutions, for the hint overlay's "Show me", one per map.
maps=$(find "$root/usr/share/glimmer/data/maps" -name '*.map' | wc -l)
solutions=$(find "$root/usr/share/glimmer/data/solutions" -name '*.txt' | wc -l)
(( maps > 0 && solutions == maps )) || { echo "$maps maps but $solutions solution files"; fault=1; }
shown=$(env -i "$game" --version)
[[ $shown == "glimmer $version" ]] || { echo "the packaged game says '$shown'"; fault=1; }

# lintian's errors fail the test; its warnings and notes are shown only.
if lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1; then
  grep -v '^N:' "$work/lintian.txt" || true
else
  cat "$work/lintian.txt"
  echo "lintian found errors"
  fault=1
fi
(( fault == 0 )) || exit 1
"$here/installed_run.sh" "$root" "$game" "$source" "$build"
