#!/usr/bin/env bash
# Keeps the program's sources small enough to read in one sitting: no file in src/ over 500 lines
# and no function over 80. The master engine's search (src/search/) is exempt until it is split.
# Functions are found by Universal Ctags, which knows where each one ends.
set -euo pipefail
cd "$(dirname "$0")/.."

max_file_lines=500
max_function_lines=80
found=0

while IFS= read -r -d '' file; do
    lines=$(wc -l <"$file")
    if ((lines > max_file_lines)); then
        echo "$file: $lines lines (at most $max_file_lines)"
        found=1
    fi
done < <(find src \( -name '*.h' -o -name '*.cpp' \) -not -path 'src/search/*' -print0)

while read -r start end name file; do
    lines=$((end - start + 1))
    if ((lines > max_function_lines)); then
        echo "$file:$start: $name is $lines lines (at most $max_function_lines)"
        found=1
    fi
done < <(ctags -R --languages=C++ --kinds-C++=f --fields=+ne -x \
    --_xformat='%{line} %{end} %N %F' --exclude=src/search src)

exit $found
