#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes the hall-of-fame file: installs clang and its libFuzzer runtime if
# missing, builds the targets in build-fuzz/ and runs one for the given
# number of seconds (default 60) on a fresh copy of its seed corpus.
#
# - sinslavy (default): the loader, corpus fuzz/korpus/. Every input must
#   load without a crash, a hang or an out-of-bounds read and give ten
#   finite entries (fuzz/vlastnostisinslavy.h).
# - slouceni: the merge of waiting race results into the file's table,
#   corpus fuzz/korpus_slouceni/ (fuzz/vlastnostislouceni.h).
#
# A finding stops the run with a non-zero exit; the input is kept in
# build-fuzz/nalezy/. FUZZ_ADRESY=OFF builds without AddressSanitizer (in
# build-fuzz-rychly/), several times faster, for long campaigns.
#
#   fuzz/spustit.sh [seconds] [sinslavy|slouceni]
set -euo pipefail
cd "$(dirname "$0")/.."

sekund=${1:-60}
cil=${2:-sinslavy}
case "$cil" in
sinslavy) seminka=fuzz/korpus ;;
slouceni) seminka=fuzz/korpus_slouceni ;;
*) seminka= ;;
esac
if ! [[ $sekund =~ ^[0-9]+$ ]] || [ "$sekund" -lt 1 ] || [ -z "$seminka" ]; then
    echo "usage: fuzz/spustit.sh [seconds] [sinslavy|slouceni]" >&2
    exit 2
fi
adresy=${FUZZ_ADRESY:-ON}
sestaveni=build-fuzz
if [ "$adresy" = OFF ]; then
    sestaveni=build-fuzz-rychly
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

nainstaluj() {
    echo "Instaluji: $*"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "$@"
}

./scripts/pripravit.sh
if ! command -v clang++ >/dev/null; then
    nainstaluj clang
fi

# libFuzzer is part of clang's runtime libraries, which Debian 12 ships as
# libclang-rt-<version>-dev and Ubuntu 22.04 inside libclang-common-<version>-dev.
zkouska=$(mktemp -d)
trap 'rm -rf "$zkouska"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
    >"$zkouska/cil.cpp"
if ! clang++ -fsanitize=fuzzer "$zkouska/cil.cpp" -o "$zkouska/cil" 2>/dev/null; then
    verze=$(clang++ -dumpversion | cut -d. -f1)
    for balicek in "libclang-rt-$verze-dev" "libclang-common-$verze-dev"; do
        if apt-cache show "$balicek" >/dev/null 2>&1; then
            nainstaluj "$balicek"
            break
        fi
    done
    clang++ -fsanitize=fuzzer "$zkouska/cil.cpp" -o "$zkouska/cil"
fi

cmake -S fuzz -B "$sestaveni" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFUZZ_ADRESY="$adresy" >/dev/null
cmake --build "$sestaveni" -j"$(nproc)"

# The corpus grows while the fuzzer runs: it works on a copy, so that the
# repository keeps its small seed set.
korpus=$sestaveni/korpus-$cil
nalezy=$sestaveni/nalezy
rm -rf "$korpus" "$nalezy"
mkdir -p "$korpus" "$nalezy"
cp "$seminka"/* "$korpus"/

export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

echo "Fuzzing $cil for $sekund s..."
# -timeout: an input that takes 10 s is a hang. -max_len allows names of a
# few kilobytes; the block ends of the reader are moved by the target's
# reading in small pieces, not by the length of the input.
status=0
"./$sestaveni/fuzz_$cil" "$korpus" \
    -max_total_time="$sekund" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$nalezy/" >"$sestaveni/posledni-beh.log" 2>&1 || status=$?
grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::|ERROR|SUMMARY|broken' "$sestaveni/posledni-beh.log" || true

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$nalezy")" ]; then
    echo "FINDING: see $sestaveni/posledni-beh.log and $nalezy/" >&2
    exit 1
fi
echo "No finding in $sekund s; corpus now $(find "$korpus" -type f | wc -l) inputs."
