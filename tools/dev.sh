#!/usr/bin/env bash
# Set-up on a fresh Debian machine: installs what is missing, builds, then runs the program
# ("run"), every test ("test": the suite, the suite again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz harness for a few seconds on its seed corpus), or
# one fuzz harness for as long as asked ("fuzz NAME [SECONDS]").
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev libgl-dev fonts-liberation2 fontconfig xvfb xauth poppler-utils clang-14
          libclang-rt-14-dev clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}
harnesses=(case_file rate_table settings typed_text road)

# Each build has its own folder: the sanitizer suite and the harnesses are built with clang.
sanitizer_build() {
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DARD_SANITIZE=address,undefined >/dev/null
  cmake --build "$build-asan" -j "$jobs"
}
fuzz_build() {
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DARD_GUI=OFF -DARD_FUZZ=ON -DARD_SANITIZE=address,undefined >/dev/null
  cmake --build "$build-fuzz" -j "$jobs" --target fuzz
}
# Runs harness $1 for $2 seconds from its committed seeds; what it finds goes to a working
# folder of this run (the committed corpus is only read). A finding fails the run.
fuzz_run() {
  local name=$1 seconds=$2 work
  work=$(mktemp -d "${TMPDIR:-/tmp}/ard_fuzz_$name.XXXXXX")
  echo "fuzz_$name: ${seconds}s, findings in $work"
  "$build-fuzz/bin/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/" "$work" "fuzz/corpus/$name" || return 1
  rm -rf "$work"
}

case "${1:-run}" in
  run)
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j "$jobs"
    exec "$build/bin/ardentry" ;;
  test)
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    # The sources keep the one format of .clang-format (`cmake --build build --target format`).
    cmake --build "$build" --target format-check
    cmake --build "$build" -j "$jobs"
    (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
    sanitizer_build
    (cd "$build-asan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
    fuzz_build
    # Every harness runs; the run fails at the end when any found something.
    found=()
    for h in "${harnesses[@]}"; do fuzz_run "$h" "${FUZZ_SECONDS:-5}" || found+=("$h"); done
    [ ${#found[@]} -eq 0 ] || { echo "fuzz findings: ${found[*]}" >&2; exit 1; } ;;
  fuzz)
    [ -n "${2:-}" ] || { echo "usage: tools/dev.sh fuzz NAME [SECONDS] (${harnesses[*]})" >&2; exit 2; }
    fuzz_build
    fuzz_run "$2" "${3:-600}" ;;
  *)
    echo "usage: tools/dev.sh run|test|fuzz NAME [SECONDS]" >&2; exit 2 ;;
esac
