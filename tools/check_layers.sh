#!/usr/bin/env bash
# Checks the include lines of every C++ file against the layers, and fails naming each line
# that breaks one of them:
# - the folders app, shell, reports, engine, penalties, platform, case are layers, each
#   including only its own folder and those below it (tools/, tests/, bench/ and fuzz/ stand
#   outside them: a layer includes none of those);
# - Qt is used in a gui/ folder (a layer's windows include the core of their own layer and
#   those below, and the gui/ folders of those), in app/ (which plugs the windows in) and in
#   the two tools built with the windows, tools/manual/ and tools/casetool/pdf/; everywhere
#   else (the core, casetool, ratetbl, the core tests, the fuzz harnesses, the benchmarks) a
#   file includes neither Qt nor a file of those places.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank=([case]=0 [platform]=1 [penalties]=2 [engine]=3 [reports]=4 [shell]=5 [app]=6)

may_use_qt() {
  case "$1" in
    app/* | gui/* | */gui/* | tools/manual/* | tools/casetool/pdf/*) return 0 ;;
    *) return 1 ;;
  esac
}

mapfile -t files < <(bash tools/cxx_files.sh)
[ ${#files[@]} -gt 0 ] || { echo "layers: no C++ files found" >&2; exit 1; }

broken=0 checked=0
say() { echo "$1: $2" >&2; broken=$((broken + 1)); }

while IFS= read -r hit; do
  file=${hit%%:*}; rest=${hit#*:}; line=${rest%%:*}; text=${rest#*:}
  checked=$((checked + 1))
  [[ $text =~ include[[:space:]]*([\"\<])([^\"\>]+) ]] || continue
  kind=${BASH_REMATCH[1]} name=${BASH_REMATCH[2]}
  if [ "$kind" = '<' ]; then
    if [[ $name =~ ^(Qt[A-Za-z]*/|Qt?[A-Z][A-Za-z]*$) ]] && ! may_use_qt "$file"; then
      say "$file:$line" "includes Qt <$name> outside a gui/ folder"
    fi
    continue
  fi
  # As the compiler looks: beside the including file first, then from the root.
  dir=${file%/*}; [[ $file == */* ]] || dir=.
  if [ -f "$dir/$name" ]; then
    target=$(realpath -m --relative-to=. "$dir/$name")
  elif [ -f "$name" ]; then
    target=$name
  else
    continue # made by the build (moc)
  fi
  if may_use_qt "$target" && ! may_use_qt "$file"; then
    say "$file:$line" "includes \"$name\", which uses Qt, outside a gui/ folder"
  fi
  from=${file%%/*} to=${target%%/*}
  [ -n "${rank[$from]:-}" ] || continue
  if [ -z "${rank[$to]:-}" ]; then
    say "$file:$line" "includes \"$name\", outside the layers"
  elif [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
    say "$file:$line" "includes \"$name\": $to/ is a layer above $from/"
  fi
done < <(grep -Hn -E '^[[:space:]]*#[[:space:]]*include' -- "${files[@]}")

if [ "$broken" -gt 0 ]; then
  echo "layers: $broken include line(s) break the layers (app > shell > reports > engine >" \
    "penalties > platform > case; Qt only in gui/ folders, app/ and the windows' tools)" >&2
  exit 1
fi
echo "layers: ${#files[@]} files, $checked include lines, none breaks the layers"
