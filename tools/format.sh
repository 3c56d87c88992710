#!/usr/bin/env bash
# tools/format.sh CLANG_FORMAT [--check]: rewrites every C++ source and header with the root's
# .clang-format, or with --check only names those that differ and fails.
set -euo pipefail
clang_format=$1
cd "$(dirname "$0")/.."
mapfile -t files < <(bash tools/cxx_files.sh)
[ ${#files[@]} -gt 0 ] || { echo "format: no C++ files found" >&2; exit 1; }
if [ "${2:-}" = --check ]; then
  "$clang_format" --dry-run -Werror "${files[@]}"
else
  "$clang_format" -i "${files[@]}"
fi
