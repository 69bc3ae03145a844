// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterhilfe.h"
#include "uProtokoll.h"
#include "uProtokollzeilen.h"
#include "uSpur.h"
#include "uZeitleiste.h"
#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <optional>
#include <vector>

// The run over the clock's units: the trace file that a trace viewer opens, and the view's
// timeline, both held to the log of the same run, at zero delay with a clock that the delays
// move. Each run clicks one control nested in a coin's roll.
class TSpurTest : public QObject, protected TFensterpruefung
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void spurHaeltJedenSchrittDesProtokollsVerschachtelt_data();
    void spurHaeltJedenSchrittDesProtokollsVerschachtelt();
    void spurSchliesstAbWasNochLaeuft();
    void zeitleisteLiestSichWieDasProtokoll_data();
    void zeitleisteLiestSichWieDasProtokoll();
    void klickWaehltDieEinheitUnterDerUhrmarke_data();
    void klickWaehltDieEinheitUnterDerUhrmarke();

private:
    // The tariff (-1 for none), then the coin; at the given step of its roll the nested control
    // is clicked. The log's lines, as its file writes them.
    QStringList Laufen(TProtokollzeilen& Zeilen);
    static void LaufSpalten();

    std::int64_t Einheiten = 0;
    // The units of each delay that began, in order.
    std::vector<std::int32_t> Verzoegerungen;
};

namespace {
// A step as the log tells it: its name, its first and last unit, and how many steps it runs in.
struct TSchritt
{
    QString Name;
    std::int64_t Beginn = 0;
    std::int64_t Ende = 0;
    int Tiefe = 0;

    bool operator==(const TSchritt&) const = default;
};

char* toString(const TSchritt& Schritt)
{
    return QTest::toString(QStringLiteral("%1 %2–%3 in Tiefe %4")
                                   .arg(Schritt.Name)
                                   .arg(Schritt.Beginn)
                                   .arg(Schritt.Ende)
                                   .arg(Schritt.Tiefe));
}

// Step by step, so that a difference names the step.
void SchritteVergleichen(const std::vector<TSchritt>& Ist, const std::vector<TSchritt>& Soll)
{
    for (std::size_t nummer = 0; nummer < std::min(Ist.size(), Soll.size()); ++nummer)
        QCOMPARE(Ist[nummer], Soll[nummer]);
    QCOMPARE(Ist.size(), Soll.size());
}

// The steps of the log in the order they began: a line "… beginnt" opens one, "… endet" ends it,
// and any other line is a step that began and ended at its unit. Two blanks indent a level.
std::vector<TSchritt> Protokollschritte(const QStringList& Zeilen)
{
    static const QRegularExpression zeile(QStringLiteral("^(\\d+)\t( *)(\\S+)(.*)$"));
    std::vector<TSchritt> schritte;
    std::vector<std::size_t> offen;
    for (const QString& text : Zeilen) {
        const QRegularExpressionMatch teile = zeile.match(text);
        const std::int64_t einheit = teile.captured(1).toLongLong();
        const int tiefe = int(teile.captured(2).size() / 2);
        const QString rest = teile.captured(4);
        if (rest == QLatin1String(" endet") || rest.startsWith(QLatin1String(" endet:"))) {
            schritte[offen.back()].Ende = einheit;
            offen.pop_back();
            continue;
        }
        schritte.push_back({teile.captured(3).remove(QLatin1Char(':')), einheit, einheit, tiefe});
        if (rest == QLatin1String(" beginnt"))
            offen.push_back(schritte.size() - 1);
    }
    return schritte;
}

// The trace file's events, each checked for the fields of the trace event format.
QJsonArray Ereignisse(const QString& Datei)
{
    QFile datei(Datei);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(datei.readAll(), &fehler);
    if (fehler.error != QJsonParseError::NoError)
        qWarning("Die Spur ist kein JSON: %s", qPrintable(fehler.errorString()));
    return dokument.object().value(QStringLiteral("traceEvents")).toArray();
}

// A trace's pairs of events as steps and delays, in the order they began, or the first fault
// of its form.
struct TSpurinhalt
{
    std::vector<TSchritt> Schritte;
    // The nested handlers, each with the handler it runs in and the delay it interrupted.
    struct TVerschachtelt
    {
        TSchritt Handler;
        TSchritt Aufrufer;
        TSchritt Verzoegerung;
    };
    std::vector<TVerschachtelt> Verschachtelt;
    // The n of each delay.
    std::vector<std::int32_t> Verzoegerungen;
    QString Fehler;
};

TSpurinhalt Spurlesen(const QJsonArray& Ereignisse)
{
    TSpurinhalt inhalt;
    // Every pair as it began, steps and delays, and those open now.
    struct TPaar
    {
        TSchritt Schritt;
        QString Kategorie;
    };
    std::vector<TPaar> paare;
    std::vector<std::size_t> offen;
    // A nested handler, its caller and the delay, by their places in paare.
    std::vector<std::array<std::size_t, 3>> verschachtelt;
    const auto ist = [&paare](std::size_t Nummer, const char* Kategorie) {
        return paare[Nummer].Kategorie == QLatin1String(Kategorie);
    };
    qint64 zuletzt = 0;
    const auto fehler = [&inhalt](const QString& Text) {
        if (inhalt.Fehler.isEmpty())
            inhalt.Fehler = Text;
    };
    for (const QJsonValue& wert : Ereignisse) {
        const QJsonObject ereignis = wert.toObject();
        const QString ph = ereignis.value(QStringLiteral("ph")).toString();
        const QString name = ereignis.value(QStringLiteral("name")).toString();
        if (name.isEmpty() || !ereignis.value(QStringLiteral("pid")).isDouble()
                || !ereignis.value(QStringLiteral("tid")).isDouble())
            fehler(QStringLiteral("ohne name, pid oder tid: ") + QJsonDocument(ereignis).toJson());
        if (ph == QLatin1String("M"))
            continue;
        const QJsonValue ts = ereignis.value(QStringLiteral("ts"));
        const qint64 mikro = ts.toInteger(-1);
        if (!ts.isDouble() || mikro < zuletzt || mikro % TSpur::MikrosekundenJeEinheit != 0)
            fehler(QStringLiteral("ts fehlt, geht zurück oder ist keine Einheit: ") + name);
        zuletzt = mikro;
        const std::int64_t einheit = mikro / TSpur::MikrosekundenJeEinheit;
        if (ph == QLatin1String("B")) {
            const int tiefe = int(std::count_if(offen.begin(), offen.end(),
                    [&](std::size_t Nummer) { return !ist(Nummer, "Verzoegerung"); }));
            paare.push_back({{name, einheit, einheit, tiefe},
                    ereignis.value(QStringLiteral("cat")).toString()});
            offen.push_back(paare.size() - 1);
            if (ist(offen.back(), "Verzoegerung"))
                inhalt.Verzoegerungen.push_back(
                        ereignis.value(QStringLiteral("args")).toObject().value("n").toInt());
        } else if (ph == QLatin1String("E")) {
            if (offen.empty() || paare[offen.back()].Schritt.Name != name) {
                fehler(QStringLiteral("Ende ohne seinen Beginn: ") + name);
                return inhalt;
            }
            const std::size_t ende = offen.back();
            offen.pop_back();
            paare[ende].Schritt.Ende = einheit;
            const auto aufrufer = std::find_if(offen.rbegin(), offen.rend(),
                    [&](std::size_t Nummer) { return ist(Nummer, "Handler"); });
            const auto warten = std::find_if(offen.rbegin(), offen.rend(),
                    [&](std::size_t Nummer) { return ist(Nummer, "Verzoegerung"); });
            if (ist(ende, "Handler") && aufrufer != offen.rend() && warten != offen.rend())
                verschachtelt.push_back({ende, *aufrufer, *warten});
        } else {
            fehler(QStringLiteral("ph weder B, E noch M: ") + ph);
        }
    }
    if (!offen.empty())
        fehler(QStringLiteral("ohne Ende: ") + paare[offen.back()].Schritt.Name);
    for (const TPaar& paar : paare)
        if (paar.Kategorie != QLatin1String("Verzoegerung"))
            inhalt.Schritte.push_back(paar.Schritt);
    for (const auto& [handler, aufrufer, warten] : verschachtelt)
        inhalt.Verschachtelt.push_back(
                {paare[handler].Schritt, paare[aufrufer].Schritt, paare[warten].Schritt});
    return inhalt;
}

} // namespace

void TSpurTest::init()
{
    Aufbauen();
    Einheiten = 0;
    Verzoegerungen.clear();
    Pause->BeimWarten = [this](std::int32_t n) {
        Einheiten += n;
        Verzoegerungen.push_back(n);
    };
}

void TSpurTest::cleanup()
{
    Abbauen();
}

void TSpurTest::LaufSpalten()
{
    QTest::addColumn<int>("tarif");
    QTest::addColumn<QString>("muenze");
    QTest::addColumn<QString>("verschachtelt");
    QTest::addColumn<int>("rollschritt");
    QTest::newRow("eine Münze im Rollen") << 1 << "ZehnerBtn"
                                          << "ZwanzigerBtn" << 30;
    QTest::newRow("ein Tarif im Rollen") << -1 << "FuenfzigerBtn"
                                         << "TarifwaehlerRGrp" << 40;
    QTest::newRow("Falschgeld im Rollen") << 2 << "EinEuBtn"
                                          << "FFuffzigBtn" << 50;
}

QStringList TSpurTest::Laufen(TProtokollzeilen& Zeilen)
{
    QFETCH(int, tarif);
    QFETCH(QString, muenze);
    QFETCH(QString, verschachtelt);
    QFETCH(int, rollschritt);
    TZeilenhoerer hoerer(Zeilen);
    if (tarif >= 0)
        TarifWaehlen(tarif);
    auto* erste = Fenster->findChild<QWidget*>(muenze);
    auto* zweite = Fenster->findChild<QWidget*>(verschachtelt);
    if (!erste || !zweite)
        return {};
    int schritt = 0;
    const auto vorher = Pause->BeimWarten;
    Pause->BeimWarten = [&](std::int32_t n) {
        vorher(n);
        if (n != 10 || ++schritt != rollschritt)
            return;
        if (zweite == &Fenster->TarifwaehlerRGrp)
            TarifWaehlen(0);
        else
            Klicken(*zweite);
    };
    Klicken(*erste);
    Pause->BeimWarten = vorher;
    return hoerer.Gehoert;
}

void TSpurTest::spurHaeltJedenSchrittDesProtokollsVerschachtelt_data()
{
    LaufSpalten();
}

// Every step of the log stands in the trace at its units and its depth, every delay with its n,
// the events in the order the viewer nests them by; the nested handler lies inside its caller,
// inside the delay it interrupted.
void TSpurTest::spurHaeltJedenSchrittDesProtokollsVerschachtelt()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString name = ordner.filePath(QStringLiteral("spur.json"));
    QStringList zeilen;
    {
        TProtokollzeilen protokoll([this] { return Einheiten; });
        TSpur spur(protokoll, name);
        zeilen = Laufen(protokoll);
        spur.Abschliessen();
    }
    const TSpurinhalt spur = Spurlesen(Ereignisse(name));
    QVERIFY2(spur.Fehler.isEmpty(), qPrintable(spur.Fehler));
    const std::vector<TSchritt> erwartet = Protokollschritte(zeilen);
    QVERIFY(erwartet.size() > 5);
    SchritteVergleichen(spur.Schritte, erwartet);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(spur.Verzoegerungen, Verzoegerungen);
    QCOMPARE(spur.Verschachtelt.size(), std::size_t(1));
    const auto& [handler, aufrufer, warten] = spur.Verschachtelt.front();
    QFETCH(QString, verschachtelt);
    QCOMPARE(handler.Name, verschachtelt + QStringLiteral("Click"));
    QVERIFY(handler.Beginn >= warten.Beginn && handler.Ende <= warten.Ende);
    QVERIFY(warten.Beginn >= aufrufer.Beginn && warten.Ende <= aufrufer.Ende);
    QVERIFY(handler.Tiefe > aufrufer.Tiefe);
}

// A trace left while a step runs still closes every event and the JSON.
void TSpurTest::spurSchliesstAbWasNochLaeuft()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString name = ordner.filePath(QStringLiteral("spur.json"));
    TProtokollzeilen protokoll([this] { return Einheiten; });
    std::optional<TSpur> datei(std::in_place, protokoll, name);
    const TProtokollschritt aussen("Aussen");
    Einheiten = 7;
    const TProtokollschritt innen("Innen");
    datei.reset();
    const TSpurinhalt spur = Spurlesen(Ereignisse(name));
    QVERIFY2(spur.Fehler.isEmpty(), qPrintable(spur.Fehler));
    QCOMPARE(spur.Schritte,
            (std::vector<TSchritt> {
                    {QStringLiteral("Aussen"), 0, 7, 0}, {QStringLiteral("Innen"), 7, 7, 1}}));
}

void TSpurTest::zeitleisteLiestSichWieDasProtokoll_data()
{
    LaufSpalten();
}

// A screen reader reads one item a step, with its units and the step it runs in, each where its
// bar is drawn: a nested one inside its caller's units, a row below; and the bar is painted there.
// The keys move between the items.
void TSpurTest::zeitleisteLiestSichWieDasProtokoll()
{
    TProtokollzeilen protokoll([this] { return Einheiten; });
    TZeitleiste leiste(protokoll);
    leiste.resize(400, leiste.height());
    leiste.show();
    QVERIFY(QTest::qWaitForWindowExposed(&leiste));
    const std::vector<TSchritt> schritte = Protokollschritte(Laufen(protokoll));
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&leiste);
    QVERIFY(zugang);
    QCOMPARE(zugang->role(), QAccessible::List);
    QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Zeitleiste"));
    QCOMPARE(zugang->childCount(), int(schritte.size()));
    const QImage bild = leiste.grab().toImage();
    const QColor grund = leiste.palette().base().color();
    std::vector<QRect> flaechen;
    std::vector<std::size_t> offen;
    for (std::size_t nummer = 0; nummer < schritte.size(); ++nummer) {
        const TSchritt& schritt = schritte[nummer];
        while (!offen.empty() && schritte[offen.back()].Tiefe >= schritt.Tiefe)
            offen.pop_back();
        QAccessibleInterface* eintrag = zugang->child(int(nummer));
        QVERIFY(eintrag);
        const QString text = eintrag->text(QAccessible::Name);
        QVERIFY2(text.contains(QStringLiteral(" %1 von Einheit %2 bis %3")
                                       .arg(schritt.Name)
                                       .arg(schritt.Beginn)
                                       .arg(schritt.Ende)),
                qPrintable(text));
        // The front's handlers are its controls' clicks.
        QCOMPARE(text.startsWith(QLatin1String("Handler ")),
                schritt.Name.endsWith(QLatin1String("Click")));
        const QRect flaeche(
                leiste.mapFromGlobal(eintrag->rect().topLeft()), eintrag->rect().size());
        flaechen.push_back(flaeche);
        QVERIFY(leiste.rect().contains(flaeche));
        QVERIFY2(bild.pixelColor(flaeche.center()) != grund, qPrintable(text));
        if (offen.empty()) {
            QVERIFY2(!text.contains(QLatin1String(", in ")), qPrintable(text));
            offen.push_back(nummer);
            continue;
        }
        const QRect& aufrufer = flaechen[offen.back()];
        QVERIFY2(text.endsWith(QStringLiteral(", in ") + schritte[offen.back()].Name),
                qPrintable(text));
        QVERIFY2(flaeche.left() >= aufrufer.left() && flaeche.right() <= aufrufer.right()
                        && flaeche.top() > aufrufer.top(),
                qPrintable(text));
        offen.push_back(nummer);
    }
    // The arrow keys go from step to step.
    leiste.setFocus();
    leiste.setCurrentIndex(leiste.model()->index(0, 0));
    QTest::keyClick(&leiste, Qt::Key_Down);
    QCOMPARE(leiste.currentIndex().row(), 1);
    QTest::keyClick(&leiste, Qt::Key_End);
    QCOMPARE(leiste.currentIndex().row(), int(schritte.size()) - 1);
}

void TSpurTest::klickWaehltDieEinheitUnterDerUhrmarke_data()
{
    QTest::addColumn<qint64>("einheit");
    QTest::addColumn<qint64>("spanne");
    for (const auto& [einheit, spanne] : std::initializer_list<std::pair<qint64, qint64>> {
                 {0, 5000}, {1234, 5000}, {2500, 5000}, {5000, 5000}, {77, 1000}, {40000, 100000}})
        QTest::addRow("%lld von %lld", einheit, spanne) << einheit << spanne;
}

// The clock's mark stands at its unit on the axis, and a click there chooses that unit, to within
// the units of a pixel.
void TSpurTest::klickWaehltDieEinheitUnterDerUhrmarke()
{
    QFETCH(qint64, einheit);
    QFETCH(qint64, spanne);
    TProtokollzeilen protokoll([this] { return Einheiten; });
    TZeitleiste leiste(protokoll);
    leiste.resize(300, leiste.height());
    leiste.show();
    QVERIFY(QTest::qWaitForWindowExposed(&leiste));
    leiste.SetUhr(spanne);
    leiste.SetUhr(einheit);
    const QImage bild = leiste.grab().toImage();
    const int mitte = leiste.height() / 3;
    // The mark's columns, of which the click takes the middle.
    std::vector<int> marke;
    for (int x = 0; x < bild.width(); ++x)
        if (const QColor farbe = bild.pixelColor(x, mitte);
                farbe.red() > 150 && farbe.green() < 60 && farbe.blue() < 60)
            marke.push_back(x);
    QVERIFY(!marke.empty());
    QSignalSpy gewaehlt(&leiste, &TZeitleiste::EinheitGewaehlt);
    QTest::mouseClick(
            leiste.viewport(), Qt::LeftButton, {}, QPoint(marke[marke.size() / 2], mitte));
    QCOMPARE(gewaehlt.size(), 1);
    const qint64 jePixel = spanne / (leiste.width() - 8) + 1;
    const qint64 gewaehlteEinheit = gewaehlt.front().front().value<std::int64_t>();
    QVERIFY2(std::abs(gewaehlteEinheit - einheit) <= jePixel,
            qPrintable(QStringLiteral("%1 statt %2").arg(gewaehlteEinheit).arg(einheit)));
}

QUENDRIX_TEST_MAIN(TSpurTest)
#include "tst_uSpur.moc"
