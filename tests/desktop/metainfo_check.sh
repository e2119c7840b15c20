#!/usr/bin/env bash
# The menu entry and the AppStream entry pass the freedesktop validators:
# as this build writes them, and with web links, whose screenshots must be
# pictures of docs/screens/. The menu entry speaks the game's six languages.
# Usage: metainfo_check.sh SOURCE_DIR BUILD_DIR APP_ID
set -euo pipefail
source=$1 build=$2 id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fault=0
entry=$source/desktop/$id.desktop
desktop-file-validate "$entry" || fault=1
for lang in de fr es it nl; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=" "$entry" || { echo "the menu entry has no $key[$lang]"; fault=1; }
  done
done
appstreamcli validate --no-net "$build/desktop/$id.metainfo.xml" || fault=1

cmake -DIN="$source/desktop/$id.metainfo.xml.in" -DOUT="$work/web.xml" \
      -DGLIMMER_HOMEPAGE_URL=https://example.org/glimmer \
      -DGLIMMER_SCREENSHOTS_URL=https://example.org/glimmer/screens \
      -P "$source/desktop/Metainfo.cmake"
appstreamcli validate --no-net "$work/web.xml" || fault=1
shots=$(grep -o 'https://example.org/glimmer/screens/[a-z_]*\.png' "$work/web.xml" | sed 's|.*/||')
(( $(wc -w <<<"$shots") >= 3 )) || { echo "fewer than three screenshots"; fault=1; }
for shot in $shots; do
  [[ $(file -b "$source/docs/screens/$shot" 2>/dev/null) == "PNG image data, 800 x 600,"* ]] ||
    { echo "screenshot $shot is not an 800x600 picture of docs/screens/"; fault=1; }
done
(( fault == 0 )) && echo "menu entry and AppStream entry valid, $(wc -w <<<"$shots") screenshots"
exit $fault
