#!/usr/bin/env bash
# Set-up on a fresh Debian machine: installs what is missing, builds, then runs the program
# ("run"), only builds it ("build"), runs every test ("test": the format and layer checks, the
# suite, the suite again built with AddressSanitizer and UndefinedBehaviorSanitizer, and each
# fuzz harness for a few seconds on its seed corpus), or one fuzz harness for as long as asked
# ("fuzz NAME [SECONDS]"). The builds of "test" and "fuzz" fail on any compiler warning.
set -euo pipefail
cd "$(dirname "$0")/.."

# Without a display Qt would end the program with a page of its own: say so before any work.
if [ "${1:-run}" = run ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "tools/dev.sh run: no display to show the program on (DISPLAY is not set);" \
    "bash tools/dev.sh build builds it without starting it" >&2
  exit 1
fi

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
# Backstop for a test registered without a timeout of its own (CMakeLists.txt gives each one).
test_timeout=120

# $1 ON or OFF: whether a warning fails the build. Users' builds go on past a warning that a
# newer compiler brings; the tests' builds do not.
main_configure() {
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="$1" >/dev/null
}
# Each build has its own folder: the sanitizer suite and the harnesses are built with clang.
sanitizer_build() {
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DARD_SANITIZE=address,undefined -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build "$build-asan" -j "$jobs"
}
# Builds every harness and reads their names from the list the build writes.
fuzz_build() {
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DARD_GUI=OFF -DARD_FUZZ=ON -DARD_SANITIZE=address,undefined \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build "$build-fuzz" -j "$jobs" --target fuzz
  mapfile -t harnesses < "$build-fuzz/fuzz_harnesses.txt"
  [ -n "${harnesses[0]:-}" ] || { echo "no fuzz harness in $build-fuzz/fuzz_harnesses.txt" >&2; exit 1; }
}
# Runs harness $1 for $2 seconds from its committed seeds; what it finds goes to a working
# folder of this run (the committed corpus is only read). A finding fails the run.
fuzz_run() {
  local name=$1 seconds=$2 work seeds=()
  if [ -d "fuzz/corpus/$name" ]; then seeds=("fuzz/corpus/$name"); fi
  work=$(mktemp -d "${TMPDIR:-/tmp}/ard_fuzz_$name.XXXXXX")
  echo "fuzz_$name: ${seconds}s, findings in $work"
  "$build-fuzz/bin/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/" "$work" "${seeds[@]}" || return 1
  rm -rf "$work"
}
suite() {
  (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout "$test_timeout" -j "$jobs")
}

case "${1:-run}" in
  run)
    main_configure OFF
    cmake --build "$build" -j "$jobs"
    exec "$build/bin/ardentry" ;;
  build)
    main_configure OFF
    cmake --build "$build" -j "$jobs"
    echo "built $build/bin/ardentry (example cases in $build/bin/examples/)" ;;
  test)
    main_configure ON
    # The sources keep the one format of .clang-format (`cmake --build build --target format`).
    cmake --build "$build" --target format-check
    cmake --build "$build" -j "$jobs"
    suite "$build"
    sanitizer_build
    suite "$build-asan"
    fuzz_build
    # Every harness runs; the run fails at the end when any found something.
    found=()
    for h in "${harnesses[@]}"; do fuzz_run "$h" "${FUZZ_SECONDS:-5}" || found+=("$h"); done
    [ ${#found[@]} -eq 0 ] || { echo "fuzz findings: ${found[*]}" >&2; exit 1; } ;;
  fuzz)
    fuzz_build
    if [ -z "${2:-}" ] || [[ " ${harnesses[*]} " != *" $2 "* ]]; then
      echo "usage: tools/dev.sh fuzz NAME [SECONDS] (${harnesses[*]})" >&2
      exit 2
    fi
    fuzz_run "$2" "${3:-600}" ;;
  *)
    echo "usage: tools/dev.sh run|build|test|fuzz NAME [SECONDS]" >&2; exit 2 ;;
esac
