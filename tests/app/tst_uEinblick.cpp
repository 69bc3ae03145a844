// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterhilfe.h"
#include "TAnsage.h"
#include "uEinblick.h"
#include "uFenster.h"
#include "uFschein.h"
#include "uHilfe.h"
#include "uLaufzoom.h"
#include "uLehrstunde.h"
#include "uMuenzer.h"
#include "uProtokoll.h"
#include "uProtokolldatei.h"
#include "uProtokollzeilen.h"
#include "uSitzung.h"
#include "uTextzoom.h"
#include "uZehner.h"
#include "uZugang.h"
#include "uZwanziger.h"
#include <QAccessible>
#include <QCryptographicHash>
#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <map>
#include <memory>
#include <set>

// The view beside the machine: what it shows at chosen moments of a sale with a click nested in
// the coin's roll, at zero delay; the log's lines at the units of a clock that the delays move;
// that the machine runs the same with it; with the lesson, its pause, single units, the run to
// the next entry and the stop points, worked from the view; the tempo of the delay and the options
// of the real program.
class TEinblickTest : public QObject, protected TFensterpruefung
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void verschachtelterKlickZeigtListenBetraegeUndHandler();
    void protokollHaeltDieSchritteInIhrerOrdnung();
    void zeilenTragenDieEinheitIhresEintrags();
    void protokolldateiGleichMitUndOhneSicht();
    void protokolldateiGleichBeiJedemTempoUndAngehalten();
    void sichtZeigtSitzungUndGrundUndSpringtZurEingabe();
    void vorlaufZurEinheitGehtAnHaltepunktenVorbei();
    void muenzerschritteSindDieDesProtokolls();
    void anhaltenHaeltFrontUndUhrUndEingabenWarten();
    void eineEinheitRuecktDieUhrUmEins();
    void bisZumNaechstenSchrittHaeltAmNaechstenEintrag();
    void haltepunktHaeltMitDerHandlerkette_data();
    void haltepunktHaeltMitDerHandlerkette();
    void tastenDerSichtDrueckenIhreKnoepfe_data();
    void tastenDerSichtDrueckenIhreKnoepfe();
    void steuerungIstFuerDenVorleserBenannt_data();
    void steuerungIstFuerDenVorleserBenannt();
    void tastenSagenDenNeuenStand_data();
    void tastenSagenDenNeuenStand();
    void anzeigenLesenSichUndSindMitTabErreichbar_data();
    void anzeigenLesenSichUndSindMitTabErreichbar();
    void uhrSagtJedeEinheitGanz();
    void gehalteneTasteWirdAlsWartendAngesagt();
    void hilfeNenntDieTastenDerSichtUndDerFront();
    void schliessenDerSichtLaesstDenAutomatenWeiterlaufen();
    void platzNullZeigtDenVerbliebenenVerweis();
    void automatLaeuftMitSichtWieOhne();
    void sichtLiegtNebenDemAutomatenUndSchliesstMitIhm();
    void tempoZweiHalbiertDieWartezeit();
    void beobachterHoertBeginnSchritteUndEnde();
    void zweiterHoererHoertNebenDerSicht();
    void hilfeNenntBeideOptionen();
    void tempoAusserhalbWirdAbgewiesen_data();
    void tempoAusserhalbWirdAbgewiesen();
    void protokolldateiDieNichtGehtWirdAbgewiesen_data();
    void protokolldateiDieNichtGehtWirdAbgewiesen();

private:
    // A 50-cent coin before any tariff; while it rolls the first tariff is chosen, so that the
    // coin completes the sale with 30 cents change.
    void VerkaufMitTarifwahlImRollen(const std::function<void(std::int32_t n)>& BeimWarten = {});

    // Waits until no step of the machine runs and no input is held, for a while on end.
    static void RuheAbwarten(const TProtokollzeilen& Zeilen, const TLehrstunde& Lehrstunde);

    // The machine's clock as the tests keep it: each delay moves it by its units.
    std::int64_t Einheiten = 0;
};

namespace {
QStringList Zeilen(const QListWidget& Liste)
{
    QStringList zeilen;
    for (int i = 0; i < Liste.count(); ++i)
        zeilen.append(Liste.item(i)->text());
    return zeilen;
}

// What the log shows of a click on the counterfeit's button.
const QStringList Falschgeldzeilen = {
        "FFuffzigBtnClick beginnt",
        "  Rollen beginnt",
        "  Rollen endet",
        "  Pruefen: nicht echt",
        "  Zurueckweisen beginnt",
        "  Zurueckweisen endet",
        "FFuffzigBtnClick endet",
};

// A line of the view's log: the unit, right-aligned in a column of its own, and the text.
const QRegularExpression Sichtzeile(QStringLiteral("^ *(\\d+)  (.*)$"));

// The log without its units.
QStringList Protokollzeilen(const TEinblick& Einblick)
{
    QStringList zeilen = Einblick.ProtokollMmo.toPlainText().split(QLatin1Char('\n'));
    for (QString& zeile : zeilen)
        zeile = Sichtzeile.match(zeile).captured(2);
    return zeilen;
}

// The view with the lines it shows, at a clock that the test keeps, without a lesson; it shows
// the window's sale, or one that the test holds.
struct TSicht
{
    TSicht(TFensterFrm& Fenster, const std::int64_t& Uhr)
        : TSicht(Fenster, Uhr, Fenster.Verkaufsstand())
    {
    }
    TSicht(TFensterFrm& Fenster, const std::int64_t& Uhr, const TVerkaufsstand& Stand)
        : Zeilen([&Uhr] { return Uhr; })
        , Einblick(Fenster, Stand, Zeilen, nullptr)
    {
    }

    TProtokollzeilen Zeilen;
    TEinblick Einblick;
};

// The view as the program opens it: with the lesson, whose clock the lines carry. The lesson's
// delays wait real units, a tenth of a millisecond each.
struct TLehrsicht
{
    explicit TLehrsicht(TFensterFrm& Fenster)
        : Lehrstunde((Zeit.SetTempo(10), Fenster))
        , Zeilen([this] { return Lehrstunde.Stand(); })
        , Einblick(Fenster, Fenster.Verkaufsstand(), Zeilen, &Lehrstunde)
    {
    }

    TLehrstunde Lehrstunde;
    TProtokollzeilen Zeilen;
    TEinblick Einblick;
};

// A sale in a state that no input to the front brings about, held by the test: its coin lists
// are the test's to change.
class TGehaltenerStand : public TVerkaufsstand
{
public:
    std::int32_t Restbetrag() const override { return 0; }
    const TListe& Eingabe() const override { return EingabeListe; }
    const TListe& Ausgabe() const override { return AusgabeListe; }
    const TFahrschein& Fahrschein() const override { return Schein; }
    bool TarifGewaehlt() const override { return false; }

    TListe EingabeListe;
    TListe AusgabeListe;
    TFahrschein Schein;
};

// Runs Aufruf each time the machine comes to stand, once per stand.
class TBeimStehen : public QObject
{
public:
    TBeimStehen(TLehrstunde& Lehrstunde, std::function<void()> Aufruf)
    {
        connect(&Lehrstunde, &TLehrstunde::Geaendert, this,
                [&Lehrstunde, Aufruf = std::move(Aufruf), this] {
                    const bool steht = Lehrstunde.IstAngehalten();
                    if (steht && !Stand)
                        Aufruf();
                    Stand = steht;
                });
    }

private:
    bool Stand = false;
};

// Runs Aufruf at the beginning of each delay, with how many began so far.
class TBeimWarten : public QObject
{
public:
    explicit TBeimWarten(std::function<void(int Anzahl)> Aufruf)
    {
        connect(&Zeit, &TZeit::Gewartet, this,
                [Aufruf = std::move(Aufruf), this](
                        TZeit::TWartephase Phase, std::int32_t, std::int32_t) {
                    if (Phase == TZeit::TWartephase::Beginn)
                        Aufruf(++Anzahl);
                });
    }

private:
    int Anzahl = 0;
};

QString LetzteZeile(const TEinblick& Einblick)
{
    return Einblick.ProtokollMmo.toPlainText().section(QLatin1Char('\n'), -1);
}

// Runs Aufruf on each event of one kind that reaches Objekt, before Objekt handles it.
class TBeimEreignis : public QObject
{
public:
    TBeimEreignis(QObject& Objekt, QEvent::Type NeueArt, std::function<void()> NeuerAufruf)
        : Art(NeueArt)
        , Aufruf(std::move(NeuerAufruf))
    {
        Objekt.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override
    {
        if (Ereignis->type() == Art)
            Aufruf();
        return QObject::eventFilter(Objekt, Ereignis);
    }

private:
    QEvent::Type Art;
    std::function<void()> Aufruf;
};

double Sekunden(std::chrono::steady_clock::duration Dauer)
{
    return std::chrono::duration<double>(Dauer).count();
}

double Wartedauer(std::int32_t n)
{
    const auto beginn = std::chrono::steady_clock::now();
    Zeit.Warten(n);
    return Sekunden(std::chrono::steady_clock::now() - beginn);
}
} // namespace

void TEinblickTest::init()
{
    Aufbauen();
    Einheiten = 0;
    Pause->BeimWarten = [this](std::int32_t n) { Einheiten += n; };
}

void TEinblickTest::cleanup()
{
    Abbauen();
    Zeit.SetTempo(1);
}

void TEinblickTest::RuheAbwarten(const TProtokollzeilen& Zeilen, const TLehrstunde& Lehrstunde)
{
    for (int ruhig = 0; ruhig < 20;) {
        QTest::qWait(10);
        ruhig = Zeilen.GetEbenen().empty() && Lehrstunde.Wartend().isEmpty() ? ruhig + 1 : 0;
    }
}

void TEinblickTest::VerkaufMitTarifwahlImRollen(
        const std::function<void(std::int32_t n)>& BeimWarten)
{
    int rollschritt = 0;
    const auto vorher = Pause->BeimWarten;
    Pause->BeimWarten = [&](std::int32_t n) {
        vorher(n);
        if (BeimWarten)
            BeimWarten(n);
        if (n == 10 && ++rollschritt == 40)
            TarifWaehlen(0);
    };
    Klicken(Fenster->FuenfzigerBtn);
    Pause->BeimWarten = vorher;
}

void TEinblickTest::verschachtelterKlickZeigtListenBetraegeUndHandler()
{
    TSicht sicht(*Fenster, Einheiten);
    TEinblick& einblick = sicht.Einblick;
    QCOMPARE(einblick.HandlerMmo.toPlainText(), QStringLiteral("nichts"));
    QCOMPARE(einblick.TarifGewaehltEdt.text(), QStringLiteral("nein"));

    // Inside the tariff handler, nested in the roll; it enables the slot near its end.
    QString imTarifklick;
    const TBeimEreignis freigabe(Fenster->MuenzEinwurfEdt, QEvent::EnabledChange, [&] {
        if (imTarifklick.isEmpty())
            imTarifklick = einblick.HandlerMmo.toPlainText();
    });
    int rollschritt = 0;
    bool imAuslegen = false;
    VerkaufMitTarifwahlImRollen([&](std::int32_t n) {
        if (n == 10 && ++rollschritt == 1) {
            QCOMPARE(einblick.HandlerMmo.toPlainText(),
                    QStringLiteral("FuenfzigerBtnClick › Rollen › Warten(10)"));
            QCOMPARE(einblick.WartezeitEdt.text(), QStringLiteral("10 von 10 Einheiten"));
            QCOMPARE(einblick.ZeichenblattEdt.text(), QStringLiteral("Münzeinwurf (EinwurfImg)"));
            QCOMPARE(einblick.EingabeAnzahlEdt.text(),
                    QStringLiteral("Eingabe: 0 von 1000 Plätzen, Cursor auf 0"));
            QCOMPARE(Zeilen(einblick.EingabeLst), QStringList {"►   0  (vor dem ersten)"});
        }
        if (n == 10 && rollschritt == 41) {
            // The nested click has ended; the tariff it chose is shown.
            QCOMPARE(einblick.HandlerMmo.toPlainText(),
                    QStringLiteral("FuenfzigerBtnClick › Rollen › Warten(10)"));
            QCOMPARE(einblick.TarifGewaehltEdt.text(), QStringLiteral("ja"));
            QCOMPARE(einblick.RestbetragEdt.text(), QStringLiteral("20 Cent"));
            QCOMPARE(einblick.FahrscheinEdt.text(), QStringLiteral("Eine Fahrt, 20 Cent"));
            QCOMPARE(einblick.ZeichenblattEdt.text(), QStringLiteral("Ausgabeschale (AusgabeImg)"));
        }
        if (n == Auslegepause && !imAuslegen) {
            imAuslegen = true;
            QCOMPARE(einblick.HandlerMmo.toPlainText(),
                    QStringLiteral("FuenfzigerBtnClick › Auslegen › Warten(500)"));
            QCOMPARE(einblick.WartezeitEdt.text(), QStringLiteral("500 von 500 Einheiten"));
            QCOMPARE(einblick.RestbetragEdt.text(), QStringLiteral("-30 Cent"));
            QCOMPARE(einblick.SummeEdt.text(), QStringLiteral("50 Cent"));
            QCOMPARE(Zeilen(einblick.EingabeLst),
                    (QStringList {"    0  (vor dem ersten)", "►   1  TFuenfziger, 50 c"}));
            QCOMPARE(Zeilen(einblick.AusgabeLst),
                    (QStringList {"    0  (vor dem ersten)", "►   1  TZwanziger, 20 c",
                            "    2  TZehner, 10 c"}));
            QCOMPARE(einblick.AusgabeAnzahlEdt.text(),
                    QStringLiteral("Ausgabe: 2 von 1000 Plätzen, Cursor auf 1"));
        }
    });
    QCOMPARE(imTarifklick,
            QStringLiteral("FuenfzigerBtnClick › Rollen › Warten(10) › TarifwaehlerRGrpClick"));
    QVERIFY(imAuslegen);

    // The sale is complete and the front idle again; the change lies in the tray.
    QCOMPARE(einblick.HandlerMmo.toPlainText(), QStringLiteral("nichts"));
    QCOMPARE(einblick.WartezeitEdt.text(), QStringLiteral("–"));
    QCOMPARE(einblick.TarifGewaehltEdt.text(), QStringLiteral("nein"));
    QCOMPARE(einblick.FahrscheinEdt.text(), QStringLiteral("(ohne Namen), 0 Cent"));
    QCOMPARE(einblick.SummeEdt.text(), QStringLiteral("0 Cent"));
    QCOMPARE(Zeilen(einblick.EingabeLst), QStringList {"►   0  (vor dem ersten)"});
    QCOMPARE(Zeilen(einblick.AusgabeLst),
            (QStringList {
                    "    0  (vor dem ersten)", "    1  TZwanziger, 20 c", "►   2  TZehner, 10 c"}));

    // Taking the coins empties both lists.
    Klicken(Fenster->AusgabeImg);
    QCOMPARE(Zeilen(einblick.AusgabeLst), QStringList {"►   0  (vor dem ersten)"});
    QCOMPARE(einblick.ZeichenblattEdt.text(), QStringLiteral("Ausgabeschale (AusgabeImg)"));
}

void TEinblickTest::protokollHaeltDieSchritteInIhrerOrdnung()
{
    TSicht sicht(*Fenster, Einheiten);
    const TEinblick& einblick = sicht.Einblick;
    VerkaufMitTarifwahlImRollen();
    Klicken(Fenster->AusgabeImg);
    Klicken(Fenster->FFuffzigBtn);
    const QStringList erwartet = {
            "FuenfzigerBtnClick beginnt",
            "  Rollen beginnt",
            "    TarifwaehlerRGrpClick beginnt",
            "      AusgabeLeeren",
            "    TarifwaehlerRGrpClick endet",
            "  Rollen endet",
            "  Pruefen: echt",
            "  Annehmen",
            "  FahrscheinAusgeben beginnt",
            "  FahrscheinAusgeben endet",
            "  Wechseln: 20 c, 10 c",
            "  Auslegen beginnt",
            "  Auslegen endet",
            "FuenfzigerBtnClick endet",
            "AusgabeImgClick beginnt",
            "  AusgabeLeeren",
            "AusgabeImgClick endet",
    };
    QCOMPARE(Protokollzeilen(einblick), erwartet + Falschgeldzeilen);

    // Each line begins with its unit on the clock, never going back.
    std::int64_t vorher = 0;
    for (const QString& zeile : einblick.ProtokollMmo.toPlainText().split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch teile = Sichtzeile.match(zeile);
        QVERIFY2(teile.hasMatch(), qPrintable(zeile));
        const std::int64_t einheit = teile.captured(1).toLongLong();
        QVERIFY2(einheit >= vorher, qPrintable(zeile));
        vorher = einheit;
    }
    QCOMPARE(vorher, Einheiten);
}

// Each line carries the unit at which its entry happened: a step that ends at once and the start
// of a step its beginning, an end its own, whenever the line is finished.
void TEinblickTest::zeilenTragenDieEinheitIhresEintrags()
{
    TProtokollzeilen zeilen([this] { return Einheiten; });
    TZeilenhoerer hoerer(zeilen);
    VerkaufMitTarifwahlImRollen();
    Klicken(Fenster->AusgabeImg);
    const std::int64_t verkauf = Einheiten;
    Klicken(Fenster->FFuffzigBtn);
    // The roll is 80 delays of 10 units, the tariff chosen after the 40th; the ticket's slide
    // 99 of 1; each coin laid out 500; the refusal 120, then the fall 110 of 5.
    QStringList erwartet {
            "0\tFuenfzigerBtnClick beginnt",
            "0\t  Rollen beginnt",
            "400\t    TarifwaehlerRGrpClick beginnt",
            "400\t      AusgabeLeeren",
            "400\t    TarifwaehlerRGrpClick endet",
            "800\t  Rollen endet",
            "800\t  Pruefen: echt",
            "800\t  Annehmen",
            "800\t  FahrscheinAusgeben beginnt",
            "899\t  FahrscheinAusgeben endet",
            "899\t  Wechseln: 20 c, 10 c",
            "899\t  Auslegen beginnt",
            "1899\t  Auslegen endet",
            "1899\tFuenfzigerBtnClick endet",
            "1899\tAusgabeImgClick beginnt",
            "1899\t  AusgabeLeeren",
            "1899\tAusgabeImgClick endet",
    };
    const std::int64_t fall = verkauf + 800 + 120 + 550;
    const struct
    {
        std::int64_t Einheit;
        const char* Text;
    } falschgeld[] = {
            {verkauf, "FFuffzigBtnClick beginnt"},
            {verkauf, "  Rollen beginnt"},
            {verkauf + 800, "  Rollen endet"},
            {verkauf + 800, "  Pruefen: nicht echt"},
            {verkauf + 800, "  Zurueckweisen beginnt"},
            {fall, "  Zurueckweisen endet"},
            {fall, "FFuffzigBtnClick endet"},
    };
    for (const auto& [einheit, text] : falschgeld)
        erwartet.append(QString::number(einheit) + QLatin1Char('\t') + QLatin1String(text));
    QCOMPARE(hoerer.Gehoert, erwartet);
}

// The log's file holds the units and the texts alone: the same input at the same units gives
// the same file, whether the view shows the log or not.
void TEinblickTest::protokolldateiGleichMitUndOhneSicht()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const auto laufen = [&](const QString& Name, bool MitSicht) {
        Einheiten = 0;
        TProtokollzeilen zeilen([this] { return Einheiten; });
        const TProtokolldatei datei(zeilen, ordner.filePath(Name));
        TZeilenhoerer hoerer(zeilen);
        std::unique_ptr<TEinblick> einblick;
        if (MitSicht)
            einblick = std::make_unique<TEinblick>(
                    *Fenster, Fenster->Verkaufsstand(), zeilen, nullptr);
        VerkaufMitTarifwahlImRollen();
        Klicken(Fenster->AusgabeImg);
        Klicken(Fenster->FscheinPnl);
        return hoerer.Gehoert;
    };
    const QStringList ohne = laufen(QStringLiteral("ohne.txt"), false);
    laufen(QStringLiteral("mit.txt"), true);
    const auto lesen = [&](const QString& Name) {
        QFile datei(ordner.filePath(Name));
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("nicht lesbar");
    };
    const QByteArray erwartet = (ohne.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    QVERIFY(ohne.size() > 10);
    QCOMPARE(lesen(QStringLiteral("ohne.txt")), erwartet);
    QCOMPARE(lesen(QStringLiteral("mit.txt")), erwartet);
}

// A session played with the lesson writes the same log's file at another tempo, and with the view
// open, paused, stepped and stopped on the way: clicks nested in a roll and in a lay-out.
void TEinblickTest::protokolldateiGleichBeiJedemTempoUndAngehalten()
{
    Pause.reset();
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const auto klick = [](std::int64_t Einheit, const char* Ziel) {
        return TSitzungsschritt {
                Einheit, TEingabe {TEingabe::TArt::Klick, QString::fromUtf8(Ziel), {}}};
    };
    const std::vector<TSitzungsschritt> sitzung = {klick(0, "Tarif: Hin und zurück, 50 Cent"),
            klick(100, "10 Cent"), klick(400, "20 Cent"), klick(3000, "C – Abbrechen"),
            klick(3600, "Ausgabeschale")};
    // How often the machine came to stand in each run.
    std::vector<int> stehen;
    const auto laufen = [&](const QString& Name, double Tempo, bool MitSicht, bool Anhalten) {
        Fenster = std::make_unique<TFensterFrm>();
        ZugangEinrichten(*Fenster);
        Fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
        TLehrsicht sicht(*Fenster);
        Zeit.SetTempo(Tempo);
        const TProtokolldatei datei(sicht.Zeilen, ordner.filePath(Name));
        if (MitSicht)
            sicht.Einblick.Zeigen();
        if (Anhalten)
            sicht.Einblick.MuenzerHaltCbx.setCurrentIndex(
                    sicht.Einblick.MuenzerHaltCbx.findText(QStringLiteral("Auslegen")));
        stehen.push_back(0);
        const TBeimStehen beimStehen(sicht.Lehrstunde, [&] {
            ++stehen.back();
            QTimer::singleShot(20, &sicht.Einblick.AnhaltenBtn, &QPushButton::click);
        });
        const TBeimWarten beimWarten([&](int Anzahl) {
            if (Anhalten && Anzahl == 50)
                sicht.Einblick.AnhaltenBtn.click();
            if (Anhalten && Anzahl == 60)
                sicht.Einblick.EinheitBtn.click();
        });
        sicht.Lehrstunde.Abspielen({2, false, sitzung});
        QTRY_VERIFY_WITH_TIMEOUT(sicht.Lehrstunde.Stand() > 3600, 20000);
        RuheAbwarten(sicht.Zeilen, sicht.Lehrstunde);
    };
    laufen(QStringLiteral("zehn.txt"), 10, false, false);
    laufen(QStringLiteral("vier.txt"), 4, true, false);
    laufen(QStringLiteral("angehalten.txt"), 10, true, true);
    const auto lesen = [&](const QString& Name) {
        QFile datei(ordner.filePath(Name));
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("nicht lesbar");
    };
    const QByteArray zehn = lesen(QStringLiteral("zehn.txt"));
    for (const char* zeile :
            {"100\tZehnerBtnClick beginnt\n", "400\t    ZwanzigerBtnClick beginnt\n",
                    "3000\tCancelSpBtnClick beginnt\n", "\t      AusgabeImgClick beginnt\n"})
        QVERIFY2(zehn.contains(zeile), zehn.constData());
    // Paused, one unit, and the stop at the lay-out of "C".
    QCOMPARE(stehen, (std::vector<int> {0, 0, 3}));
    qInfo("Protokoll: %lld Zeilen, SHA-256 %s", qlonglong(zehn.count('\n')),
            QCryptographicHash::hash(zehn, QCryptographicHash::Sha256).toHex().constData());
    // Line by line first, so that a difference names its line.
    const auto zeilen
            = [](const QByteArray& Inhalt) { return QString::fromUtf8(Inhalt).split('\n'); };
    for (const QString& name : {QStringLiteral("vier.txt"), QStringLiteral("angehalten.txt")}) {
        const QByteArray inhalt = lesen(name);
        QCOMPARE(zeilen(inhalt), zeilen(zehn));
        QCOMPARE(inhalt, zehn);
    }
}

// The view tells the session's next input, why the machine stands and the session's end. F11
// while no handler runs moves the clock straight to the next input, in no real time, and the
// run stays the one of a straight replay.
void TEinblickTest::sichtZeigtSitzungUndGrundUndSpringtZurEingabe()
{
    Pause.reset();
    const auto klick = [](std::int64_t Einheit, const char* Ziel) {
        return TSitzungsschritt {
                Einheit, TEingabe {TEingabe::TArt::Klick, QString::fromUtf8(Ziel), {}}};
    };
    const TSitzung sitzung {2, false,
            {klick(0, "Tarif: Einfach, 20 Cent"), klick(20000, "10 Cent"),
                    klick(30000, "10 Cent")}};
    const auto bisZumEnde = [](TLehrsicht& Sicht, QString& Text) {
        QTRY_VERIFY_WITH_TIMEOUT(Sicht.Lehrstunde.SitzungZuEnde(), 20000);
        RuheAbwarten(Sicht.Zeilen, Sicht.Lehrstunde);
        Text = Sicht.Einblick.ProtokollMmo.toPlainText();
    };
    QString gerade;
    {
        TLehrsicht sicht(*Fenster);
        sicht.Lehrstunde.Abspielen(sitzung);
        bisZumEnde(sicht, gerade);
    }
    Fenster = std::make_unique<TFensterFrm>();
    ZugangEinrichten(*Fenster);
    Fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
    TLehrsicht sicht(*Fenster);
    TEinblick& einblick = sicht.Einblick;
    // The clock waits at the session's first input, where it is paused.
    sicht.Lehrstunde.Abspielen(sitzung);
    sicht.Lehrstunde.Anhalten();
    QTRY_COMPARE(einblick.SitzungEdt.text(),
            QStringLiteral("als Nächstes: 0 Klick Tarif: Einfach, 20 Cent"));
    QCOMPARE(einblick.GrundEdt.text(), QStringLiteral("steht, angehalten"));
    einblick.AnhaltenBtn.click();
    QTRY_COMPARE(einblick.SitzungEdt.text(), QStringLiteral("als Nächstes: 20000 Klick 10 Cent"));
    QTRY_VERIFY(sicht.Zeilen.GetEbenen().empty());
    QCOMPARE(einblick.GrundEdt.text(), QStringLiteral("läuft"));
    einblick.AnhaltenBtn.click();
    // What the test does where the machine stands runs from the pause's own event loop.
    QStringList gesehen;
    std::int64_t gesprungenBei = 0;
    qint64 sprungdauer = -1;
    QElapsedTimer uhr;
    const TBeimStehen beimStehen(sicht.Lehrstunde, [&] {
        QTimer::singleShot(0, &einblick, [&] {
            gesehen.append(einblick.GrundEdt.text());
            if (gesehen.size() == 1) {
                sprungdauer = uhr.elapsed();
                gesprungenBei = sicht.Lehrstunde.Stand();
                einblick.HandlerHaltChk.setChecked(true);
            } else {
                einblick.HandlerHaltChk.setChecked(false);
            }
            einblick.AnhaltenBtn.click();
        });
    });
    // Two seconds of idle clock at this tempo, passed at once.
    uhr.start();
    einblick.SchrittBtn.click();
    QString gesprungen;
    bisZumEnde(sicht, gesprungen);
    QCOMPARE(gesprungen, gerade);
    QVERIFY2(sprungdauer >= 0 && sprungdauer < 1000, qPrintable(QString::number(sprungdauer)));
    QCOMPARE(gesprungenBei, std::int64_t(20000));
    QCOMPARE(gesehen,
            QStringList({"steht, angehalten beim nächsten Schritt, in Rollen",
                    "steht, angehalten am Haltepunkt „Halt, wenn ein Handler beginnt“ in "
                    "ZehnerBtnClick"}));
    QCOMPARE(einblick.SitzungEdt.text(), QStringLiteral("Sitzung zu Ende"));
    QCOMPARE(einblick.GrundEdt.text(), QStringLiteral("läuft"));
}

// A move to a unit, as a step back or the timeline makes it, passes the stop points: with every
// handler a stop point, it still stands where it was sent, past a sale's handlers.
void TEinblickTest::vorlaufZurEinheitGehtAnHaltepunktenVorbei()
{
    Pause.reset();
    TLehrsicht sicht(*Fenster);
    TEinblick& einblick = sicht.Einblick;
    einblick.HandlerHaltChk.setChecked(true);
    const auto klick = [](std::int64_t Einheit, const char* Ziel) {
        return TSitzungsschritt {
                Einheit, TEingabe {TEingabe::TArt::Klick, QString::fromUtf8(Ziel), {}}};
    };
    sicht.Lehrstunde.Anhalten();
    sicht.Lehrstunde.Abspielen({2, false,
            {klick(100, "Tarif: Einfach, 20 Cent"), klick(200, "20 Cent"),
                    klick(5000, "10 Cent")}});
    // Where it stands, and why; from the pause's own event loop, it goes on, the second time
    // without the stop point.
    std::vector<std::int64_t> staende;
    QStringList gruende;
    const TBeimStehen beimStehen(sicht.Lehrstunde, [&] {
        QTimer::singleShot(0, &einblick, [&] {
            staende.push_back(sicht.Lehrstunde.Stand());
            gruende.append(einblick.GrundEdt.text());
            einblick.HandlerHaltChk.setChecked(staende.size() < 2);
            einblick.AnhaltenBtn.click();
        });
    });
    sicht.Lehrstunde.VorlaufenBis(3000);
    QTRY_VERIFY_WITH_TIMEOUT(sicht.Lehrstunde.SitzungZuEnde(), 20000);
    RuheAbwarten(sicht.Zeilen, sicht.Lehrstunde);
    QCOMPARE(staende, std::vector<std::int64_t>({3000, 5000}));
    QCOMPARE(gruende.value(1),
            QStringLiteral("steht, angehalten am Haltepunkt „Halt, wenn ein Handler beginnt“ in "
                           "ZehnerBtnClick"));
    const QString protokoll = einblick.ProtokollMmo.toPlainText();
    QVERIFY2(protokoll.contains(QStringLiteral("ZwanzigerBtnClick endet")), qPrintable(protokoll));
}

// The list of the coin handler's steps that the view stops at names steps that the log tells.
void TEinblickTest::muenzerschritteSindDieDesProtokolls()
{
    std::set<QString> begonnen;
    QObject hoerer;
    QObject::connect(&Protokoll, &TProtokoll::Begonnen, &hoerer,
            [&](const char* Schritt) { begonnen.insert(QLatin1String(Schritt)); });
    VerkaufMitTarifwahlImRollen();
    Klicken(Fenster->AusgabeImg);
    TarifWaehlen(1);
    Klicken(Fenster->ZehnerBtn);
    Klicken(Fenster->CancelSpBtn);
    Klicken(Fenster->FFuffzigBtn);
    for (const char* schritt : Muenzerschritte)
        QVERIFY2(begonnen.count(QLatin1String(schritt)), schritt);
}

// Paused from the view while a coin rolls in: over a real second neither the front nor the clock
// moves, the clicks meanwhile wait in the view and reach the front in their order, at the unit
// where the clock stood. What the test does meanwhile runs from the pause's own event loop, as
// the view's buttons do.
void TEinblickTest::anhaltenHaeltFrontUndUhrUndEingabenWarten()
{
    Pause.reset();
    TLehrsicht sicht(*Fenster);
    TEinblick& einblick = sicht.Einblick;
    std::vector<TSitzungsschritt> zugestellt;
    QObject::connect(&sicht.Lehrstunde, &TLehrstunde::Genommen, &einblick,
            [&zugestellt](std::int64_t Einheit, const TEingabe& Eingabe) {
                zugestellt.push_back({Einheit, Eingabe});
            });
    TarifWaehlen(2);
    RuheAbwarten(sicht.Zeilen, sicht.Lehrstunde);
    struct TAugenblick
    {
        std::int64_t Stand = -1;
        QString Uhr;
        QString Protokoll;
        QImage Front;
    };
    const auto augenblick = [&] {
        return TAugenblick {sicht.Lehrstunde.Stand(), einblick.UhrEdt.text(),
                einblick.ProtokollMmo.toPlainText(), Fenster->grab().toImage()};
    };
    TAugenblick vorher;
    TAugenblick nachher;
    QStringList wartend;
    QString knopf;
    std::size_t zugestelltNachher = 0;
    const TBeimWarten beimWarten([&](int Anzahl) {
        if (Anzahl != 20)
            return;
        einblick.AnhaltenBtn.click();
        // The pointer's own hover over the buttons is no move of the machine: the front is
        // taken once the clicks are made.
        QTimer::singleShot(50, &einblick, [&] {
            Klicken(Fenster->ZweiEuBtn);
            Klicken(Fenster->FuenfzigerBtn);
            wartend = Zeilen(einblick.WartendLst);
            knopf = einblick.AnhaltenBtn.text();
            vorher = augenblick();
        });
        QTimer::singleShot(1050, &einblick, [&] {
            nachher = augenblick();
            zugestelltNachher = zugestellt.size();
            einblick.AnhaltenBtn.click();
        });
    });
    Klicken(Fenster->EinEuBtn);
    RuheAbwarten(sicht.Zeilen, sicht.Lehrstunde);

    QCOMPARE(wartend, (QStringList {"wartet: Klick 2 Euro", "wartet: Klick 50 Cent"}));
    QCOMPARE(knopf, QStringLiteral("Weiter"));
    QCOMPARE(einblick.AnhaltenBtn.text(), QStringLiteral("Anhalten"));
    QVERIFY(vorher.Stand > 0);
    QCOMPARE(nachher.Stand, vorher.Stand);
    QCOMPARE(vorher.Uhr, QStringLiteral("Uhr: %1 Einheiten").arg(vorher.Stand));
    QCOMPARE(nachher.Uhr, vorher.Uhr);
    QCOMPARE(nachher.Protokoll, vorher.Protokoll);
    QVERIFY(!vorher.Front.isNull());
    QVERIFY(nachher.Front == vorher.Front);
    QCOMPARE(zugestelltNachher, std::size_t(2));
    QCOMPARE(zugestellt.size(), std::size_t(4));
    QCOMPARE(zugestellt[2].Eingabe.Text(), QStringLiteral("Klick 2 Euro"));
    QCOMPARE(zugestellt[3].Eingabe.Text(), QStringLiteral("Klick 50 Cent"));
    QCOMPARE(zugestellt[2].Einheit, vorher.Stand);
    QCOMPARE(zugestellt[3].Einheit, vorher.Stand);
    QVERIFY(Zeilen(einblick.WartendLst).isEmpty());
    // The clicks' handlers begin in the log at that unit, the second nested in the first.
    const QString protokoll = einblick.ProtokollMmo.toPlainText();
    const auto zeile = [&](const char* Text) {
        return QStringLiteral("%1  %2").arg(vorher.Stand, 9).arg(QLatin1String(Text));
    };
    QVERIFY2(protokoll.contains(zeile("    ZweiEuBtnClick beginnt")), qPrintable(protokoll));
    QVERIFY2(
            protokoll.contains(zeile("        FuenfzigerBtnClick beginnt")), qPrintable(protokoll));
}

// Each press of "Eine Einheit" moves the clock, and the view's clock, by exactly one unit.
void TEinblickTest::eineEinheitRuecktDieUhrUmEins()
{
    Pause.reset();
    TLehrsicht sicht(*Fenster);
    TEinblick& einblick = sicht.Einblick;
    TarifWaehlen(0);
    RuheAbwarten(sicht.Zeilen, sicht.Lehrstunde);
    std::vector<std::int64_t> staende;
    QStringList uhren;
    const TBeimWarten beimWarten([&](int Anzahl) {
        if (Anzahl != 5)
            return;
        einblick.AnhaltenBtn.click();
        for (int schritt = 1; schritt <= 4; ++schritt)
            QTimer::singleShot(40 * schritt, &einblick, [&, schritt] {
                QVERIFY(sicht.Lehrstunde.IstAngehalten());
                staende.push_back(sicht.Lehrstunde.Stand());
                uhren.append(einblick.UhrEdt.text());
                (schritt < 4 ? einblick.EinheitBtn : einblick.AnhaltenBtn).click();
            });
    });
    Klicken(Fenster->ZehnerBtn);
    RuheAbwarten(sicht.Zeilen, sicht.Lehrstunde);
    QCOMPARE(staende.size(), std::size_t(4));
    for (std::size_t i = 0; i < staende.size(); ++i) {
        QCOMPARE(uhren[qsizetype(i)], QStringLiteral("Uhr: %1 Einheiten").arg(staende[i]));
        if (i > 0)
            QCOMPARE(staende[i], staende[i - 1] + 1);
    }
}

// Paused with a click held, each press of "Bis zum nächsten Schritt" runs to the next line of
// the log and holds there, the line shown with the unit where the clock stands and the chain
// that runs.
void TEinblickTest::bisZumNaechstenSchrittHaeltAmNaechstenEintrag()
{
    Pause.reset();
    TLehrsicht sicht(*Fenster);
    TEinblick& einblick = sicht.Einblick;
    TarifWaehlen(0);
    RuheAbwarten(sicht.Zeilen, sicht.Lehrstunde);
    einblick.AnhaltenBtn.click();
    Klicken(Fenster->FuenfzigerBtn);
    QCOMPARE(Zeilen(einblick.WartendLst), QStringList {"wartet: Klick 50 Cent"});

    QStringList halte;
    const TBeimStehen beimStehen(sicht.Lehrstunde, [&] {
        const QRegularExpressionMatch zeile = Sichtzeile.match(LetzteZeile(einblick));
        QCOMPARE(zeile.captured(1).toLongLong(), sicht.Lehrstunde.Stand());
        halte.append(zeile.captured(2) + QStringLiteral(" | ") + einblick.HandlerMmo.toPlainText());
        QPushButton& weiter = halte.size() < 5 ? einblick.SchrittBtn : einblick.AnhaltenBtn;
        QTimer::singleShot(10, &weiter, &QPushButton::click);
    });
    einblick.SchrittBtn.click();
    QTRY_COMPARE(halte.size(), 5);
    RuheAbwarten(sicht.Zeilen, sicht.Lehrstunde);
    QCOMPARE(halte,
            (QStringList {
                    "FuenfzigerBtnClick beginnt | FuenfzigerBtnClick › Rollen",
                    "  Rollen beginnt | FuenfzigerBtnClick › Rollen › Warten(10)",
                    "  Rollen endet | FuenfzigerBtnClick",
                    "  Pruefen: echt | FuenfzigerBtnClick",
                    "  Annehmen | FuenfzigerBtnClick",
            }));
    QVERIFY(!sicht.Lehrstunde.IstAngehalten());
    QCOMPARE(LetzteZeile(einblick).mid(11), QStringLiteral("FuenfzigerBtnClick endet"));
}

void TEinblickTest::haltepunktHaeltMitDerHandlerkette_data()
{
    QTest::addColumn<QString>("halt");
    QTest::addColumn<QStringList>("ketten");
    const QString verschachtelt
            = QStringLiteral("FuenfzigerBtnClick › Rollen › Warten(10) › TarifwaehlerRGrpClick");
    QTest::newRow("jeder Handler")
            << "HandlerHaltChk" << QStringList {"FuenfzigerBtnClick", verschachtelt};
    QTest::newRow("ein verschachtelter Handler")
            << "VerschachteltHaltChk" << QStringList {verschachtelt};
    QTest::newRow("Pruefen") << "Pruefen" << QStringList {"FuenfzigerBtnClick › Pruefen"};
    QTest::newRow("Wechseln") << "Wechseln" << QStringList {"FuenfzigerBtnClick › Wechseln"};
    QTest::newRow("Auslegen") << "Auslegen" << QStringList {"FuenfzigerBtnClick › Auslegen"};
}

// A 50-cent coin, the tariff chosen while it rolls: each stop point holds the machine where its
// step begins, with the chain that runs shown, and the sale goes on from there to its end.
void TEinblickTest::haltepunktHaeltMitDerHandlerkette()
{
    QFETCH(QString, halt);
    QFETCH(QStringList, ketten);
    Pause.reset();
    TLehrsicht sicht(*Fenster);
    TEinblick& einblick = sicht.Einblick;
    if (auto* feld = einblick.findChild<QCheckBox*>(halt))
        feld->setChecked(true);
    else
        einblick.MuenzerHaltCbx.setCurrentIndex(einblick.MuenzerHaltCbx.findText(halt));
    QStringList halte;
    const TBeimStehen beimStehen(sicht.Lehrstunde, [&] {
        halte.append(einblick.HandlerMmo.toPlainText());
        QTimer::singleShot(10, &einblick.AnhaltenBtn, &QPushButton::click);
    });
    const TBeimWarten beimWarten([this](int Anzahl) {
        if (Anzahl == 10)
            TarifWaehlen(0);
    });
    Klicken(Fenster->FuenfzigerBtn);
    RuheAbwarten(sicht.Zeilen, sicht.Lehrstunde);
    QCOMPARE(halte, ketten);
    const QString protokoll = einblick.ProtokollMmo.toPlainText();
    QVERIFY2(protokoll.contains(QStringLiteral("  Wechseln: 20 c, 10 c")), qPrintable(protokoll));
    QCOMPARE(LetzteZeile(einblick).mid(11), QStringLiteral("FuenfzigerBtnClick endet"));
}

void TEinblickTest::tastenDerSichtDrueckenIhreKnoepfe_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("liste");
    QTest::newRow("F5") << int(Qt::Key_F5) << "AnhaltenBtn"
                        << "F5 Anhalten/Weiter";
    QTest::newRow("F10") << int(Qt::Key_F10) << "EinheitBtn"
                         << "F10 Eine Einheit";
    QTest::newRow("F11") << int(Qt::Key_F11) << "SchrittBtn"
                         << "F11 Bis zum nächsten Schritt";
    QTest::newRow("Umschalt+F10") << (Qt::SHIFT | Qt::Key_F10).toCombined() << "EinheitZurueckBtn"
                                  << "Shift+F10 Eine Einheit zurück";
    QTest::newRow("Umschalt+F11") << (Qt::SHIFT | Qt::Key_F11).toCombined() << "SchrittZurueckBtn"
                                  << "Shift+F11 Einen Schritt zurück";
}

// Each button has a key of the view's window, listed in it, which works from the front's window
// too.
void TEinblickTest::tastenDerSichtDrueckenIhreKnoepfe()
{
    QFETCH(int, taste);
    QFETCH(QString, knopf);
    QFETCH(QString, liste);
    Pause.reset();
    TLehrsicht sicht(*Fenster);
    TEinblick& einblick = sicht.Einblick;
    std::map<QString, int> gedrueckt;
    for (QPushButton* k : einblick.findChildren<QPushButton*>())
        QObject::connect(k, &QPushButton::clicked, &einblick,
                [&gedrueckt, k] { ++gedrueckt[k->objectName()]; });
    const auto* tasten = einblick.findChild<QLabel*>(QStringLiteral("TastenLbl"));
    QVERIFY(tasten);
    QVERIFY2(tasten->text().contains(liste), qPrintable(tasten->text()));

    Fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    const QKeyCombination kombination = QKeyCombination::fromCombined(taste);
    QTest::keyClick(Fenster.get(), kombination.key(), kombination.keyboardModifiers());
    QCOMPARE(gedrueckt, (std::map<QString, int> {{knopf, 1}}));

    einblick.Zeigen();
    einblick.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&einblick));
    QTest::keyClick(&einblick, kombination.key(), kombination.keyboardModifiers());
    QCOMPARE(gedrueckt, (std::map<QString, int> {{knopf, 2}}));
    // Back as it was, so that the machine ends free.
    if (sicht.Lehrstunde.IstAngehalten())
        sicht.Lehrstunde.Weiter();
}

void TEinblickTest::steuerungIstFuerDenVorleserBenannt_data()
{
    QTest::addColumn<QString>("objekt");
    QTest::addColumn<QString>("name");
    QTest::newRow("Anhalten") << "AnhaltenBtn"
                              << "Anhalten";
    QTest::newRow("Eine Einheit") << "EinheitBtn"
                                  << "Eine Einheit";
    QTest::newRow("Schritt") << "SchrittBtn"
                             << "Bis zum nächsten Schritt";
    QTest::newRow("Einheit zurück") << "EinheitZurueckBtn"
                                    << "Eine Einheit zurück";
    QTest::newRow("Schritt zurück") << "SchrittZurueckBtn"
                                    << "Einen Schritt zurück";
    QTest::newRow("Handler") << "HandlerHaltChk"
                             << "Halt, wenn ein Handler beginnt";
    QTest::newRow("verschachtelt") << "VerschachteltHaltChk"
                                   << "Halt, wenn ein Handler in einem anderen beginnt";
    QTest::newRow("wartend") << "WartendLst"
                             << "Wartende Eingaben";
}

// A screen reader reads every control of the lesson by its German name, and the buttons with
// their keys.
void TEinblickTest::steuerungIstFuerDenVorleserBenannt()
{
    QFETCH(QString, objekt);
    QFETCH(QString, name);
    Pause.reset();
    TLehrsicht sicht(*Fenster);
    auto* steuerelement = sicht.Einblick.findChild<QWidget*>(objekt);
    QVERIFY(steuerelement);
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(steuerelement);
    QVERIFY(zugang);
    QCOMPARE(zugang->text(QAccessible::Name), name);
    if (auto* knopf = qobject_cast<QPushButton*>(steuerelement))
        QVERIFY2(knopf->accessibleDescription().contains(
                         QRegularExpression(QStringLiteral("; Taste (Shift\\+)?F\\d+$"))),
                qPrintable(knopf->accessibleDescription()));
}

namespace {
// What a screen reader hears, each text with the object it came from.
using THoerliste = std::vector<std::pair<const QObject*, QString>>;
// What the windows say: each notification's name as it shows.
THoerliste Gezeigt;
// Each new name of a control, as it was read when the change was told.
THoerliste Umbenannt;

// The texts of Von in Liste, which is empty afterwards.
QStringList Herausnehmen(THoerliste& Liste, const QObject& Von)
{
    QStringList texte;
    for (const auto& [objekt, text] : Liste)
        if (objekt == &Von)
            texte.append(text);
    Liste.clear();
    return texte;
}

void Mithoeren(QAccessibleEvent* Ereignis)
{
    QAccessibleInterface* zugang = Ereignis->accessibleInterface();
    if (Ereignis->type() == QAccessible::NameChanged && zugang)
        Umbenannt.emplace_back(Ereignis->object(), zugang->text(QAccessible::Name));
    if (Ereignis->type() == QAccessible::ObjectShow && zugang
            && zugang->role() == QAccessible::Notification)
        Gezeigt.emplace_back(static_cast<QWidget*>(Ereignis->object())->window(),
                zugang->text(QAccessible::Name));
}

// Qt's accessibility events heard here instead of by its bridge, which sends them only while
// it is on the accessibility bus: as under a screen reader, before the view is built.
class TVorleser
{
public:
    TVorleser()
        : Vorher(QAccessible::installUpdateHandler(Mithoeren))
    {
        Gezeigt.clear();
        Umbenannt.clear();
    }
    ~TVorleser() { QAccessible::installUpdateHandler(Vorher); }
    TVorleser(const TVorleser&) = delete;
    TVorleser& operator=(const TVorleser&) = delete;

    // What the window said since the last call.
    static QStringList Ansagen(const QWidget& Fenster) { return Herausnehmen(Gezeigt, Fenster); }
    // The new names of Steuerelement told since the last call.
    static QStringList Namen(const QObject& Steuerelement)
    {
        return Herausnehmen(Umbenannt, Steuerelement);
    }

private:
    QAccessible::UpdateHandler Vorher;
};

// Qt's bridge is on once it has found the accessibility bus, which zugangsumgebung.sh gives.
bool VorleserBereit()
{
    return QGuiApplication::platformName() != u"offscreen"
            && QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000);
}

const char* const OhneVorleser = "no accessibility bus: run under zugangsumgebung.sh";
} // namespace

void TEinblickTest::tastenSagenDenNeuenStand_data()
{
    QTest::addColumn<bool>("angehalten");
    QTest::addColumn<bool>("haltepunkt");
    QTest::addColumn<bool>("zehnerWartet");
    QTest::addColumn<int>("taste");
    // %1 is the unit where the clock stands then.
    QTest::addColumn<QString>("ansage");
    QTest::newRow("F5 hält an") << false << false << false << int(Qt::Key_F5)
                                << "angehalten bei Einheit %1";
    QTest::newRow("F5 lässt laufen") << true << false << false << int(Qt::Key_F5) << "läuft";
    QTest::newRow("F10 geht eine Einheit")
            << true << false << false << int(Qt::Key_F10) << "Einheit %1";
    QTest::newRow("F11 hält am nächsten Eintrag")
            << true << false << true << int(Qt::Key_F11) << "Einheit %1: ZehnerBtnClick beginnt";
    QTest::newRow("F11 hält am Haltepunkt") << true << true << true << int(Qt::Key_F11)
                                            << "Einheit %1: Haltepunkt, ZehnerBtnClick beginnt";
}

// A key of the lesson, pressed in the front, says what it did from the view, the unit first.
void TEinblickTest::tastenSagenDenNeuenStand()
{
    QFETCH(bool, angehalten);
    QFETCH(bool, haltepunkt);
    QFETCH(bool, zehnerWartet);
    QFETCH(int, taste);
    QFETCH(QString, ansage);
    if (!VorleserBereit())
        QSKIP(OhneVorleser);
    Pause.reset();
    const TVorleser vorleser;
    TLehrsicht sicht(*Fenster);
    TEinblick& einblick = sicht.Einblick;
    einblick.HandlerHaltChk.setChecked(haltepunkt);
    einblick.Zeigen();
    Fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    if (angehalten)
        sicht.Lehrstunde.Anhalten();
    if (zehnerWartet) {
        Klicken(Fenster->ZehnerBtn);
        QCOMPARE(Zeilen(einblick.WartendLst), QStringList {"wartet: Klick 10 Cent"});
    }
    QTest::qWait(20);
    TVorleser::Ansagen(einblick);
    // Where the machine comes to stand, it stands inside the delay: it is heard from there.
    QStringList ansagen;
    std::int64_t einheit = -1;
    const TBeimStehen beimStehen(sicht.Lehrstunde, [&] {
        QTimer::singleShot(50, &einblick, [&] {
            einheit = sicht.Lehrstunde.Stand();
            ansagen += TVorleser::Ansagen(einblick);
            sicht.Lehrstunde.Weiter();
        });
    });
    QTest::keyClick(Fenster->windowHandle(), Qt::Key(taste));
    const bool steht = ansage.contains(QLatin1String("%1"));
    if (steht)
        QTRY_VERIFY_WITH_TIMEOUT(einheit >= 0, 5000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(!(ansagen += TVorleser::Ansagen(einblick)).isEmpty(), 5000);
    QCOMPARE(ansagen, QStringList {steht ? ansage.arg(einheit) : ansage});
    RuheAbwarten(sicht.Zeilen, sicht.Lehrstunde);
}

void TEinblickTest::anzeigenLesenSichUndSindMitTabErreichbar_data()
{
    QTest::addColumn<QString>("objekt");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rolle");
    // What it reads as its name and its value; %1 is the clock's unit, and a list has no value.
    QTest::addColumn<QString>("wert");
    // The label that names it, where a screen reader reads its name as its value.
    QTest::addColumn<QString>("beschriftung");
    QTest::newRow("Uhr") << "UhrEdt"
                         << "Uhr: %1 Einheiten" << int(QAccessible::StaticText) << ""
                         << "";
    QTest::newRow("Restbetrag") << "RestbetragEdt"
                                << "Restbetrag" << int(QAccessible::EditableText) << "0 Cent"
                                << "";
    QTest::newRow("Eingeworfen") << "SummeEdt"
                                 << "Eingeworfen" << int(QAccessible::EditableText) << "0 Cent"
                                 << "";
    QTest::newRow("Eingabe") << "EingabeLst"
                             << "Eingabe" << int(QAccessible::List) << ""
                             << "";
    QTest::newRow("Ausgabe") << "AusgabeLst"
                             << "Ausgabe" << int(QAccessible::List) << ""
                             << "";
    QTest::newRow("wartend") << "WartendLst"
                             << "Wartende Eingaben" << int(QAccessible::List) << ""
                             << "";
    QTest::newRow("Zeitleiste") << "ZeitleisteWgt"
                                << "Zeitleiste" << int(QAccessible::List) << ""
                                << "";
    QTest::newRow("Münzer") << "MuenzerHaltCbx"
                            << "keinem" << int(QAccessible::ComboBox) << "keinem"
                            << "Halt beim Schritt des Münzers:";
}

// Under a screen reader the view's values and lists read as what they are and show, and under
// keyboard operation Tab reaches them; without it they keep the focus they had.
void TEinblickTest::anzeigenLesenSichUndSindMitTabErreichbar()
{
    QFETCH(QString, objekt);
    QFETCH(QString, name);
    QFETCH(int, rolle);
    QFETCH(QString, wert);
    QFETCH(QString, beschriftung);
    if (!VorleserBereit())
        QSKIP(OhneVorleser);
    Pause.reset();
    const TVorleser vorleser;
    TLehrsicht sicht(*Fenster);
    sicht.Lehrstunde.Anhalten();
    sicht.Einblick.Zeigen();
    auto* steuerelement = sicht.Einblick.findChild<QWidget*>(objekt);
    QVERIFY(steuerelement);
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(steuerelement);
    QVERIFY(zugang);
    QCOMPARE(int(zugang->role()), rolle);
    QCOMPARE(zugang->text(QAccessible::Name),
            name.contains(QLatin1String("%1")) ? name.arg(sicht.Lehrstunde.Stand()) : name);
    if (!wert.isEmpty())
        QCOMPARE(zugang->text(QAccessible::Value),
                wert.contains(QLatin1String("%1")) ? wert.arg(sicht.Lehrstunde.Stand()) : wert);
    if (!beschriftung.isEmpty()) {
        const auto namen = zugang->relations(QAccessible::Label);
        QCOMPARE(namen.size(), 1);
        QCOMPARE(namen.front().first->text(QAccessible::Name), beschriftung);
    }
    const bool vorher = steuerelement->focusPolicy() & Qt::TabFocus;
    Fenster->SetTastaturbedienung(true);
    QVERIFY(steuerelement->focusPolicy() & Qt::TabFocus);
    Fenster->SetTastaturbedienung(false);
    QCOMPARE(bool(steuerelement->focusPolicy() & Qt::TabFocus), vorher);
    sicht.Lehrstunde.Weiter();
}

// The clock reads as one text, and each unit it moves is told as its whole new text, which a
// screen reader speaks where the clock has the focus.
void TEinblickTest::uhrSagtJedeEinheitGanz()
{
    if (!VorleserBereit())
        QSKIP(OhneVorleser);
    Pause.reset();
    const TVorleser vorleser;
    TLehrsicht sicht(*Fenster);
    QLineEdit& uhr = sicht.Einblick.UhrEdt;
    sicht.Einblick.Zeigen();
    sicht.Lehrstunde.Anhalten();
    const auto text = [&sicht] {
        return QStringLiteral("Uhr: %1 Einheiten").arg(sicht.Lehrstunde.Stand());
    };
    QTRY_COMPARE(uhr.text(), text());
    TVorleser::Namen(uhr);
    QStringList erwartet;
    for (int schritt = 0; schritt < 3; ++schritt) {
        sicht.Lehrstunde.EineEinheit();
        QTRY_VERIFY(sicht.Lehrstunde.IstAngehalten());
        QTRY_COMPARE(uhr.text(), text());
        erwartet.append(text());
    }
    QCOMPARE(TVorleser::Namen(uhr), erwartet);
    QCOMPARE(QAccessible::queryAccessibleInterface(&uhr)->text(QAccessible::Name), text());
    sicht.Lehrstunde.Weiter();
}

// A key to the front while the clock stands waits at its door, and the view says so as its list
// shows it.
void TEinblickTest::gehalteneTasteWirdAlsWartendAngesagt()
{
    if (!VorleserBereit())
        QSKIP(OhneVorleser);
    Pause.reset();
    const TVorleser vorleser;
    Fenster->SetTastaturbedienung(true);
    TLehrsicht sicht(*Fenster);
    sicht.Einblick.Zeigen();
    Fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    Fenster->FuenfzigerBtn.setFocus(Qt::TabFocusReason);
    sicht.Lehrstunde.Anhalten();
    QTest::qWait(20);
    TVorleser::Ansagen(sicht.Einblick);
    QTest::keyClick(Fenster->windowHandle(), Qt::Key_Space);
    const QString wartet = QStringLiteral("wartet: Taste Leertaste auf 50 Cent");
    QCOMPARE(Zeilen(sicht.Einblick.WartendLst), QStringList {wartet});
    QStringList ansagen;
    QTRY_VERIFY(!(ansagen += TVorleser::Ansagen(sicht.Einblick)).isEmpty());
    QCOMPARE(ansagen, QStringList {wartet});
    sicht.Lehrstunde.Weiter();
    RuheAbwarten(sicht.Zeilen, sicht.Lehrstunde);
}

// F1 in the view lists the view's keys, each from its button, the zoom of both windows, its own
// text zoom, and then the front's.
void TEinblickTest::hilfeNenntDieTastenDerSichtUndDerFront()
{
    Pause.reset();
    TLehrsicht sicht(*Fenster);
    TEinblick& einblick = sicht.Einblick;
    einblick.Zeigen();
    einblick.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&einblick));
    QTest::keyClick(&einblick, Qt::Key_F1);
    auto* hilfe = einblick.findChild<QDialog*>(QStringLiteral("HilfeDlg"));
    QVERIFY(hilfe);
    auto* liste = hilfe->findChild<QListWidget*>(QStringLiteral("TastenLst"));
    QVERIFY(liste);
    QStringList tasten;
    for (const QString& zeile : Zeilen(*liste))
        tasten.append(zeile.section(QLatin1Char(':'), 0, 0));
    QStringList erwartet {"F5", "F10", "F11", "Shift+F10", "Shift+F11", "F1"};
    for (const TTastenhilfe& taste : TLaufzoom::Tasten())
        erwartet.append(taste.Taste);
    for (const TTastenhilfe& taste : TTextzoom::Tasten())
        erwartet.append(taste.Taste);
    for (const TTastenhilfe& taste : Fronttasten())
        if (taste.Taste != QLatin1String("F1"))
            erwartet.append(taste.Taste + QStringLiteral(" im Automaten"));
    QCOMPARE(tasten, erwartet);
    QVERIFY2(
            liste->item(0)->text().startsWith(QStringLiteral("F5: ")
                    + einblick.AnhaltenBtn.accessibleDescription().section(QLatin1Char(';'), 0, 0)),
            qPrintable(liste->item(0)->text()));
    hilfe->reject();
}

// The view's controls go with it: closed while the machine stands, it lets the machine go on.
void TEinblickTest::schliessenDerSichtLaesstDenAutomatenWeiterlaufen()
{
    Pause.reset();
    TLehrsicht sicht(*Fenster);
    sicht.Einblick.Zeigen();
    sicht.Einblick.AnhaltenBtn.click();
    QVERIFY(sicht.Lehrstunde.IstAngehalten());
    sicht.Einblick.close();
    QVERIFY(!sicht.Lehrstunde.IstAngehalten());
    TZeilenhoerer hoerer(sicht.Zeilen);
    Klicken(Fenster->FFuffzigBtn);
    RuheAbwarten(sicht.Zeilen, sicht.Lehrstunde);
    QVERIFY2(
            hoerer.Gehoert.size() > 2 && hoerer.Gehoert.last().endsWith("\tFFuffzigBtnClick endet"),
            qPrintable(hoerer.Gehoert.join(QLatin1Char('\n'))));
}

void TEinblickTest::platzNullZeigtDenVerbliebenenVerweis()
{
    TGehaltenerStand stand;
    TSicht sicht(*Fenster, Einheiten, stand);
    const TEinblick& einblick = sicht.Einblick;
    TListe& eingabe = stand.EingabeListe;
    eingabe.Anhaengen(std::make_shared<TZehner>());
    eingabe.Anhaengen(std::make_shared<TZwanziger>());
    // With the cursor at 0 the first coin leaves the list, and its reference stays at index 0.
    eingabe.ZumEnde();
    eingabe.Entfernen();
    eingabe.Entfernen();
    // A handler brings the view up to date.
    Fenster->FscheinPnlClick();
    QCOMPARE(Zeilen(einblick.EingabeLst), QStringList {"►   0  TZehner, 10 c (bleibt an Index 0)"});
    QCOMPARE(einblick.EingabeAnzahlEdt.text(),
            QStringLiteral("Eingabe: 0 von 1000 Plätzen, Cursor auf 0"));
    QCOMPARE(eingabe.GetPosition(), 0);
}

void TEinblickTest::automatLaeuftMitSichtWieOhne()
{
    struct TLauf
    {
        std::vector<std::int32_t> Wartezeiten;
        std::vector<TKlang> Klaenge;
        QImage Ausgabebild;
        QImage Einwurfbild;
        QString Anzeige;
    };
    const auto laufen = [this] {
        VerkaufMitTarifwahlImRollen();
        TLauf lauf {Pause->Wartezeiten, Klaenge->Klaenge, Fenster->AusgabeImg.Picture(),
                Fenster->EinwurfImg.Picture(), Fenster->DisplayEdt.text()};
        Pause->Wartezeiten.clear();
        Klaenge->Klaenge.clear();
        // The next run starts from the same state: tray emptied and closed, front idle.
        Klicken(Fenster->AusgabeImg);
        Klicken(Fenster->FscheinPnl);
        return lauf;
    };
    const TLauf ohne = laufen();
    TLauf mit;
    {
        TSicht sicht(*Fenster, Einheiten);
        sicht.Einblick.Zeigen();
        mit = laufen();
    }
    QCOMPARE(mit.Wartezeiten, ohne.Wartezeiten);
    QVERIFY(mit.Klaenge == ohne.Klaenge);
    QCOMPARE(mit.Ausgabebild, ohne.Ausgabebild);
    QCOMPARE(mit.Einwurfbild, ohne.Einwurfbild);
    QCOMPARE(mit.Anzeige, ohne.Anzeige);
    QVERIFY(!Protokoll.Gehoert());
}

void TEinblickTest::sichtLiegtNebenDemAutomatenUndSchliesstMitIhm()
{
    TSicht sicht(*Fenster, Einheiten);
    TEinblick& einblick = sicht.Einblick;
    einblick.Zeigen();
    QVERIFY(QTest::qWaitForWindowExposed(&einblick));
    QCOMPARE(einblick.windowTitle(), QStringLiteral("Einblick"));
    QVERIFY(!einblick.frameGeometry().intersects(Fenster->frameGeometry()));
    QVERIFY(!einblick.testAttribute(Qt::WA_QuitOnClose));

    Fenster->close();
    QVERIFY(!einblick.isVisible());
    // It listens no more; the lines go on for whoever else hears them.
    QVERIFY(!QObject::disconnect(&Protokoll, nullptr, &einblick, nullptr));
    QVERIFY(!QObject::disconnect(&Zeit, nullptr, &einblick, nullptr));
    QVERIFY(!QObject::disconnect(&sicht.Zeilen, nullptr, &einblick, nullptr));
    // A handler now leaves it as it was.
    const QString protokoll = einblick.ProtokollMmo.toPlainText();
    Fenster->FscheinPnlClick();
    QCOMPARE(einblick.ProtokollMmo.toPlainText(), protokoll);
    QVERIFY(protokoll.endsWith(QStringLiteral("FormClose endet")));
}

void TEinblickTest::tempoZweiHalbiertDieWartezeit()
{
    Pause.reset();
    const double normal = Wartedauer(300);
    Zeit.SetTempo(2);
    const double doppelt = Wartedauer(300);
    // Generous bounds: they catch a tempo that is not applied, or applied the wrong way round.
    QVERIFY2(normal > 0.28 && normal < 0.6, qPrintable(QString::number(normal)));
    QVERIFY2(doppelt > 0.13 && doppelt < 0.75 * normal, qPrintable(QString::number(doppelt)));
}

void TEinblickTest::beobachterHoertBeginnSchritteUndEnde()
{
    Pause.reset();
    struct TMeldung
    {
        TZeit::TWartephase Phase;
        std::int32_t n;
        std::int32_t Rest;
    };
    std::vector<TMeldung> meldungen;
    const QMetaObject::Connection beobachter = QObject::connect(&Zeit, &TZeit::Gewartet,
            [&](TZeit::TWartephase Phase, std::int32_t n, std::int32_t Rest) {
                meldungen.push_back({Phase, n, Rest});
            });
    Zeit.Warten(400);
    QObject::disconnect(beobachter);

    // It wakes several times on the way; under load perhaps only once.
    QVERIFY(meldungen.size() >= 3);
    QCOMPARE(meldungen.front().Phase, TZeit::TWartephase::Beginn);
    QCOMPARE(meldungen.front().Rest, 400);
    QCOMPARE(meldungen.back().Phase, TZeit::TWartephase::Ende);
    QCOMPARE(meldungen.back().Rest, 0);
    std::int32_t vorher = 400;
    for (std::size_t i = 1; i + 1 < meldungen.size(); ++i) {
        QCOMPARE(meldungen[i].Phase, TZeit::TWartephase::Schritt);
        QCOMPARE(meldungen[i].n, 400);
        QVERIFY(meldungen[i].Rest > 0 && meldungen[i].Rest <= vorher);
        vorher = meldungen[i].Rest;
    }
}

// The view and another listener hear the log, the delays and the handlers side by side: neither
// takes the other's place.
void TEinblickTest::zweiterHoererHoertNebenDerSicht()
{
    TSicht sicht(*Fenster, Einheiten);
    const TEinblick& einblick = sicht.Einblick;
    QObject hoerer;
    QStringList schritte;
    std::vector<std::int32_t> wartezeiten;
    int handler = 0;
    QObject::connect(&Protokoll, &TProtokoll::Beendet, &hoerer,
            [&](const char* Schritt, const QString& Ergebnis) {
                schritte.append(QLatin1String(Schritt) + QLatin1Char(' ') + Ergebnis);
            });
    QObject::connect(&Zeit, &TZeit::Gewartet, &hoerer,
            [&](TZeit::TWartephase Phase, std::int32_t n, std::int32_t) {
                if (Phase == TZeit::TWartephase::Ende)
                    wartezeiten.push_back(n);
            });
    QObject::connect(Application, &TApplication::HandlerGeendet, &hoerer, [&] { ++handler; });
    Klicken(Fenster->FFuffzigBtn);

    QCOMPARE(schritte,
            (QStringList {"Rollen ", "Pruefen nicht echt", "Zurueckweisen ", "FFuffzigBtnClick "}));
    QCOMPARE(wartezeiten, Pause->Wartezeiten);
    QCOMPARE(handler, 1);
    QCOMPARE(Protokollzeilen(einblick), Falschgeldzeilen);
}

void TEinblickTest::hilfeNenntBeideOptionen()
{
    QProcess programm;
    programm.start(qEnvironmentVariable("QUENDRIX_PROGRAMM"), {QStringLiteral("--help")});
    QVERIFY(programm.waitForFinished(30000));
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programm.exitCode(), 0);
    const QString hilfe = QString::fromUtf8(programm.readAllStandardOutput());
    QVERIFY2(hilfe.contains(QStringLiteral("--einblick")), qPrintable(hilfe));
    QVERIFY2(hilfe.contains(QStringLiteral("--tempo F")), qPrintable(hilfe));
    QVERIFY2(hilfe.contains(QStringLiteral("Aufruf:")), qPrintable(hilfe));
}

void TEinblickTest::tempoAusserhalbWirdAbgewiesen_data()
{
    QTest::addColumn<QString>("wert");
    QTest::newRow("null") << "0";
    QTest::newRow("knapp unter 0,1") << "0.09";
    QTest::newRow("elf") << "11";
    QTest::newRow("negativ") << "-2";
    QTest::newRow("keine Zahl") << "schnell";
}

void TEinblickTest::tempoAusserhalbWirdAbgewiesen()
{
    QFETCH(QString, wert);
    QProcess programm;
    programm.start(qEnvironmentVariable("QUENDRIX_PROGRAMM"), {QStringLiteral("--tempo"), wert});
    QVERIFY(programm.waitForFinished(30000));
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programm.exitCode(), 2);
    const QString meldung = QString::fromUtf8(programm.readAllStandardError());
    QVERIFY2(meldung.contains(QStringLiteral(
                     "--tempo braucht eine Zahl von 0,1 bis 10 oder „vorlauf“, nicht „%1“")
                                      .arg(wert)),
            qPrintable(meldung));
}

void TEinblickTest::protokolldateiDieNichtGehtWirdAbgewiesen_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("grund");
    for (const char* option : {"--protokoll", "--spur"}) {
        QTest::addRow("%s ein Ordner", option) << option << "."
                                               << "Sie ist keine gewöhnliche Datei.";
        QTest::addRow("%s ohne Ordner", option) << option << "fehlt/datei.txt"
                                                << "Ihr Ordner ist nicht vorhanden.";
    }
}

// Refused before the window opens, naming the file and why, with the status of a bad argument.
void TEinblickTest::protokolldateiDieNichtGehtWirdAbgewiesen()
{
    QFETCH(QString, option);
    QFETCH(QString, pfad);
    QFETCH(QString, grund);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString datei = ordner.filePath(pfad);
    QProcess programm;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programm.setProcessEnvironment(umgebung);
    const QString name = qEnvironmentVariable("QUENDRIX_PROGRAMM");
    programm.setWorkingDirectory(QFileInfo(name).absolutePath());
    programm.start(name, {option, datei});
    QVERIFY(programm.waitForFinished(30000));
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programm.exitCode(), 2);
    const QString meldung = QString::fromUtf8(programm.readAllStandardError());
    QVERIFY2(meldung.contains(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2")
                                      .arg(datei, grund)),
            qPrintable(meldung));
}

QUENDRIX_TEST_MAIN(TEinblickTest)
#include "tst_uEinblick.moc"
