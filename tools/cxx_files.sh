#!/usr/bin/env bash
# Prints every C++ source and header of the tree, one path a line relative to the root: the
# one list that the format and the layer check read. In a git checkout it is the tracked files
# and those not yet added (but not ignored); elsewhere (an exported tree) every such file.
# Build folders (any folder holding a CMakeCache.txt) are left out either way.
set -euo pipefail
cd "$(dirname "$0")/.."
patterns=('*.cpp' '*.h' '*.cc' '*.cxx' '*.hpp' '*.hh')
# A tree unpacked inside another checkout is not that checkout's: only its own root counts.
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  list() { git ls-files --cached --others --exclude-standard -- "$@"; }
else
  list() {
    local names=()
    for p in "$@"; do names+=(-o -name "$p"); done
    find . -name .git -prune -o -type f \( "${names[@]:1}" \) -print | sed 's|^\./||'
  }
fi
builds=()
while IFS= read -r cache; do
  [[ $cache == */CMakeCache.txt ]] && builds+=("${cache%CMakeCache.txt}")
done < <(list '*/CMakeCache.txt' 'CMakeCache.txt')
list "${patterns[@]}" | sort -u | while IFS= read -r f; do
  # git still lists a tracked file deleted in the work tree: only those on disk count.
  [ -f "$f" ] || continue
  for b in "${builds[@]}"; do [[ $f == "$b"* ]] && continue 2; done
  printf '%s\n' "$f"
done
