#!/usr/bin/env bash
# A first start of the real program, headless, with the keyboard alone (no
# mouse line in the script): Enter on the loading screen's prompt, a name
# typed, the third character chosen with the arrow keys, Play pressed
# through the focus, the intro's first page turned with Enter and both pages
# left with Escape, then Quit. The profile is checked afterwards.
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data XDG_RUNTIME_DIR=$tmp
shared="$XDG_DATA_HOME/Fernhollow Vavaz/Glimmer"
cat >"$tmp/keys.txt" <<'SCRIPT'
13000 key press Enter
15000 text "kay"
15500 key press Enter
# character select: two to the right, then OK
17500 key press Right
17700 key press Right
18000 key press Enter
# the title: Tab to Play and press it
20500 key press Tab
21000 key press Enter
# a new game opens the intro: Enter turns its page, Escape goes back a
# page and then to the title
23000 key press Enter
25000 key press Escape
27000 key press Escape
# the title again: up from the end of the menu to Quit
29000 key press Up
29300 key press Up
29600 key press Enter
SCRIPT
"$game" --headless --script "$tmp/keys.txt" --quit-after 45000 \
  --screenshot 20800:"$tmp/focus.png" --screenshot 40000:"$tmp/late.png"
[[ ! -e "$shared/ErrorLog.txt" ]] || { cat "$shared/ErrorLog.txt"; exit 1; }
[[ -f "$shared/GoodExit.dat" ]] || { echo "no good exit"; exit 1; }
[[ -s "$tmp/focus.png" ]] || { echo "no picture of the title"; exit 1; }
[[ ! -e "$tmp/late.png" ]] || { echo "Quit did not end the game"; exit 1; }
profile="$shared/profiles/Kay.dat"
[[ -f "$profile" ]] || { echo "no profile for Kay:"; ls -la "$shared/profiles"; exit 1; }
expected=$(printf '2\r\n1%s\r\n' "$(printf ',0%.0s' $(seq 56))")
[[ "$(cat "$profile")" == "$expected" ]] || { echo "profile:"; od -c "$profile" | head; exit 1; }
echo ok
