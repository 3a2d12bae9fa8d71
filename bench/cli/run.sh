#!/usr/bin/env bash
# bwl export and import of a 1,000,000-entry library, each run in turn with the minimal
# program doing the same work, five times; prints the median wall seconds and their ratio.
#   bench/cli/run.sh BUILD_DIR   (a Release build with -DLEXICARIUM_BUILD_BENCH=ON)
set -euo pipefail
build="${1:?usage: run.sh BUILD_DIR}"
bwl="$build/cli/bwl"
minimal="$build/bench/minimal_cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$minimal" generate 1000000 "$work/words.csv"
"$bwl" import "$work/words.csv" -o "$work/words.bwl"

seconds() { /usr/bin/time -f %e "$@" 2>&1 >/dev/null | tail -1; }
median() { sort -n | sed -n 3p; }

compare() {
  local name="$1"; shift
  local ours=() theirs=()
  for _ in 1 2 3 4 5; do
    ours+=("$(seconds "$@")")
    theirs+=("$(seconds "${minimal_command[@]}")")
  done
  local a b
  a="$(printf '%s\n' "${ours[@]}" | median)"
  b="$(printf '%s\n' "${theirs[@]}" | median)"
  printf '%-8s bwl %s s, minimal %s s, ratio %.2f\n' "$name" "$a" "$b" "$(echo "$a / $b" | bc -l)"
}

minimal_command=("$minimal" export "$work/words.bwl" "$work/minimal.csv")
compare export "$bwl" export "$work/words.bwl" -o "$work/out.csv" --force
minimal_command=("$minimal" import "$work/words.csv" "$work/minimal.bwl")
compare import "$bwl" import "$work/words.csv" -o "$work/out.bwl" --force
