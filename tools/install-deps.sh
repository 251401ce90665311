#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those that are missing (quick when nothing is).
set -euo pipefail
packages=(g++ cmake ninja-build qt6-base-dev libgtest-dev fonts-liberation2 fonts-dejavu-core
          fonts-urw-base35  # Z003, the script face of the signatures on checks and slips
          xvfb xauth poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
