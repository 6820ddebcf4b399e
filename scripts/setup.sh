#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the app need, and only when one is missing,
# so a second run costs a dpkg query and nothing else.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config clang-format python3
    # The goal optimiser's mixed-integer solver, linked from its static archives with the LAPACK,
    # BLAS and Fortran runtime they need.
    coinor-libcbc-dev liblapack-dev libblas-dev libgfortran-12-dev
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev
    libfribidi-dev libenet-dev libsqlite3-dev nettle-dev nlohmann-json3-dev
    # The languages' percent patterns, from ICU's CLDR data.
    libicu-dev
    # The lobby's PostgreSQL backend: libpq, and the server the tests start a cluster of.
    libpq-dev postgresql-15
    # The several-hosts test: it cuts one lobby's network namespace off from the database.
    nftables
    libgtest-dev libgmock-dev libbenchmark-dev
    # `make fuzz`: clang with libFuzzer and the sanitizer runtimes.
    clang libclang-rt-14-dev
    # `make package`: the shared-library dependencies of the Debian packages.
    dpkg-dev
    # Time-zone rules: local times of past and future moments follow the zone, not today's offset.
    tzdata
    # Fonts that cover every shipped language: Latin, Cyrillic, Vietnamese, Arabic and both Chinese scripts.
    fonts-dejavu-core fonts-noto-core fonts-noto-cjk
    # The real-window walk: an X server without a screen and real input events sent to it.
    xvfb xdotool
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
