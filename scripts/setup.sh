#!/usr/bin/env bash
# Shared set-up of ./play and ./run-tests: installs the Debian packages the build needs when they
# are missing, then configures and builds one build folder incrementally.
# Usage: source scripts/setup.sh; brawler_build BUILD_DIR BUILD_TYPE [extra cmake args...]
# BRAWLER_JOBS sets the number of parallel compile jobs (default: the number of cores).
set -euo pipefail

BRAWLER_PACKAGES=(cmake g++ ninja-build pkg-config libbox2d-dev libsdl2-dev libsdl2-ttf-dev
  libsdl2-mixer-dev nlohmann-json3-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth clang libclang-rt-14-dev)

brawler_install_packages() {
  local missing=()
  for p in "${BRAWLER_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "error: packages ${missing[*]} are missing, and installing them needs root or sudo." >&2
      echo "Install them with: apt-get install ${missing[*]}" >&2
      exit 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${missing[@]}"
}

brawler_build() {
  local dir=$1 type=$2
  shift 2
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$BRAWLER_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
  fi
  cmake --build "$dir" --parallel "${BRAWLER_JOBS:-$(nproc)}"
}

BRAWLER_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
