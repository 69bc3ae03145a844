#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build with cpack, lets lintian judge it, unpacks it into a
# fresh folder and starts its quendrix command from another folder under a private X server.
#   deb.sh BAUORDNER SCHLIESSANFRAGE
set -euo pipefail
bau=$(readlink -f "$1")
schliessanfrage=$(readlink -f "$2")
arbeit=$(mktemp -d)
fehler()
{
    echo "FEHLER: $*" >&2
    exit 1
}
aufraeumen()
{
    x_beenden
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
source "$(dirname "$0")/Fenster.sh"

cpack -G DEB --config "$bau/CPackConfig.cmake" -B "$arbeit/paket" >"$arbeit/cpack.log" \
    || fehler "cpack scheitert: $(cat "$arbeit/cpack.log")"
paket=$(echo "$arbeit"/paket/quendrix_*.deb)
[ -f "$paket" ] || fehler "cpack hat kein Paket quendrix_*.deb gebaut"
dpkg-deb -I "$paket"

# What a library lookup cannot see is named by hand, the libraries come from dpkg-shlibdeps.
abhaengig=$(dpkg-deb -f "$paket" Depends)
for name in fonts-liberation2 libcanberra-pulse sound-theme-freedesktop qt6-translations-l10n \
    libqt6widgets6 libpulse0 libcanberra0; do
    [[ ", $abhaengig," == *", $name"[\ ,]* ]] || fehler "das Paket hängt nicht von $name ab"
done
[ "$(dpkg-deb -f "$paket" Section)" = games ] || fehler "das Paket steht nicht im Bereich games"

lintian --fail-on error "$paket" || fehler "lintian meldet Fehler"

entpackt="$arbeit/entpackt"
dpkg-deb -x "$paket" "$entpackt"
grep -qxF "Exec=/usr/games/quendrix" "$entpackt/usr/share/applications/org.quendrix.Quendrix.desktop" \
    || fehler "der Starteintrag des Pakets nennt nicht /usr/games/quendrix"
anderswo="$arbeit/anderswo"
mkdir "$anderswo"
x_starten
front_pruefen "$entpackt/usr/games/quendrix" "$anderswo"
