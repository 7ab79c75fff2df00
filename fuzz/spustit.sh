#!/usr/bin/env bash
# Fuzzes the hall-of-fame loader: installs clang and its libFuzzer runtime if
# missing, builds the target in build-fuzz/ and runs it for the given number
# of seconds (default 60) on a fresh copy of the seed corpus fuzz/korpus/.
# Every input must load without a crash, a hang or an out-of-bounds read and
# give ten finite entries (fuzz/vlastnostisinslavy.h). A finding stops the
# run with a non-zero exit; the input is kept in build-fuzz/nalezy/.
#
#   fuzz/spustit.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."

sekund=${1:-60}
if ! [[ $sekund =~ ^[0-9]+$ ]] || [ "$sekund" -lt 1 ]; then
    echo "usage: fuzz/spustit.sh [seconds]" >&2
    exit 2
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

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"

# The corpus grows while the fuzzer runs: it works on a copy, so that the
# repository keeps its small seed set.
korpus=build-fuzz/korpus
rm -rf "$korpus" build-fuzz/nalezy
mkdir -p "$korpus" build-fuzz/nalezy
cp fuzz/korpus/*.txt "$korpus"/

# The target writes its "hs.txt" into a temporary directory: memory when
# there is some.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

echo "Fuzzing the hall-of-fame loader for $sekund s..."
# -timeout: an input that takes 10 s is a hang. -max_len allows names of a
# few kilobytes; the block ends of the reader are moved by the target's
# reading in small pieces, not by the length of the input.
status=0
./build-fuzz/fuzz_sinslavy "$korpus" \
    -max_total_time="$sekund" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/nalezy/ >build-fuzz/posledni-beh.log 2>&1 || status=$?
grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::|ERROR|SUMMARY|broken' build-fuzz/posledni-beh.log || true

if [ "$status" -ne 0 ] || [ -n "$(ls -A build-fuzz/nalezy)" ]; then
    echo "FINDING: see build-fuzz/posledni-beh.log and build-fuzz/nalezy/" >&2
    exit 1
fi
echo "No finding in $sekund s; corpus now $(find "$korpus" -type f | wc -l) inputs."
