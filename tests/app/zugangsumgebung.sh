#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a desktop as a screen reader sees it: a private X server, a private D-Bus
# session with the accessibility bus of at-spi2-core, and Qt's accessibility switched on.
#   zugangsumgebung.sh COMMAND [ARGUMENT ...]
set -euo pipefail
ordner=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$ordner"' EXIT

# The server picks a free display itself; -noreset keeps it up between its clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$ordner/anzeige" \
    >"$ordner/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$ordner/anzeige" ] && break
    kill -0 "$xvfb" 2>/dev/null || { cat "$ordner/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
[ -s "$ordner/anzeige" ] || { echo "zugangsumgebung.sh: Xvfb meldet keine Anzeige" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$ordner/anzeige")"

# The accessibility bus keeps its socket in the runtime folder: one of its own keeps runs side
# by side apart. The session's bus passes it and the display on to the services it starts.
export XDG_RUNTIME_DIR="$ordner/laufzeit"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
# No sound reaches a desktop from a test, and no setting: the accessibility bus keeps the
# screen-reader status in the desktop's settings, which a test that sets it must not change.
export PULSE_SERVER=unix:/nonexistent GSETTINGS_BACKEND=memory

# Asking for its address starts the accessibility bus, which Qt then finds.
dbus-run-session -- bash -c 'dbus-send --session --print-reply --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null && "$@"' zugangsumgebung.sh "$@"
