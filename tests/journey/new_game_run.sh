#!/usr/bin/env bash
# A new player's whole way through the real program, headless, as a player
# would go: the first start (name, character), Play, both intro pages, the
# map with its first-visit hint, level 2 played to its end, the journal with
# its new page, back to the map, level 1, the in-game menu's Exit Level back
# to the map, OK to the title, Help, its second page and back, OK, Quit.
# The run must end by itself with a good exit, and the profile must show
# level 2 finished and nothing else opened.
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data XDG_RUNTIME_DIR=$tmp
shared="$XDG_DATA_HOME/Fernhollow Vavaz/Glimmer"
cat >"$tmp/journey.txt" <<'SCRIPT'
# the loading screen's prompt, a name, the third character, OK
13000 click 400 300
15000 text "zed"
15500 key press Enter
17500 click 340 280
18000 click 400 532
# the title: Play (a new game) leads to the intro; its next arrow twice
20500 click 400 204
22500 click 738 556
24500 click 738 556
# the map: its hint is closed, then level 2 (open from the start)
27000 key press Enter
28500 click 131 489
29500 mouse move 400 300
# level 2's solution, URRRDRDURRRRRRURU: each press holds its key for one
# frame (16 ms), so a press that takes a glimmer does not walk on. Enter
# closes the two hints, the third glimmer's hint, the level's end and the
# best score.
31201 key press Up 16
31409 key press Right 16
32225 key press Right 16
33325 key press Enter
34033 key press Right 16
34849 key press Down 16
35665 key press Right 16
36481 key press Down 16
36689 key press Up 16
37789 key press Enter
38497 key press Right 16
39313 key press Right 16
40129 key press Right 16
40945 key press Right 16
41761 key press Right 16
42577 key press Right 16
43393 key press Up 16
43693 key press Enter
44401 key press Right 16
45217 key press Up 16
46817 key press Enter
48017 key press Enter
# the journal (page 2 new): Continue to the map, where level 3 is next
52000 click 372 555
# level 1; its welcome hint; the menu button, Exit Level
54500 click 144 520
57500 key press Enter
59000 click 46 550
60000 click 400 375
# the map's OK, the title's Help, the next page, back, OK, Quit
62500 click 720 35
64500 click 400 402
66500 click 732 522
68500 click 72 522
70500 click 400 520
72500 click 400 468
SCRIPT
"$game" --headless --script "$tmp/journey.txt" --quit-after 90000 --screenshot 85000:"$tmp/late.png"
[[ ! -e "$shared/ErrorLog.txt" ]] || { cat "$shared/ErrorLog.txt"; exit 1; }
[[ -f "$shared/GoodExit.dat" ]] || { echo "no good exit"; exit 1; }
[[ ! -e "$tmp/late.png" ]] || { echo "Quit did not end the game"; exit 1; }

profile="$shared/profiles/Zed.dat"
[[ -f "$profile" ]] || { echo "no profile for Zed:"; ls -la "$shared/profiles"; exit 1; }
# Character 2; level states: the first level (done from the start) and level 2.
expected=$(printf '2\r\n1,1%s\r\n' "$(printf ',0%.0s' $(seq 55))")
[[ "$(cat "$profile")" == "$expected" ]] || { echo "profile:"; od -c "$profile" | head; exit 1; }
echo ok
