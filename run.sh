#!/usr/bin/env bash
# Sets up this machine (packages, build), lays out the program's folder and
# starts Ordivo from it.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

cd "$ORDIVO_PROGRAM"
# The password store of a new installation; an existing one is never touched.
[ -f unins000.dll ] || "$ORDIVO_BUILD/src/ordivo-install-store" "$ORDIVO_PROGRAM"
exec ./Ordivo
