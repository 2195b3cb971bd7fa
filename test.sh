#!/usr/bin/env bash
# Sets up this machine (packages, build) and runs every test headless.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
cd "$ORDIVO_BUILD"
ctest --output-on-failure -j2
