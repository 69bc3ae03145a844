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
#   orca.sh PROGRAMM einblick   the lesson paused, with --tastatur: the view's keys say its state
# Runs inside zugangsumgebung.sh, which gives it an X server and the accessibility bus. Prints
# what Orca spoke.
set -euo pipefail
programm=$1
art=$2
frist=30
ordner=$(mktemp -d)
kinder=()
# Ends the processes in the reverse order of their start, the program first and the speech
# last; Orca says goodbye before it ends, and one that hangs there is ended hard.
beenden() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
    # Gone only once its parent has taken its end, which the next test's check relies on.
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
}
aufraeumen() {
    for ((i = ${#kinder[@]} - 1; i >= 0; i--)); do
        beenden "${kinder[i]}"
    done
    wait 2>/dev/null || true
    rm -rf "$ordner"
}
trap aufraeumen EXIT

# Orca refuses to start beside another Orca of the same user, which it would otherwise end: the
# runs of this script by one user, from any build, wait for each other.
exec 9>"/tmp/quendrix-orca-$(id -u).lock"
flock -w 60 9 || { echo "orca.sh: ein anderer Lauf mit Orca endet nicht" >&2; exit 1; }
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "orca.sh: Orca läuft schon für diesen Benutzer; der Test braucht ein eigenes." >&2
    exit 77
fi

# A home of its own holds Orca's default settings and speech-dispatcher's: the dummy output
# module, whose sound goes to libao's null driver. speech-dispatcher starts only under a locale
# that is installed; Orca speaks German through LANGUAGE.
export HOME="$ordner/heim" XDG_CONFIG_HOME="$ordner/heim/.config"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
printf '%s\n' 'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' \
    'LanguageDefaultModule "de" "dummy"' 'AudioOutputMethod "libao"' \
    >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo "default_driver=null" >"$HOME/.libao"
export LANG=C.UTF-8 LANGUAGE=de
unset LC_ALL

sprache="$XDG_RUNTIME_DIR/speech-dispatcher"
mkdir -p "$sprache"
speech-dispatcher -s -t 0 -c unix_socket -S "$sprache/speechd.sock" -L "$sprache" \
    >"$ordner/sprache.log" 2>&1 &
kinder+=($!)
for _ in $(seq 100); do
    [ -S "$sprache/speechd.sock" ] && break
    sleep 0.1
done
[ -S "$sprache/speechd.sock" ] || { cat "$ordner/sprache.log" >&2; exit 1; }

# Orca never sets the status itself; the desktop's switch for the screen reader does.
optionen=()
if [ "$art" = einblick ]; then
    optionen=(--einblick --anhalten --tastatur)
elif [ "$art" = tastatur ]; then
    optionen=(--tastatur)
else
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null
fi

# On a terminal of its own Orca writes its log line by line, so that it can be read meanwhile.
protokoll="$ordner/orca.log"
script -qfec "exec orca --debug-file=/dev/stdout" "$protokoll" >/dev/null 2>&1 &
kinder+=($!)
for _ in $(seq 100); do
    orca=$(pgrep -P "${kinder[-1]}" -x orca || true)
    [ -n "$orca" ] && break
    sleep 0.1
done
[ -n "$orca" ] || { echo "orca.sh: Orca startet nicht" >&2; exit 1; }
kinder+=("$orca")

# What Orca spoke, one utterance a line, without the voice that the log adds.
gesprochen() {
    grep -a "SPEECH OUTPUT: '" "$protokoll" 2>/dev/null \
        | sed -E "s/.*SPEECH OUTPUT: '//; s/' ?[[{].*$//; s/'$//" | tail -n "+$1"
}
# The number of utterances so far: a wait looks only at what Orca speaks after it.
anzahl() {
    gesprochen 1 | wc -l
}
# Waits until Orca speaks a line that holds the text, after the first AB utterances; with -x
# the whole line.
warten() {
    local genau=()
    [ "$1" = -x ] && { genau=(-x); shift; }
    local ab=$1 text=$2
    for _ in $(seq $((frist * 10))); do
        gesprochen $((ab + 1)) | grep -q -F "${genau[@]}" -- "$text" && return 0
        sleep 0.1
    done
    echo "orca.sh: Orca sprach in $frist s nicht „$text“. Gesprochen:" >&2
    gesprochen 1 >&2
    exit 1
}
nie() {
    local ab=$1 text=$2
    if gesprochen $((ab + 1)) | grep -q -F -- "$text"; then
        echo "orca.sh: Orca sprach „$text“, das nicht erreichbar sein darf. Gesprochen:" >&2
        gesprochen 1 >&2
        exit 1
    fi
}
# Each key alone, as a user types: Orca hears every key before the program does.
tasten() {
    for taste in "$@"; do
        xdotool key "$taste"
        sleep 0.2
    done
}
# Presses the keys and waits until Orca speaks the text after them.
druecken() {
    local genau=()
    [ "$1" = -x ] && { genau=(-x); shift; }
    local text=$1
    shift
    local ab
    ab=$(anzahl)
    tasten "$@"
    warten "${genau[@]}" "$ab" "$text"
}

warten 0 "Bildschirmleser an"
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
warten "$ab" "50 Cent eingeworfen"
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
