#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes the hall-of-fame file: builds the fuzz targets from the project's
# own libraries (the main CMakeLists.txt with -DFUZZ=ON, clang, in
# build-fuzz/; scripts/pripravit.sh installs clang and its libFuzzer
# runtime) and runs a target for the given number of seconds (default 60)
# on a fresh copy of its seed corpus.
#
# - sinslavy (default): the loader, corpus fuzz/korpus/. Every input must
#   load without a crash, a hang or an out-of-bounds read and give ten
#   finite entries (fuzz/vlastnostisinslavy.h).
# - slouceni: the merge of waiting race results into the file's table,
#   corpus fuzz/korpus_slouceni/ (fuzz/vlastnostislouceni.h).
# - vse: each of them in turn, for the given seconds each (./test.sh runs
#   this for a few seconds, so that a harness that no longer builds or
#   crashes at once fails there).
#
# A finding stops the run with a non-zero exit; the input is kept in
# build-fuzz/nalezy/. FUZZ_ADRESY=OFF builds without AddressSanitizer (in
# build-fuzz-rychly/), several times faster, for long campaigns.
#
#   fuzz/spustit.sh [seconds] [sinslavy|slouceni|vse]
set -euo pipefail
cd "$(dirname "$0")/.."

sekund=${1:-60}
cil=${2:-sinslavy}
case "$cil" in
sinslavy | slouceni) cile=("$cil") ;;
vse) cile=(sinslavy slouceni) ;;
*) cile=() ;;
esac
if ! [[ $sekund =~ ^[0-9]+$ ]] || [ "$sekund" -lt 1 ] || [ ${#cile[@]} -eq 0 ]; then
    echo "usage: fuzz/spustit.sh [seconds] [sinslavy|slouceni|vse]" >&2
    exit 2
fi
adresy=${FUZZ_ADRESY:-ON}
sestaveni=build-fuzz
if [ "$adresy" = OFF ]; then
    sestaveni=build-fuzz-rychly
fi

./scripts/pripravit.sh
cmake --preset fuzz -B "$sestaveni" -DFUZZ_ADRESY="$adresy" >/dev/null
cmake --build "$sestaveni" -j"$(nproc)" --target fuzz

export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

for cil in "${cile[@]}"; do
    case "$cil" in
    sinslavy) seminka=fuzz/korpus ;;
    slouceni) seminka=fuzz/korpus_slouceni ;;
    esac
    # The corpus grows while the fuzzer runs: it works on a copy, so that
    # the repository keeps its small seed set.
    korpus=$sestaveni/korpus-$cil
    nalezy=$sestaveni/nalezy
    rm -rf "$korpus" "$nalezy"
    mkdir -p "$korpus" "$nalezy"
    cp "$seminka"/* "$korpus"/

    echo "Fuzzing $cil for $sekund s..."
    # -timeout: an input that takes 10 s is a hang. -max_len allows names of
    # a few kilobytes; the block ends of the reader are moved by the
    # target's reading in small pieces, not by the length of the input.
    status=0
    "./$sestaveni/fuzz/fuzz_$cil" "$korpus" \
        -max_total_time="$sekund" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
        -print_final_stats=1 -artifact_prefix="$nalezy/" >"$sestaveni/posledni-beh.log" 2>&1 || status=$?
    grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::|ERROR|SUMMARY|broken' "$sestaveni/posledni-beh.log" || true

    if [ "$status" -ne 0 ] || [ -n "$(ls -A "$nalezy")" ]; then
        echo "FINDING: see $sestaveni/posledni-beh.log and $nalezy/" >&2
        exit 1
    fi
    echo "No finding in $sekund s; corpus now $(find "$korpus" -type f | wc -l) inputs."
done
