#!/usr/bin/env bash
# Formats the tree's C++ with its .clang-format (Debian 12's clang-format 14), or with --check
# says which files differ and fails, changing nothing.
# Usage: format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
command -v "$formatter" >/dev/null 2>&1 || formatter=clang-format
if ! command -v "$formatter" >/dev/null 2>&1; then
    echo "format: clang-format not found; run scripts/setup.sh first." >&2
    exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
if [ "${1:-}" = --check ]; then
    report=$(mktemp)
    trap 'rm -f "$report"' EXIT
    if ! "$formatter" --dry-run --Werror "${files[@]}" 2>"$report"; then
        grep -oE '^[^ :]+:[0-9]+:[0-9]+: ' "$report" | cut -d: -f1 | sort -u | sed 's/^/format: not formatted: /' >&2
        echo "format: run bash scripts/format.sh to format them." >&2
        exit 1
    fi
    echo "format: ${#files[@]} files formatted as .clang-format says"
else
    "$formatter" -i "${files[@]}"
fi
