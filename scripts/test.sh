#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: the launcher's (CTest), then the page's
# type check, unit tests and browser tests against the real launcher.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# The launcher's tests claim the fixed port 47321. Where the system allows a private network
# namespace (root), they run in one, so no other launcher on the machine can meet them.
if command -v ip >/dev/null && unshare -n true 2>/dev/null; then
  (cd build && unshare -n sh -c 'ip link set lo up && ctest --output-on-failure -j 2')
else
  (cd build && ctest --output-on-failure -j 2)
fi
cd web
npm run typecheck
npm run test:unit
npm run test:e2e
