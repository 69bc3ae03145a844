# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a screen reader reads it over AT-SPI: the tree with its names and roles,
then a whole sale bought by accessibility actions alone, with the events that report it.

    vorleser.py PROGRAMM

Runs inside zugangsumgebung.sh, which gives it an X server and the accessibility bus."""

import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

FRIST = 30.0
AUFFORDERUNG = "Anzeige: Bitte Tarif wählen"


class Fehlschlag(Exception):
    pass


def pruefen(bedingung, meldung):
    if not bedingung:
        raise Fehlschlag(meldung)


def warten(bedingung, was, frist=FRIST):
    """Lets the events in while it waits until the condition holds."""
    ende = time.monotonic() + frist
    kontext = GLib.MainContext.default()
    while time.monotonic() < ende:
        while kontext.pending():
            kontext.iteration(False)
        try:
            if bedingung():
                return
        except GLib.Error:
            pass
        time.sleep(0.05)
    raise Fehlschlag(f"nach {frist:.0f} s nicht erreicht: {was}")


class XClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessage), ("pad", ctypes.c_long * 24)]


def schliessanfrage(fenster):
    """Sends the request that the window's close box sends."""
    x = ctypes.CDLL(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.POINTER(XEvent)]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    anzeige = x.XOpenDisplay(None)
    pruefen(anzeige, "keine Verbindung zum X-Server")
    ereignis = XEvent()
    ereignis.xclient.type = 33  # ClientMessage
    ereignis.xclient.window = fenster
    ereignis.xclient.message_type = x.XInternAtom(anzeige, b"WM_PROTOCOLS", 0)
    ereignis.xclient.format = 32
    ereignis.xclient.data[0] = x.XInternAtom(anzeige, b"WM_DELETE_WINDOW", 0)
    gesendet = x.XSendEvent(anzeige, fenster, 0, 0, ctypes.byref(ereignis))
    x.XCloseDisplay(anzeige)
    pruefen(gesendet, "die Schließanfrage ging nicht hinaus")


def zustand(objekt, art):
    return objekt.getState().contains(art)


def aktionen(objekt):
    aktion = objekt.queryAction()
    return [aktion.getName(i) for i in range(aktion.nActions)]


def ausfuehren(objekt, name):
    namen = aktionen(objekt)
    pruefen(name in namen, f"{objekt.name!r} bietet {name!r} nicht an, nur {namen}")
    pruefen(objekt.queryAction().doAction(namen.index(name)), f"{name!r} auf {objekt.name!r}")


def hatText(objekt):
    try:
        objekt.queryText()
    except NotImplementedError:
        return False
    return True


def baum(objekt, tiefe=0):
    """Every object below the given one, with its depth, in the order of the tree."""
    yield tiefe, objekt
    for i in range(objekt.childCount):
        kind = objekt.getChildAtIndex(i)
        if kind is not None:
            yield from baum(kind, tiefe + 1)


def anwendung(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        kandidat = desktop.getChildAtIndex(i)
        if kandidat is not None and kandidat.get_process_id() == pid:
            return kandidat
    return None


class Vorleser:
    def __init__(self, programm):
        self.automat = subprocess.Popen([programm], cwd=os.path.dirname(programm))
        self.ereignisse = []
        pyatspi.Registry.registerEventListener(
            self.aufzeichnen,
            "object:text-changed:insert",
            "object:state-changed:showing",
            "object:state-changed:focused",
            "object:property-change:accessible-description",
        )

    def aufzeichnen(self, ereignis):
        try:
            name = ereignis.source.name
        except GLib.Error:
            name = None
        self.ereignisse.append((ereignis.type, name, ereignis.detail1, ereignis.any_data))

    def ereignis(self, art, name, daten=None):
        return any(
            e[0] == art and e[1] == name and (daten is None or e[3] == daten)
            for e in self.ereignisse
        )

    def beenden(self):
        if self.automat.poll() is not None:
            return
        self.automat.terminate()
        try:
            self.automat.wait(10)
        except subprocess.TimeoutExpired:
            self.automat.kill()
            self.automat.wait()

    def fenster(self):
        app = anwendung(self.automat.pid)
        if app is None or app.childCount == 0:
            return None
        fenster = app.getChildAtIndex(0)
        return fenster if fenster is not None and fenster.childCount > 0 else None

    def lesen(self):
        warten(lambda: self.fenster() is not None, "der Automat erscheint im Baum")
        self.wurzel = self.fenster()
        self.objekte = {}
        print("Baum, wie ein Bildschirmleser ihn liest:")
        for tiefe, objekt in baum(self.wurzel):
            name = objekt.name
            zeile = f"{'  ' * tiefe}{objekt.getRoleName()} {name!r}"
            if objekt.description:
                zeile += f" ({objekt.description})"
            print(zeile)
            if name:
                self.objekte.setdefault(name, objekt)

    def objekt(self, name, rolle):
        pruefen(name in self.objekte, f"kein Objekt namens {name!r}")
        objekt = self.objekte[name]
        pruefen(objekt.getRoleName() == rolle,
                f"{name!r} hat die Rolle {objekt.getRoleName()!r}, nicht {rolle!r}")
        return objekt

    def baumPruefen(self):
        pruefen(self.wurzel.getRoleName() == "frame", "das Fenster ist kein frame")
        pruefen(self.wurzel.name.startswith("Quendrix - V. 4.1 "), "der Fenstertitel fehlt")
        for name in ("5 Cent", "10 Cent", "20 Cent", "50 Cent", "1 Euro", "2 Euro",
                     "Falsches 50-Cent-Stück"):
            pruefen(aktionen(self.objekt(name, "push button")) == ["Press"],
                    f"{name!r} ist nicht drückbar")
        abbrechen = self.objekt("C – Abbrechen", "push button")
        pruefen(abbrechen.description == "Gibt die eingeworfenen Münzen zurück",
                "C ohne Beschreibung")
        pruefen(aktionen(abbrechen) == [], "C ist ohne Münzen drückbar")
        # The display reads as one line with what it shows, not as a text to select in.
        anzeige = self.objekt(AUFFORDERUNG, "filler")
        pruefen(not hatText(anzeige), "die Anzeige bietet Text zum Auswählen")
        self.objekt("Münzeinwurf", "filler")
        self.objekt("Anleitung", "text")
        tarif = self.objekt("Tarif", "panel")
        items = [tarif.getChildAtIndex(i) for i in range(tarif.childCount)]
        pruefen([(k.getRoleName(), k.name) for k in items]
                == [("radio button", "Einfach, 20 Cent"),
                    ("radio button", "Hin und zurück, 50 Cent"),
                    ("radio button", "Tourist, 4 Euro")],
                f"die Tarife lesen sich {[k.name for k in items]}")
        schale = self.objekt("Rückgeld nehmen", "push button")
        pruefen(schale.description == "Leer", f"die Schale enthält {schale.description!r}")
        pruefen(aktionen(schale) == [], "die Schale ist vor der ersten Münze drückbar")
        fahrschein = self.objekt("Fahrschein nehmen", "push button")
        pruefen(not zustand(fahrschein, pyatspi.STATE_SHOWING), "der Fahrschein liegt schon da")
        pruefen(aktionen(fahrschein) == [], "der verborgene Fahrschein ist drückbar")

    def fokussieren(self):
        """Gives the window the input focus as a window manager would."""
        self.fensternummer = int(subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quendrix - V. 4.1 "],
            check=True, timeout=FRIST, capture_output=True, text=True).stdout.split()[0])
        subprocess.run(["xdotool", "windowfocus", "--sync", str(self.fensternummer)],
                       check=True, timeout=FRIST)
        einfach = self.objekte["Einfach, 20 Cent"]
        warten(lambda: zustand(einfach, pyatspi.STATE_FOCUSED), "der erste Tarif hat den Fokus")

    def kaufen(self):
        anzeige = self.objekte[AUFFORDERUNG]
        einwurf = self.objekte["Münzeinwurf"]
        schale = self.objekte["Rückgeld nehmen"]
        fahrschein = self.objekte["Fahrschein nehmen"]
        abbrechen = self.objekte["C – Abbrechen"]

        ausfuehren(self.objekte["Einfach, 20 Cent"], "Toggle")
        warten(lambda: anzeige.name == "Anzeige: noch 20 Cent zu zahlen",
               "die Anzeige liest sich mit dem Preis")
        warten(lambda: zustand(einwurf, pyatspi.STATE_FOCUSED), "der Einwurf hat den Fokus")
        warten(lambda: self.ereignis("object:state-changed:focused", "Münzeinwurf"),
               "der Fokuswechsel zum Einwurf wird gemeldet")
        warten(lambda: self.ereignis("object:state-changed:showing", "Einfach, noch 20 Cent"),
               "der Preis wird angesagt, während der Einwurf den Fokus hat")

        ausfuehren(self.objekte["50 Cent"], "Press")
        warten(lambda: self.ereignis("object:state-changed:showing", "Fahrschein"),
               "der Fahrschein meldet sein Erscheinen")
        warten(lambda: anzeige.name == AUFFORDERUNG, "die Anzeige zeigt wieder die Aufforderung")
        warten(lambda: self.ereignis("object:state-changed:showing",
                                     "Rückgeld: 20 Cent, 10 Cent. Bitte Tarif wählen"),
               "Rückgeld und Aufforderung werden nicht angesagt")
        warten(lambda: schale.description == "20 Cent, 10 Cent", "das Wechselgeld liegt in der Schale")
        warten(lambda: self.ereignis("object:property-change:accessible-description",
                                     "Rückgeld nehmen"),
               "die Schale meldet ihr Wechselgeld")
        pruefen(zustand(fahrschein, pyatspi.STATE_SHOWING), "der Fahrschein liegt nicht da")
        # Read while it was hidden, the ticket is known as visible only when it says so.
        for objekt in [fahrschein] + [fahrschein.getChildAtIndex(i)
                                      for i in range(fahrschein.childCount)]:
            pruefen(zustand(objekt, pyatspi.STATE_VISIBLE), f"{objekt.name!r} gilt als unsichtbar")
        pruefen(fahrschein.description == "Eine Fahrt, 20 Cent",
                f"der Fahrschein liest {fahrschein.description!r}")
        beschriftungen = [fahrschein.getChildAtIndex(i).name for i in range(fahrschein.childCount)]
        pruefen(beschriftungen == ["Fahrschein", "Eine Fahrt", "0,20\u00a0€"],
                f"auf dem Fahrschein steht {beschriftungen}")
        pruefen(aktionen(abbrechen) == [], "C ist nach dem Verkauf drückbar")

        ausfuehren(schale, "Press")
        warten(lambda: schale.description == "Leer", "das Wechselgeld ist genommen")
        ausfuehren(fahrschein, "Press")
        warten(lambda: not zustand(fahrschein, pyatspi.STATE_SHOWING), "der Fahrschein ist genommen")
        pruefen(aktionen(fahrschein) == [], "der genommene Fahrschein ist drückbar")
        pruefen(anzeige.name == AUFFORDERUNG, f"die Anzeige liest am Ende {anzeige.name!r}")

    def schliessen(self):
        """Closing takes the machine out of service, which the display reports; then it ends."""
        schliessanfrage(self.fensternummer)
        warten(lambda: self.ereignis("object:state-changed:showing", "Ausser Betrieb"),
               "Ausser Betrieb wird angesagt")
        ende = self.automat.wait(FRIST)
        pruefen(ende == 0, f"der Automat endet mit {ende}")


def main():
    vorleser = Vorleser(sys.argv[1])
    try:
        vorleser.lesen()
        vorleser.baumPruefen()
        vorleser.fokussieren()
        vorleser.kaufen()
        vorleser.schliessen()
    except Fehlschlag as fehler:
        print(f"FEHLSCHLAG: {fehler}", file=sys.stderr)
        return 1
    finally:
        vorleser.beenden()
    print("Ein Fahrschein wurde allein über die Zugänglichkeit gekauft.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
