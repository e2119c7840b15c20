#!/usr/bin/env bash
# The real binary, headless: a quick clean run, the files it leaves, the
# second-copy refusal and a screenshot.
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME=$tmp/data XDG_RUNTIME_DIR=$tmp
shared="$XDG_DATA_HOME/Fernhollow Vavaz/Glimmer"

help=$("$game" --help)
[[ $help == *--headless* ]] || { echo "--help does not list --headless"; exit 1; }

start=$(date +%s%N)
"$game" --headless --quit-after 30000 --screenshot 1000:"$tmp/shot.png"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
echo "30 s of game time took ${elapsed} ms"
[[ -f "$shared/GoodExit.dat" ]] || { echo "no GoodExit.dat"; exit 1; }
[[ -f "$shared/glimmer.ini" ]] || { echo "no glimmer.ini"; exit 1; }
[[ -s "$tmp/shot.png" ]] || { echo "no screenshot"; exit 1; }
# Even in the sanitizer build on a busy machine, at least twice real time.
(( elapsed < 15000 )) || { echo "not fast enough: ${elapsed} ms"; exit 1; }

# Files named on the command line are relative to the folder the game was
# started in, not to its program folder.
(cd "$tmp" && timeout -s KILL 120 "$game" --headless --quit-after 2000 --screenshot 500:relative-shot.png)
[[ -s "$tmp/relative-shot.png" ]] || { echo "--screenshot was not written where the game was started"; exit 1; }
printf '# nothing\n' > "$tmp/relative-script.txt"
(cd "$tmp" && timeout -s KILL 120 "$game" --headless --quit-after 1000 --script relative-script.txt) ||
  { echo "--script was not read from where the game was started"; exit 1; }

# A run refused for a bad argument is not a crash: the next start keeps the
# player's settings.
touch "$shared/inichanged.dat"
set +e
(cd "$tmp" && timeout -s KILL 120 "$game" --headless --level 1 --replay no-such-file.txt 2>/dev/null)
status=$?
set -e
(( status == 2 )) || { echo "a missing replay file gave status $status"; exit 1; }
[[ -f "$shared/GoodExit.dat" ]] || { echo "a refused run was taken for a crash"; exit 1; }

# A second copy while the first holds the lock leaves at once with status 0.
exec 9>"$tmp/GlimmerGame.lock"
flock -n 9
rm -f "$shared/GoodExit.dat"
"$game" --headless --quit-after 3000
[[ ! -f "$shared/GoodExit.dat" ]] || { echo "second copy ran"; exit 1; }
echo "second copy refused"

# A missing packaged file: its message, "ErrorLog.txt" and a non-zero exit.
exec 9>&-
prog=$tmp/prog
mkdir -p "$prog"
ln -s "$GLIMMER_CONTENT_DIR/data" "$prog/data"
cp "$GLIMMER_CONTENT_DIR/levelselect.ini" "$prog/"
rm -f "$shared/ErrorLog.txt"
set +e
"$game" --headless --content "$prog" --quit-after 1000 2>"$tmp/err.txt"
status=$?
set -e
(( status != 0 )) || { echo "a missing settings.xml did not stop the game"; exit 1; }
grep -q "settings.xml" "$tmp/err.txt" || { echo "no message on standard error"; cat "$tmp/err.txt"; exit 1; }
grep -q "settings.xml" "$shared/ErrorLog.txt" || { echo "no ErrorLog.txt"; exit 1; }
echo ok
