#include "Testhilfe.h"
#include "uDatenordner.h"
#include "uFenster.h"
#include "uUebersetzung.h"
#include <QAction>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

// Where the started program reads its data from, and Qt's own texts on the front in the
// user's language. CTest runs it under German settings, given by the environment alone.
class TStartTest : public QObject
{
    Q_OBJECT

private slots:
    void datenordnerZuerstArbeitsverzeichnisDannInstallierter_data();
    void datenordnerZuerstArbeitsverzeichnisDannInstallierter();
    void kontextmenueDerFrontIstDeutsch_data();
    void kontextmenueDerFrontIstDeutsch();
};

void TStartTest::datenordnerZuerstArbeitsverzeichnisDannInstallierter_data()
{
    QTest::addColumn<bool>("arbeitMitBildern");
    QTest::addColumn<bool>("installiertMitBildern");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("both hold pictures") << true << true << "arbeit";
    QTest::newRow("only the working directory") << true << false << "arbeit";
    QTest::newRow("only the installed folder") << false << true << "installiert";
    QTest::newRow("neither") << false << false << "arbeit";
}

// An installed tree as the install rules lay it out: the program in libexec/quendrix, its data
// in share/quendrix.
void TStartTest::datenordnerZuerstArbeitsverzeichnisDannInstallierter()
{
    QFETCH(bool, arbeitMitBildern);
    QFETCH(bool, installiertMitBildern);
    QFETCH(QString, erwartet);

    QTemporaryDir wurzel;
    const QDir baum(wurzel.path());
    const QString programm = baum.filePath(QStringLiteral("prefix/libexec/quendrix"));
    const QString ordner[] {baum.filePath(QStringLiteral("arbeit")),
            baum.filePath(QStringLiteral("prefix/share/quendrix"))};
    QVERIFY(baum.mkpath(programm));
    for (const QString& pfad : ordner)
        QVERIFY(baum.mkpath(pfad));
    if (arbeitMitBildern)
        QVERIFY(baum.mkpath(ordner[0] + QStringLiteral("/Bilder")));
    if (installiertMitBildern)
        QVERIFY(baum.mkpath(ordner[1] + QStringLiteral("/Bilder")));

    const QString gewaehlt = Datenordner(ordner[0], programm);
    QCOMPARE(gewaehlt, erwartet == QLatin1String("arbeit") ? ordner[0] : ordner[1]);
}

void TStartTest::kontextmenueDerFrontIstDeutsch_data()
{
    QTest::addColumn<QString>("steuerelement");
    QTest::addColumn<QString>("text");

    QTest::newRow("display: copy") << "DisplayEdt"
                                   << "&Kopieren";
    QTest::newRow("display: select all") << "DisplayEdt"
                                         << "Alles auswählen";
    QTest::newRow("slot: paste") << "MuenzEinwurfEdt"
                                 << "Einf&ügen";
    QTest::newRow("board: copy") << "BAnleitungMmo"
                                 << "&Kopieren";
}

void TStartTest::kontextmenueDerFrontIstDeutsch()
{
    QFETCH(QString, steuerelement);
    QFETCH(QString, text);
    QCOMPARE(QLocale().language(), QLocale::German);

    const auto uebersetzung = QtUebersetzungLaden();
    TFensterFrm fenster;
    auto* element = fenster.findChild<QWidget*>(steuerelement);
    QVERIFY(element);
    std::unique_ptr<QMenu> menue;
    if (auto* zeile = qobject_cast<QLineEdit*>(element))
        menue.reset(zeile->createStandardContextMenu());
    else if (auto* feld = qobject_cast<QPlainTextEdit*>(element))
        menue.reset(feld->createStandardContextMenu());
    QVERIFY(menue);
    QStringList texte;
    for (const QAction* eintrag : menue->actions())
        texte << eintrag->text().section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(texte.contains(text), qPrintable(texte.join(QStringLiteral(" | "))));
}

QUENDRIX_TEST_MAIN(TStartTest)
#include "tst_Start.moc"
