#!/usr/bin/env bash
# Installs what building and testing need on Debian 12 (only what is missing), then the
# page's npm packages from the lock file, then builds everything into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for package in cmake g++ make libboost1.81-dev libgtest-dev zlib1g-dev chromium poppler-utils unzip hledger; do
  installed "$package" || missing+=("$package")
done
# Node.js may come from Debian or from another source that bundles npm; only add what is absent.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)

# The Windows executable: MinGW-w64 with POSIX threads (std::thread needs them) builds it,
# Wine runs its smoke test. Their recommended extras (fonts, sound, Gecko) are not needed.
windows_missing=()
for package in g++-mingw-w64-x86-64-posix wine wine64; do
  installed "$package" || windows_missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ] || [ ${#windows_missing[@]} -gt 0 ]; then
  as_root apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
if [ ${#windows_missing[@]} -gt 0 ]; then
  echo "Installing: ${windows_missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${windows_missing[@]}"
fi

# npm keeps its own record of what it installed; when that is newer than the lock file,
# the packages are already the locked ones.
if [ ! web/node_modules/.package-lock.json -nt web/package-lock.json ]; then
  (cd web && npm ci --no-audit --no-fund)
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
