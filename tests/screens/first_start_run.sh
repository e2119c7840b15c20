#!/usr/bin/env bash
# A first start of the real program, headless, driven by a script as a new
# player would play it: the loading screen's prompt, a name typed into the
# prompt, the third character picked, the options' music volume changed and
# saved, and Quit. The profile and settings files are checked afterwards.
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data XDG_RUNTIME_DIR=$tmp
shared="$XDG_DATA_HOME/Fernhollow Vavaz/Glimmer"
cat >"$tmp/first.txt" <<'SCRIPT'
# the loading screen's prompt; the title fades in with the name prompt
13000 click 400 300
15000 text "zed"
15500 key press Enter
# character select: the third character (x 298 to 398), then OK
17500 click 340 280
18000 click 400 532
# the title, then the options: music slider (x 270 to 510) dragged to 25 %
20500 click 400 270
22500 mouse move 300 195
22550 mouse down 1
22700 mouse move 330 195
22800 mouse up 1
23500 click 525 522
# back on the title: Quit
25500 click 400 468
SCRIPT
"$game" --headless --script "$tmp/first.txt" --quit-after 40000 \
  --screenshot 19500:"$tmp/title.png" --screenshot 35000:"$tmp/late.png"
[[ ! -e "$shared/ErrorLog.txt" ]] || { cat "$shared/ErrorLog.txt"; exit 1; }
[[ -f "$shared/GoodExit.dat" ]] || { echo "no good exit"; exit 1; }
[[ -s "$tmp/title.png" ]] || { echo "no picture of the title"; exit 1; }
[[ ! -e "$tmp/late.png" ]] || { echo "Quit did not end the game"; exit 1; }

profile="$shared/profiles/Zed.dat"
[[ -f "$profile" ]] || { echo "no profile for Zed:"; ls -la "$shared/profiles"; exit 1; }
expected=$(printf '2\r\n1%s\r\n' "$(printf ',0%.0s' $(seq 56))")
[[ "$(cat "$profile")" == "$expected" ]] || { echo "profile:"; od -c "$profile" | head; exit 1; }
settings="$shared/glimmer.ini"
lines=$(tr -d '\r' <"$settings")
grep -qx 'PROFILE NAME=Zed' <<<"$lines" || { echo "no PROFILE NAME=Zed:"; cat "$settings"; exit 1; }
grep -qx 'MUSIC VOLUME=25' <<<"$lines" || { echo "music volume not saved:"; cat "$settings"; exit 1; }
echo ok
