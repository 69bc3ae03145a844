// SPDX-License-Identifier: GPL-3.0-or-later
#include "Klangaufzeichnung.h"
#include "Muenzhilfe.h"
#include "TColor.h"
#include "Testhilfe.h"
#include "uFenster.h"
#include "uFschein.h"
#include "uGeldtext.h"
#include "uGrafik.h"
#include "uMuenze.h"
#include "uOhneVerzoegerung.h"
#include "uSListe.h"
#include "uZugang.h"
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <sys/resource.h>

// A seeded monkey: it drives the real window at zero delay with random clicks, anywhere in the
// client area and aimed at each control, and with close requests, and fires further events
// from inside the delays of the animations, nested several deep. After every event and inside
// every delay it checks what must always hold. The same seed replays the same run.
//
//   tst_Affe [--samen A[-B]] [--ereignisse N]
//
// Without --samen it takes a seed of its own and prints it.
namespace {
constexpr int TiefsteVerschachtelung = 4;
// How often a delay lets a further event in: enough that every animation is interrupted now
// and then, few enough that the nesting stays bounded.
constexpr double VerschachtelungJeWarten = 0.005;
constexpr double SchliessenJeEreignis = 0.002;
const QString Aufforderung = QStringLiteral(" Bitte Tarif wählen ");

struct TZahlen
{
    long Oben = 0;
    long Verschachtelt = 0;
    long Wartezeiten = 0;
    int Tiefste = 0;
    long Fenster = 0;
    long Schliessen = 0;
    long Muenzen = 0;
    quint64 Pruefsumme = 1469598103934665603ULL;
};

class TAffe
{
public:
    explicit TAffe(quint64 NeuerSamen)
        : Samen(NeuerSamen)
        , Zufall(NeuerSamen)
    {
        Pause.BeimWarten = [this](std::int32_t n) { ImWarten(n); };
    }

    TZahlen Laufen(long Ereignisse)
    {
        while (Zahlen.Oben < Ereignisse) {
            if (!Fenster)
                Oeffnen();
            ++Zahlen.Oben;
            Ereignis();
            Pruefen(true);
            // The records of the helpers would grow with the run; only the last event's count.
            Pause.Wartezeiten.clear();
            Klaenge.Klaenge.clear();
            if (Verborgen)
                Beenden();
        }
        if (Fenster)
            Beenden();
        return Zahlen;
    }

private:
    void Oeffnen()
    {
        Fenster = std::make_unique<TFensterFrm>();
        ZugangEinrichten(*Fenster);
        Fenster->show();
        if (!QTest::qWaitForWindowExposed(Fenster.get()))
            Verletzt(QStringLiteral("das Fenster wird nicht gezeigt"));
        ++Zahlen.Fenster;
        Geschlossen = false;
        Verborgen = false;
        AusgabeFrei = false;
        Pruefen(true);
    }

    // Once the window is gone together with the machine it drove, no coin may be left.
    void Beenden()
    {
        Fenster.reset();
        for (const auto& [adresse, muenze] : Gesehen)
            if (!muenze.expired())
                Verletzt(QStringLiteral("eine Münze wird nach dem Fenster nicht freigegeben"));
        Zahlen.Muenzen += long(Gesehen.size());
        Gesehen.clear();
    }

    void ImWarten(std::int32_t n)
    {
        ++Zahlen.Wartezeiten;
        Pruefen(false);
        if (!Verborgen && Tiefe < TiefsteVerschachtelung && Wurf(VerschachtelungJeWarten)) {
            ++Tiefe;
            Zahlen.Tiefste = std::max(Zahlen.Tiefste, Tiefe);
            ++Zahlen.Verschachtelt;
            Merken(QStringLiteral("in Warten(%1):").arg(n));
            Ereignis();
            Pruefen(false);
            --Tiefe;
        }
    }

    bool Wurf(double Wahrscheinlichkeit)
    {
        return std::uniform_real_distribution<double>(0, 1)(Zufall) < Wahrscheinlichkeit;
    }
    int Zahl(int Bis) { return std::uniform_int_distribution<int>(0, Bis - 1)(Zufall); }

    void Ereignis()
    {
        if (Wurf(SchliessenJeEreignis)) {
            Merken(QStringLiteral("Schliessen"));
            ++Zahlen.Schliessen;
            Geschlossen = true;
            Fenster->close();
            Verborgen = !Fenster->isVisible();
            return;
        }
        TFensterFrm& f = *Fenster;
        QWidget* ziele[] = {&f.FuenferBtn, &f.ZehnerBtn, &f.ZwanzigerBtn, &f.FuenfzigerBtn,
                &f.EinEuBtn, &f.ZweiEuBtn, &f.FFuffzigBtn, f.TarifwaehlerRGrp.Item(0),
                f.TarifwaehlerRGrp.Item(1), f.TarifwaehlerRGrp.Item(2), &f.CancelSpBtn,
                &f.AusgabeImg, &f.FscheinPnl, &f.DisplayEdt, &f.MuenzEinwurfEdt, &f.BAnleitungMmo,
                &f.EinwurfImg};
        constexpr int Anzahl = int(std::size(ziele));
        // One click in five lands anywhere in the client area, the others on a control.
        const int wahl = Zahl(Anzahl + Anzahl / 4);
        QPoint stelle;
        if (wahl < Anzahl) {
            QWidget& ziel = *ziele[wahl];
            stelle = ziel.mapTo(Fenster.get(), QPoint(Zahl(ziel.width()), Zahl(ziel.height())));
            Merken(QStringLiteral("%1 bei %2,%3")
                            .arg(ziel.objectName().isEmpty() ? ziel.metaObject()->className()
                                                             : ziel.objectName())
                            .arg(stelle.x())
                            .arg(stelle.y()));
        } else {
            stelle = QPoint(Zahl(Fenster->width()), Zahl(Fenster->height()));
            Merken(QStringLiteral("Fenster bei %1,%2").arg(stelle.x()).arg(stelle.y()));
        }
        QTest::mouseClick(Fenster->windowHandle(), Qt::LeftButton, {}, stelle);
    }

    void Merken(const QString& Schritt)
    {
        const QString zeile = QString(Tiefe * 2, QLatin1Char(' ')) + Schritt;
        for (const QChar zeichen : zeile)
            Zahlen.Pruefsumme = (Zahlen.Pruefsumme ^ zeichen.unicode()) * 1099511628211ULL;
        Verlauf.push_back(zeile);
        if (Verlauf.size() > 40)
            Verlauf.pop_front();
    }

    // What holds after every event, and inside every delay with Oben false. Inside a delay an
    // interrupted operation may be half done, so only the relations that no operation breaks
    // between two of its delays are checked there.
    void Pruefen(bool Oben)
    {
        if (!Fehler.Meldungen.isEmpty())
            Verletzt(QStringLiteral("Fehlermeldung: ") + Fehler.Meldungen.join(QLatin1Char('\n')));
        TFensterFrm& f = *Fenster;
        for (const TListe* liste :
                {&Fenster->Verkaufsstand().Eingabe(), &Fenster->Verkaufsstand().Ausgabe()}) {
            if (liste->GetAnzahl() > TListe::Kapazitaet
                    || liste->GetPosition() > liste->GetAnzahl())
                Verletzt(QStringLiteral("Liste mit %1 Münzen, Zeiger auf %2")
                                 .arg(liste->GetAnzahl())
                                 .arg(liste->GetPosition()));
            // Inside a delay only the coin under the cursor, which every append and every
            // step of the lay-out puts there; after the event every coin, read on a copy.
            if (!Oben && liste->GetPosition() > 0) {
                Sehen(std::dynamic_pointer_cast<TMuenze>(liste->GetElement()));
            } else if (Oben) {
                for (const auto& muenze : Inhalt(*liste))
                    Sehen(muenze);
            }
        }
        const int index = f.TarifwaehlerRGrp.ItemIndex();
        if (index < -1 || index > 2)
            Verletzt(QStringLiteral("Tarif %1").arg(index));
        if (!f.TarifwaehlerRGrp.isEnabled())
            Verletzt(QStringLiteral("die Tarifwahl ist gesperrt"));
        for (QWidget* knopf : {&f.FuenferBtn, &f.ZehnerBtn, &f.ZwanzigerBtn, &f.FuenfzigerBtn,
                     &f.EinEuBtn, &f.ZweiEuBtn, &f.FFuffzigBtn})
            if (!knopf->isEnabled())
                Verletzt(QStringLiteral("ein Münzknopf ist gesperrt"));
        if (f.AusgabeklappePnl.Color() != clMedGray && f.AusgabeklappePnl.Color() != clBtnFace)
            Verletzt(QStringLiteral("die Klappe ist weder zu noch offen"));
        if (Zeichenflaeche != &f.EinwurfImg && Zeichenflaeche != &f.AusgabeImg)
            Verletzt(QStringLiteral("gezeichnet wird weder in den Einwurf noch in die Ausgabe"));
        // The tray picture takes clicks from the first coin on, and never stops.
        if (AusgabeFrei && !f.AusgabeImg.isEnabled())
            Verletzt(QStringLiteral("die Ausgabe nimmt wieder keine Klicks"));
        AusgabeFrei = f.AusgabeImg.isEnabled();
        if (Fenster->Verkaufsstand().TarifGewaehlt() != (index != -1)
                || Fenster->Verkaufsstand().TarifGewaehlt() != f.MuenzEinwurfEdt.isEnabled())
            Verletzt(QStringLiteral("Tarif gewählt %1, Tarif %2, Einwurf offen %3")
                             .arg(Fenster->Verkaufsstand().TarifGewaehlt())
                             .arg(index)
                             .arg(f.MuenzEinwurfEdt.isEnabled()));
        // The closing sequence writes the display as no sale does.
        const QString anzeige = f.DisplayEdt.text();
        if (!Geschlossen && Fenster->Verkaufsstand().TarifGewaehlt() == (anzeige == Aufforderung))
            Verletzt(QStringLiteral("Tarif gewählt %1, Anzeige „%2“")
                             .arg(Fenster->Verkaufsstand().TarifGewaehlt())
                             .arg(anzeige));
        if (!Oben)
            return;

        if (!Fenster->Verkaufsstand().TarifGewaehlt() && !f.MuenzEinwurfEdt.text().isEmpty())
            Verletzt(QStringLiteral("der Einwurf ist nicht leer"));
        if (!Fenster->Verkaufsstand().Eingabe().IstLeer() && !f.CancelSpBtn.isEnabled())
            Verletzt(QStringLiteral("bezahlte Münzen, aber keine Taste C"));
        if (f.FscheinPnl.isVisible() && f.FscheinPnl.y() != 12)
            Verletzt(QStringLiteral("der Fahrschein steht bei %1").arg(f.FscheinPnl.y()));
        if (Fenster->Verkaufsstand().TarifGewaehlt()) {
            const std::int32_t rest = Fenster->Verkaufsstand().Restbetrag();
            const std::int32_t preis = Tarife[std::size_t(index)].Preis;
            if (Fenster->Verkaufsstand().Fahrschein().GetPreis() != preis || rest <= 0
                    || rest != preis - std::int32_t(Summe(Fenster->Verkaufsstand().Eingabe()))
                    || (!Geschlossen && anzeige != Anzeigetext(rest)))
                Verletzt(QStringLiteral("Preis %1, Summe %2, Restbetrag %3, Anzeige „%4“")
                                 .arg(Fenster->Verkaufsstand().Fahrschein().GetPreis())
                                 .arg(Summe(Fenster->Verkaufsstand().Eingabe()))
                                 .arg(rest)
                                 .arg(anzeige));
        }
    }

    void Sehen(const std::shared_ptr<TMuenze>& Muenze)
    {
        if (!Muenze)
            Verletzt(QStringLiteral("eine Listenstelle hält keine Münze"));
        Gesehen[Muenze.get()] = Muenze;
    }

    [[noreturn]] void Verletzt(const QString& Regel)
    {
        std::fprintf(stderr, "Samen %llu, Ereignis %ld, Tiefe %d: %s\nDie letzten Schritte:\n",
                (unsigned long long)Samen, Zahlen.Oben, Tiefe, qPrintable(Regel));
        for (const QString& schritt : Verlauf)
            std::fprintf(stderr, "  %s\n", qPrintable(schritt));
        std::fprintf(stderr, "Wiederholen: tst_Affe --samen %llu --ereignisse %ld\n",
                (unsigned long long)Samen, Zahlen.Oben);
        std::fflush(stderr);
        // Ends at once: a half-run machine is no leak to report.
        std::_Exit(1);
    }

    const quint64 Samen;
    std::mt19937_64 Zufall;
    TOhneVerzoegerung Pause;
    TKlangaufzeichnung Klaenge;
    TFehlerprotokoll Fehler;
    std::unique_ptr<TFensterFrm> Fenster;
    TZahlen Zahlen;
    int Tiefe = 0;
    bool Geschlossen = false;
    bool Verborgen = false;
    bool AusgabeFrei = false;
    std::map<const TMuenze*, std::weak_ptr<TMuenze>> Gesehen;
    std::deque<QString> Verlauf;
};
// The largest resident memory of the process so far, in MiB.
long HoechsterSpeicher()
{
    rusage nutzung {};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss / 1024;
}
} // namespace

int main(int argc, char** argv)
{
    TApplication anwendung(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zufallsklicks auf das echte Fenster"));
    parser.addHelpOption();
    const QCommandLineOption samenOption(QStringLiteral("samen"),
            QStringLiteral("Der Samen, oder ein Bereich A-B von Samen."), QStringLiteral("A[-B]"));
    const QCommandLineOption ereignisseOption(QStringLiteral("ereignisse"),
            QStringLiteral("Ereignisse oberster Ebene je Samen (5000)."), QStringLiteral("N"),
            QStringLiteral("5000"));
    parser.addOptions({samenOption, ereignisseOption});
    parser.process(anwendung);

    quint64 erster = std::random_device()();
    quint64 letzter = erster;
    if (parser.isSet(samenOption)) {
        const QStringList teile = parser.value(samenOption).split(QLatin1Char('-'));
        bool gut = teile.size() <= 2;
        erster = teile.front().toULongLong(&gut);
        letzter = gut && teile.size() == 2 ? teile.back().toULongLong(&gut) : erster;
        if (!gut || letzter < erster) {
            std::fprintf(stderr, "tst_Affe: unbrauchbarer Samen „%s“\n",
                    qPrintable(parser.value(samenOption)));
            return 2;
        }
    }
    bool gut = false;
    const long ereignisse = parser.value(ereignisseOption).toLong(&gut);
    if (!gut || ereignisse < 0) {
        std::fprintf(stderr, "tst_Affe: unbrauchbare Zahl der Ereignisse\n");
        return 2;
    }

    for (quint64 samen = erster; samen <= letzter; ++samen) {
        QElapsedTimer uhr;
        uhr.start();
        std::printf("Samen %llu ...\n", (unsigned long long)samen);
        std::fflush(stdout);
        const TZahlen z = TAffe(samen).Laufen(ereignisse);
        std::printf("Samen %llu: %ld Ereignisse oben, %ld verschachtelt (bis Tiefe %d), "
                    "%ld Wartezeiten, %ld Fenster, %ld Schliessanfragen, %ld Münzen freigegeben, "
                    "Prüfsumme %016llx, %.1f s, höchstens %ld MiB belegt\n",
                (unsigned long long)samen, z.Oben, z.Verschachtelt, z.Tiefste, z.Wartezeiten,
                z.Fenster, z.Schliessen, z.Muenzen, (unsigned long long)z.Pruefsumme,
                double(uhr.elapsed()) / 1000, HoechsterSpeicher());
        std::fflush(stdout);
    }
    return 0;
}
