#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, only those that are missing.
set -euo pipefail

packages=(g++ cmake ninja-build pkgconf qt6-base-dev libexpat1-dev libzip-dev zipcmp zipmerge ziptool
          libgtest-dev googletest libbenchmark-dev xvfb xauth fonts-dejavu-core libxml2-utils libpugixml-dev
          libreoffice-writer-nogui libreoffice-impress-nogui poppler-utils
          desktop-file-utils appstream shared-mime-info dpkg-dev file binutils)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
