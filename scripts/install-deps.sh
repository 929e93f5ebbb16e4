#!/usr/bin/env bash
# Installs the Debian packages that tarnwick's build and tests need.
# Only missing packages are installed; `apt-get update` runs at most once.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev clang-19 libclang-rt-19-dev
  libpcre2-dev libhyperscan-dev libre2-dev
  zlib1g-dev libzstd-dev libbz2-dev liblzma-dev
  libssl-dev libcurl4-openssl-dev
  nlohmann-json3-dev libcli11-dev libspdlog-dev libfmt-dev
  libtbb-dev libleveldb-dev libsnappy-dev libtsl-ordered-map-dev
  libicu-dev libsimdjson-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3
  php8.2-cli
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
