#!/usr/bin/env bash
# Installs what is missing, builds Morvane and then either starts it or runs all its tests.
#   ./setup.sh run     build and start the program
#   ./setup.sh test    build and run every test (also the sanitizer build)
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}
shift || true

packages=(
    build-essential cmake pkg-config git
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6 libxkbcommon-dev
    libcurl4-openssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    fonts-liberation fonts-dejavu-core
    poppler-utils python3 desktop-file-utils shared-mime-info appstream
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)

build() { # dir, cmake options...
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
}

case "$mode" in
run)
    build build
    exec ./build/src/app/morvane "$@"
    ;;
test)
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
    chmod 700 "$XDG_RUNTIME_DIR"
    # The benchmarks are built too, so that a change that breaks them shows here.
    build build -DMORVANE_BENCH=ON
    (cd build && ctest --output-on-failure -j"$jobs")
    # The parts without Qt once more, under AddressSanitizer and UndefinedBehaviorSanitizer, at
    # their recommended -O1: unoptimised, the searching tests take many minutes.
    build build-sanitize -DMORVANE_GUI=OFF -DMORVANE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" \
        -DCMAKE_CXX_COMPILER=clang++
    (cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
