#!/bin/sh
# Fails, naming the files, when a tracked C++ source differs from what clang-format makes of
# it with the project's .clang-format. Shows the first lines of each difference.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

if ! command -v clang-format >/dev/null 2>&1; then
    echo "check-format: clang-format is not installed (scripts/setup.sh installs it)"
    exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files '*.cpp' '*.h')
else
    files=$(find src tools tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
fi

bad=""
for file in $files; do
    [ -f "$file" ] || continue  # deleted but not yet committed
    if ! clang-format --style=file "$file" | cmp -s - "$file"; then
        bad="$bad $file"
        echo "check-format: $file is not formatted:"
        clang-format --style=file "$file" | diff -u "$file" - | sed -n '3,14p'
    fi
done
if [ -n "$bad" ]; then
    echo "check-format: run  clang-format -i$bad"
    exit 1
fi
echo "check-format: every source is formatted"
