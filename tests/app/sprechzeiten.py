# SPDX-License-Identifier: GPL-3.0-or-later
"""When speech-dispatcher really spoke what Orca sent it, read from its log at level 5: it
reports Orca's mark before each word as it plays the sound from there, and the end of each
utterance's sound; it plays one utterance after the other.
  sprechzeiten.py warten LOG AB TEXT FRIST   waits until an utterance after the byte AB that
                                             holds TEXT has been spoken to its end
  sprechzeiten.py pruefen LOG MARKEN         prints the sale's timeline and checks its times;
                                             MARKEN holds a line "SEKUNDEN NAME" for each key"""
import datetime
import re
import sys
import time

ZEIT = re.compile(r'\[(\w+ \w+ +\d+ \d\d:\d\d:\d\d \d+) : (\d+)\]')
GRENZE = 1.0
# The roll of a coin into the slot, in seconds: what a coin did can be told only after it.
ROLLEN = 0.8


def zeit(zeile):
    treffer = ZEIT.match(zeile)
    if not treffer:
        return None
    tag = datetime.datetime.strptime(treffer.group(1), '%a %b %d %H:%M:%S %Y')
    return tag.timestamp() + int(treffer.group(2)) / 1e6


def lesen(zeilen, liste):
    """Adds to the list each utterance as the module got it: its text, each word's position in
    it with the time it was heard, and the time its sound ended."""
    for zeile in zeilen:
        if 'Command sent to output module: |<speak>' in zeile:
            roh = zeile.split('|', 1)[1].split('</speak>')[0]
            liste.append(dict(text=re.sub(r'<[^>]*>', '', roh), woerter=[], ende=None))
        elif not liste:
            continue
        elif 'speak_queue reporting index mark |' in zeile:
            marke = zeile.split('|')[1]
            if not marke.startswith('__spd_'):
                liste[-1]['woerter'].append((int(marke.split(':')[0]), zeit(zeile)))
        elif 'speak_queue playback thread reporting end' in zeile:
            liste[-1]['ende'] = zeit(zeile)


def aeusserungen(log):
    liste = []
    with open(log, errors='replace') as datei:
        lesen(datei, liste)
    return liste


def warten(log, ab, text, frist):
    """Reads on from the byte AB, the log's size before the key, a whole line at a time: the
    polling must not take the processor from the speech it waits for."""
    liste = []
    rest = ''
    ende = time.monotonic() + frist
    with open(log, errors='replace') as datei:
        datei.seek(ab)
        while time.monotonic() < ende:
            zeilen = (rest + datei.read()).split('\n')
            rest = zeilen.pop()
            lesen(zeilen, liste)
            if any(text in a['text'] and a['ende'] for a in liste):
                return 0
            time.sleep(0.1)
    print(f'sprechzeiten.py: „{text}“ war in {frist} s nicht zu Ende gesprochen. Gesprochen:',
          file=sys.stderr)
    for a in liste:
        print(f'  {a["text"]}', file=sys.stderr)
    return 1


def erstes_wort(a, text):
    """When the first word of TEXT in the utterance was heard."""
    stelle = a['text'].index(text)
    return min((t for s, t in a['woerter'] if s >= stelle), default=None)


def pruefen(log, markendatei):
    with open(markendatei) as datei:
        tasten = [(float(t), name) for t, name in (z.split() for z in datei)]
    liste = aeusserungen(log)
    anfaenge = [min((t for _, t in a['woerter']), default=None) for a in liste]

    print('Gesprochen, in Sekunden nach der Taste davor (erstes Wort .. Ende):')
    for a, anfang in zip(liste, anfaenge):
        davor = [(t, n) for t, n in tasten if anfang is not None and t <= anfang]
        if not davor:
            continue
        t, name = davor[-1]
        ende = f'{a["ende"] - t:5.2f}' if a['ende'] else '    –'
        print(f'  [{name}] {anfang - t:5.2f} .. {ende}  {a["text"]}')

    def nach(name, text):
        t = next(t for t, n in tasten if n == name)
        a = next((a for a, anfang in zip(liste, anfaenge)
                  if anfang is not None and anfang >= t and text in a['text']), None)
        wort = erstes_wort(a, text) if a else None
        if wort is None:
            raise SystemExit(f'sprechzeiten.py: nach der Taste „{name}“ nie gehört: „{text}“')
        return t, a, wort

    fehler = []

    def hoechstens(dauer, was, vorher=0.0):
        print(f'{was}: {dauer:.2f} s')
        if dauer > vorher + GRENZE:
            fehler.append(f'{was}: {dauer:.2f} s, mehr als {vorher + GRENZE:.1f} s')

    t, _, wort = nach('Tarif', 'Tourist, noch 4 Euro')
    hoechstens(wort - t, 'Leertaste auf „Tourist“ bis „Tourist, noch 4 Euro“')
    # The coin that pays says the ticket it buys as soon as it is in, and the first coin what
    # is still due: each within the same second once the coin has rolled into the slot.
    t, _, wort = nach('Muenze1', '2 Euro eingeworfen, noch 2 Euro')
    hoechstens(wort - t, 'erste Münze bis „2 Euro eingeworfen, noch 2 Euro“', ROLLEN)
    t, _, wort = nach('Muenze2', 'Fahrschein Tourist, 4 Euro')
    hoechstens(wort - t, 'letzte Münze bis „Fahrschein Tourist, 4 Euro“', ROLLEN)
    for meldung in fehler:
        print(f'sprechzeiten.py: zu spät: {meldung}', file=sys.stderr)
    return 1 if fehler else 0


if __name__ == '__main__':
    befehl, log, *rest = sys.argv[1:]
    if befehl == 'warten':
        sys.exit(warten(log, int(rest[0]), rest[1], float(rest[2])))
    else:
        sys.exit(pruefen(log, rest[0]))
