#!/usr/bin/env bash
# Prints every C++ source and header of the tree, one path a line relative to the root: the
# one list that the format and the layer check read. In a git checkout it is the tracked files
# and those not yet added (but not ignored); elsewhere (an exported tree) every such file
# outside the build folders.
# (A tree unpacked inside another checkout is not that checkout's: only its own root counts.)
set -euo pipefail
cd "$(dirname "$0")/.."
patterns=('*.cpp' '*.h' '*.cc' '*.cxx' '*.hpp' '*.hh')
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  # A tracked file deleted in the work tree is still listed by git: only those on disk count.
  git ls-files --cached --others --exclude-standard -- "${patterns[@]}" |
    while IFS= read -r f; do [ -f "$f" ] && printf '%s\n' "$f"; done | sort -u
else
  names=()
  for p in "${patterns[@]}"; do names+=(-o -name "$p"); done
  find . \( -name '.git' -o -path './build*' \) -prune -o -type f \( "${names[@]:1}" \) -print |
    sed 's|^\./||' | sort
fi
