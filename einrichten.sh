#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package that building, testing and running Quendrix need. Safe to run
# again: it asks apt only for what is missing, and does nothing when all is there.
set -euo pipefail

pakete=(
    # build
    cmake ninja-build g++ lld pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins
    # build: the translation catalogues (lupdate, lrelease, qt_add_translations)
    qt6-l10n-tools qt6-tools-dev
    # build: Qt's scale for all windows, changed while they exist (the zoom keys)
    qt6-base-private-dev
    libpulse-dev libcanberra-dev libxcb1-dev
    # run: fonts, sound, Qt's own translations
    fonts-liberation2 libcanberra-pulse sound-theme-freedesktop qt6-translations-l10n
    # tests: a screen, a sound server, screenshots
    xvfb xauth x11-utils xdotool imagemagick libx11-dev pulseaudio pulseaudio-utils dbus
    # tests: a window manager for the real program used as a user uses it
    openbox
    # tests: a screen reader's view over AT-SPI, and Orca itself with speech that needs no sound
    # card (libao's null driver), its log read through a terminal of its own (script)
    at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0
    orca speech-dispatcher libao4 bsdutils
    # tests: real speech at its speed, into the sound server's sink that takes it as played
    speech-dispatcher-espeak-ng
    clang-format
    # tests: the installed files and the Debian package
    desktop-file-utils appstream dpkg-dev file lintian binutils man-db bsdextrautils
    # the performance table: clicks through the X server, and when a window is first painted
    libxtst-dev libxdamage-dev
    # the fuzzers: clang with libFuzzer and the sanitizers' run-time
    clang-14 libclang-rt-14-dev
)

fehlend=()
for paket in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed" \
        || fehlend+=("$paket")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

befehl=(apt-get install -y "${fehlend[@]}")
if [ "$(id -u)" -eq 0 ]; then
    als_root=()
elif command -v sudo >/dev/null 2>&1; then
    als_root=(sudo)
else
    echo "einrichten.sh: es fehlen Pakete, und ohne root oder sudo kann ich sie nicht installieren." >&2
    echo "Bitte als root ausführen: apt-get update && ${befehl[*]}" >&2
    exit 1
fi
echo "einrichten.sh: installiere ${fehlend[*]}"
"${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${als_root[@]}" env DEBIAN_FRONTEND=noninteractive "${befehl[@]}"
