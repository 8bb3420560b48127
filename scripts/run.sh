#!/usr/bin/env bash
# Sets everything up, builds, and starts the launcher: it serves the page on
# http://127.0.0.1:47321/ and opens it in an app window when a browser and a display exist.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec build/bin/DovrelKavora
