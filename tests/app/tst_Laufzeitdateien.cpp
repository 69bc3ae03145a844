// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exception.h"
#include "Klangaufzeichnung.h"
#include "Klangmodul.h"
#include "Modullader.h"
#include "Testhilfe.h"
#include "Xsitzung.h"
#include "uFenster.h"
#include "uMuenzarten.h"
#include "uOhneVerzoegerung.h"
#include "uZugang.h"
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Bad run-time files, one table: each coin picture, the maintenance notice and the sound module
// missing, empty, cut short, as random bytes, as a pipe, a device, a link that leads nowhere and
// more. Each case runs twice. The real program under the private X server shows whether it ends
// with the expected status, within its time, without a sanitizer report; its report is a modal
// box that the test closes, and whose text no tool can read. So the same window class runs in
// this process too, with the reports recorded, and shows the German report naming the file. A
// bad sound module leaves the machine silent: the program, a copy beside the module, sells a
// ticket and says why on standard error, and this process loads the module as the program does.
//
//   tst_Laufzeitdateien [--datei NAME] [--teil K/N] [Qt Test arguments]
//
// With --datei only the cases of that file run; with --teil only every N-th case from the K-th
// on, so that CTest can run the parts side by side.
class TLaufzeitdateienTest : public QObject
{
    Q_OBJECT

public:
    static inline QString NurDatei;
    static inline int Teil = 1;
    static inline int Teile = 1;

private slots:
    void initTestCase();
    void schlechteDateiEndetWieErwartet_data();
    void schlechteDateiEndetWieErwartet();

private:
    QString Laufzeitordner;
};

namespace {
const QString Wartung = QStringLiteral("wartung.txt");
QString Bildpfad(const TMuenzart& Art)
{
    return QStringLiteral("Bilder/%1.bmp").arg(QLatin1String(Art.Bildname));
}

// The picture of each kind of coin.
QStringList Muenzbilder()
{
    QStringList bilder;
    for (const TMuenzart& art : Muenzarten)
        bilder.append(Bildpfad(art));
    return bilder;
}

// The kind whose picture this is, where the picture loads only once the kind's button is
// clicked: a kind in which no change is paid has no prototype that loads it at the start.
// None for the pictures that load at the start and for every other file.
const TMuenzart* SpaetGeladen(const QString& Datei)
{
    for (const TMuenzart& art : Muenzarten)
        if (!art.Wechselgeld && Bildpfad(art) == Datei)
            return &art;
    return nullptr;
}

// Where a click on the kind's button lands, in the window's coordinates.
QPoint Knopfmitte(const TMuenzart& Art)
{
    return Art.Knopf.Ort.center();
}

const QStringList Bilder = Muenzbilder();
const QString Modul = QLatin1String(KlangmodulDatei);
const QString KeinBild = QStringLiteral("ist kein gültiges Bild");
// A sanitized build needs more time to start and to close.
constexpr int Zeitgrenze = 30000;

QString Grund(const QString& Satz)
{
    return QStringLiteral("kann nicht gelesen werden: ") + Satz;
}

QByteArray BmpKopf(qint32 Breite, qint32 Hoehe)
{
    QByteArray kopf;
    QDataStream strom(&kopf, QIODevice::WriteOnly);
    strom.setByteOrder(QDataStream::LittleEndian);
    strom << quint8('B') << quint8('M') << quint32(54 + 300) << quint32(0) << quint32(54);
    strom << quint32(40) << Breite << Hoehe << quint16(1) << quint16(24) << quint32(0)
          << quint32(300) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    return kopf + QByteArray(300, '\x7f');
}

QByteArray Zufallsbytes(int Anzahl)
{
    std::mt19937 zufall(4711);
    QByteArray bytes(Anzahl, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(zufall());
    return bytes;
}

bool Schreiben(const QString& Pfad, const QByteArray& Inhalt)
{
    QFile datei(Pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(Inhalt) == Inhalt.size();
}

// Makes the file bad in the way the case names; Inhalt is what the good file held.
bool Verderben(const QString& Pfad, const QString& Art, const QByteArray& Inhalt)
{
    const QByteArray name = QFile::encodeName(Pfad);
    QFile::remove(Pfad);
    if (Art == "fehlt")
        return true;
    if (Art.startsWith("abgeschnitten nach ")) {
        const QString laenge = Art.section(QLatin1Char(' '), 2, 2);
        return Schreiben(
                Pfad, Inhalt.first(laenge == "der Haelfte" ? Inhalt.size() / 2 : laenge.toInt()));
    }
    if (Art == "PNG unter BMP-Namen") {
        QByteArray png;
        QBuffer puffer(&png);
        return puffer.open(QIODevice::WriteOnly)
                && QImage(40, 40, QImage::Format_RGB32).save(&puffer, "PNG")
                && Schreiben(Pfad, png);
    }
    if (Art == "Verzeichnis")
        return QDir().mkdir(Pfad);
    if (Art == "Pipe")
        return ::mkfifo(name.constData(), 0644) == 0;
    if (Art == "Link auf /dev/zero")
        return QFile::link(QStringLiteral("/dev/zero"), Pfad);
    if (Art == "haengender Link")
        return QFile::link(Pfad + QStringLiteral(".weg"), Pfad);
    if (Art == "Link-Schleife")
        return ::symlink(name.constData(), name.constData()) == 0;
    if (Art == "unlesbar")
        return Schreiben(Pfad, Inhalt) && ::chmod(name.constData(), 0) == 0;
    // A library of the wrong kind: the good module with one field of its ELF header changed, or
    // another file that the loader would take.
    const std::map<QString, std::pair<int, char>> koepfe = {{"32 Bit", {4, '\x01'}},
            {"fuer ARM", {18, '\xb7'}}, {"verschiebbares Objekt", {16, '\x01'}}};
    if (const auto kopf = koepfe.find(Art); kopf != koepfe.end()) {
        QByteArray geaendert = Inhalt;
        geaendert[kopf->second.first] = kopf->second.second;
        return Schreiben(Pfad, geaendert);
    }
    const std::map<QString, QString> fremde = {{"Programm statt Bibliothek", QUENDRIX_PROGRAMM},
            {"Bibliothek ohne Einstieg", FREMDMODUL}};
    if (const auto fremd = fremde.find(Art); fremd != fremde.end())
        return QFile::copy(fremd->second, Pfad);
    const std::map<QString, QByteArray> inhalte = {
            {"leer", {}},
            {"Zufallsbytes", Zufallsbytes(4096)},
            {"Kopf 50000 x 50000", BmpKopf(50000, 50000)},
            {"Kopf 0 x 0", BmpKopf(0, 0)},
            {"Kopf mit negativer Breite", BmpKopf(-10, 10)},
            {"Kopf mit negativer Hoehe jenseits der Grenze", BmpKopf(10, -50000)},
            {"binaer", Zufallsbytes(256) + QByteArray("\x00\x01\x02\xff", 4)},
            {"mit NUL-Bytes", QByteArray("Wartung\0heute\nab 8 Uhr\n", 23)},
            {"Windows-1252",
                    "Au\xDF"
                    "er Betrieb \x80\r\nBitte sp\xE4"
                    "ter\r\n"},
            {"UTF-8 mit BOM", "\xEF\xBB\xBFWartung\nbis morgen\n"},
            {"CRLF", "Wartung\r\nbis morgen\r\n"},
            {"eine Zeile von 1 MB", QByteArray(1000000, 'W')},
            {"ueber der Grenze", QByteArray(1024 * 1024 + 1, 'W')},
    };
    return Schreiben(Pfad, inhalte.at(Art));
}

// The name as the report gives it: the coins name their pictures from the working directory.
QString Name(const QString& Datei)
{
    return Datei == Wartung ? Datei : QStringLiteral("./") + Datei;
}

bool AlsRootUnlesbar(const QString& Art)
{
    return Art == "unlesbar" && ::geteuid() == 0;
}

// Ends the whole test with a message when one case overruns its time: a hang must fail, not
// stall the run.
class TWaechter
{
public:
    explicit TWaechter(const QString& NeuerFall)
        : Fall(NeuerFall.toLocal8Bit())
        , Faden([this] {
            const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(90);
            while (!Fertig && std::chrono::steady_clock::now() < ende)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!Fertig) {
                std::fprintf(stderr, "Zeitgrenze überschritten: %s\n", this->Fall.constData());
                std::_Exit(1);
            }
        })
    {
    }
    ~TWaechter()
    {
        Fertig = true;
        Faden.join();
    }

private:
    const QByteArray Fall;
    std::atomic<bool> Fertig = false;
    std::thread Faden;
};

// What the case leaves in this process: the reports, the status that the program would end
// with, and the board's lines after the close.
struct TErgebnis
{
    QStringList Meldungen;
    int Status = 0;
    QStringList Zeilen;
};

TErgebnis ImProzess(const QString& Datei)
{
    TOhneVerzoegerung pause;
    TKlangaufzeichnung klaenge;
    TFehlerprotokoll fehler;
    TErgebnis ergebnis;
    std::unique_ptr<TFensterFrm> fenster;
    try {
        fenster = std::make_unique<TFensterFrm>();
        ZugangEinrichten(*fenster);
    } catch (const Exception& meldung) {
        ergebnis.Meldungen = {meldung.Message()};
        ergebnis.Status = 1;
        return ergebnis;
    }
    fenster->show();
    if (const TMuenzart* art = SpaetGeladen(Datei))
        QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, Knopfmitte(*art));
    fenster->close();
    ergebnis.Meldungen = fehler.Meldungen;
    ergebnis.Zeilen = fenster->BAnleitungMmo.Lines();
    return ergebnis;
}

// Why the module at Pfad cannot be loaded, as the program loads it; nothing once it loads.
QString ModulGrund(const QString& Pfad)
{
    try {
        ModulEinstieg(Pfad, KlangmodulEinstieg);
    } catch (const EModulfehler& fehler) {
        return fehler.Grund();
    }
    return QString();
}
} // namespace

void TLaufzeitdateienTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "no X server: run the test under xvfb-run");
    Laufzeitordner = QDir::currentPath();
    QVERIFY(QFileInfo::exists(QStringLiteral(QUENDRIX_PROGRAMM)));
    QVERIFY(QFileInfo::exists(Laufzeitordner + QStringLiteral("/Bilder/5-cent.bmp")));
    if (::geteuid() == 0)
        QVERIFY(BenutzerZulassen("nobody"));
}

void TLaufzeitdateienTest::schlechteDateiEndetWieErwartet_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("status");
    // What the report says after the file's name; empty where no report is due. For the
    // module, the sentence of the cause.
    QTest::addColumn<QString>("meldung");
    // For a notice that is read: its first line and the number of its lines.
    QTest::addColumn<QString>("ersteZeile");
    QTest::addColumn<int>("zeilen");

    const QStringList alle = {"fehlt", "leer", "abgeschnitten nach 10", "abgeschnitten nach 40",
            "Zufallsbytes", "Verzeichnis", "Pipe", "Link auf /dev/zero", "haengender Link",
            "Link-Schleife", "unlesbar"};
    const QStringList beide = alle + QStringList {"abgeschnitten nach der Haelfte"};
    const std::map<QString, QString> dateifehler = {
            {"fehlt", "Sie ist nicht vorhanden."},
            {"haengender Link", "Sie ist nicht vorhanden."},
            {"Verzeichnis", "Sie ist keine gewöhnliche Datei."},
            {"Pipe", "Sie ist keine gewöhnliche Datei."},
            {"Link auf /dev/zero", "Sie ist keine gewöhnliche Datei."},
            {"Link-Schleife", "Sie ist keine gewöhnliche Datei."},
            {"unlesbar", "Das Lesen ist nicht erlaubt."},
            {"ueber der Grenze", "Sie ist größer als die erlaubten 1 MiB."},
    };
    const auto meldungFuer = [&](const QString& art, const QString& sonst) {
        const auto gefunden = dateifehler.find(art);
        return gefunden != dateifehler.end() ? Grund(gefunden->second) : sonst;
    };
    int fall = 0;
    const auto gewaehlt = [&fall](const QString& Datei) {
        return (NurDatei.isEmpty() || NurDatei == Datei) && fall++ % Teile == Teil - 1;
    };

    for (const QString& bild : Bilder) {
        // Without a picture that loads at the start the machine cannot start; one that loads
        // only when its button is clicked loses that click.
        const int status = SpaetGeladen(bild) ? 0 : 1;
        for (const QString& art : beide
                        + QStringList {"PNG unter BMP-Namen", "Kopf 50000 x 50000", "Kopf 0 x 0",
                                "Kopf mit negativer Breite",
                                "Kopf mit negativer Hoehe jenseits der Grenze"})
            if (gewaehlt(bild))
                QTest::addRow("%s: %s", qPrintable(bild), qPrintable(art))
                        << bild << art << status << meldungFuer(art, KeinBild) << QString() << -1;
    }
    // A notice that cannot be read is reported, and the machine closes all the same.
    const std::map<QString, std::pair<QString, int>> gelesen = {
            {"leer", {QString(), 0}},
            {"abgeschnitten nach 10", {"   A U S S", 1}},
            {"abgeschnitten nach 40", {QString(), -1}},
            {"abgeschnitten nach der Haelfte", {QString(), -1}},
            {"Zufallsbytes", {QString(), -1}},
            {"binaer", {QString(), -1}},
            {"mit NUL-Bytes", {QStringLiteral("Wartung") + QChar(0) + QStringLiteral("heute"), 2}},
            {"Windows-1252", {"Außer Betrieb €", 2}},
            {"UTF-8 mit BOM", {"Wartung", 2}},
            {"CRLF", {"Wartung", 2}},
            {"eine Zeile von 1 MB", {QString(1000000, QLatin1Char('W')), 1}},
    };
    for (const QString& art : beide
                    + QStringList {"binaer", "mit NUL-Bytes", "Windows-1252", "UTF-8 mit BOM",
                            "CRLF", "eine Zeile von 1 MB", "ueber der Grenze"}) {
        if (!gewaehlt(Wartung))
            continue;
        const auto [erste, zeilen]
                = gelesen.count(art) ? gelesen.at(art) : std::pair(QString(), -1);
        QTest::addRow("%s: %s", qPrintable(Wartung), qPrintable(art))
                << Wartung << art << 0 << meldungFuer(art, QString()) << erste << zeilen;
    }
    // A module that cannot be loaded leaves the machine silent, and it works on. The sizes cut
    // short lie inside the module's load segments.
    const QString keineBibliothek = QStringLiteral("Sie ist keine Programmbibliothek.");
    const QString beschaedigt = QStringLiteral("Sie ist abgeschnitten oder beschädigt.");
    const QString fremd = QStringLiteral("Sie ist für eine andere Rechnerarchitektur gebaut.");
    std::map<QString, QString> modulfehler = {
            {"leer", keineBibliothek},
            {"abgeschnitten nach 10", keineBibliothek},
            {"abgeschnitten nach 40", keineBibliothek},
            {"abgeschnitten nach 1000", beschaedigt},
            {"abgeschnitten nach 8000", beschaedigt},
            {"abgeschnitten nach 12900", beschaedigt},
            {"Zufallsbytes", keineBibliothek},
            {"32 Bit", fremd},
            {"fuer ARM", fremd},
            {"verschiebbares Objekt", QStringLiteral("Sie ist keine ladbare Programmbibliothek.")},
            {"Programm statt Bibliothek", QStringLiteral("Der dynamische Lader lehnt sie ab.")},
            {"Bibliothek ohne Einstieg",
                    QStringLiteral("Ihr fehlt die Funktion „%1“.")
                            .arg(QLatin1String(KlangmodulEinstieg))},
    };
    modulfehler.insert(dateifehler.begin(), dateifehler.end());
    for (const QString& art : alle
                    + QStringList {"abgeschnitten nach 1000", "abgeschnitten nach 8000",
                            "abgeschnitten nach 12900", "32 Bit", "fuer ARM",
                            "verschiebbares Objekt", "Programm statt Bibliothek",
                            "Bibliothek ohne Einstieg"}) {
        if (!gewaehlt(Modul))
            continue;
        QTest::addRow("%s: %s", qPrintable(Modul), qPrintable(art))
                << Modul << art << 0 << modulfehler.at(art) << QString() << -1;
    }
}

void TLaufzeitdateienTest::schlechteDateiEndetWieErwartet()
{
    QFETCH(QString, datei);
    QFETCH(QString, art);
    QFETCH(int, status);
    QFETCH(QString, meldung);
    QFETCH(QString, ersteZeile);
    QFETCH(int, zeilen);

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("Bilder")));
    for (const QString& name : Bilder + QStringList {Wartung})
        QVERIFY(QFile::copy(Laufzeitordner + QLatin1Char('/') + name, ordner.filePath(name)));
    QFile gut(Laufzeitordner + QLatin1Char('/') + datei);
    QVERIFY(gut.open(QIODevice::ReadOnly));
    QVERIFY(Verderben(ordner.filePath(datei), art, gut.readAll()));
    // The unprivileged user of the unreadable case must reach everything else.
    QVERIFY(::chmod(QFile::encodeName(ordner.path()).constData(), 0755) == 0);

    // The module is looked for beside the program: a copy of it lies beside the bad module.
    const QString programm = datei == Modul ? ordner.filePath(QStringLiteral("quendrix"))
                                            : QStringLiteral(QUENDRIX_PROGRAMM);
    if (datei == Modul)
        QVERIFY(QFile::copy(QStringLiteral(QUENDRIX_PROGRAMM), programm));
    // Qt says nothing of its own about a private runtime folder, which must be its user's.
    QTemporaryDir laufzeit;
    QVERIFY(::chmod(QFile::encodeName(laufzeit.path()).constData(), 0700) == 0);
    if (AlsRootUnlesbar(art))
        QVERIFY(::chown(QFile::encodeName(laufzeit.path()).constData(), 65534, 65534) == 0);

    const TWaechter waechter(QString::fromLatin1(QTest::currentDataTag()));
    if (AlsRootUnlesbar(art)) {
        qInfo("Root reads whatever the permission bits say: only the real program runs this "
              "case, as the user nobody, and its report cannot be read.");
    } else if (datei == Modul) {
        QCOMPARE(ModulGrund(ordner.filePath(Modul)), meldung);
    } else {
        const TArbeitsverzeichnis arbeitsverzeichnis(ordner.path());
        const TErgebnis ergebnis = ImProzess(datei);
        QCOMPARE(ergebnis.Status, status);
        if (meldung.isEmpty()) {
            QVERIFY2(ergebnis.Meldungen.isEmpty(), qPrintable(ergebnis.Meldungen.join('\n')));
            if (zeilen >= 0) {
                QCOMPARE(ergebnis.Zeilen.size(), zeilen);
                QCOMPARE(ergebnis.Zeilen.value(0), ersteZeile);
            }
        } else {
            QCOMPARE(ergebnis.Meldungen.size(), 1);
            QVERIFY2(ergebnis.Meldungen.front().startsWith(
                             QStringLiteral("Die Datei „%1“ %2").arg(Name(datei), meldung)),
                    qPrintable(ergebnis.Meldungen.front()));
        }
    }

    QProcess automat;
    automat.setWorkingDirectory(ordner.path());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
    automat.setProcessEnvironment(umgebung);
    if (AlsRootUnlesbar(art))
        automat.start(QStringLiteral("setpriv"),
                {"--reuid=65534", "--regid=65534", "--clear-groups", "--", programm});
    else
        automat.start(programm, {});
    QVERIFY(automat.waitForStarted());
    const auto meldungSchliessen
            = [] { QVERIFY2(BerichtSchliessen(Zeitgrenze), "no report, or it stays"); };
    if (status == 1) {
        meldungSchliessen();
    } else {
        const QString fenster = FensterSuchen(QStringLiteral("^Quendrix - V. 4.1 "), Zeitgrenze);
        QVERIFY(!fenster.isEmpty());
        QThread::msleep(300);
        if (const TMuenzart* muenzart = SpaetGeladen(datei)) {
            const QPoint mitte = Knopfmitte(*muenzart);
            Werkzeug({"xdotool", "mousemove", "--window", fenster, QString::number(mitte.x()),
                    QString::number(mitte.y()), "click", "1"});
            meldungSchliessen();
        }
        // A sale sounds its tones; a silent machine keeps their time.
        if (datei == Modul) {
            Werkzeug({"xdotool", "mousemove", "--window", fenster, "370", "110", "click", "1"});
            Werkzeug({"xdotool", "mousemove", "--window", fenster, "352", "448", "click", "1"});
            QThread::msleep(2500);
        }
        QVERIFY(Schliessanfrage(fenster.toULong()));
        if (datei == Wartung && !meldung.isEmpty())
            meldungSchliessen();
    }
    QVERIFY2(automat.waitForFinished(Zeitgrenze), "the program does not end");
    const QString fehlerausgabe = QString::fromLocal8Bit(automat.readAllStandardError());
    for (const char* bericht : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        QVERIFY2(!fehlerausgabe.contains(QLatin1String(bericht)), qPrintable(fehlerausgabe));
    QCOMPARE(automat.exitStatus(), QProcess::NormalExit);
    QCOMPARE(automat.exitCode(), status);
    // The one line of a silent machine, German throughout.
    if (datei == Modul)
        QCOMPARE(fehlerausgabe,
                QStringLiteral("Die Klangausgabe „%1/%2“ lässt sich nicht laden: %3 Die Maschine "
                               "bleibt still.\n")
                        .arg(QFileInfo(ordner.path()).canonicalFilePath(), Modul, meldung));
}

int main(int argc, char** argv)
{
    std::vector<char*> argumente(argv, argv + argc);
    const auto datei = std::find(argumente.begin(), argumente.end(), std::string_view("--datei"));
    if (datei != argumente.end() && datei + 1 != argumente.end()) {
        TLaufzeitdateienTest::NurDatei = QString::fromLocal8Bit(*(datei + 1));
        argumente.erase(datei, datei + 2);
    }
    const auto teil = std::find(argumente.begin(), argumente.end(), std::string_view("--teil"));
    if (teil != argumente.end() && teil + 1 != argumente.end()) {
        const QStringList bruch = QString::fromLocal8Bit(*(teil + 1)).split(QLatin1Char('/'));
        TLaufzeitdateienTest::Teil = bruch.value(0).toInt();
        TLaufzeitdateienTest::Teile = bruch.value(1).toInt();
        if (TLaufzeitdateienTest::Teil < 1
                || TLaufzeitdateienTest::Teil > TLaufzeitdateienTest::Teile) {
            std::fprintf(stderr, "--teil erwartet K/N mit 1 <= K <= N\n");
            return 2;
        }
        argumente.erase(teil, teil + 2);
    }
    int anzahl = int(argumente.size());
    TApplication anwendung(anzahl, argumente.data());
    TLaufzeitdateienTest test;
    return QTest::qExec(&test, anzahl, argumente.data());
}

#include "tst_Laufzeitdateien.moc"
