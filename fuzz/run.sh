#!/usr/bin/env bash
# Runs one fuzz target on its seed corpus.
#   fuzz/run.sh NAME [SECONDS] [more libFuzzer options]
# NAME is manifest, language, levellist, map, settings, profile,
# bestscores or levelstart. New inputs the run finds go to
# build/fuzz/corpus/NAME (the seeds in fuzz/corpus stay as they are); a
# crash, hang or leak is written to build/fuzz/artifacts/NAME/.
set -euo pipefail
cd "$(dirname "$0")/.."
name=$1
secs=${2:-600}
shift $(($# < 2 ? $# : 2))
build=${GLIMMER_FUZZ_BUILD:-build/fuzz}
work="$build/corpus/$name"
artifacts="$build/artifacts/$name"
mkdir -p "$work" "$artifacts"
dict=()
if [[ -f "fuzz/dict/$name.dict" ]]; then dict=(-dict="fuzz/dict/$name.dict"); fi
exec "$build/fuzz/fuzz_$name" "${dict[@]}" -max_total_time="$secs" -timeout=10 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 "$@" "$work" "fuzz/corpus/$name"
