#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the program in bin/, its program
# folder in share/glimmer/, the desktop files where the freedesktop
# specifications look for them; then the installed game's first start.
# Usage: install_check.sh BUILD_DIR SOURCE_DIR APP_ID
set -euo pipefail
build=$1 source=$2 id=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
fault=0
for f in bin/glimmer share/glimmer/settings.xml share/glimmer/levelselect.ini share/glimmer/data/Default.ini \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man6/glimmer.6.gz \
         share/icons/hicolor/scalable/apps/$id.svg share/doc/glimmer/copyright share/doc/glimmer/changelog.gz; do
  [[ -f $prefix/$f ]] || { echo "not installed: $f"; fault=1; }
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  [[ $(file -b "$icon" 2>/dev/null) == "PNG image data, $size x $size,"* ]] || { echo "no ${size} px icon"; fault=1; }
done
# Every level's map and its solution (the hint overlay's "Show me") come along.
for level in "$source"/content/data/maps/*.map; do
  name=$(basename "$level" .map)
  for f in data/maps/$name.map data/solutions/$name.txt; do
    cmp -s "$source/content/$f" "$prefix/share/glimmer/$f" || { echo "not installed as in content/: $f"; fault=1; }
  done
done
# The menu icon is the window icon's drawing: a change of one without the
# other shows here.
cmp -s "$prefix/share/icons/hicolor/64x64/apps/$id.png" "$prefix/share/glimmer/data/graphics/icon/glimmer64.png" ||
  { echo "the menu icon differs from the window icon: run tools/art/build ui desktop"; fault=1; }
(( fault == 0 )) || exit 1
echo "installed: $(find "$prefix" -type f | wc -l) files, $(du -sh "$prefix" | cut -f1)"
"$here/installed_run.sh" "$prefix" "$prefix/bin/glimmer" "$source" "$build"
