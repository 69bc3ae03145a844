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
# Packed again a moment later, it is the same bytes: its files bear the last commit's date.
sleep 2
cpack -G DEB --config "$bau/CPackConfig.cmake" -B "$arbeit/nochmal" >"$arbeit/cpack.log" \
    || fehler "cpack scheitert beim zweiten Mal: $(cat "$arbeit/cpack.log")"
cmp "$paket" "$arbeit/nochmal/$(basename "$paket")" \
    || fehler "zwei Pakete derselben Quelle unterscheiden sich"
dpkg-deb -I "$paket"

# What a library lookup cannot see is named by hand, the libraries come from dpkg-shlibdeps. The
# machine runs without what it only recommends: silent, with Qt's texts in English, on X11.
# nennt FELD NAME: true when the field of the package names the package NAME.
nennt()
{
    [[ ", $(dpkg-deb -f "$paket" "$1")," == *", $2"[\ ,]* ]]
}
for name in fonts-liberation2 libqt6widgets6 libpulse0 libcanberra0; do
    nennt Depends "$name" || fehler "das Paket hängt nicht von $name ab"
done
for name in libcanberra-pulse sound-theme-freedesktop qt6-translations-l10n qt6-wayland; do
    nennt Recommends "$name" || fehler "das Paket empfiehlt $name nicht"
    ! nennt Depends "$name" || fehler "das Paket hängt von $name ab, das es nur empfehlen soll"
done
[ "$(dpkg-deb -f "$paket" Section)" = games ] || fehler "das Paket steht nicht im Bereich games"

# Every tag that lintian shows, pedantic and experimental ones included, is a fault; a tag that
# stays is overridden with the reason, and an override that no tag needs any more is a tag too.
lintian -EvIL +pedantic "$paket" >"$arbeit/lintian.log" 2>&1 || fehler "lintian scheitert: $(cat "$arbeit/lintian.log")"
if grep -E '^[EWIPX]: ' "$arbeit/lintian.log"; then
    fehler "lintian meldet, was nicht begründet ist"
fi

entpackt="$arbeit/entpackt"
dpkg-deb -x "$paket" "$entpackt"

# Hardened as Debian builds its packages: relocations read only from the start, the stack
# protector, the control-flow protection, and in the program the checked variants of the C
# library's functions.
# The whole output is read, since grep -q would end the pipe early and fail it.
for programm in quendrix quendrix-klang.so; do
    datei="$entpackt/usr/libexec/quendrix/$programm"
    [[ $(readelf -d "$datei") == *BIND_NOW* ]] || fehler "$programm bindet nicht sofort (-z now)"
    [[ $(readelf -lW "$datei") == *GNU_RELRO* ]] || fehler "$programm hat kein RELRO (-z relro)"
    [[ $(readelf -nW "$datei") == *"x86 feature: IBT, SHSTK"* ]] \
        || fehler "$programm hat keinen Kontrollflussschutz (-fcf-protection)"
    symbole=$(nm -D "$datei")
    [[ $symbole == *" U __stack_chk_fail@"* ]] || fehler "$programm hat keinen Stapelschutz"
    [ "$programm" != quendrix ] || [[ $symbole == *_chk@* ]] \
        || fehler "das Programm ist ohne _FORTIFY_SOURCE gebaut"
done

# The manual pages as man shows them, on lines too wide to break: a run of letters longer than
# any word of the pages is a macro that joined its words.
for seite in man6/quendrix.6.gz de/man6/quendrix.6.gz; do
    MANWIDTH=1000 man -l "$entpackt/usr/share/man/$seite" >"$arbeit/seite.txt" 2>"$arbeit/man.log" \
        || fehler "man zeigt $seite nicht: $(cat "$arbeit/man.log")"
    [ -s "$arbeit/seite.txt" ] || fehler "man zeigt $seite leer"
    lang=$(col -bx <"$arbeit/seite.txt" | grep -oE '[[:alpha:]]{25,}' | head -n 1 || true)
    [ -z "$lang" ] || fehler "die Handbuchseite $seite läuft zusammen: $lang"
done
# The guide for users and teachers, which the manual pages name, is there to read.
anleitung="$entpackt/usr/share/doc/quendrix/guide.md.gz"
zgrep -q "^## For teachers" "$anleitung" || fehler "dem Paket fehlt die Anleitung $anleitung"
for seite in man6/quendrix.6.gz de/man6/quendrix.6.gz; do
    zgrep -qF "/usr/share/doc/quendrix/guide.md.gz" "$entpackt/usr/share/man/$seite" \
        || fehler "die Handbuchseite $seite nennt die Anleitung nicht"
done
grep -qxF "Exec=/usr/games/quendrix" "$entpackt/usr/share/applications/org.quendrix.Quendrix.desktop" \
    || fehler "der Starteintrag des Pakets nennt nicht /usr/games/quendrix"
anderswo="$arbeit/anderswo"
mkdir "$anderswo"
x_starten
front_pruefen "$entpackt/usr/games/quendrix" "$anderswo"
