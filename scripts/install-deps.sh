#!/usr/bin/env bash
# Installs every Debian package the console needs to build, run and test.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ clang pkg-config ccache
    # Qt 6 and the platform services
    qt6-base-dev qt6-serialport-dev qt6-multimedia-dev libhidapi-dev libudev-dev libsodium-dev
    libgl-dev
    # Qt's own texts (the file dialogs' buttons and columns) in Russian
    qt6-translations-l10n
    # tests, benchmarks, fuzzing (clang's libFuzzer runtime), screenshots
    googletest libgtest-dev libgmock-dev libbenchmark-dev libclang-rt-14-dev
    xvfb xauth fonts-dejavu-core imagemagick
    # the report PDFs' checks: their text, page size and a rendered page
    poppler-utils
    # a private session bus for the screen saver guard's tests
    dbus-daemon
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
