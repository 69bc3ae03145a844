# SPDX-License-Identifier: GPL-3.0-or-later
# The package tests' window checks, for bash scripts that set $arbeit (a private folder) and
# $schliessanfrage (the program that sends a close request), define fehler MELDUNG and call
# x_beenden from their trap on EXIT, which also ends a machine they started.

# A private X server with its own access cookie, so that only this test's programs reach it.
# It keeps running for the whole script (-noreset), while the programs come and go.
x_starten()
{
    local keks i
    keks=$(mcookie)
    export XDG_RUNTIME_DIR="$arbeit/laufzeit"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export XAUTHORITY="$arbeit/xauthority"
    : >"$XAUTHORITY"
    # The server takes every record of its file, whatever display number the record names.
    xauth -q -f "$XAUTHORITY" add :0 . "$keks"
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -noreset -nolisten tcp -screen 0 1024x768x24 \
        3>"$arbeit/anzeige" 2>"$arbeit/xvfb.log" &
    xserver=$!
    local i
    for i in $(seq 100); do
        [ -s "$arbeit/anzeige" ] && break
        sleep 0.1
    done
    [ -s "$arbeit/anzeige" ] || fehler "der X-Server startet nicht: $(cat "$arbeit/xvfb.log")"
    export DISPLAY=":$(head -n 1 "$arbeit/anzeige")"
    # The programs draw on this server, whatever platform the caller's environment names.
    export QT_QPA_PLATFORM=xcb
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$keks"
    # The server names its display before it has read its cookie.
    for i in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return
        sleep 0.1
    done
    fehler "der X-Server auf $DISPLAY nimmt keine Verbindung an"
}

x_beenden()
{
    # A machine left by a failed check goes at once, without its closing sequence. What they
    # end with is no concern here, under set -e least of all.
    if [ -n "${automat:-}" ]; then
        kill -KILL "$automat" 2>/dev/null || true
        wait "$automat" 2>/dev/null || true
        automat=""
    fi
    if [ -n "${xserver:-}" ]; then
        kill "$xserver" 2>/dev/null || true
        wait "$xserver" 2>/dev/null || true
        xserver=""
    fi
}

# The colour of one pixel of a picture as #RRGGBB.
pixel()
{
    convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'
}

# How many pixels of the rectangle W H X Y of a picture are bright green.
gruene_pixel()
{
    convert "$1" -crop "$2x$3+$4+$5" +repage -depth 8 txt:- \
        | sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p' \
        | awk '$2 > 150 && $1 < 100 && $3 < 100 { n++ } END { print n + 0 }'
}

# Starts BEFEHL in the folder ORDNER on the private X server, whatever platform the
# environment names, checks that its window shows the machine's front (the size, the display's
# green text on black, the closed flap, the navy line, the button colour), sends the close
# request and expects the machine to end with status 0.
front_pruefen()
{
    local befehl=$1 ordner=$2 fenster="" i
    (cd "$ordner" && PULSE_SERVER=unix:/nonexistent exec "$befehl") &
    automat=$!
    for i in $(seq 150); do
        fenster=$(xdotool search --onlyvisible --name '^Quendrix - V\. 4\.1 ' 2>/dev/null || true)
        fenster=${fenster%%$'\n'*}
        [ -n "$fenster" ] && break
        sleep 0.1
    done
    [ -n "$fenster" ] || fehler "$befehl zeigt in $ordner kein Fenster des Automaten"
    sleep 1
    local foto="$arbeit/front.png"
    import -window "$fenster" "$foto"
    local groesse
    groesse=$(identify -format '%wx%h' "$foto")
    [ "$groesse" = 578x470 ] || fehler "das Fenster ist $groesse groß statt 578x470"
    [ "$(pixel "$foto" 530 45)" = "#000000" ] || fehler "die Anzeige ist nicht schwarz"
    [ "$(gruene_pixel "$foto" 190 24 352 29)" -gt 30 ] || fehler "die Anzeige zeigt keinen Text"
    [ "$(pixel "$foto" 200 300)" = "#A0A0A4" ] || fehler "die Ausgabeklappe ist nicht grau"
    [ "$(pixel "$foto" 300 408)" = "#000080" ] || fehler "die Linie über den Münzen fehlt"
    [ "$(pixel "$foto" 100 245)" = "#EFEFEF" ] || fehler "die Knopffarbe stimmt nicht"
    "$schliessanfrage" "$fenster" || fehler "die Schließanfrage geht nicht hinaus"
    for i in $(seq 150); do
        kill -0 "$automat" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$automat" 2>/dev/null && fehler "$befehl endet nach der Schließanfrage nicht"
    local status=0
    wait "$automat" || status=$?
    automat=""
    [ "$status" -eq 0 ] || fehler "$befehl endet mit Status $status statt 0"
    echo "ok: $befehl zeigt, aus $ordner gestartet, die Front und endet mit Status 0"
}
