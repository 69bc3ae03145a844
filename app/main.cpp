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
#include "uRueckschritt.h"
#include "uSitzung.h"
#include "uSprache.h"
#include "uSpur.h"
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
    // The view and its way back, which end first.
    std::unique_ptr<TRueckschritt> Rueckschritt;
    std::unique_ptr<TEinblick> Einblick;
    // The zoom of both windows while they run, whose keys the windows of a step back take over.
    TLaufzoom* Laufzoom = nullptr;
};

// A file that stops taking lines is told on standard error at once, and in the window from the
// event loop rather than inside the lesson's signal that brought the line; once the user has read
// it, the machine goes out of service.
void SchreibfehlerMelden(TSchreibdatei& Datei, TLehrstundenteile& Unterricht)
{
    QObject::connect(
            &Datei, &TSchreibdatei::Gescheitert, &Datei, [&Unterricht](const QString& Meldung) {
                std::fprintf(stderr, "quendrix: %s\n", Meldung.toLocal8Bit().constData());
                Unterricht.Schreibfehler = true;
                QMetaObject::invokeMethod(
                        &*Unterricht.Zeilen,
                        [&Unterricht, Meldung] {
                            Application->ShowException(Exception(Meldung));
                            Unterricht.Lehrstunde->Schliessanfrage();
                        },
                        Qt::QueuedConnection);
            });
}

void AufnahmeVerbinden(TLehrstundenteile& Unterricht)
{
    if (Unterricht.Aufnahme)
        QObject::connect(Unterricht.Lehrstunde.get(), &TLehrstunde::Genommen,
                Unterricht.Aufnahme.get(), &TAufnahme::Schreiben);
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
    // Paused from its start, the clock has not run while the files were opened.
    Unterricht.Lehrstunde = std::make_unique<TLehrstunde>(Fenster, Befehlszeile.Anhalten);
    // The lesson that runs now, which a step back builds anew.
    Unterricht.Zeilen = std::make_unique<TProtokollzeilen>(
            [&Unterricht] { return Unterricht.Lehrstunde ? Unterricht.Lehrstunde->Stand() : 0; });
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
        AufnahmeVerbinden(Unterricht);
        SchreibfehlerMelden(*Unterricht.Aufnahme, Unterricht);
    }
    if (Unterricht.Protokolldatei)
        SchreibfehlerMelden(*Unterricht.Protokolldatei, Unterricht);
    if (Unterricht.Spur)
        SchreibfehlerMelden(*Unterricht.Spur, Unterricht);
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

// Without a screen Qt would abort the program with a long English text: the probe says so in the
// language chosen, and null. It holds its connection until the application has made its own.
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

void FrontEinrichten(TFensterFrm& Fenster, const TApplication& Anwendung)
{
    ZugangEinrichten(Fenster);
    GroesseHalten(Fenster);
    // The task bar shows the application's title; the caption stays the window's own.
    SymboltextSetzen(Fenster, Anwendung.Title());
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
    FrontEinrichten(*fenster, Anwendung);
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

// The view watches the window and shows the log's lines, which both outlive it; its steps back
// go to the run's way back, and so does a click on its timeline.
void EinblickBauen(TFensterFrm& Fenster, TLehrstundenteile& Unterricht)
{
    Unterricht.Einblick = std::make_unique<TEinblick>(
            Fenster, Fenster.Verkaufsstand(), *Unterricht.Zeilen, Unterricht.Lehrstunde.get());
    TEinblick& einblick = *Unterricht.Einblick;
    TRueckschritt& rueckschritt = *Unterricht.Rueckschritt;
    QObject::connect(
            &einblick, &TEinblick::EinheitZurueck, &rueckschritt, &TRueckschritt::EinheitZurueck);
    QObject::connect(
            &einblick, &TEinblick::SchrittZurueck, &rueckschritt, &TRueckschritt::SchrittZurueck);
    QObject::connect(&einblick.ZeitleisteWgt, &TZeitleiste::EinheitGewaehlt, &rueckschritt,
            &TRueckschritt::Gehen);
}

// The zoom keys work in the view too, and both windows are placed again at each new zoom.
void ZoomAnmelden(TLaufzoom& Laufzoom, TEinblick& Einblick)
{
    Laufzoom.Anmelden(Einblick);
    QObject::connect(&Laufzoom, &TLaufzoom::Gezoomt, &Einblick, [&Einblick] {
        Einblick.Zeigen();
        // Qt reads the frames' widths at the new scale only once the windows have moved: placed
        // once more after that, the two lie wholly on the screen.
        NachDemErstenBild(Einblick, [&Einblick] { Einblick.Zeigen(); });
        Einblick.update();
    });
}

// Which of the two windows was active, and the control in it that had the focus, by its name.
struct TFokus
{
    bool Einblick = false;
    bool Front = false;
    QString Steuerelement;
};

TFokus FokusMerken(const QWidget& Front, const QWidget& Einblick)
{
    const QWidget* aktiv = QApplication::activeWindow();
    const QWidget* fokus = QApplication::focusWidget();
    return {aktiv == &Einblick, aktiv == &Front, fokus ? fokus->objectName() : QString()};
}

// The windows built anew take the focus where the old ones had it, so that the keys that brought
// the step back go on working; a window system without a window manager gives it to no one.
void FokusGeben(const TFokus& Fokus, QWidget& Front, QWidget& Einblick)
{
    QWidget* fenster = Fokus.Einblick ? &Einblick : Fokus.Front ? &Front : nullptr;
    if (!fenster)
        return;
    fenster->activateWindow();
    if (Fokus.Steuerelement.isEmpty())
        return;
    if (auto* steuerelement = fenster->findChild<QWidget*>(Fokus.Steuerelement))
        steuerelement->setFocus(Qt::OtherFocusReason);
}

// A step back drops the view, the lesson and the machine, once its handlers have run out, and
// builds them anew where they stood, in the mode of the one before and with the view's settings;
// the log's lines and the files stay.
TLehrstunde& Neubauen(const TBefehlszeile& Befehlszeile, TApplication& Anwendung,
        std::unique_ptr<TFensterFrm>& Fenster, const TVorleserstatus& Vorleser,
        TLehrstundenteile& Unterricht)
{
    const TEinblick::TEinstellung einstellung = Unterricht.Einblick->Einstellung();
    const TFokus fokus = FokusMerken(*Fenster, *Unterricht.Einblick);
    Unterricht.Einblick.reset();
    Unterricht.Lehrstunde.reset();
    auto alt = std::exchange(Fenster, std::make_unique<TFensterFrm>());
    FrontEinrichten(*Fenster, Anwendung);
    TastaturbedienungFolgen(*Fenster, Befehlszeile, Vorleser, Unterricht.Sitzung);
    Fenster->SetTastaturbedienung(alt->Tastaturbedienung());
    Fenster->move(alt->pos());
    Fenster->show();
    alt.reset();
    Unterricht.Lehrstunde = std::make_unique<TLehrstunde>(*Fenster, true);
    AufnahmeVerbinden(Unterricht);
    EinblickBauen(*Fenster, Unterricht);
    Unterricht.Einblick->Einstellen(einstellung);
    if (Unterricht.Laufzoom) {
        Unterricht.Laufzoom->FrontSetzen(*Fenster);
        ZoomAnmelden(*Unterricht.Laufzoom, *Unterricht.Einblick);
    }
    FokusGeben(fokus, *Fenster, *Unterricht.Einblick);
    return *Unterricht.Lehrstunde;
}

// A session plays from here on.
void LehrstundeBeginnen(const TBefehlszeile& Befehlszeile, TApplication& Anwendung,
        std::unique_ptr<TFensterFrm>& Fenster, const TVorleserstatus& Vorleser,
        TLehrstundenteile& Unterricht)
{
    if (Befehlszeile.Einblick) {
        Unterricht.Rueckschritt = std::make_unique<TRueckschritt>(
                [&]() -> TLehrstunde& {
                    return Neubauen(Befehlszeile, Anwendung, Fenster, Vorleser, Unterricht);
                },
                *Unterricht.Zeilen, Unterricht.Sitzung);
        for (TSchreibdatei* datei :
                std::initializer_list<TSchreibdatei*> {Unterricht.Aufnahme.get(),
                        Unterricht.Protokolldatei.get(), Unterricht.Spur.get()})
            if (datei)
                Unterricht.Rueckschritt->DateiFolgen(*datei);
        EinblickBauen(*Fenster, Unterricht);
        // The two windows are placed once the window manager has framed the machine.
        NachDemErstenBild(*Fenster, [&Einblick = *Unterricht.Einblick] { Einblick.Zeigen(); });
    }
    if (!Befehlszeile.Abspielen.isEmpty())
        Unterricht.Lehrstunde->Abspielen(Unterricht.Sitzung);
    if (Unterricht.Rueckschritt)
        Unterricht.Rueckschritt->Uebernehmen(*Unterricht.Lehrstunde);
}

// Shows the window and runs the machine until it ends: the status to end with.
int Laufen(TApplication& Anwendung, std::unique_ptr<TFensterFrm>& Fenster,
        const TBefehlszeile& Befehlszeile, const TVorleserstatus& Vorleser,
        TLehrstundenteile& Unterricht)
{
    Fenster->show();
    // A session that logs out, Ctrl+C in a terminal and a process manager take the machine out
    // of service as its close box does; under the lesson at the unit where the clock stands.
    const TBeendigungssignale signale([&Fenster, &lehrstunde = Unterricht.Lehrstunde] {
        if (lehrstunde)
            lehrstunde->Schliessanfrage();
        else
            Fenster->close();
    });
    // The sound output and the icon wait for the first frame, which needs neither.
    NachDemErstenBild(*Fenster, [] {
        KlangVorbereiten();
        SymbolSetzen();
    });
    LehrstundeBeginnen(Befehlszeile, Anwendung, Fenster, Vorleser, Unterricht);
    // The zoom keys work in both windows, which are placed again at each new zoom.
    TLaufzoom laufzoom(Befehlszeile.Zoom, *Fenster);
    Unterricht.Laufzoom = &laufzoom;
    if (Unterricht.Einblick)
        ZoomAnmelden(laufzoom, *Unterricht.Einblick);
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
    // The catalogues of the language asked for go into the application, which tells the widgets
    // of every later change.
    KatalogeEinsetzen();
    AnwendungEinrichten(*anwendung, befehlszeile);
    DatenordnerWaehlen();
    std::unique_ptr<TFensterFrm> fenster = FrontBauen(*anwendung);
    if (!fenster)
        return 1;
    const TVorleserstatus vorleser;
    // The lesson's parts end before the window whose door they hold.
    TLehrstundenteile unterricht;
    unterricht.Sitzung = std::move(sitzung);
    TastaturbedienungFolgen(*fenster, befehlszeile, vorleser, unterricht.Sitzung);
    if (!UnterrichtEinrichten(befehlszeile, *fenster, unterricht))
        return 2;
    return Laufen(*anwendung, fenster, befehlszeile, vorleser, unterricht);
}
