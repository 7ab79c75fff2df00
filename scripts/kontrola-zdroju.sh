#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# Checks the house rules of the sources that git tracks, naming every file
# that breaks one:
#   - C++ sources are formatted as .clang-format says (clang-format from
#     Debian's package, as scripts/pripravit.sh installs it);
#   - every source, script and CMake file carries its licence line
#     "SPDX-License-Identifier: MIT" among its first two lines (a script's
#     first line is its #!);
#   - no window unit includes the header of a window whose unit includes its
#     own, and the window-free logika/ folders include no window;
#   - the drawing surface's own helpers (the headers in platform/kresleni/
#     that say "included only inside kresleni/") are included nowhere else.
# (Which Qt modules a folder may include, the build checks:
# cmake/hranice.cmake.)
#
#   scripts/kontrola-zdroju.sh           check, exit 1 on a finding
#   scripts/kontrola-zdroju.sh --oprav   format the C++ sources in place
set -euo pipefail
cd "$(dirname "$0")/.."

oprav=0
case "${1:-}" in
    "") ;;
    --oprav) oprav=1 ;;
    *) echo "Použití: $0 [--oprav]" >&2; exit 2 ;;
esac

mapfile -t cpp < <(git ls-files -- '*.cpp' '*.h')
# The sources are formatted by Debian 12's clang-format 14; other major
# versions lay out some constructs differently (Debian 13's 19 does), so
# the format is checked and fixed with version 14 only.
verze_formatu=$(clang-format --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
formatovat=1
if [ "$verze_formatu" != 14 ]; then
    formatovat=0
    echo "clang-format $verze_formatu: formát zdrojů se kontroluje verzí 14 (Debian 12), zde se přeskakuje." >&2
fi
if [ "$oprav" = 1 ]; then
    [ "$formatovat" = 1 ] || exit 1
    clang-format -i "${cpp[@]}"
    exit 0
fi

chyby=0
for soubor in "${cpp[@]}"; do
    [ "$formatovat" = 1 ] || break
    if ! clang-format --dry-run --Werror "$soubor" >/dev/null 2>&1; then
        echo "Neodpovídá .clang-format (opraví scripts/kontrola-zdroju.sh --oprav): $soubor" >&2
        chyby=1
    fi
done

mapfile -t vse < <(git ls-files -- '*.cpp' '*.h' '*.sh' '*.cmake' '*CMakeLists.txt' '*.nsi' '*.py' '*.js' '.ci/run')
for soubor in "${vse[@]}"; do
    [ -f "$soubor" ] || continue
    if ! head -n 2 "$soubor" | grep -q 'SPDX-License-Identifier: MIT'; then
        echo "Chybí řádek SPDX-License-Identifier: MIT: $soubor" >&2
        chyby=1
    fi
done

for program in serpentik klouzadlo; do
    for jednotka in "$program"/Unit*.cpp; do
        vlastni=$(basename "$jednotka" .cpp)
        for hlavicka in $(sed -n 's/^#include "\(Unit[0-9]*\)\.h"$/\1/p' "$jednotka"); do
            [ "$hlavicka" = "$vlastni" ] && continue
            if grep -q "^#include \"$vlastni\.h\"" "$program/$hlavicka.cpp" 2>/dev/null; then
                echo "Okna se znají navzájem: $jednotka a $program/$hlavicka.cpp" >&2
                chyby=1
            fi
        done
    done
    if grep -ln '^#include "Unit' "$program"/logika/* >/dev/null 2>&1; then
        echo "Logika bez oken zahrnuje okno: $(grep -ln '^#include "Unit' "$program"/logika/*)" >&2
        chyby=1
    fi
done

vnitrni=$(grep -l 'included only inside kresleni/' platform/kresleni/*.h | xargs -n1 basename | paste -sd'|')
if [ -n "$vnitrni" ]; then
    mapfile -t mimo < <(git ls-files -- '*.cpp' '*.h' | grep -v '^platform/kresleni/' |
        xargs grep -lE "^#include \"($vnitrni)\"" || true)
    for soubor in "${mimo[@]}"; do
        echo "Pomocník plátna mimo kresleni/ (zahrnuje ho jen platno.h): $soubor" >&2
        chyby=1
    done
fi

if [ "$chyby" = 0 ]; then
    echo "Zdroje odpovídají pravidlům (${#cpp[@]} souborů C++, ${#vse[@]} s licencí)."
fi
exit "$chyby"
