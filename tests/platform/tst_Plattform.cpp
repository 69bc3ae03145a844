// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beendigungssignale.h"
#include "Exception.h"
#include "Geprueft.h"
#include "TImage.h"
#include "TMemo.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "Testhilfe.h"
#include "Textdatei.h"
#include "Zugang.h"
#include <QButtonGroup>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The platform layer's own rules: checked arithmetic, the notice's decoding and the controls'
// clicks.
class TPlattformTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here. A slot ending in _data is no test of its
    // own: it fills the table for the test of the same name, which then runs once for each row.
    void fehlerprotokollGibtDenVorigenBerichtZurueck();
    void rechnenWirftStattUeberzulaufen_data();
    void rechnenWirftStattUeberzulaufen();
    void speichernPrueftDenBereich_data();
    void speichernPrueftDenBereich();
    void textdateiWirdAlsUtf8OderWindows1252Gelesen_data();
    void textdateiWirdAlsUtf8OderWindows1252Gelesen();
    void fehlendeTextdateiNenntDenNamen();
    void textdateiNurAusGewoehnlicherDateiBisZurGrenze_data();
    void textdateiNurAusGewoehnlicherDateiBisZurGrenze();
    void auswahlMeldetNurAenderungenDesBenutzers();
    void neueEintraegeErsetzenDieAlten();
    void gesperrtesPanelGibtKeineKlicksWeiter();
    void glypheZeigtIhreHintergrundfarbeNicht();
    void beendigungssignalLaeuftImEreignislauf_data();
    void beendigungssignalLaeuftImEreignislauf();

private:
    static void Klicken(QWidget& Ziel);
    // A radio button takes clicks on its circle and its text only.
    static void Waehlen(QRadioButton& Knopf);
};

namespace {
constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Kleinste = std::numeric_limits<std::int32_t>::min();
} // namespace

// The click goes to the native window, not straight to Ziel, so that Qt itself looks up the
// receiver under the mouse and delivers the event as it would a user's. The window must be shown
// first: until then windowHandle() may be null.
void TPlattformTest::Klicken(QWidget& Ziel)
{
    QWidget* fenster = Ziel.window();
    QTest::mouseClick(
            fenster->windowHandle(), Qt::LeftButton, {}, Ziel.mapTo(fenster, Ziel.rect().center()));
}

void TPlattformTest::Waehlen(QRadioButton& Knopf)
{
    QWidget* fenster = Knopf.window();
    // 10 pixels from the left edge lies on the circle at half height. The centre of a wide button
    // could lie to the right of its text, where a click does nothing.
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {},
            Knopf.mapTo(fenster, QPoint(10, Knopf.height() / 2)));
}

void TPlattformTest::rechnenWirftStattUeberzulaufen_data()
{
    // For 'n' the test ignores b, and in rows with ueberlauf it ignores ergebnis; both stand as 0
    // there.
    QTest::addColumn<char>("art");
    QTest::addColumn<std::int32_t>("a");
    QTest::addColumn<std::int32_t>("b");
    QTest::addColumn<bool>("ueberlauf");
    QTest::addColumn<std::int32_t>("ergebnis");

    QTest::newRow("Summe am Rand") << '+' << Groesste - 1 << 1 << false << Groesste;
    QTest::newRow("Summe darüber") << '+' << Groesste << 1 << true << 0;
    QTest::newRow("Summe darunter") << '+' << Kleinste << -1 << true << 0;
    QTest::newRow("Differenz am Rand") << '-' << Kleinste + 1 << 1 << false << Kleinste;
    QTest::newRow("Differenz darunter") << '-' << Kleinste << 1 << true << 0;
    // 0 - (-2147483648) is 2147483648, one more than the largest value, although neither operand
    // is out of range.
    QTest::newRow("Differenz darüber") << '-' << 0 << Kleinste << true << 0;
    // 46340 is the largest number whose square fits into 32 bits: 46341 * 46341 would be
    // 2147488281.
    QTest::newRow("Produkt") << '*' << -46340 << 46340 << false << -2147395600;
    // 95870 * 22400 is 2147488000, which is 4353 too many. The next row has a factor smaller by
    // one and fits with 18047 to spare.
    QTest::newRow("Produkt darüber") << '*' << 95870 << 22400 << true << 0;
    QTest::newRow("Produkt am Rand") << '*' << 95869 << 22400 << false << 2147465600;
    QTest::newRow("Negation") << 'n' << -35 << 0 << false << 35;
    // The smallest value has no positive counterpart: 2147483648 is one above Groesste.
    QTest::newRow("Negation der kleinsten") << 'n' << Kleinste << 0 << true << 0;
}

void TPlattformTest::rechnenWirftStattUeberzulaufen()
{
    QFETCH(char, art);
    QFETCH(std::int32_t, a);
    QFETCH(std::int32_t, b);
    QFETCH(bool, ueberlauf);
    QFETCH(std::int32_t, ergebnis);

    // The calculation waits in a lambda so that it runs inside the checking macro, which can then
    // catch what it throws.
    const auto rechnen = [&] {
        switch (art) {
        case '+':
            return Addieren(a, b);
        case '-':
            return Subtrahieren(a, b);
        case '*':
            return Multiplizieren(a, b);
        default:
            return Negieren(a);
        }
    };
    if (ueberlauf)
        QVERIFY_THROWS_EXCEPTION(EIntOverflow, rechnen());
    else
        QCOMPARE(rechnen(), ergebnis);
}

void TPlattformTest::speichernPrueftDenBereich_data()
{
    QTest::addColumn<int>("bits");
    // The value is 64 bits wide so that one that does not fit reaches the check unchanged. In the
    // target's own type 256 would already have become 0 for 8 bits.
    QTest::addColumn<qint64>("wert");
    QTest::addColumn<bool>("passt");

    QTest::newRow("8 Bit: 255") << 8 << qint64(255) << true;
    QTest::newRow("8 Bit: 256") << 8 << qint64(256) << false;
    QTest::newRow("8 Bit: -1") << 8 << qint64(-1) << false;
    QTest::newRow("16 Bit: 65535") << 16 << qint64(65535) << true;
    QTest::newRow("16 Bit: 65536") << 16 << qint64(65536) << false;
    QTest::newRow("16 Bit: -1") << 16 << qint64(-1) << false;
    QTest::newRow("32 Bit: größter") << 32 << qint64(Groesste) << true;
    // 2147483648 is 2^31, the first value that a signed 32-bit number cannot hold.
    QTest::newRow("32 Bit: Takt über 2^31") << 32 << qint64(2147483648) << false;
    QTest::newRow("32 Bit: kleinster") << 32 << qint64(Kleinste) << true;
}

void TPlattformTest::speichernPrueftDenBereich()
{
    QFETCH(int, bits);
    QFETCH(qint64, wert);
    QFETCH(bool, passt);

    // The return type is stated so that each width widens to qint64: QCOMPARE needs both sides to
    // have the same type, and wert is a qint64.
    const auto speichern = [&]() -> qint64 {
        switch (bits) {
        case 8:
            return Bereichsgeprueft<std::uint8_t>(wert);
        case 16:
            return Bereichsgeprueft<std::uint16_t>(wert);
        default:
            return Bereichsgeprueft<std::int32_t>(wert);
        }
    };
    if (passt)
        QCOMPARE(speichern(), wert);
    else
        QVERIFY_THROWS_EXCEPTION(ERangeError, speichern());
}

void TPlattformTest::textdateiWirdAlsUtf8OderWindows1252Gelesen_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QStringList>("zeilen");

    // The literal is split before the e because a hex escape takes every hex digit that follows:
    // "\x9Fe" would be read as one number. The r after \xA4 is no hex digit and needs no split.
    QTest::newRow("UTF-8 mit LF") << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                                "e\nW\xC3\xA4rter\n")
                                  << QStringList {"Grüße", "Wärter"};
    // FC followed by DF is not valid UTF-8, so the bytes must be read as Windows-1252. 80, 84 and
    // 93 are the euro sign and the German quotation marks there, but control characters in
    // Latin-1, so the row tells these two apart as well.
    QTest::newRow("Windows-1252 mit CRLF") << QByteArray("Gr\xFC\xDF"
                                                         "e \x80\r\n\x84Z\x93\r\n")
                                           << QStringList {"Grüße €", "„Z“"};
    // A carriage return alone ends a line too, and the last line counts without an end of its own.
    QTest::newRow("nur CR") << QByteArray("a\rb") << QStringList {"a", "b"};
    // The line break at the end of the file adds no empty line, while the empty line in the middle
    // and the spaces around b stay.
    QTest::newRow("leere Zeilen bleiben")
            << QByteArray("a\n\n b \n") << QStringList {"a", "", " b "};
    // An empty file gives no lines at all, not a single empty one.
    QTest::newRow("leere Datei") << QByteArray() << QStringList();
    // The byte order mark EF BB BF must not appear as a character in front of the first line.
    QTest::newRow("UTF-8 mit BOM") << QByteArray("\xEF\xBB\xBF"
                                                 "Gr\xC3\xBC\xC3\x9F"
                                                 "e\n")
                                   << QStringList {"Grüße"};
    // The limit itself is still allowed; one byte more is refused in
    // textdateiNurAusGewoehnlicherDateiBisZurGrenze.
    QTest::newRow("genau an der Grenze")
            << QByteArray(GroessteTextdatei, 'a') << QStringList {QString(GroessteTextdatei, 'a')};
}

void TPlattformTest::textdateiWirdAlsUtf8OderWindows1252Gelesen()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, zeilen);

    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("wartung.txt"));
    QFile datei(name);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
    datei.close();

    TMemo tafel;
    // The old line shows that loading replaces the content and does not append to it, even when
    // the file is empty.
    tafel.SetLines({QStringLiteral("alt")});
    tafel.LoadFromFile(name);
    QCOMPARE(tafel.Lines(), zeilen);
}

void TPlattformTest::fehlendeTextdateiNenntDenNamen()
{
    TMemo tafel;
    tafel.SetLines({QStringLiteral("bleibt")});
    // QFAIL leaves the test when nothing is thrown, so the check below the block is reached only
    // after the expected error.
    try {
        tafel.LoadFromFile(QStringLiteral("/nicht/vorhanden/wartung.txt"));
        QFAIL("no error for a missing file");
    } catch (const EFOpenError& fehler) {
        QVERIFY(fehler.Message().contains(QStringLiteral("/nicht/vorhanden/wartung.txt")));
    }
    QCOMPARE(tafel.Lines(), QStringList {"bleibt"});
}

void TPlattformTest::textdateiNurAusGewoehnlicherDateiBisZurGrenze_data()
{
    // art chooses what the test puts in the file's place, and grund is the second half of the
    // message expected for it.
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("grund");

    // No branch of the test matches this name, so nothing is created at the path.
    QTest::newRow("fehlt") << "fehlt"
                           << "Sie ist nicht vorhanden.";
    QTest::newRow("haengender Link") << "haengender Link"
                                     << "Sie ist nicht vorhanden.";
    QTest::newRow("Verzeichnis") << "Verzeichnis"
                                 << "Sie ist keine gewöhnliche Datei.";
    // Opening a pipe for reading normally waits until someone opens it for writing, and here
    // nobody does.
    QTest::newRow("Pipe ohne Schreiber") << "Pipe"
                                         << "Sie ist keine gewöhnliche Datei.";
    // Reading must not follow the link and start: the device delivers zeros without end, and no
    // size would warn of it.
    QTest::newRow("Link auf /dev/zero") << "/dev/zero"
                                        << "Sie ist keine gewöhnliche Datei.";
    // The link points to itself, so it cannot be resolved. The message must still differ from that
    // for a missing file, because something does stand at the path.
    QTest::newRow("Link-Schleife") << "Schleife"
                                   << "Sie ist keine gewöhnliche Datei.";
    QTest::newRow("ein Byte ueber der Grenze") << "zu gross"
                                               << "Sie ist größer als die erlaubten 1 MiB.";
}

// A pipe, a device or a huge file must neither block the reading nor fill the memory; the
// report says in German why, and the board keeps its lines.
void TPlattformTest::textdateiNurAusGewoehnlicherDateiBisZurGrenze()
{
    QFETCH(QString, art);
    QFETCH(QString, grund);

    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("wartung.txt"));
    const QByteArray pfad = QFile::encodeName(name);
    if (art == "haengender Link")
        QVERIFY(QFile::link(ordner.filePath(QStringLiteral("weg")), name));
    else if (art == "Verzeichnis")
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("wartung.txt")));
    else if (art == "Pipe")
        QCOMPARE(::mkfifo(pfad.constData(), 0600), 0);
    else if (art == "/dev/zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
    else if (art == "Schleife")
        QCOMPARE(::symlink(pfad.constData(), pfad.constData()), 0);
    else if (art == "zu gross") {
        QFile datei(name);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        // Setting the length is enough, as the content does not matter here. The file closes at
        // the end of this block, before it is loaded.
        QVERIFY(datei.resize(GroessteTextdatei + 1));
    }

    // Should the open wait for a writer, one comes after a while, so that the test fails
    // instead of hanging.
    std::atomic<bool> fertig = false;
    // Set if the watcher found a reader waiting at the pipe and had to release it, which fails the
    // test below.
    std::atomic<bool> freigegeben = false;
    std::thread waechter([&] {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // Short naps let the watcher notice the end of loading within about 10 ms, so a good run
        // does not cost the full three seconds.
        while (!fertig && std::chrono::steady_clock::now() < ende)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (fertig)
            return;
        // With O_NONBLOCK, opening a pipe for writing fails at once if nobody is reading, so the
        // watcher cannot get stuck itself. Success means that a reader was there.
        const int schreiber = ::open(pfad.constData(), O_WRONLY | O_NONBLOCK);
        freigegeben = schreiber >= 0;
        if (schreiber >= 0)
            ::close(schreiber);
    });
    TMemo tafel;
    tafel.SetLines({QStringLiteral("bleibt")});
    QString meldung;
    try {
        tafel.LoadFromFile(name);
    } catch (const EFOpenError& fehler) {
        meldung = fehler.Message();
    }
    // The thread is joined before the first check, because a failing check returns from the test,
    // and destroying a thread that is still joinable ends the whole process.
    fertig = true;
    waechter.join();

    QVERIFY(!freigegeben);
    // If nothing was thrown, meldung is still empty and this comparison fails.
    QCOMPARE(meldung,
            QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2").arg(name, grund));
    QCOMPARE(tafel.Lines(), QStringList {"bleibt"});
}

void TPlattformTest::auswahlMeldetNurAenderungenDesBenutzers()
{
    TRadioGroup gruppe;
    gruppe.resize(193, 97);
    gruppe.SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    gruppe.show();
    // The clicks go through the native window, which must exist and be on screen with its layout
    // done.
    QVERIFY(QTest::qWaitForWindowExposed(&gruppe));
    QSignalSpy klicks(&gruppe, &TRadioGroup::Click);

    gruppe.SetItemIndex(1);
    QCOMPARE(klicks.size(), 0);
    QCOMPARE(gruppe.ItemIndex(), 1);
    // Item 1 is already chosen, so a click on it changes nothing and must not be reported.
    Waehlen(*gruppe.Item(1));
    QCOMPARE(klicks.size(), 0);
    Waehlen(*gruppe.Item(2));
    QCOMPARE(klicks.size(), 1);
    QCOMPARE(gruppe.ItemIndex(), 2);

    // No item chosen: no button shows as checked, and each item is a change again.
    gruppe.SetItemIndex(-1);
    QCOMPARE(gruppe.ItemIndex(), -1);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!gruppe.Item(i)->isChecked());
    // Item 2 was the last one chosen before the selection was cleared. If the group still
    // remembered it, this click would pass for no change and go unreported.
    Waehlen(*gruppe.Item(2));
    QCOMPARE(klicks.size(), 2);
    QVERIFY(gruppe.Item(2)->isChecked());
}

void TPlattformTest::neueEintraegeErsetzenDieAlten()
{
    TRadioGroup gruppe;
    gruppe.SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // The pointer turns null when the button is destroyed. No event loop runs before the check, so
    // a deletion put off until later would not pass.
    const QPointer<QRadioButton> alt = gruppe.Item(0);
    gruppe.SetItems({QStringLiteral("x"), QStringLiteral("y")});
    QVERIFY(alt.isNull());
    QCOMPARE(gruppe.findChildren<QRadioButton*>().size(), 2);
    QCOMPARE(gruppe.Item(1)->text(), QStringLiteral("y"));
    QCOMPARE(gruppe.Item(2), nullptr);
    // The buttons and their button group belong to the group box.
    QCOMPARE(gruppe.Item(0)->parent(), &gruppe);
    // A second call of SetItems must not leave another button group behind.
    QCOMPARE(gruppe.findChildren<QButtonGroup*>().size(), 1);
}

void TPlattformTest::gesperrtesPanelGibtKeineKlicksWeiter()
{
    // The window is declared before the panel and the image so that it is destroyed last.
    // Otherwise it would, as their parent, delete objects that live on the stack.
    QWidget fenster;
    fenster.resize(200, 100);
    TPanel panel(&fenster);
    panel.setGeometry(10, 10, 150, 80);
    TImage bild(&panel);
    bild.setGeometry(10, 10, 50, 50);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QSignalSpy panelklicks(&panel, &TPanel::Click);
    QSignalSpy bildklicks(&bild, &TImage::Click);

    Klicken(bild);
    QCOMPARE(bildklicks.size(), 1);
    panel.SetKlickbar(false);
    Klicken(bild);
    // The panel's centre lies at x = 74, to the right of the image, which ends at x = 59. This
    // click therefore meets the panel itself and not its child.
    Klicken(panel);
    QCOMPARE(bildklicks.size(), 1);
    QCOMPARE(panelklicks.size(), 0);
    // Unlike a disabled widget, the panel and its children keep their look.
    QVERIFY(panel.isEnabled() && bild.isEnabled());
    panel.SetKlickbar(true);
    Klicken(bild);
    QCOMPARE(bildklicks.size(), 2);

    // A press that began while the panel took clicks is lost when it stops taking them.
    const QPoint mitte = bild.mapTo(&fenster, bild.rect().center());
    QTest::mousePress(fenster.windowHandle(), Qt::LeftButton, {}, mitte);
    panel.SetKlickbar(false);
    QTest::mouseRelease(fenster.windowHandle(), Qt::LeftButton, {}, mitte);
    QCOMPARE(bildklicks.size(), 2);
}

void TPlattformTest::glypheZeigtIhreHintergrundfarbeNicht()
{
    QImage glyphe(8, 8, QImage::Format_RGB32);
    glyphe.fill(qRgb(128, 128, 128));
    // The one pixel in another colour shows that only the background vanishes and not the whole
    // glyph.
    glyphe.setPixel(4, 4, qRgb(200, 150, 0));
    TSpeedButton knopf;
    knopf.resize(10, 10);
    knopf.SetFlat(true);
    knopf.SetGlyph(glyphe);
    // grab() draws the button into a pixmap without the window having to be shown.
    const QImage bild = knopf.grab().toImage();
    const QColor flaeche = knopf.palette().color(QPalette::Button);
    // The glyph of 8 by 8 pixels sits centred in the button of 10 by 10, so it starts at (1, 1).
    // Its lower left pixel (0, 7) falls on (1, 8) and its coloured pixel (4, 4) on (5, 5).
    QCOMPARE(bild.pixelColor(1, 8), flaeche);
    QCOMPARE(bild.pixelColor(5, 5), QColor(200, 150, 0));
}

void TPlattformTest::beendigungssignalLaeuftImEreignislauf_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
}

// The signal no longer ends the process: its handler only notes it, and the event loop runs
// what is to be done, once for signals that came together. Afterwards the signal's handling is
// as before.
void TPlattformTest::beendigungssignalLaeuftImEreignislauf()
{
    QFETCH(int, signal);
    struct sigaction vorher
    {
    };
    // With no new action given, sigaction only reads the current one.
    QCOMPARE(sigaction(signal, nullptr, &vorher), 0);
    int gerufen = 0;
    {
        const TBeendigungssignale signale([&gerufen] { ++gerufen; });
        // raise returns only after the handler has run. Without a handler the default action of
        // each of these signals would end the test program here.
        QCOMPARE(std::raise(signal), 0);
        QCOMPARE(std::raise(signal), 0);
        // No events have been handled since the signals came, so nothing may have been called yet.
        QCOMPARE(gerufen, 0);
        QTRY_COMPARE(gerufen, 1);
        // A second call for the second signal would arrive during this wait.
        QTest::qWait(50);
        QCOMPARE(gerufen, 1);
        // A later signal must count again: having run once does not use up the notice.
        QCOMPARE(std::raise(signal), 0);
        QTRY_COMPARE(gerufen, 2);
    }
    struct sigaction nachher
    {
    };
    // The block above has ended by now, and with it the object that had changed the signal's
    // handling.
    QCOMPARE(sigaction(signal, nullptr, &nachher), 0);
    QVERIFY(nachher.sa_handler == vorher.sa_handler);
}

void TPlattformTest::fehlerprotokollGibtDenVorigenBerichtZurueck()
{
    // Both logs exist at the same time for a while. The inner one receives the reports while it
    // lives, and its end must hand them back to the outer one.
    TFehlerprotokoll aussen;
    {
        TFehlerprotokoll innen;
        Application->ShowException(Exception(QStringLiteral("innen")));
        QCOMPARE(innen.Meldungen, QStringList({"innen"}));
    }
    Application->ShowException(Exception(QStringLiteral("aussen")));
    // The list holds this one message only: the outer log neither received the inner report nor
    // missed its own.
    QCOMPARE(aussen.Meldungen, QStringList({"aussen"}));
}

QUENDRIX_TEST_MAIN(TPlattformTest)
#include "tst_Plattform.moc"
