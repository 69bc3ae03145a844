// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beendigungssignale.h"
#include "Bildschirmprobe.h"
#include "ErstesBild.h"
#include "Exception.h"
#include "Klang.h"
#include "Qtmeldungen.h"
#include "Standardkanaele.h"
#include "Symboltext.h"
#include "TApplication.h"
#include "Vorleserstatus.h"
#include "uAufnahme.h"
#include "uBefehlszeile.h"
#include "uDatenordner.h"
#include "uEinblick.h"
#include "uFenster.h"
#include "uLaufzoom.h"
#include "uLehrstunde.h"
#include "uProtokolldatei.h"
#include "uProtokollzeilen.h"
#include "uSitzung.h"
#include "uSpur.h"
#include "uUebersetzung.h"
#include "uZeit.h"
#include "uZoom.h"
#include "uZugang.h"
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {
void SymbolSetzen()
{
    QIcon symbol;
    symbol.addFile(QStringLiteral(":/glyphen/quendrix-32.png"));
    symbol.addFile(QStringLiteral(":/glyphen/quendrix-128.png"));
    QApplication::setWindowIcon(symbol);
}

// Opens the files that the command line names, before the window shows: where one cannot be
// used, its message goes to standard error and the result is false.
template<typename Oeffnen>
bool DateienOeffnen(Oeffnen&& oeffnen)
{
    try {
        oeffnen();
        return true;
    } catch (const Exception& fehler) {
        std::fprintf(stderr, "quendrix: %s\n", fehler.Message().toLocal8Bit().constData());
        return false;
    }
}
// What the lesson's options ask for: the lesson with its log's lines, and the files that the
// command line names.
struct TLehrstundenteile
{
    std::unique_ptr<TLehrstunde> Lehrstunde;
    std::unique_ptr<TProtokollzeilen> Zeilen;
    TSitzung Sitzung;
    std::unique_ptr<TAufnahme> Aufnahme;
    std::unique_ptr<TProtokolldatei> Protokolldatei;
    std::unique_ptr<TSpur> Spur;
    // A file stopped taking lines: the program ends with status 1.
    bool Schreibfehler = false;
};

// A file that stops taking lines is told on standard error at once, and in the window from the
// event loop rather than inside the lesson's signal that brought the line; once the user has read
// it, the machine goes out of service.
void SchreibfehlerMelden(TSchreibdatei& Datei, TLehrstundenteile& Unterricht)
{
    QObject::connect(&Datei, &TSchreibdatei::Gescheitert, Unterricht.Lehrstunde.get(),
            [&Unterricht](const QString& Meldung) {
                std::fprintf(stderr, "quendrix: %s\n", Meldung.toLocal8Bit().constData());
                Unterricht.Schreibfehler = true;
                QMetaObject::invokeMethod(
                        Unterricht.Lehrstunde.get(),
                        [&Unterricht, Meldung] {
                            Application->ShowException(Exception(Meldung));
                            Unterricht.Lehrstunde->Schliessanfrage();
                        },
                        Qt::QueuedConnection);
            });
}

// The lesson holds the machine's clock and input only when asked for; without it the machine
// runs as it always has. Its log's lines serve the view and the log's file, each at its unit on
// the lesson's clock. The files are opened before the window shows, and one that cannot be used
// ends the program: false. The session has been read before, so that a bad one leaves the file
// of a recording as it was; the machine's own data are never written.
bool UnterrichtEinrichten(
        const TBefehlszeile& Befehlszeile, TFensterFrm& Fenster, TLehrstundenteile& Unterricht)
{
    if (!Befehlszeile.Lehrstunde())
        return true;
    Unterricht.Lehrstunde = std::make_unique<TLehrstunde>(Fenster);
    TLehrstunde& lehrstunde = *Unterricht.Lehrstunde;
    Unterricht.Zeilen
            = std::make_unique<TProtokollzeilen>([&lehrstunde] { return lehrstunde.Stand(); });
    if (!DateienOeffnen([&] {
            for (const QString& ziel :
                    {Befehlszeile.Aufnehmen, Befehlszeile.Protokoll, Befehlszeile.Spur})
                if (!ziel.isEmpty())
                    EigeneDatenSchuetzen(ziel);
            // A session recorded under keyboard operation plays under it.
            if (Unterricht.Sitzung.Tastatur)
                Fenster.SetTastaturbedienung(true);
            if (!Befehlszeile.Aufnehmen.isEmpty())
                Unterricht.Aufnahme = std::make_unique<TAufnahme>(
                        Befehlszeile.Aufnehmen, Fenster.Tastaturbedienung());
            if (!Befehlszeile.Protokoll.isEmpty())
                Unterricht.Protokolldatei = std::make_unique<TProtokolldatei>(
                        *Unterricht.Zeilen, Befehlszeile.Protokoll);
            if (!Befehlszeile.Spur.isEmpty())
                Unterricht.Spur = std::make_unique<TSpur>(*Unterricht.Zeilen, Befehlszeile.Spur);
        }))
        return false;
    if (Unterricht.Aufnahme) {
        QObject::connect(&lehrstunde, &TLehrstunde::Genommen, Unterricht.Aufnahme.get(),
                &TAufnahme::Schreiben);
        SchreibfehlerMelden(*Unterricht.Aufnahme, Unterricht);
    }
    if (Unterricht.Protokolldatei)
        SchreibfehlerMelden(*Unterricht.Protokolldatei, Unterricht);
    if (Unterricht.Spur)
        SchreibfehlerMelden(*Unterricht.Spur, Unterricht);
    if (Befehlszeile.Anhalten)
        lehrstunde.Anhalten();
    return true;
}
// A session names the front by the tables it is built from, so it is read before any screen
// is reached: a bad one is reported as such anywhere, and a check needs no screen at all. The
// status to end with, where the program ends here.
std::optional<int> SitzungVorlesen(const TBefehlszeile& Befehlszeile, TSitzung& Sitzung)
{
    const QString& datei
            = Befehlszeile.Pruefen.isEmpty() ? Befehlszeile.Abspielen : Befehlszeile.Pruefen;
    if (!datei.isEmpty() && !DateienOeffnen([&] { Sitzung = SitzungLesen(datei, Frontteile()); }))
        return 2;
    if (!Befehlszeile.Pruefen.isEmpty())
        return Ausgeben(Sitzungsbericht(datei, Sitzung) + QLatin1Char('\n')) ? 0 : 1;
    return std::nullopt;
}

// Without a screen Qt would abort the program with a long English text: the probe says so in
// German, and null. It holds its connection until the application has made its own.
std::unique_ptr<TBildschirmprobe> BildschirmSuchen()
{
    auto bildschirm = std::make_unique<TBildschirmprobe>();
    if (const QString fehler = bildschirm->Fehler(); !fehler.isEmpty()) {
        std::fprintf(stderr, "%s\n", fehler.toLocal8Bit().constData());
        return nullptr;
    }
    if (const QString plattform = bildschirm->Plattform(); !plattform.isEmpty())
        qputenv("QT_QPA_PLATFORM", plattform.toLocal8Bit());
    // Pictures are shown pixel for pixel; a high-density screen scales them by whole pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::Round);
    return bildschirm;
}

// The application on the screen that the probe found; null where there is none. The probe's
// connection ends once the application has made its own.
std::unique_ptr<TApplication> AnwendungStarten(int& argc, char** argv)
{
    const auto bildschirm = BildschirmSuchen();
    if (!bildschirm)
        return nullptr;
    return std::make_unique<TApplication>(argc, argv);
}

// The look, the names and the title that the desktop shows, and the tempo.
void AnwendungEinrichten(TApplication& Anwendung, const TBefehlszeile& Befehlszeile)
{
    // The machine's front looks the same on every desktop: its coin pictures are drawn on the
    // button colour of this palette.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QCoreApplication::setApplicationName(QStringLiteral("Quendrix"));
    Zeit.SetTempo(Befehlszeile.Tempo);
    Anwendung.SetTitle(QStringLiteral("Quendrix V. 4.1"));
    // The task bar finds the title through the desktop entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quendrix.Quendrix"));
}

// A machine that cannot load its coins cannot work: the report says why, and null.
std::unique_ptr<TFensterFrm> FrontBauen(TApplication& Anwendung)
{
    std::unique_ptr<TFensterFrm> fenster;
    try {
        fenster = std::make_unique<TFensterFrm>();
    } catch (const std::exception& fehler) {
        SymbolSetzen();
        // A signal to end closes the report as its button does, and the program ends as after it.
        const TBeendigungssignale signale([] { QApplication::closeAllWindows(); }, 1);
        Anwendung.ShowException(fehler);
        return nullptr;
    }
    ZugangEinrichten(*fenster);
    GroesseHalten(*fenster);
    // The task bar shows the application's title; the caption stays the window's own.
    SymboltextSetzen(*fenster, Anwendung.Title());
    return fenster;
}

// Keyboard operation when asked for, for a session recorded under it, and while the desktop's
// screen reader runs.
void TastaturbedienungFolgen(TFensterFrm& Fenster, const TBefehlszeile& Befehlszeile,
        const TVorleserstatus& Vorleser, const TSitzung& Sitzung)
{
    const auto setzen = [&] {
        Fenster.SetTastaturbedienung(Befehlszeile.Tastatur || Sitzung.Tastatur || Vorleser.Ein());
    };
    setzen();
    QObject::connect(&Vorleser, &TVorleserstatus::Geaendert, &Fenster, setzen);
}

// The view watches the window and shows the log's lines, which both outlive it; a session
// plays from here on.
std::unique_ptr<TEinblick> LehrstundeBeginnen(
        const TBefehlszeile& Befehlszeile, TFensterFrm& Fenster, TLehrstundenteile& Unterricht)
{
    std::unique_ptr<TEinblick> einblick;
    if (Befehlszeile.Einblick) {
        einblick = std::make_unique<TEinblick>(
                Fenster, Fenster.Verkaufsstand(), *Unterricht.Zeilen, Unterricht.Lehrstunde.get());
        // The two windows are placed once the window manager has framed the machine.
        NachDemErstenBild(Fenster, [&Einblick = *einblick] { Einblick.Zeigen(); });
    }
    if (!Befehlszeile.Abspielen.isEmpty())
        Unterricht.Lehrstunde->Abspielen(Unterricht.Sitzung);
    return einblick;
}

// Shows the window and runs the machine until it ends: the status to end with.
int Laufen(TApplication& Anwendung, TFensterFrm& Fenster, const TBefehlszeile& Befehlszeile,
        TLehrstundenteile& Unterricht)
{
    Fenster.show();
    // A session that logs out, Ctrl+C in a terminal and a process manager take the machine out
    // of service as its close box does; under the lesson at the unit where the clock stands.
    const TBeendigungssignale signale([&Fenster, &lehrstunde = Unterricht.Lehrstunde] {
        if (lehrstunde)
            lehrstunde->Schliessanfrage();
        else
            Fenster.close();
    });
    // The sound output and the icon wait for the first frame, which needs neither.
    NachDemErstenBild(Fenster, [] {
        KlangVorbereiten();
        SymbolSetzen();
    });
    const auto einblick = LehrstundeBeginnen(Befehlszeile, Fenster, Unterricht);
    // The zoom keys work in both windows, which are placed again at each new zoom.
    TLaufzoom laufzoom(Befehlszeile.Zoom, Fenster);
    if (einblick) {
        laufzoom.Anmelden(*einblick);
        QObject::connect(&laufzoom, &TLaufzoom::Gezoomt, einblick.get(), [&Einblick = *einblick] {
            Einblick.Zeigen();
            // Qt reads the frames' widths at the new scale only once the windows have moved:
            // placed once more after that, the two lie wholly on the screen.
            NachDemErstenBild(Einblick, [&Einblick] { Einblick.Zeigen(); });
            Einblick.update();
        });
    }
    const int status = Anwendung.Run();
    // The trace's last line, whose failure the status tells as any other.
    if (Unterricht.Spur)
        Unterricht.Spur->Abschliessen();
    return Unterricht.Schreibfehler ? 1 : status;
}
} // namespace

int main(int argc, char** argv)
{
    StandardkanaeleSichern();
    QtMeldungenFiltern();
    const TBefehlszeile befehlszeile = BefehlszeileLesen(argc, argv);
    if (befehlszeile.Ende)
        return *befehlszeile.Ende;
    TSitzung sitzung;
    if (const auto ende = SitzungVorlesen(befehlszeile, sitzung))
        return *ende;
    ZoomVorbereiten(befehlszeile.Zoom);
    const std::unique_ptr<TApplication> anwendung = AnwendungStarten(argc, argv);
    if (!anwendung)
        return 1;
    // The catalogue of the language asked for goes into the application, which tells the
    // widgets of every later change.
    if (befehlszeile.Sprache)
        SpracheWaehlen(*befehlszeile.Sprache);
    const auto uebersetzung = QtUebersetzungLaden();
    AnwendungEinrichten(*anwendung, befehlszeile);
    DatenordnerWaehlen();
    const std::unique_ptr<TFensterFrm> fenster = FrontBauen(*anwendung);
    if (!fenster)
        return 1;
    const TVorleserstatus vorleser;
    // The lesson's parts end before the window whose door they hold.
    TLehrstundenteile unterricht;
    unterricht.Sitzung = std::move(sitzung);
    TastaturbedienungFolgen(*fenster, befehlszeile, vorleser, unterricht.Sitzung);
    if (!UnterrichtEinrichten(befehlszeile, *fenster, unterricht))
        return 2;
    return Laufen(*anwendung, *fenster, befehlszeile, unterricht);
}
