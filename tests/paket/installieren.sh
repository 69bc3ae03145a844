#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix as a normal user would, and into a DESTDIR stage,
# then checks the installed tree: every path under the prefix, the layout, the desktop entry
# and the AppStream data, and the machine started from another folder.
#   installieren.sh BAUORDNER SCHLIESSANFRAGE
set -euo pipefail
bau=$(readlink -f "$1")
schliessanfrage=$(readlink -f "$2")
arbeit=$(mktemp -d)
manifest="$bau/install_manifest.txt"
fehler()
{
    echo "FEHLER: $*" >&2
    exit 1
}
aufraeumen()
{
    x_beenden
    [ -e "$manifest" ] && chown --reference="$bau" "$manifest"
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
source "$(dirname "$0")/Fenster.sh"
chmod 755 "$arbeit"

# As root, the installation runs as the user nobody: then no path outside the prefix can be
# written, since nobody may write nowhere else. The manifest is the one file that cmake
# --install writes into the build folder; it is made nobody's for the time of the test. Where
# nobody cannot read the build (a clone in a private home), the installation runs as root and
# the manifest alone shows where it wrote.
als_benutzer=()
if [ "$(id -u)" -eq 0 ]; then
    nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    if "${nobody[@]}" test -r "$bau/cmake_install.cmake" -a -r "$bau/quendrix"; then
        als_benutzer=("${nobody[@]}")
        install -o nobody -m 644 /dev/null "$manifest"
        chown nobody "$arbeit"
        echo "Installation als Benutzer nobody"
    else
        echo "Hinweis: nobody kann $bau nicht lesen; die Installation läuft als root"
    fi
fi

# installieren ZIEL PREFIX: installs with DESTDIR=ZIEL (empty for none) and checks that the
# manifest names only paths below PREFIX, each of them written below ZIEL.
installieren()
{
    local ziel=$1 prefix=$2
    DESTDIR="$ziel" "${als_benutzer[@]}" cmake --install "$bau" --prefix "$prefix" >"$arbeit/log" \
        || fehler "cmake --install mit Präfix $prefix scheitert: $(cat "$arbeit/log")"
    local fremd pfad
    fremd=$(awk -v innen="$prefix/" 'index($0, innen) != 1' "$manifest")
    [ -z "$fremd" ] || fehler "installiert außerhalb von $prefix: $fremd"
    while IFS= read -r pfad; do
        [ -f "$ziel$pfad" ] || fehler "$pfad liegt nicht unter ${ziel:-dem Präfix}"
    done <"$manifest"
}

prefix="$arbeit/p/mit Leerzeichen"
installieren "" "$prefix"
for datei in bin/quendrix libexec/quendrix/quendrix share/quendrix/wartung.txt \
    share/quendrix/wartung-en.txt \
    share/quendrix/Bilder/5-cent.bmp share/quendrix/Bilder/50-cent-falsch.bmp \
    share/applications/org.quendrix.Quendrix.desktop \
    share/metainfo/org.quendrix.Quendrix.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.quendrix.Quendrix.svg \
    share/man/man6/quendrix.6.gz share/man/de/man6/quendrix.6.gz share/doc/quendrix/copyright; do
    [ -f "$prefix/$datei" ] || fehler "$datei fehlt unter dem Präfix"
done
for groesse in 16 24 32 48 64 128 256; do
    symbol="$prefix/share/icons/hicolor/${groesse}x$groesse/apps/org.quendrix.Quendrix.png"
    [ "$(identify -format '%wx%h' "$symbol")" = "${groesse}x$groesse" ] \
        || fehler "das Symbol für ${groesse}x$groesse fehlt oder hat eine andere Größe"
done
[ -x "$prefix/bin/quendrix" ] && [ -x "$prefix/libexec/quendrix/quendrix" ] \
    || fehler "Befehl oder Programm sind nicht ausführbar"
# No architecture-dependent file lies in share/.
if find "$prefix/share" -type f -exec head -c 4 {} \; -printf '\n' | grep -q $'^\x7fELF'; then
    fehler "unter share/ liegt ein Programm"
fi

eintrag="$prefix/share/applications/org.quendrix.Quendrix.desktop"
grep -qxF "Exec=\"$prefix/bin/quendrix\"" "$eintrag" \
    || fehler "der Starteintrag nennt nicht den Befehl unter dem Präfix: $(grep ^Exec= "$eintrag")"
grep -qxF "Exec=\"$prefix/bin/quendrix\" --tastatur" "$eintrag" \
    || fehler "die Aktion „Mit der Tastatur bedienen“ startet nicht den Befehl mit --tastatur"
desktop-file-validate "$eintrag" || fehler "desktop-file-validate lehnt den Starteintrag ab"
appstreamcli validate --no-net "$prefix/share/metainfo/org.quendrix.Quendrix.metainfo.xml" \
    || fehler "appstreamcli lehnt die AppStream-Daten ab"

stufe="$arbeit/stufe"
installieren "$stufe" /usr
[ -x "$stufe/usr/bin/quendrix" ] || fehler "DESTDIR: der Befehl fehlt unter $stufe/usr"
grep -qxF "Exec=/usr/bin/quendrix" "$stufe/usr/share/applications/org.quendrix.Quendrix.desktop" \
    || fehler "DESTDIR: der Starteintrag nennt nicht /usr/bin/quendrix"

# The command starts the machine from another folder, as the program alone does; both find
# the installed data.
anderswo="$arbeit/anderswo"
mkdir "$anderswo"
x_starten
front_pruefen "$prefix/bin/quendrix" "$anderswo"
front_pruefen "$prefix/libexec/quendrix/quendrix" "$anderswo"
