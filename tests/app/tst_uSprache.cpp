// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterhilfe.h"
#include "uEinblick.h"
#include "uEingabe.h"
#include "uFenster.h"
#include "uFrontplan.h"
#include "uFschein.h"
#include "uGeldtext.h"
#include "uLehrstunde.h"
#include "uProtokollzeilen.h"
#include "uSitzung.h"
#include "uSprache.h"
#include "uZugang.h"
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace {
// Words that German and English share: names, units, the keys' own names, the controls' object
// names and a few more. A single letter is no word of either.
const std::set<QString> Gemeinsam = {QStringLiteral("quendrix"), QStringLiteral("tourist"),
        QStringLiteral("cent"), QStringLiteral("euro"), QStringLiteral("tab"),
        QStringLiteral("enter"), QStringLiteral("in"), QStringLiteral("handler"),
        QStringLiteral("person"), QStringLiteral("cursor"), QStringLiteral("einwurfimg"),
        QStringLiteral("shift"), QStringLiteral("ausgabeimg")};

// The entries of an edit's context menu, Qt's own texts, without their keys.
QString Kontextmenue(QWidget& Steuerelement)
{
    std::unique_ptr<QMenu> menue;
    if (auto* zeile = qobject_cast<QLineEdit*>(&Steuerelement))
        menue.reset(zeile->createStandardContextMenu());
    else if (auto* feld = qobject_cast<QPlainTextEdit*>(&Steuerelement))
        menue.reset(feld->createStandardContextMenu());
    QStringList eintraege;
    if (menue)
        for (const QAction* eintrag : menue->actions())
            eintraege << eintrag->text().section(u'\t', 0, 0).remove(u'&');
    return eintraege.join(u'|');
}

// What a control says of itself: its name and description for a screen reader, the text it
// shows and the entries of its context menu. A caption that is an object name, which the layout
// leaves under what covers it, is none, and so is a language's own name, which stays as the
// language writes it. The log keeps the one form in which it is written.
QStringList Texte(QWidget& Steuerelement)
{
    QStringList texte {Steuerelement.accessibleName(), Steuerelement.accessibleDescription()};
    if (Steuerelement.isWindow())
        texte << Steuerelement.windowTitle();
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(&Steuerelement))
        texte << knopf->text();
    else if (const auto* zeile = qobject_cast<const QLineEdit*>(&Steuerelement))
        texte << zeile->text();
    else if (const auto* beschriftung = qobject_cast<const QLabel*>(&Steuerelement))
        texte << beschriftung->text();
    else if (const auto* tafel = qobject_cast<const QPlainTextEdit*>(&Steuerelement);
             tafel && tafel->objectName() != QLatin1String("ProtokollMmo"))
        texte << tafel->toPlainText();
    else if (const auto* auswahl = qobject_cast<const QComboBox*>(&Steuerelement))
        texte << auswahl->itemText(0);
    texte << Kontextmenue(Steuerelement);
    static const QRegularExpression bezeichner(QStringLiteral("^[A-Z][A-Za-z]*[a-z][A-Z][a-z]+$"));
    for (QString& text : texte)
        if (bezeichner.match(text.trimmed()).hasMatch()
                || std::ranges::find(Sprachen, text, &TSprachzeile::Eigenname) != Sprachen.end())
            text.clear();
    return texte;
}

std::set<QString> Woerter(const QStringList& Texte)
{
    static const QRegularExpression trenner(QStringLiteral("[^\\p{L}]+"));
    std::set<QString> woerter;
    for (const QString& text : Texte)
        for (const QString& wort : text.toLower().split(trenner, Qt::SkipEmptyParts))
            if (wort.size() > 1 && !Gemeinsam.contains(wort))
                woerter.insert(wort);
    return woerter;
}
} // namespace

Q_DECLARE_METATYPE(TSprache)

// The machine's own texts in English on request: the front and the view hold no German word,
// switching at run time changes every text and switching back restores the German exactly, and a
// session in English keywords plays as its German twin.
class TSpracheTest : public QObject, protected TFensterpruefung
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void englischHatKeinDeutschesWort_data();
    void englischHatKeinDeutschesWort();
    void umschaltenAendertJedenTextUndZurueck();
    void geldFolgtDerGewaehltenSprache();
    void aufforderungFolgtDerSprache();
    void wartungstextFolgtDerSprache();
    void tarifpreiseStehenWieDieDeutschen_data();
    void tarifpreiseStehenWieDieDeutschen();
    void aufnahmeNenntDieFrontDeutsch_data();
    void aufnahmeNenntDieFrontDeutsch();
    void englischeSitzungGleichtIhremDeutschenZwilling_data();
    void englischeSitzungGleichtIhremDeutschenZwilling();

private:
    // The front with its screen-reader names and the view with a lesson beside it, in the
    // language chosen before, the ticket of the tariff on the labels (none for -1), the lesson
    // paused.
    void Bauen(TSprache Sprache, int Tarif = 1);
    void Abraeumen();
    // Every control of the front and the view by its path of object names, with its texts.
    std::map<QString, QStringList> Alles() const;
    void Umschalten(TSprache Sprache);

    std::unique_ptr<TLehrstunde> Lehrstunde;
    std::unique_ptr<TProtokollzeilen> Zeilen;
    std::unique_ptr<TEinblick> Einblick;
};

void TSpracheTest::init()
{
    SpracheWaehlen(TSprache::Deutsch);
}

void TSpracheTest::cleanup()
{
    if (Fenster)
        Abraeumen();
    SpracheWaehlen(TSprache::Deutsch);
}

void TSpracheTest::Abraeumen()
{
    Einblick.reset();
    Zeilen.reset();
    Lehrstunde.reset();
    Abbauen();
}

void TSpracheTest::Bauen(TSprache Sprache, int Tarif)
{
    SpracheWaehlen(Sprache);
    Aufbauen();
    ZugangEinrichten(*Fenster);
    Lehrstunde = std::make_unique<TLehrstunde>(*Fenster);
    Zeilen = std::make_unique<TProtokollzeilen>([this] { return Lehrstunde->Stand(); });
    Einblick = std::make_unique<TEinblick>(
            *Fenster, Fenster->Verkaufsstand(), *Zeilen, Lehrstunde.get());
    if (Tarif >= 0)
        TarifWaehlen(Tarif);
    // The clock stands, so that only the language changes what the view shows; the view's
    // button gives the pause its reason.
    Einblick->AnhaltenBtn.click();
    QVERIFY(Lehrstunde->IstAngehalten());
    QCoreApplication::processEvents();
}

std::map<QString, QStringList> TSpracheTest::Alles() const
{
    std::map<QString, QStringList> alles;
    for (QWidget* fenster :
            {static_cast<QWidget*>(Fenster.get()), static_cast<QWidget*>(Einblick.get())}) {
        alles[fenster->objectName()] = Texte(*fenster);
        // What was announced stays as it was said.
        for (QWidget* kind : fenster->findChildren<QWidget*>()) {
            if (kind->objectName() == QLatin1String("Ansage"))
                continue;
            QString pfad = kind->objectName();
            for (const QObject* eltern = kind->parent(); eltern; eltern = eltern->parent())
                pfad = eltern->objectName() + u'/' + pfad;
            alles[pfad + u'#' + QString::number(kind->parent()->children().indexOf(kind))]
                    = Texte(*kind);
        }
    }
    return alles;
}

void TSpracheTest::Umschalten(TSprache Sprache)
{
    SpracheWaehlen(Sprache);
    // Qt posts the change to the windows, the screen reader's names follow from the event loop.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void TSpracheTest::englischHatKeinDeutschesWort_data()
{
    QTest::addColumn<QString>("objekt");
    for (const TFrontzeile& zeile : Frontplan(TSprache::Deutsch))
        if (!zeile.Name.isEmpty())
            QTest::newRow(qPrintable(zeile.Name)) << zeile.Name;
    QTest::newRow("Tarif 1") << QStringLiteral("TarifwaehlerRGrp/1");
    for (const char* objekt : {"EinblickFrm", "SpracheCbx", "AnhaltenBtn", "EinheitBtn",
                 "SchrittBtn", "EinheitZurueckBtn", "SchrittZurueckBtn", "TastenLbl",
                 "HandlerHaltChk", "VerschachteltHaltChk", "MuenzerHaltCbx", "WartendLst", "UhrEdt",
                 "GrundEdt", "SitzungEdt", "RestbetragEdt", "TarifGewaehltEdt", "FahrscheinEdt",
                 "EingabeAnzahlEdt", "EingabeLst", "ProtokollMmo", "HandlerMmo", "ZeitleisteWgt"})
        QTest::newRow(objekt) << QString::fromLatin1(objekt);
}

// German is the source of every text: its words are those of the German front and view.
void TSpracheTest::englischHatKeinDeutschesWort()
{
    QFETCH(QString, objekt);
    const auto steuerelement = [this, &objekt]() -> QWidget* {
        if (objekt.contains(u'/'))
            return Fenster->TarifwaehlerRGrp.Item(objekt.section(u'/', 1).toInt());
        if (objekt == Einblick->objectName())
            return Einblick.get();
        if (objekt == Fenster->objectName())
            return Fenster.get();
        if (auto* element = Fenster->findChild<QWidget*>(objekt))
            return element;
        return Einblick->findChild<QWidget*>(objekt);
    };
    Bauen(TSprache::Deutsch);
    QVERIFY(steuerelement());
    const QStringList deutsch = Texte(*steuerelement());
    std::set<QString> deutscheWoerter;
    for (const auto& [pfad, texte] : Alles()) {
        const std::set<QString> woerter = Woerter(texte);
        deutscheWoerter.insert(woerter.begin(), woerter.end());
    }
    Abraeumen();

    Bauen(TSprache::Englisch);
    const QStringList englisch = Texte(*steuerelement());
    QCOMPARE(englisch.size(), deutsch.size());
    for (qsizetype i = 0; i < englisch.size(); ++i)
        if (!Woerter({deutsch[i]}).empty())
            QVERIFY2(englisch[i] != deutsch[i], qPrintable(deutsch[i]));
    for (const QString& wort : Woerter(englisch))
        QVERIFY2(!deutscheWoerter.contains(wort),
                qPrintable(QStringLiteral("„%1“ in „%2“").arg(wort, englisch.join(u'|'))));
}

void TSpracheTest::umschaltenAendertJedenTextUndZurueck()
{
    Bauen(TSprache::Deutsch);
    const std::map<QString, QStringList> deutsch = Alles();
    std::set<QString> deutscheWoerter;
    for (const auto& [pfad, texte] : deutsch) {
        const std::set<QString> woerter = Woerter(texte);
        deutscheWoerter.insert(woerter.begin(), woerter.end());
    }
    Umschalten(TSprache::Englisch);
    const std::map<QString, QStringList> englisch = Alles();
    QCOMPARE(englisch.size(), deutsch.size());
    int geaendert = 0;
    for (const auto& [pfad, texte] : deutsch) {
        // The log and the lists show the machine's own names, which stay as the log writes them.
        if (pfad.contains(QLatin1String("ProtokollMmo")) || pfad.contains(QLatin1String("Lst#"))
                || Woerter(texte).empty())
            continue;
        QVERIFY2(englisch.at(pfad) != texte, qPrintable(pfad + u' ' + texte.join(u'|')));
        // What was formed before the switch, such as the reason of the pause, is formed anew.
        for (const QString& wort : Woerter(englisch.at(pfad)))
            QVERIFY2(!deutscheWoerter.contains(wort),
                    qPrintable(QStringLiteral("„%1“ in %2 „%3“")
                                       .arg(wort, pfad, englisch.at(pfad).join(u'|'))));
        ++geaendert;
    }
    QVERIFY(geaendert > 30);
    QCOMPARE(Fenster->DisplayEdt.text(), Anzeigetext(Fenster->Verkaufsstand().Restbetrag()));
    QCOMPARE(Einblick->SpracheCbx.currentText(), Sprachzeile(TSprache::Englisch).Eigenname);
    Umschalten(TSprache::Deutsch);
    const std::map<QString, QStringList> zurueck = Alles();
    QCOMPARE(zurueck.size(), deutsch.size());
    for (const auto& [pfad, texte] : deutsch)
        QVERIFY2(zurueck.at(pfad) == texte, qPrintable(pfad + u' ' + zurueck.at(pfad).join(u'|')));
}

// The price on the ticket and the amount on the display follow the chosen language's region.
void TSpracheTest::geldFolgtDerGewaehltenSprache()
{
    Bauen(TSprache::Englisch);
    const TSprachzeile& englisch = Sprachzeile(TSprache::Englisch);
    const QLocale region(englisch.Sprachregion, englisch.Gebiet);
    const std::uint16_t preis = Fenster->Verkaufsstand().Fahrschein().GetPreis();
    QCOMPARE(Fenster->FSPreisLbl.text(), Preistext(preis, region));
    QCOMPARE(Fenster->DisplayEdt.text(), Anzeigetext(preis, region));
    QVERIFY(Fenster->FSPreisLbl.text().startsWith(u'€'));
    Umschalten(TSprache::Deutsch);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QCOMPARE(Fenster->FSPreisLbl.text(), Preistext(preis, deutsch));
    QCOMPARE(Fenster->DisplayEdt.text(), Anzeigetext(preis, deutsch));
}

// The display's prompt, which the sale wrote before the language changed, follows it.
void TSpracheTest::aufforderungFolgtDerSprache()
{
    Bauen(TSprache::Deutsch, -1);
    QCOMPARE(Fenster->DisplayEdt.text(), Fronttext(Aufforderungsanzeige, TSprache::Deutsch));
    Umschalten(TSprache::Englisch);
    QCOMPARE(Fenster->DisplayEdt.text(), Fronttext(Aufforderungsanzeige, TSprache::Englisch));
    QVERIFY(Fenster->DisplayEdt.text() != Fronttext(Aufforderungsanzeige, TSprache::Deutsch));
}

// Out of service, the board shows the maintenance notice of the language spoken, and the other's
// once the language changes while it shows.
void TSpracheTest::wartungstextFolgtDerSprache()
{
    const auto zeilen = [](TSprache Sprache) {
        QFile datei(Sprachzeile(Sprache).Wartungstext.toString());
        if (!datei.open(QIODevice::ReadOnly))
            qFatal("no maintenance notice in the working directory");
        return QString::fromUtf8(datei.readAll()).split(u'\n', Qt::SkipEmptyParts);
    };
    QVERIFY(zeilen(TSprache::Englisch) != zeilen(TSprache::Deutsch));
    SpracheWaehlen(TSprache::Englisch);
    Aufbauen();
    QStringList englisch, deutsch;
    Pause->BeimWarten = [&](std::int32_t n) {
        if (n != Schliessverzoegerung)
            return;
        englisch = Fenster->BAnleitungMmo.Lines();
        Umschalten(TSprache::Deutsch);
        deutsch = Fenster->BAnleitungMmo.Lines();
    };
    QVERIFY(Fenster->close());
    Pause->BeimWarten = nullptr;
    englisch.removeAll(QString());
    deutsch.removeAll(QString());
    QCOMPARE(englisch, zeilen(TSprache::Englisch));
    QCOMPARE(deutsch, zeilen(TSprache::Deutsch));
}

void TSpracheTest::tarifpreiseStehenWieDieDeutschen_data()
{
    QTest::addColumn<int>("tarif");
    for (std::size_t i = 0; i < Tarife.size(); ++i)
        QTest::newRow(Tarife[i].Kurzname) << int(i);
}

// The selector's prices begin in English where they begin in German, within half a blank, in
// the font the selector shows them in; the German captions are the table's as they stand.
void TSpracheTest::tarifpreiseStehenWieDieDeutschen()
{
    QFETCH(int, tarif);
    const TTarif& zeile = Tarife[std::size_t(tarif)];
    const auto preisBeginnt = [this, &zeile, tarif](TSprache Sprache) {
        Bauen(Sprache, -1);
        const QAbstractButton& item = *Fenster->TarifwaehlerRGrp.Item(tarif);
        const QString text = item.text();
        const QFontMetrics schrift(item.font());
        const int blank = schrift.horizontalAdvance(u' ');
        const qsizetype preis = text.size() - Preisbeschriftung(zeile).size();
        const int ort = schrift.horizontalAdvance(text.left(preis));
        Abraeumen();
        return std::tuple {text, ort, blank};
    };
    const auto [deutsch, deutscherOrt, blank] = preisBeginnt(TSprache::Deutsch);
    QCOMPARE(deutsch, Beschriftung(zeile, TSprache::Deutsch));
    const auto [englisch, englischerOrt, englischerBlank] = preisBeginnt(TSprache::Englisch);
    QVERIFY(englisch.startsWith(Tariftext(QString::fromUtf8(zeile.Kurzname), TSprache::Englisch)));
    QVERIFY(englisch.endsWith(Preisbeschriftung(zeile)));
    QVERIFY2(2 * std::abs(englischerOrt - deutscherOrt) <= englischerBlank,
            qPrintable(QStringLiteral("„%1“ at %2, „%3“ at %4")
                               .arg(englisch)
                               .arg(englischerOrt)
                               .arg(deutsch)
                               .arg(deutscherOrt)));
}

void TSpracheTest::aufnahmeNenntDieFrontDeutsch_data()
{
    QTest::addColumn<TSprache>("sprache");
    for (const TSprachzeile& sprache : Sprachen)
        QTest::newRow(qPrintable(sprache.Eigenname.toString())) << sprache.Sprache;
}

// What the lesson takes from the front is what a recording writes: in German, in any language.
void TSpracheTest::aufnahmeNenntDieFrontDeutsch()
{
    QFETCH(TSprache, sprache);
    Bauen(sprache);
    Lehrstunde->Weiter();
    std::vector<TEingabe> genommen;
    connect(Lehrstunde.get(), &TLehrstunde::Genommen, this,
            [&genommen](std::int64_t, const TEingabe& Eingabe) { genommen.push_back(Eingabe); });
    Klicken(*Fenster->TarifwaehlerRGrp.Item(0));
    Klicken(Fenster->ZehnerBtn);
    Klicken(Fenster->CancelSpBtn);
    QTRY_COMPARE(genommen.size(), std::size_t(3));
    const auto deutsch
            = [](const QString& Name) { return Frontzeile(Name, TSprache::Deutsch).Sprechname; };
    const TFrontzeile& tarif
            = *std::ranges::find(Frontplan(TSprache::Deutsch), 0, &TFrontzeile::Item);
    QCOMPARE(genommen[0].Ziel, deutsch(tarif.Eltern) + QStringLiteral(": ") + tarif.Sprechname);
    QCOMPARE(genommen[1].Ziel, deutsch(Fenster->ZehnerBtn.objectName()));
    QCOMPARE(genommen[2].Ziel, deutsch(Fenster->CancelSpBtn.objectName()));
}

void TSpracheTest::englischeSitzungGleichtIhremDeutschenZwilling_data()
{
    QTest::addColumn<QString>("deutsch");
    QTest::addColumn<QString>("englisch");
    QTest::newRow("a sale with change") << QStringLiteral(
            "Quendrix-Sitzung 2\n10 Klick Tarif: Hin und zurück, 50 Cent\n"
            "400 Klick 1 Euro\n5000 Klick Ausgabeschale\n5100 Klick Fahrschein\n6000 Schliessen\n")
                                        << QStringLiteral(
                                                   "Quendrix-Session 2\n10 Click Tariff: Return, "
                                                   "50 cent\n400 Click 1 euro\n5000 Click Output "
                                                   "tray\n5100 Click Ticket\n6000 Close\n");
    QTest::newRow("captions and the counterfeit")
            << QStringLiteral("Quendrix-Sitzung 2\n10 Klick Einfach         20  c.\n"
                              "20 Klick Falsches 50-Cent-Stück\n30 Klick C – Abbrechen\n")
            << QStringLiteral("Quendrix-Session 2\n10 Click Single          20  c.\n"
                              "20 Click counterfeit 50-cent piece\n30 click C – Cancel\n");
    QTest::newRow("keys under keyboard operation")
            << QStringLiteral(
                       "Quendrix-Sitzung 2\nBedienung: Tastatur\n5 Taste Tab\n"
                       "7 Taste Umschalt+Tab\n9 Taste Leertaste auf Tarif: Tourist, 4 Euro\n"
                       "11 Taste Pfeil runter auf Fahrschein\n13 Taste Eingabetaste auf 2 Euro\n")
            << QStringLiteral("Quendrix-Session 2\nOperation: Keyboard\n5 Key Tab\n"
                              "7 Key Shift+Tab\n9 Key Space on Tariff: Tourist, 4 euro\n"
                              "11 Key Down arrow on Ticket\n13 Key Return on 2 euro\n");
    QTest::newRow("version 1 by any name")
            << QStringLiteral("Quendrix-Sitzung 1\n10 Klick Münzeinwurf\n20 Taste Pfeil links\n")
            << QStringLiteral("Quendrix-Session 1\n10 Click Coin slot\n20 Key Left arrow\n");
}

// A session's inputs are what a replay sends, and what a recording of it writes again, in the one
// German form.
void TSpracheTest::englischeSitzungGleichtIhremDeutschenZwilling()
{
    QFETCH(QString, deutsch);
    QFETCH(QString, englisch);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const auto lesen = [&ordner](const QString& Name, const QString& Text) {
        QFile datei(ordner.filePath(Name));
        if (!datei.open(QIODevice::WriteOnly) || datei.write(Text.toUtf8()) < 0)
            qFatal("cannot write the session");
        datei.close();
        return SitzungLesen(datei.fileName(), Frontteile());
    };
    // Read under either language chosen, the session is the same.
    for (const TSprachzeile& sprache : Sprachen) {
        SpracheWaehlen(sprache.Sprache);
        const TSitzung zwilling = lesen(QStringLiteral("deutsch.txt"), deutsch);
        const TSitzung sitzung = lesen(QStringLiteral("englisch.txt"), englisch);
        QCOMPARE(sitzung.Version, zwilling.Version);
        QCOMPARE(sitzung.Tastatur, zwilling.Tastatur);
        QVERIFY(!zwilling.Schritte.empty());
        QVERIFY(sitzung.Schritte == zwilling.Schritte);
    }
}

QUENDRIX_TEST_MAIN(TSpracheTest)
#include "tst_uSprache.moc"
