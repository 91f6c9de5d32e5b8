#!/usr/bin/env bash
# Installs what Lunova needs to build, test and run on Debian 12, if missing.
set -euo pipefail

packages=(
  g++ cmake pkg-config
  qt6-base-dev qt6-qpa-plugins
  qt6-wayland                                          # as the package recommends: the window on Wayland
  liberfa-dev libsqlite3-dev
  libopencc-dev libopencc-data                        # Traditional characters
  libgtest-dev libbenchmark-dev python3 python3-icalendar
  libxcb1-dev                                          # the window benchmark watches the X server
  xvfb xauth fonts-wqy-microhei qt6-translations-l10n
  dbus-daemon                                          # the tray tests' private session bus
  desktop-file-utils appstream man-db groff-base file  # checks of the installed files
  lintian                                              # the check of the Debian package
  poppler-utils                                        # the printed calendar read back
  dpkg-dev                                             # the Debian package's computed dependencies
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
