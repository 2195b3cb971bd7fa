# Sourced by run.sh and test.sh: installs the Debian packages that are
# missing, then configures and builds into build/.
set -euo pipefail

ORDIVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ORDIVO_BUILD="$ORDIVO_ROOT/build"
ORDIVO_PROGRAM="$ORDIVO_BUILD/program"

ordivo_packages=(
  build-essential cmake pkg-config python3
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
  fonts-liberation fonts-dejavu-core
  poppler-utils qpdf libqpdf-dev xdg-utils qt6-translations-l10n desktop-file-utils
  xvfb xauth
  libreoffice-calc-nogui
  liborcus-dev libical-dev libxml2-utils
)

ordivo_install_packages() {
  local missing=()
  for p in "${ordivo_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

ordivo_build() {
  if [ ! -f "$ORDIVO_BUILD/CMakeCache.txt" ]; then
    cmake -S "$ORDIVO_ROOT" -B "$ORDIVO_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$ORDIVO_BUILD" -j2
}

ordivo_install_packages
ordivo_build
