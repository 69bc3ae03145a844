# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run Orca itself: the lock that keeps the Orca of one user alone, a
# home of its own, speech-dispatcher and Orca with their logs, the end of every process started,
# and what Orca spoke. Runs inside zugangsumgebung.sh, which gives an X server and the
# accessibility bus. The caller writes speech-dispatcher's settings to $sprachdatei.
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
# runs of these scripts by one user, from any build, wait for each other.
exec 9>"/tmp/quendrix-orca-$(id -u).lock"
flock -w 60 9 || { echo "${0##*/}: ein anderer Lauf mit Orca endet nicht" >&2; exit 1; }
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "${0##*/}: Orca läuft schon für diesen Benutzer; der Test braucht ein eigenes." >&2
    exit 77
fi

# A home of its own holds Orca's default settings and speech-dispatcher's. speech-dispatcher
# starts only under a locale that is installed; Orca speaks German through LANGUAGE.
export HOME="$ordner/heim" XDG_CONFIG_HOME="$ordner/heim/.config"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
sprachdatei="$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
export LANG=C.UTF-8 LANGUAGE=de
unset LC_ALL

# Starts a server and waits until its socket is there; its output goes to the log given.
#   dienst_starten SOCKEL LOG BEFEHL [ARGUMENT ...]
dienst_starten() {
    local sockel=$1 log=$2
    shift 2
    "$@" >"$log" 2>&1 &
    kinder+=($!)
    for _ in $(seq 100); do
        [ -S "$sockel" ] && break
        sleep 0.1
    done
    [ -S "$sockel" ] || { cat "$log" >&2; exit 1; }
}

# speech-dispatcher on a socket of its own, with the options given; its log lies in $sprache.
sprache="$XDG_RUNTIME_DIR/speech-dispatcher"
sprache_starten() {
    mkdir -p "$sprache"
    dienst_starten "$sprache/speechd.sock" "$ordner/sprache.log" speech-dispatcher -s -t 0 "$@" \
        -c unix_socket -S "$sprache/speechd.sock" -L "$sprache"
}

# On a terminal of its own Orca writes its log line by line, so that it can be read meanwhile.
protokoll="$ordner/orca.log"
orca_starten() {
    script -qfec "exec orca --debug-file=/dev/stdout" "$protokoll" >/dev/null 2>&1 &
    kinder+=($!)
    local orca
    for _ in $(seq 100); do
        orca=$(pgrep -P "${kinder[-1]}" -x orca || true)
        [ -n "$orca" ] && break
        sleep 0.1
    done
    [ -n "$orca" ] || { echo "${0##*/}: Orca startet nicht" >&2; exit 1; }
    kinder+=("$orca")
}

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
    echo "${0##*/}: Orca sprach in $frist s nicht „$text“. Gesprochen:" >&2
    gesprochen 1 >&2
    exit 1
}
nie() {
    local ab=$1 text=$2
    if gesprochen $((ab + 1)) | grep -q -F -- "$text"; then
        echo "${0##*/}: Orca sprach „$text“, das nicht erreichbar sein darf. Gesprochen:" >&2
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
