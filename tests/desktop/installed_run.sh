#!/usr/bin/env bash
# Runs an installed game headless the way a player's first start runs it:
# an empty home, no GLIMMER_CONTENT_DIR, and (where a mount namespace can be
# had) the source and build trees hidden under empty folders, so the run
# proves the installed files are all it needs. Checks exit status 0, no
# ErrorLog.txt, and that nothing was written outside the player's data
# folder (the lock file of the runtime folder aside).
#
# Usage: installed_run.sh ROOT BIN SOURCE_DIR BUILD_DIR
#   ROOT  the installed tree that must stay untouched
#   BIN   the installed program
set -euo pipefail
root=$1 bin=$2 source=$3 build=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=$work/home runtime=$work/runtime
mkdir -p "$home" "$runtime"
shared="$home/.local/share/Fernhollow Vavaz/Glimmer"
find "$root" -printf '%p %s %T@\n' | sort > "$work/before.txt"

game=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime"
      SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
      ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
      "$bin" --headless --quit-after 3000)
# Started from a folder of its own, so not even the working folder leads
# back into the trees.
cd "$work"
set +e
if unshare -m true 2>/dev/null; then
  # The trees are covered in a private mount namespace: the game sees empty
  # folders where they are.
  hide=("$source")
  case "$build/" in "$source"/*) ;; *) hide+=("$build") ;; esac
  unshare -m bash -c 'n=$1; shift
    for ((i = 0; i < n; i++)); do mount -t tmpfs -o size=1m none "$1" || exit 97; shift; done
    exec timeout -s KILL 120 "$@"' -- "${#hide[@]}" "${hide[@]}" "${game[@]}" >"$work/out.txt" 2>&1 </dev/null
  status=$?
  hidden=1
else
  timeout -s KILL 120 "${game[@]}" >"$work/out.txt" 2>&1 </dev/null
  status=$?
  hidden=0
fi
set -e
cat "$work/out.txt"
(( status == 0 )) || { echo "the installed game ended with status $status"; exit 1; }
[[ -f "$shared/GoodExit.dat" ]] || { echo "the installed game did not end well (no GoodExit.dat)"; exit 1; }
[[ -f "$shared/glimmer.ini" ]] || { echo "the installed game kept no settings"; exit 1; }
if [[ -e "$shared/ErrorLog.txt" ]]; then echo "ErrorLog.txt:"; cat "$shared/ErrorLog.txt"; exit 1; fi
outside=$(find "$home" "$runtime" -type f ! -path "$shared/*" ! -path "$runtime/*.lock")
[[ -z $outside ]] || { echo "written outside the data folder:"; echo "$outside"; exit 1; }
find "$root" -printf '%p %s %T@\n' | sort > "$work/after.txt"
diff "$work/before.txt" "$work/after.txt" || { echo "the run changed the installed tree"; exit 1; }
if (( hidden )); then
  echo "ran from $root with the source and build trees hidden"
else
  echo "NOTE: no mount namespace here; ran from $root with the trees in place"
fi
