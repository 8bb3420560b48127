#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: the launcher's (CTest), then the page's
# type check, unit tests and browser tests against the real launcher.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

(cd build && ctest --output-on-failure -j 2)
cd web
npm run typecheck
npm run test:unit
npm run test:e2e
