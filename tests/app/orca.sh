#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind user buys a ticket with Orca and the keys alone: the real program, Orca with its
# default settings and a debug log, the record of what it speaks, and speech-dispatcher with an
# output that needs no sound card. Key events only: tariff 0, Tab to the 50-cent coin, Space;
# Orca must speak the tariff with its price, the coin, the ticket, the change and the prompt,
# never the role word of a notification; then Shift+Tab to the ticket and the tray, and Space
# takes each, which is said too.
#   orca.sh PROGRAMM tastatur   the program with --tastatur
#   orca.sh PROGRAMM selbst     without the option, under the desktop's screen-reader status
#   orca.sh PROGRAMM vonhand    without either: Orca started by hand, which the program finds
#   orca.sh PROGRAMM einblick   the lesson paused, with --tastatur: the view's keys say its state
# Runs inside zugangsumgebung.sh, which gives it an X server and the accessibility bus. Prints
# what Orca spoke.
set -euo pipefail
programm=$1
art=$2
. "$(dirname "${BASH_SOURCE[0]}")/orcaumgebung.sh"

# The dummy output module, whose sound goes to libao's null driver.
printf '%s\n' 'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' \
    'LanguageDefaultModule "de" "dummy"' 'AudioOutputMethod "libao"' >"$sprachdatei"
echo "default_driver=null" >"$HOME/.libao"
sprache_starten

# Orca never sets the status itself; the desktop's switch for the screen reader does.
optionen=()
if [ "$art" = einblick ]; then
    optionen=(--einblick --anhalten --tastatur)
elif [ "$art" = tastatur ]; then
    optionen=(--tastatur)
elif [ "$art" != vonhand ]; then
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null
fi

orca_starten

warten 0 "Bildschirmleser an"
# Orca started by hand leaves the status off, which the mode relies on.
if [ "$art" = vonhand ] && dbus-send --session --print-reply=literal --dest=org.a11y.Bus \
    /org/a11y/bus org.freedesktop.DBus.Properties.Get string:org.a11y.Status \
    string:ScreenReaderEnabled | grep -q true; then
    echo "orca.sh: der Bildschirmleser-Status ist an" >&2
    exit 1
fi
(cd "$(dirname "$programm")" && exec "$programm" "${optionen[@]}") >"$ordner/automat.log" 2>&1 &
kinder+=($!)
fenster=$(timeout "$frist" xdotool search --sync --onlyvisible --name "^Quendrix - V. 4.1 " | head -n 1)
xdotool windowfocus --sync "$fenster"

if [ "$art" = einblick ]; then
    # The clock stands at 0: F10 in the view moves it one unit, F5 lets it run and holds it again.
    sicht=$(timeout "$frist" xdotool search --sync --onlyvisible --name "^Einblick$" | head -n 1)
    xdotool windowfocus --sync "$sicht"
    druecken -x "Einheit 1." F10
    druecken -x "läuft." F5
    druecken "angehalten bei Einheit " F5
    nie 0 "Benachrichtigung"
    echo "Orca sprach in der Lehrstunde:"
    gesprochen 1
    exit 0
fi
warten 0 "Einfach, 20 Cent"

# The tariff keeps the focus; eight stops on, past the other tariffs, the slot and three coins,
# lies the 50-cent coin: "C", the empty tray and the hidden ticket are passed over.
druecken "Einfach, noch 20 Cent" space
ab=$(anzahl)
druecken "50 Cent Druckknopf" Tab Tab Tab Tab Tab Tab Tab Tab
nie "$ab" "Abbrechen"
ab=$(anzahl)
druecken "Fahrschein Eine Fahrt, 20 Cent" space
warten "$ab" "Rückgeld: 20 Cent, 10 Cent"
warten "$ab" "Bitte Tarif wählen"
verkauf=$(anzahl)

# Back over the coins to the ticket, which Space takes; the focus goes on to the 5-cent coin.
druecken "Fahrschein nehmen Druckknopf" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
ab=$(anzahl)
druecken "Fahrschein genommen" space
warten "$ab" "5 Cent Druckknopf"
# The tray reads its change; taken, it is empty and no stop any more, nor is the ticket.
ab=$(anzahl)
druecken "Rückgeld nehmen Druckknopf" shift+Tab
warten "$ab" "20 Cent, 10 Cent"
druecken "Rückgeld genommen" space
druecken "Tourist, 4 Euro" shift+Tab
ab=$(anzahl)
druecken "5 Cent Druckknopf" Tab
nie "$ab" "Rückgeld nehmen"
nie "$ab" "Fahrschein nehmen"
nie 0 "Benachrichtigung"

if [ "$art" = tastatur ]; then
    # The board: the arrow keys read it line by line, and so does Orca's flat review; its title
    # reads as the word it spells.
    ab=$(anzahl)
    druecken "Anleitung" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
    warten "$ab" "Fahrscheine"
    druecken -x "1. Jede Person soll ein Billet" Down Down
    druecken -x "    haben" KP_9
fi

echo "Orca sprach beim Kauf mit der Tastatur:"
gesprochen 1 | head -n "$verkauf"
