#!/usr/bin/env bash
# The whole start-up, headless: both splash pictures, the loading, the
# prompt to click; a clean exit with no error log.
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data XDG_RUNTIME_DIR=$tmp
shared="$XDG_DATA_HOME/Fernhollow Vavaz/Glimmer"
"$game" --headless --quit-after 14000 --screenshot 1000:"$tmp/splash.png" --screenshot 12000:"$tmp/loaded.png"
[[ ! -e "$shared/ErrorLog.txt" ]] || { cat "$shared/ErrorLog.txt"; exit 1; }
[[ -f "$shared/GoodExit.dat" ]] || { echo "no good exit"; exit 1; }
[[ -s "$tmp/splash.png" && -s "$tmp/loaded.png" ]] || { echo "missing screenshots"; exit 1; }
cmp -s "$tmp/splash.png" "$tmp/loaded.png" && { echo "splash and loading screen look the same"; exit 1; }
echo ok
