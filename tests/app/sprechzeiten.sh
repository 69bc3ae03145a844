#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind user buys a "Tourist" ticket with Orca and the keys, and hears each input's news at
# once: the real program with --tastatur, Orca with its default settings but for its key echo,
# which says each key itself, "Leerzeichen" for a second, before anything that the key does can be
# heard, and which a user may switch off; speech-dispatcher with
# espeak-ng at real speed into a PulseAudio sink that takes the sound as fast as a loudspeaker
# plays it. From speech-dispatcher's log: the tariff's price at most 1 s after the Space, the
# first coin's news and the ticket that the last coin buys each at most 1 s after the coin's
# roll of 0.8 s; and never the role word of a notification.
#   sprechzeiten.sh PYTHON PROGRAMM
# Runs inside zugangsumgebung.sh. Prints when each utterance was heard.
set -euo pipefail
python=$1
programm=$2
hier=$(dirname "${BASH_SOURCE[0]}")
. "$hier/orcaumgebung.sh"

# A sound server of its own, in place of the one zugangsumgebung.sh keeps from the test.
mkdir "$ordner/pulse"
export PULSE_SERVER="unix:$ordner/pulse/native"
dienst_starten "$ordner/pulse/native" "$ordner/pulse.log" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=stumm" \
    -L "module-native-protocol-unix socket=$ordner/pulse/native auth-anonymous=1"

# At level 5 the log holds each word as it is heard.
printf '%s\n' 'AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"' \
    'DefaultModule espeak-ng' 'LanguageDefaultModule "de" "espeak-ng"' \
    'AudioOutputMethod "pulse"' 'DefaultLanguage "de"' >"$sprachdatei"
sprache_starten -l 5
orca=${XDG_DATA_HOME:-$HOME/.local/share}/orca
mkdir -p "$orca"
printf '%s\n' '{"general": {"enableKeyEcho": false}, "pronunciations": {}, "keybindings": {},' \
    ' "profiles": {"default": {"profile": ["Default", "default"], "enableKeyEcho": false,' \
    ' "pronunciations": {}, "keybindings": {}}}}' >"$orca/user-settings.conf"
orca_starten
log="$sprache/speech-dispatcher.log"
marken="$ordner/marken"

# Presses a key, notes when under the name given, and waits until the texts after it have been
# spoken to their end, for the next key would cut them off.
hoeren() {
    local name=$1 taste=$2 ab
    shift 2
    ab=$(stat -c %s "$log")
    echo "$(date +%s.%N) $name" >>"$marken"
    xdotool key "$taste"
    for text in "$@"; do
        "$python" "$hier/sprechzeiten.py" warten "$log" "$ab" "$text" "$frist"
    done
}

warten 0 "Bildschirmleser an"
(cd "$(dirname "$programm")" && exec "$programm" --tastatur) >"$ordner/automat.log" 2>&1 &
kinder+=($!)
fenster=$(timeout "$frist" xdotool search --sync --onlyvisible --name "^Quendrix - V. 4.1 " | head -n 1)
xdotool windowfocus --sync "$fenster"
warten 0 "Einfach, 20 Cent"

# The third tariff; it keeps the focus, and eight stops on, past the slot and six coins, lies
# the 2-euro coin: "C", the empty tray and the hidden ticket are passed over.
hoeren Weiter Tab "Hin und zurück, 50 Cent"
hoeren Weiter Tab "Tourist, 4 Euro" "nicht ausgewählt Radioknopf"
hoeren Tarif space "Tourist, noch 4 Euro"
for _ in 1 2 3 4 5 6 7; do
    tasten Tab
done
hoeren Weiter Tab "2 Euro Druckknopf"
hoeren Muenze1 space "2 Euro eingeworfen, noch 2 Euro"
hoeren Muenze2 space "Bitte Tarif wählen"
nie 0 "Benachrichtigung"
nie 0 "Leerzeichen"

"$python" "$hier/sprechzeiten.py" pruefen "$log" "$marken"
