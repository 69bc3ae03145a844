// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the machine, not a test, under a real X server: the delay, the animations and one
// whole sale at the real pace, start-up, memory and the latency of a click, each figure as the
// median and range over repeated runs, beside its anchor measured in the same run.
//   leistungstabelle [LAEUFE [VERKAEUFE]]   the table over LAEUFE runs (5), the memory after
//                                          VERKAEUFE sales without delay (10000)
//   leistungstabelle --verkaeufe N          N sales without delay in this process alone; prints
//                                          the resident memory after 10 and after N in KiB
//   leistungstabelle --start [LAEUFE [PROGRAMM ...]]
//                                          only the start-up rows, over LAEUFE runs (20); for
//                                          each PROGRAMM (another build of quendrix, say) in
//                                          the same runs, each started in its own folder
// It ends with 1 when a sale lasted more than three seconds, a pace that is broken.
#include "Exception.h"
#include "Klang.h"
#include "TApplication.h"
#include "uEinblick.h"
#include "uFenster.h"
#include "uLehrstunde.h"
#include "uMuenze.h"
#include "uMuenzer.h"
#include "uProtokollzeilen.h"
#include "uZeit.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <poll.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {
using Uhr = std::chrono::steady_clock;
using Millisekunden = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

// The literal pump is timed up to this many units and scaled beyond.
constexpr int LiteralGemessenBis = 10;
// The sums of the delays and the tone that the first tariff paid with 50 cents adds up to.
constexpr double Fahrscheinsoll = 99;
constexpr double Rollsoll = Einrollweite * Rolltakt;
constexpr double Verkaufssoll = Rollsoll + 100 + Fahrscheinsoll + 2 * Auslegepause;
constexpr double Verkaufsschranke = 3000;
// More than a unit between two timed delays, so that each starts a schedule of its own and
// shows its own wake-up.
constexpr auto Einzelpause = 2ms;

double Prozessorzeit()
{
    rusage verbrauch {};
    getrusage(RUSAGE_SELF, &verbrauch);
    const auto sekunden
            = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return (sekunden(verbrauch.ru_utime) + sekunden(verbrauch.ru_stime)) * 1000;
}

long ResidentKiB(const QString& Prozess)
{
    long seiten = 0;
    long resident = 0;
    std::ifstream(QStringLiteral("/proc/%1/statm").arg(Prozess).toStdString()) >> seiten
            >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The figures of one quantity over the runs.
class TReihe
{
public:
    void Hinzu(double Wert) { Werte.push_back(Wert); }
    bool Leer() const { return Werte.empty(); }
    double Median() const
    {
        auto sortiert = Werte;
        std::sort(sortiert.begin(), sortiert.end());
        const auto mitte = sortiert.size() / 2;
        return sortiert.size() % 2 ? sortiert[mitte] : (sortiert[mitte - 1] + sortiert[mitte]) / 2;
    }
    double Quantil(double Anteil) const
    {
        auto sortiert = Werte;
        std::sort(sortiert.begin(), sortiert.end());
        return sortiert[std::size_t(Anteil * double(sortiert.size() - 1) + 0.5)];
    }
    // The median with the range, for instance "1.02 (1.01–1.04)".
    QString Text(int Stellen) const
    {
        const auto [min, max] = std::minmax_element(Werte.begin(), Werte.end());
        return QStringLiteral("%1 (%2–%3)")
                .arg(Median(), 0, 'f', Stellen)
                .arg(*min, 0, 'f', Stellen)
                .arg(*max, 0, 'f', Stellen);
    }

private:
    std::vector<double> Werte;
};

void Zeile(const QString& Groesse, const QString& Quendrix, const QString& Anker,
        const QString& Vergleich)
{
    std::printf("| %s | %s | %s | %s |\n", qPrintable(Groesse), qPrintable(Quendrix),
            qPrintable(Anker), qPrintable(Vergleich));
}

// Sounds nothing and takes no time, so that sales without delay take only their own work.
class TStumm : public TKlangausgabe
{
public:
    void Ton(std::uint32_t, std::uint32_t) override { }
    void Standardklang() override { }
};

// Every call of the delay with its n, when it began and when it ended.
struct TWartezeit
{
    std::int32_t n = 0;
    Uhr::time_point Beginn;
    Uhr::time_point Ende;
};

// How the delays run while a figure is measured: as in the program, or with a unit that lasts
// no time and silent tones, noting each delay or, so that the memory figures are the
// program's own, none.
enum class TGang { Echt, Sofort, SofortUnnotiert };

// While it lives, the delays run at the given pace and are noted as the delay reports them.
class TWarteprotokoll
{
public:
    explicit TWarteprotokoll(TGang Gang)
    {
        if (Gang != TGang::Echt) {
            SetKlangausgabe(&Stumm);
            Zeit.SetPause([](std::int32_t) { TApplication::ProcessMessages(); });
        }
        if (Gang != TGang::SofortUnnotiert)
            Beobachter = QObject::connect(&Zeit, &TZeit::Gewartet,
                    [this](TZeit::TWartephase Phase, std::int32_t n, std::int32_t) {
                        if (Phase == TZeit::TWartephase::Beginn) {
                            Offen.push_back(Wartezeiten.size());
                            Wartezeiten.push_back({n, Uhr::now(), {}});
                        } else if (Phase == TZeit::TWartephase::Ende) {
                            Wartezeiten[Offen.back()].Ende = Uhr::now();
                            Offen.pop_back();
                        }
                    });
    }
    ~TWarteprotokoll()
    {
        QObject::disconnect(Beobachter);
        Zeit.SetPause(nullptr);
        SetKlangausgabe(nullptr);
    }
    TWarteprotokoll(const TWarteprotokoll&) = delete;
    TWarteprotokoll& operator=(const TWarteprotokoll&) = delete;

    // The first run of Anzahl calls in a row with this n: one animation.
    std::pair<TWartezeit, TWartezeit> Folge(std::int32_t n, std::size_t Anzahl) const
    {
        for (std::size_t i = 0; i + Anzahl <= Wartezeiten.size(); ++i)
            if (std::all_of(Wartezeiten.begin() + i, Wartezeiten.begin() + i + Anzahl,
                        [n](const TWartezeit& w) { return w.n == n; }))
                return {Wartezeiten[i], Wartezeiten[i + Anzahl - 1]};
        throw Exception(QStringLiteral("Keine Folge von %1 × Warten(%2)").arg(Anzahl).arg(n));
    }

    std::vector<TWartezeit> Wartezeiten;

private:
    // The places of the delays that have begun and not yet ended, innermost last.
    std::vector<std::size_t> Offen;
    TStumm Stumm;
    QMetaObject::Connection Beobachter;
};

void Verkauf(TFensterFrm& Fenster)
{
    Fenster.TarifwaehlerRGrp.Item(0)->click();
    Fenster.FuenfzigerBtn.click();
}

void Aufraeumen(TFensterFrm& Fenster)
{
    Fenster.AusgabeImgClick();
    Fenster.FscheinPnlClick();
}

// Notes when each mouse press reaches a widget; a press soon after another comes as a double
// click.
class TKlickuhr : public QObject
{
public:
    std::vector<Uhr::time_point> Ankuenfte;

protected:
    bool eventFilter(QObject* Empfaenger, QEvent* Ereignis) override
    {
        const auto art = Ereignis->type();
        if ((art == QEvent::MouseButtonPress || art == QEvent::MouseButtonDblClick)
                && Empfaenger->isWidgetType())
            Ankuenfte.push_back(Uhr::now());
        return false;
    }
};

// Clicks at Punkt of the screen through the X server's test extension, as a user's mouse does,
// Anzahl times with Abstand between; gives when each press left.
std::vector<Uhr::time_point> Klicken(QPoint Punkt, int Anzahl, std::chrono::milliseconds Abstand)
{
    std::vector<Uhr::time_point> gesendet;
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return gesendet;
    XTestFakeMotionEvent(anzeige, -1, Punkt.x(), Punkt.y(), 0);
    XFlush(anzeige);
    for (int i = 0; i < Anzahl; ++i) {
        std::this_thread::sleep_for(Abstand);
        XTestFakeButtonEvent(anzeige, 1, True, 0);
        XFlush(anzeige);
        gesendet.push_back(Uhr::now());
        XTestFakeButtonEvent(anzeige, 1, False, 0);
        XFlush(anzeige);
    }
    XCloseDisplay(anzeige);
    return gesendet;
}

// A point of the window where no control lies, so that a click there starts nothing.
QPoint FreierPunkt(const QWidget& Fenster)
{
    for (int y = 2; y < Fenster.height(); y += 4)
        for (int x = 2; x < Fenster.width(); x += 4)
            if (!Fenster.childAt(x, y))
                return Fenster.mapToGlobal(QPoint(x, y));
    throw Exception(QStringLiteral("Kein freier Punkt im Fenster"));
}

// One start of a program: when its window was first painted and its resident memory then.
struct TStart
{
    double ErstesBild = 0;
    long Resident = 0;
    QSize Groesse;
};

// Watches the X server for the windows that another process creates and tells when one of them
// is first painted into.
class TBildwaechter
{
public:
    TBildwaechter()
        : Anzeige(XOpenDisplay(nullptr))
    {
        if (!Anzeige || !XDamageQueryExtension(Anzeige, &Ereignisbasis, &Fehlerbasis))
            throw Exception(QStringLiteral("Kein X-Server mit der Damage-Erweiterung"));
        // Windows may go before they are watched; their errors mean nothing here.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        XSelectInput(Anzeige, DefaultRootWindow(Anzeige), SubstructureNotifyMask);
        XSync(Anzeige, False);
    }
    ~TBildwaechter() { XCloseDisplay(Anzeige); }
    TBildwaechter(const TBildwaechter&) = delete;
    TBildwaechter& operator=(const TBildwaechter&) = delete;

    TStart Starten(const QString& Programm, const QStringList& Argumente)
    {
        XSync(Anzeige, True);
        std::map<Window, QSize> gezeigt;
        QProcess prozess;
        prozess.setWorkingDirectory(QFileInfo(Programm).absolutePath());
        prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const auto beginn = Uhr::now();
        prozess.start(Programm, Argumente);
        TStart start;
        const auto frist = beginn + 10s;
        while (start.ErstesBild == 0 && Uhr::now() < frist) {
            if (!XPending(Anzeige)) {
                pollfd warten {ConnectionNumber(Anzeige), POLLIN, 0};
                poll(&warten, 1, 100);
                continue;
            }
            XEvent ereignis;
            XNextEvent(Anzeige, &ereignis);
            if (ereignis.type == CreateNotify)
                XDamageCreate(Anzeige, ereignis.xcreatewindow.window, XDamageReportNonEmpty);
            else if (ereignis.type == MapNotify) {
                XWindowAttributes merkmale {};
                XGetWindowAttributes(Anzeige, ereignis.xmap.window, &merkmale);
                gezeigt[ereignis.xmap.window] = QSize(merkmale.width, merkmale.height);
            } else if (ereignis.type == Ereignisbasis + XDamageNotify) {
                const auto& schaden = reinterpret_cast<const XDamageNotifyEvent&>(ereignis);
                if (const auto fenster = gezeigt.find(schaden.drawable); fenster != gezeigt.end()) {
                    start.ErstesBild = Millisekunden(Uhr::now() - beginn).count();
                    start.Groesse = fenster->second;
                }
            }
        }
        // What the program holds once it shows itself, not what it gathers while waiting.
        std::this_thread::sleep_for(100ms);
        start.Resident = ResidentKiB(QString::number(prozess.processId()));
        prozess.kill();
        prozess.waitForFinished();
        if (start.ErstesBild == 0)
            throw Exception(QStringLiteral("%1 zeigt kein Fenster").arg(Programm));
        return start;
    }

private:
    Display* Anzeige;
    int Ereignisbasis = 0;
    int Fehlerbasis = 0;
};

int Verkaufsspeicher(TFensterFrm& Fenster, long Anzahl)
{
    const TWarteprotokoll ohne(TGang::SofortUnnotiert);
    long nachZehn = 0;
    for (long i = 1; i <= Anzahl; ++i) {
        Verkauf(Fenster);
        Aufraeumen(Fenster);
        if (i == 10)
            nachZehn = ResidentKiB(QStringLiteral("self"));
    }
    std::printf("%ld %ld\n", nachZehn, ResidentKiB(QStringLiteral("self")));
    return 0;
}

class TLeistungstabelle
{
public:
    TLeistungstabelle(TFensterFrm& Fenster, int Laeufe, long Verkaeufe)
        : Fenster(Fenster)
        , Laeufe(Laeufe)
        , Verkaeufe(Verkaeufe)
    {
    }

    int Ausgeben()
    {
        Kopf();
        for (const int n : {1, 10, 100, Schliessverzoegerung})
            Warten(n);
        Animationen();
        Klicklatenz();
        Rollschritt();
        Start({QStringLiteral(QUENDRIX_PROGRAMM)});
        Speicher();
        std::printf("\nAnker von Warten(n): n × %d Aufrufe von processEvents(), ab n = %d "
                    "an n = %d gemessen und hochgerechnet.\n",
                AufrufeJeEinheit, LiteralGemessenBis + 1, LiteralGemessenBis);
        return SchrankeVerletzt ? 1 : 0;
    }

    int StartAusgeben(const QStringList& Programme)
    {
        Kopf();
        Start(Programme);
        return 0;
    }

private:
    void Kopf()
    {
        std::printf("Median (Spanne) über %d Läufe; Quendrix und Anker im selben Lauf\n\n", Laeufe);
        Zeile(QStringLiteral("Größe"), QStringLiteral("Quendrix"), QStringLiteral("Anker"),
                QStringLiteral("Vergleich"));
        Zeile(QStringLiteral("---"), QStringLiteral("---"), QStringLiteral("---"),
                QStringLiteral("---"));
    }

    void Warten(int n)
    {
        // Short delays are timed over many calls, each alone: in a row they would go on from
        // each other's deadlines, which hides how late each wakes.
        const int aufrufe = std::max(1, 100 / n);
        const int literal = std::min(n, LiteralGemessenBis);
        TReihe dauer, fehler, anteil, ankerdauer, ankeranteil, verhaeltnis;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            double gewartet = 0;
            double verbraucht = 0;
            for (int i = 0; i < aufrufe; ++i) {
                std::this_thread::sleep_for(Einzelpause);
                const auto prozessor = Prozessorzeit();
                const auto beginn = Uhr::now();
                Zeit.Warten(n);
                gewartet += Millisekunden(Uhr::now() - beginn).count();
                verbraucht += Prozessorzeit() - prozessor;
            }
            const double echt = gewartet / aufrufe;
            dauer.Hinzu(echt);
            fehler.Hinzu((echt - n) / n * 100);
            anteil.Hinzu(verbraucht / gewartet * 100);

            const auto prozessor = Prozessorzeit();
            const auto beginn = Uhr::now();
            for (int i = 0; i < literal * AufrufeJeEinheit; ++i)
                TApplication::ProcessMessages();
            const double pumpe = Millisekunden(Uhr::now() - beginn).count();
            ankeranteil.Hinzu((Prozessorzeit() - prozessor) / pumpe * 100);
            ankerdauer.Hinzu(pumpe * n / literal);
            verhaeltnis.Hinzu(pumpe * n / literal / echt);
        }
        const auto was = QStringLiteral("Warten(%1)").arg(n);
        Zeile(was + QStringLiteral(" Dauer, ms"), dauer.Text(3), ankerdauer.Text(1),
                QStringLiteral("Anker ÷ Quendrix %1").arg(verhaeltnis.Text(1)));
        Zeile(was + QStringLiteral(" Abweichung, %"), fehler.Text(2), QString(), QString());
        Zeile(was + QStringLiteral(" Prozessor, % eines Kerns"), anteil.Text(2),
                ankeranteil.Text(1), QString());
    }

    void Animationen()
    {
        TReihe fahrschein, rollen, verkauf, anteil;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            const TWarteprotokoll protokoll(TGang::Echt);
            const auto prozessor = Prozessorzeit();
            const auto beginn = Uhr::now();
            Verkauf(Fenster);
            const double dauer = Millisekunden(Uhr::now() - beginn).count();
            anteil.Hinzu((Prozessorzeit() - prozessor) / dauer * 100);
            Aufraeumen(Fenster);
            verkauf.Hinzu(dauer);
            SchrankeVerletzt = SchrankeVerletzt || dauer > Verkaufsschranke;
            const auto [rollanfang, rollende] = protokoll.Folge(Rolltakt, Einrollweite);
            rollen.Hinzu(Millisekunden(rollende.Ende - rollanfang.Beginn).count());
            const auto [anfang, ende] = protokoll.Folge(1, 99);
            fahrschein.Hinzu(Millisekunden(ende.Ende - anfang.Beginn).count());
        }
        Soll(QStringLiteral("Fahrschein, 99 × Warten(1), ms"), fahrschein, Fahrscheinsoll);
        Soll(QStringLiteral("Rollen, 80 × Warten(10), ms"), rollen, Rollsoll);
        Soll(QStringLiteral("Verkauf, Tarif 0 mit 50 Cent, ms"), verkauf, Verkaufssoll);
        Zeile(QStringLiteral("Verkauf Prozessor, % eines Kerns"), anteil.Text(2), QString(),
                QString());
        const TReihe einblick = VerkaeufeMitEinblick();
        Zeile(QStringLiteral("Verkauf mit offenem Einblick, ms"), einblick.Text(1),
                QStringLiteral("ohne %1").arg(verkauf.Text(1)),
                QStringLiteral("%1 %").arg(
                        (einblick.Median() - verkauf.Median()) / verkauf.Median() * 100, 0, 'f',
                        2));
    }

    // The same sale with the view of the machine's inside open beside it.
    TReihe VerkaeufeMitEinblick()
    {
        TReihe verkauf;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            // The view with its lesson, as the program opens it: every delay waits unit by unit.
            TLehrstunde lehrstunde(Fenster);
            TProtokollzeilen zeilen([&lehrstunde] { return lehrstunde.Stand(); });
            TEinblick sicht(Fenster, zeilen, &lehrstunde);
            sicht.Zeigen();
            TApplication::ProcessMessages();
            const auto beginn = Uhr::now();
            Verkauf(Fenster);
            verkauf.Hinzu(Millisekunden(Uhr::now() - beginn).count());
            Aufraeumen(Fenster);
        }
        return verkauf;
    }

    static void Soll(const QString& Was, const TReihe& Reihe, double Sollwert)
    {
        Zeile(Was, Reihe.Text(1), QStringLiteral("Summe %1").arg(Sollwert),
                QStringLiteral("%1 %").arg(
                        (Reihe.Median() - Sollwert) / Sollwert * 100, 0, 'f', 2));
    }

    void Klicklatenz()
    {
        TReihe latenz;
        const QPoint punkt = FreierPunkt(Fenster);
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            TKlickuhr uhr;
            qApp->installEventFilter(&uhr);
            const TWarteprotokoll protokoll(TGang::Echt);
            std::vector<Uhr::time_point> gesendet;
            // Clicks out of step with the roll's units, all of them inside the roll.
            std::thread klicker([&] { gesendet = Klicken(punkt, 20, 37ms); });
            Verkauf(Fenster);
            klicker.join();
            qApp->removeEventFilter(&uhr);
            Aufraeumen(Fenster);
            const auto [anfang, ende] = protokoll.Folge(Rolltakt, Einrollweite);
            if (uhr.Ankuenfte.size() != gesendet.size())
                throw Exception(QStringLiteral("%1 von %2 Klicks kamen an")
                                        .arg(uhr.Ankuenfte.size())
                                        .arg(gesendet.size()));
            for (std::size_t i = 0; i < gesendet.size(); ++i)
                if (gesendet[i] > anfang.Beginn && gesendet[i] < ende.Ende)
                    latenz.Hinzu(std::chrono::duration<double, std::micro>(
                            uhr.Ankuenfte[i] - gesendet[i])
                                         .count());
        }
        if (latenz.Leer())
            throw Exception(QStringLiteral("Kein Klick kam während des Rollens an"));
        Zeile(QStringLiteral("Klick bis Handler beim Rollen, p50, µs"),
                QString::number(latenz.Median(), 'f', 0), QString(), QString());
        Zeile(QStringLiteral("Klick bis Handler beim Rollen, p99, µs"),
                QString::number(latenz.Quantil(0.99), 'f', 0), QString(), QString());
    }

    void Rollschritt()
    {
        TReihe schritt;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            const TWarteprotokoll protokoll(TGang::Sofort);
            Verkauf(Fenster);
            Aufraeumen(Fenster);
            // From the first step's delay to the last one's: 79 whole steps.
            const auto [anfang, ende] = protokoll.Folge(Rolltakt, Einrollweite);
            schritt.Hinzu(
                    std::chrono::duration<double, std::micro>(ende.Beginn - anfang.Beginn).count()
                    / 79);
        }
        Zeile(QStringLiteral("Rollschritt: löschen, schieben, zeichnen, neu malen, µs"),
                schritt.Text(1), QString(), QString());
    }

    // Each program's first painted frame and memory beside the anchors', all in the same runs,
    // one start after the other: the front as a plain Qt program builds it, the goal's measure,
    // and the bare window, the least any window costs.
    void Start(const QStringList& Programme)
    {
        TBildwaechter waechter;
        const QString leer = QStringLiteral(LEERFENSTER);
        const QString schlicht = QStringLiteral(SCHLICHTFENSTER);
        // The first start of each warms the caches and gives the window's size.
        QSize groesse;
        for (const QString& programm : Programme)
            groesse = waechter.Starten(programm, {}).Groesse;
        const QStringList masse
                = {QString::number(groesse.width()), QString::number(groesse.height())};
        const QStringList mitText = masse + QStringList {QStringLiteral("Bitte Tarif wählen")};
        waechter.Starten(leer, masse);
        waechter.Starten(leer, mitText);
        waechter.Starten(schlicht, {});
        struct TMessung
        {
            TReihe Bild, Speicher, ZumSchlichten, ZumLeeren;
        };
        // The programs', then the window with a line of text, then the plain program's.
        std::vector<TMessung> messungen(Programme.size() + 2);
        TMessung& zeile = messungen[messungen.size() - 2];
        TMessung& schlichte = messungen.back();
        TReihe leerbild, leerspeicher;
        const auto hinzu = [](TMessung& Messung, const TStart& Start, const TStart& Ohne,
                                   const TStart& Schlicht) {
            Messung.Bild.Hinzu(Start.ErstesBild);
            Messung.Speicher.Hinzu(double(Start.Resident) / 1024);
            Messung.ZumSchlichten.Hinzu(Start.ErstesBild / Schlicht.ErstesBild);
            Messung.ZumLeeren.Hinzu(Start.ErstesBild / Ohne.ErstesBild);
        };
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            const TStart ohne = waechter.Starten(leer, masse);
            leerbild.Hinzu(ohne.ErstesBild);
            leerspeicher.Hinzu(double(ohne.Resident) / 1024);
            const TStart schlichtesBild = waechter.Starten(schlicht, {});
            hinzu(schlichte, schlichtesBild, ohne, schlichtesBild);
            hinzu(zeile, waechter.Starten(leer, mitText), ohne, schlichtesBild);
            for (qsizetype i = 0; i < Programme.size(); ++i)
                hinzu(messungen[i], waechter.Starten(Programme[i], {}), ohne, schlichtesBild);
        }
        const auto fenster = QStringLiteral("leeres Qt-Fenster %1 × %2")
                                     .arg(groesse.width())
                                     .arg(groesse.height());
        const auto mal
                = [](const TReihe& Reihe) { return QStringLiteral("%1×").arg(Reihe.Text(2)); };
        for (qsizetype i = 0; i < Programme.size(); ++i) {
            const TMessung& messung = messungen[i];
            const QString wer
                    = Programme.size() == 1 ? QString() : QStringLiteral(", ") + Programme[i];
            Zeile(QStringLiteral("Erstes gemaltes Bild nach dem Start%1, ms").arg(wer),
                    messung.Bild.Text(1),
                    schlichte.Bild.Text(1)
                            + QStringLiteral(", schlichtes Qt-Programm derselben "
                                             "Steuerelemente"),
                    mal(messung.ZumSchlichten));
            Zeile(QStringLiteral("Erstes gemaltes Bild nach dem Start%1, gegen das leere Fenster, "
                                 "ms")
                            .arg(wer),
                    messung.Bild.Text(1), leerbild.Text(1) + QStringLiteral(", ") + fenster,
                    mal(messung.ZumLeeren));
            Zeile(QStringLiteral("Resident beim ersten Bild%1, MiB").arg(wer),
                    messung.Speicher.Text(1), schlichte.Speicher.Text(1),
                    QStringLiteral("+%1 MiB").arg(
                            messung.Speicher.Median() - schlichte.Speicher.Median(), 0, 'f', 1));
        }
        Zeile(QStringLiteral("Erstes gemaltes Bild, das schlichte Qt-Programm, ms"),
                schlichte.Bild.Text(1), leerbild.Text(1), mal(schlichte.ZumLeeren));
        Zeile(QStringLiteral(
                      "Erstes gemaltes Bild, dasselbe leere Fenster mit einer Zeile Text, ms"),
                zeile.Bild.Text(1), leerbild.Text(1), mal(zeile.ZumLeeren));
        Zeile(QStringLiteral("Resident beim ersten Bild, das schlichte Qt-Programm, MiB"),
                schlichte.Speicher.Text(1), leerspeicher.Text(1),
                QStringLiteral("+%1 MiB").arg(
                        schlichte.Speicher.Median() - leerspeicher.Median(), 0, 'f', 1));
    }

    void Speicher()
    {
        // Each run is a process of its own, all at once, since many sales take a while.
        std::vector<std::unique_ptr<QProcess>> prozesse;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            prozesse.push_back(std::make_unique<QProcess>());
            prozesse.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            prozesse.back()->start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--verkaeufe"), QString::number(Verkaeufe)});
        }
        TReihe nachZehn, nachAllen, zuwachs;
        for (const auto& prozess : prozesse) {
            prozess->waitForFinished(-1);
            const auto werte = QString::fromLocal8Bit(prozess->readAllStandardOutput())
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (werte.size() != 2)
                throw Exception(QStringLiteral("Die Verkäufe ohne Verzögerung scheiterten"));
            nachZehn.Hinzu(werte[0].toDouble());
            nachAllen.Hinzu(werte[1].toDouble());
            zuwachs.Hinzu(werte[1].toDouble() - werte[0].toDouble());
        }
        Zeile(QStringLiteral("Resident nach 10 Verkäufen ohne Verzögerung, KiB"), nachZehn.Text(0),
                QString(), QString());
        Zeile(QStringLiteral("Resident nach %1 Verkäufen ohne Verzögerung, KiB").arg(Verkaeufe),
                nachAllen.Text(0), QString(),
                QStringLiteral("Zuwachs %1 KiB").arg(zuwachs.Text(0)));
    }

    TFensterFrm& Fenster;
    int Laeufe;
    long Verkaeufe;
    bool SchrankeVerletzt = false;
};
} // namespace

int main(int argc, char** argv)
{
    // It measures windows on the X server, whatever platform the environment names; the
    // programs it starts take the same.
    qputenv("QT_QPA_PLATFORM", "xcb");
    TApplication anwendung(argc, argv);
    // Programs named on the command line are found from where it was started.
    const QDir aufruf(QDir::currentPath());
    // The window reads its pictures where the program finds them.
    QDir::setCurrent(QFileInfo(QStringLiteral(QUENDRIX_PROGRAMM)).absolutePath());
    TFensterFrm fenster;
    fenster.show();
    Zeit.Warten(200);

    QStringList argumente = anwendung.arguments();
    if (argumente.size() == 3 && argumente[1] == QStringLiteral("--verkaeufe"))
        return Verkaufsspeicher(fenster, argumente[2].toLong());
    const bool nurStart = argumente.size() > 1 && argumente[1] == QStringLiteral("--start");
    if (nurStart)
        argumente.removeAt(1);
    const int laeufe = argumente.size() > 1 ? std::max(1, argumente[1].toInt()) : nurStart ? 20 : 5;
    const long verkaeufe = argumente.size() > 2 ? std::max(10L, argumente[2].toLong()) : 10000;
    try {
        TLeistungstabelle tabelle(fenster, laeufe, verkaeufe);
        if (!nurStart)
            return tabelle.Ausgeben();
        QStringList programme;
        for (const QString& programm : argumente.mid(2))
            programme.append(aufruf.absoluteFilePath(programm));
        return tabelle.StartAusgeben(
                programme.isEmpty() ? QStringList {QStringLiteral(QUENDRIX_PROGRAMM)} : programme);
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "leistungstabelle: %s\n", fehler.what());
        return 2;
    }
}
