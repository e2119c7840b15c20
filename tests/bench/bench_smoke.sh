#!/usr/bin/env bash
# The cheap half of scripts/bench: the floor builds from bench/floor/floor.c
# and prints its frame lines; `glimmer --headless --bench` skips the splash
# pictures and the loading screen's click and prints the title's first frame;
# scripts/bench itself parses.
#   bench_smoke.sh GLIMMER SOURCE_DIR
set -euo pipefail
game=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "bench_smoke: $*" >&2; exit 1; }

# shellcheck disable=SC2046
cc -O2 -Wall -Wextra -Werror "$src/bench/floor/floor.c" $(pkg-config --cflags --libs sdl2) -o "$tmp/floor" ||
  fail "the floor does not build"
SDL_VIDEODRIVER=dummy timeout -s KILL 60 "$tmp/floor" --frames 61 > "$tmp/floor.txt" || fail "the floor failed"
for line in "bench: renderer software" "bench: first frame of floor" "bench: frames 60"; do
  grep -qx "$line" "$tmp/floor.txt" || fail "the floor did not print '$line': $(cat "$tmp/floor.txt")"
done
if SDL_VIDEODRIVER=dummy timeout -s KILL 10 "$tmp/floor" --bogus 2>/dev/null; then fail "the floor took --bogus"; fi

# The title is the first screen drawn: no splash, no loading screen's click.
mkdir "$tmp/home"
XDG_DATA_HOME="$tmp/home" timeout -s KILL 120 "$game" --headless --bench --render-all --quit-after 2000 \
  > "$tmp/game.txt" || fail "glimmer --bench failed"
expected=$'bench: renderer headless\nbench: first frame of title'
[ "$(grep -v '^bench: frames' "$tmp/game.txt" | head -2)" = "$expected" ] ||
  fail "glimmer --bench printed: $(cat "$tmp/game.txt")"
grep -qx "bench: frames 60" "$tmp/game.txt" || fail "no frame count: $(cat "$tmp/game.txt")"

python3 "$src/scripts/bench" --help > /dev/null || fail "scripts/bench --help failed"
echo "bench_smoke: ok"
