// SPDX-License-Identifier: GPL-3.0-or-later
#include "uBefehlszeile.h"
#include "Dateiort.h"
#include "Installation.h"
#include "Zitat.h"
#include "uSprache.h"
#include "uZeit.h"
#include "uZoom.h"
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>

namespace {

// The text goes out in the encoding of the user's locale. fputs adds no line end, so the texts
// passed in bring their own.
void Schreiben(std::FILE* Ziel, const QString& Text)
{
    std::fputs(Text.toLocal8Bit().constData(), Ziel);
}

// Puts the dashes back that the parser leaves off: "h" becomes "-h" and "help" becomes "--help".
QString Optionsname(const QString& Name)
{
    return (Name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + Name;
}

// The help lists every option the parser knows, so that a new option shows there at once.
QString Hilfetext(const QList<QCommandLineOption>& Optionen)
{
    // Holds the left column, one entry per option in the order of Optionen, so that the last loop
    // can pair both lists by index.
    QStringList spalte;
    for (const QCommandLineOption& option : Optionen) {
        QStringList namen;
        for (const QString& name : option.names())
            namen << Optionsname(name);
        // An option with two names gives "-h, --help"; one that takes a value gets its placeholder
        // behind, as in "--tempo F".
        QString eintrag = namen.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            eintrag += QLatin1Char(' ') + option.valueName();
        spalte << eintrag;
    }
    // The longest entry sets the column's width. If that is "--aufnehmen DATEI" with 17
    // characters, "-h, --help" with 10 is padded by 7 spaces, and the descriptions start below
    // each other.
    qsizetype breite = 0;
    for (const QString& eintrag : spalte)
        breite = std::max(breite, eintrag.size());

    QString text = Uebersetzen("Befehlszeile",
            "Aufruf: quendrix [OPTION]\nEin Fahrscheinautomat mit Münzeinwurf zum Anschauen und "
            "Lernen.\nOhne Option öffnet sich das Fenster des Automaten.\n\nOptionen:\n");
    // Both arguments go into one arg call, so a percent sign with a digit in the first is not
    // taken for a place to fill.
    for (qsizetype i = 0; i < Optionen.size(); ++i)
        text += QStringLiteral("  %1  %2\n")
                        .arg(spalte[i].leftJustified(breite), Optionen[i].description());
    return text;
}

// A factor from Kleinster to Groesster, written with a decimal point or comma. Neither takes a
// separator of thousands, which would read "1,000" as a thousand.
std::optional<double> Faktor(const QString& Text, double Kleinster, double Groesster)
{
    // Sprache is taken by value, since the number option is set on this copy alone.
    const auto lesen = [&Text](QLocale Sprache, bool* Zahl) {
        Sprache.setNumberOptions(QLocale::RejectGroupSeparator);
        return Sprache.toDouble(Text, Zahl);
    };
    bool zahl = false;
    // The point is tried first, then the comma. "1.5" is read here; "1,5" fails here, because the
    // comma separates groups in the C locale, and is read as 1.5 by the German one. "1,000" thus
    // ends as 1.
    double faktor = lesen(QLocale::c(), &zahl);
    if (!zahl)
        faktor = lesen(QLocale(QLocale::German), &zahl);
    // The range is tested in the negated form so that "nan", for which both comparisons are false,
    // is refused too. Both bounds themselves are allowed, and empty text gives nullopt, as it is
    // no number.
    if (!zahl || !(faktor >= Kleinster && faktor <= Groesster))
        return std::nullopt;
    return faktor;
}

// The word that asks for the fast-forward in place of a number.
const QString Vorlaufwort = QStringLiteral("vorlauf");

// The tempo as a number from 0.1 to 10, or the fast-forward.
std::optional<double> Tempowert(const QString& Text)
{
    // The word is compared before any number is read and skips the range check; "Vorlauf" and
    // "VORLAUF" count as well.
    if (Text.compare(Vorlaufwort, Qt::CaseInsensitive) == 0)
        return Vorlaufstempo;
    // The bounds also stand as words in the description of --tempo and in its refusal in Fehler; a
    // change here has to be made there too.
    return Faktor(Text, 0.1, 10);
}

// Takes its bounds from constants, while the help and the refusal in Fehler spell them out as 1 to
// 3, so these must change together.
std::optional<double> Zoomwert(const QString& Text)
{
    return Faktor(Text, KleinsterZoom, GroessterZoom);
}

QString Versionstext()
{
    return Uebersetzen("Befehlszeile",
            "Quendrix %1\nLizenz GPL-3.0-or-later: GNU GPL Version 3 oder "
            "neuer\n<https://www.gnu.org/licenses/gpl-3.0.html>\nDies ist freie Software: Sie "
            "dürfen sie ändern und weitergeben.\nEs gibt KEINE GARANTIE, soweit das Gesetz es "
            "zulässt.\n")
            .arg(QLatin1String(QuendrixVersion));
}

// Names what the parser did not understand; the parser gives an option's name without dashes.
QString Ablehnung(const QCommandLineParser& Parser, bool Gelesen, const QStringList& Argumente)
{
    // The order matters: an unknown option also makes the parse fail, so it is looked for first to
    // give the more exact message.
    if (!Parser.unknownOptionNames().isEmpty())
        return Uebersetzen("Befehlszeile", "unbekannte Option „%1“")
                .arg(Zitat(Parser.unknownOptionNames().front()));
    // What is left of a failed parse, such as an option at the end without its value, is answered
    // by quoting all arguments, joined by spaces.
    if (!Gelesen)
        return Uebersetzen("Befehlszeile", "Aufruf „%1“ nicht verstanden")
                .arg(Zitat(Argumente.join(u' ')));
    // Relies on Fehler, which calls this only after a failed parse or with a positional argument
    // present; otherwise front() would read from an empty list.
    return Uebersetzen("Befehlszeile", "unerwartetes Argument „%1“")
            .arg(Zitat(Parser.positionalArguments().front()));
}

// A name as the kernel reads it from the folder the program started in, before the program
// moves into its data folder.
QString Vollername(const QString& Name)
{
    // The name is joined without tidying: "../a" from /home/u becomes "/home/u/../a". Shortening
    // ".." as text could lead to another folder where the part before it is a link.
    return Name.startsWith(QLatin1Char('/')) ? Name : QDir::currentPath() + QLatin1Char('/') + Name;
}

// A file option needs a name, and no two of them the same file, however links name it: a
// recording or a log would empty the session that is to be played, or two writers would mix
// their lines.
QString Dateifehler(const QCommandLineParser& Parser, const QList<QCommandLineOption>& Optionen)
{
    // This list and the next grow together: namen[i] is the option that gave pfade[i].
    QStringList pfade;
    QStringList namen;
    for (const QCommandLineOption& option : Optionen) {
        if (!Parser.isSet(option))
            continue;
        const QString name = Optionsname(option.names().front());
        const QString datei = Parser.value(option);
        // An empty name can come from "--spur=" or an empty quoted argument. It is caught before
        // Vollername would turn it into the folder itself.
        if (datei.isEmpty())
            return Uebersetzen("Befehlszeile", "%1 braucht den Namen einer Datei").arg(name);
        const QString pfad = Vollername(datei);
        // Compares with each file option accepted so far. The order is that of Optionen, not of
        // the command line: "--protokoll a --aufnehmen a" is reported as --aufnehmen and
        // --protokoll.
        for (qsizetype frueher = 0; frueher < pfade.size(); ++frueher)
            if (DieselbeDatei(pfade[frueher], pfad))
                return Uebersetzen("Befehlszeile", "%1 und %2 nennen dieselbe Datei „%3“")
                        .arg(namen[frueher], name, Zitat(datei));
        // Added only after the comparison, so that no file is compared with itself.
        pfade << pfad;
        namen << name;
    }
    return QString();
}

// An option that names a file.
QCommandLineOption Dateioption(const QString& Name, const QString& Beschreibung)
{
    // The value's name does more than fill the help: an option with one demands a value from the
    // parser.
    return QCommandLineOption(Name, Beschreibung, Uebersetzen("Befehlszeile", "DATEI"));
}

// The program's options, in the order that the help lists them.
struct TOptionen
{
    // The texts are translated while the object is built, so it keeps the language in force at
    // that moment. BefehlszeileLesen therefore builds a second object for the help.
    const QCommandLineOption Hilfe {{QStringLiteral("h"), QStringLiteral("help")},
            Uebersetzen("Befehlszeile", "zeigt diese Hilfe")};
    const QCommandLineOption Version {{QStringLiteral("v"), QStringLiteral("version")},
            Uebersetzen("Befehlszeile", "zeigt die Version und die Lizenz")};
    const QCommandLineOption Einblick {QStringLiteral("einblick"),
            Uebersetzen("Befehlszeile",
                    "öffnet neben dem Automaten das Fenster „Einblick“, das zeigt, was in ihm "
                    "vorgeht")};
    // F divides the unit: 0.1 stretches it to 10 ms, and 10 shortens it to 0.1 ms.
    const QCommandLineOption Tempo {QStringLiteral("tempo"),
            Uebersetzen("Befehlszeile",
                    "eine Einheit der Verzögerungen dauert 1/F ms, F von 0,1 bis 10 (ohne die "
                    "Option 1); „vorlauf“ lässt die Einheiten ohne Warten, Zwischenbilder und Töne "
                    "laufen"),
            QStringLiteral("F")};
    const QCommandLineOption Zoom {QStringLiteral("zoom"),
            Uebersetzen("Befehlszeile",
                    "vergrößert den Automaten und „Einblick“ um F, von 1 bis 3 (ohne die Option "
                    "1); Strg++, Strg+- und Strg+0 im Einblick ändern dort die Schrift"),
            QStringLiteral("F")};
    const QCommandLineOption Sprache {QStringLiteral("sprache"),
            Uebersetzen("Befehlszeile",
                    "die Texte des Automaten in der Sprache S: de (Deutsch, ohne die Option) oder "
                    "en (English)"),
            QStringLiteral("S")};
    const QCommandLineOption Tastatur {QStringLiteral("tastatur"),
            Uebersetzen("Befehlszeile",
                    "bedient den Automaten mit der Tastatur: Tab erreicht jede Münze, „C“, die "
                    "Schale und den Fahrschein, Leertaste und Eingabe drücken sie (unter einem "
                    "Bildschirmleser ohnehin)")};
    const QCommandLineOption Anhalten {QStringLiteral("anhalten"),
            Uebersetzen("Befehlszeile",
                    "startet den Automaten angehalten und öffnet „Einblick“: die Uhr steht, bis "
                    "„Weiter“ oder ein Schritt sie bewegt")};
    const QCommandLineOption Aufnehmen = Dateioption(QStringLiteral("aufnehmen"),
            Uebersetzen("Befehlszeile",
                    "schreibt jede Eingabe an der Front mit ihrer Einheit als Sitzung in DATEI"));
    const QCommandLineOption Abspielen = Dateioption(QStringLiteral("abspielen"),
            Uebersetzen("Befehlszeile",
                    "spielt die Sitzung aus DATEI in die Front, jede Eingabe zu ihrer Einheit"));
    const QCommandLineOption Protokoll = Dateioption(QStringLiteral("protokoll"),
            Uebersetzen("Befehlszeile",
                    "schreibt jeden Eintrag des Protokolls mit seiner Einheit in DATEI"));
    const QCommandLineOption Spur = Dateioption(QStringLiteral("spur"),
            Uebersetzen("Befehlszeile",
                    "schreibt den Lauf als Spur für einen Trace-Betrachter (Perfetto, "
                    "chrome://tracing) in DATEI: jeden Handler und jede Verzögerung mit seinen "
                    "Einheiten"));
    const QCommandLineOption Pruefen = Dateioption(QStringLiteral("pruefen"),
            Uebersetzen("Befehlszeile",
                    "prüft die Sitzung in DATEI ohne Bildschirm und ohne den Automaten zu starten "
                    "und nennt ihre Eingaben"));

    // This list, not the order of declaration, sets the order of the help: Sprache comes third
    // here though declared sixth. A new option has to be added here for the parser to know it, and
    // MitPruefen then refuses it beside --pruefen.
    QList<QCommandLineOption> Alle() const
    {
        return {Hilfe, Version, Sprache, Einblick, Tastatur, Tempo, Zoom, Anhalten, Aufnehmen,
                Abspielen, Protokoll, Spur, Pruefen};
    }
    // The options that Dateifehler compares. A new option that names a file belongs here as well
    // as in Alle, or its name is neither checked for being empty nor for a clash.
    QList<QCommandLineOption> Dateien() const
    {
        return {Aufnehmen, Abspielen, Protokoll, Spur, Pruefen};
    }
};

// Why the command line is refused before the help or the version is looked at; empty where it
// is not.
QString Fehler(const QCommandLineParser& Parser, bool Gelesen, const QStringList& Argumente,
        const TOptionen& Optionen)
{
    // Comes first because the checks below read option values, which mean little after a failed
    // parse.
    if (!Gelesen || !Parser.positionalArguments().isEmpty())
        return Ablehnung(Parser, Gelesen, Argumente);
    // isSet has to be asked first: an option not given has an empty value, which Tempowert would
    // refuse. Given twice, the last value counts.
    if (Parser.isSet(Optionen.Tempo) && !Tempowert(Parser.value(Optionen.Tempo)))
        return Uebersetzen("Befehlszeile",
                "--tempo braucht eine Zahl von 0,1 bis 10 oder „vorlauf“, nicht „%1“")
                .arg(Zitat(Parser.value(Optionen.Tempo)));
    if (Parser.isSet(Optionen.Zoom) && !Zoomwert(Parser.value(Optionen.Zoom)))
        return Uebersetzen("Befehlszeile", "--zoom braucht eine Zahl von 1 bis 3, nicht „%1“")
                .arg(Zitat(Parser.value(Optionen.Zoom)));
    if (const QString fehler = Dateifehler(Parser, Optionen.Dateien()); !fehler.isEmpty())
        return fehler;
    // BefehlszeileLesen has looked the same code up before and chosen no language for an unknown
    // one, so this refusal appears in the language that was in force already.
    if (Parser.isSet(Optionen.Sprache) && !SpracheMitKuerzel(Parser.value(Optionen.Sprache)))
        return Uebersetzen("Befehlszeile", "--sprache braucht de oder en, nicht „%1“")
                .arg(Zitat(Parser.value(Optionen.Sprache)));
    return {};
}

// A check starts no machine, so nothing that runs one goes with it.
bool MitPruefen(const QCommandLineParser& Parser, const TOptionen& Optionen)
{
    // Kept in a variable so that begin and end belong to the same list; each call of Alle builds a
    // new one.
    const QList<QCommandLineOption> alle = Optionen.Alle();
    return Parser.isSet(Optionen.Pruefen)
            && std::any_of(alle.begin(), alle.end(), [&](const QCommandLineOption& o) {
                   // Options are told apart by their names, as QCommandLineOption has no
                   // comparison. "--pruefen a --sprache en" passes, "--pruefen a --zoom 2" does
                   // not.
                   return o.names() != Optionen.Pruefen.names()
                           && o.names() != Optionen.Sprache.names() && Parser.isSet(o);
               });
}

void Ablehnen(TBefehlszeile& Befehlszeile, const QString& Grund)
{
    Schreiben(stderr,
            Uebersetzen("Befehlszeile",
                    "quendrix: %1\n„quendrix --help“ zeigt, welche Optionen es gibt.\n")
                    .arg(Grund));
    // Status 2 stands for a refused command line, apart from the 1 that BefehlszeileLesen sets
    // when the help or version cannot be written.
    Befehlszeile.Ende = 2;
}

// What a run asks for, once the command line is understood.
void Uebernehmen(
        const QCommandLineParser& Parser, const TOptionen& Optionen, TBefehlszeile& Befehlszeile)
{
    // Gives an empty string for an option not set. Without that test Vollername would make the
    // starting folder's path out of the empty value, and the option would seem to be in use.
    const auto datei = [&Parser](const QCommandLineOption& Option) {
        return Parser.isSet(Option) ? Vollername(Parser.value(Option)) : QString();
    };
    Befehlszeile.Anhalten = Parser.isSet(Optionen.Anhalten);
    // A pause opens the view as well, so Anhalten has to be set before this line reads it.
    Befehlszeile.Einblick = Parser.isSet(Optionen.Einblick) || Befehlszeile.Anhalten;
    Befehlszeile.Aufnehmen = datei(Optionen.Aufnehmen);
    Befehlszeile.Abspielen = datei(Optionen.Abspielen);
    Befehlszeile.Protokoll = datei(Optionen.Protokoll);
    Befehlszeile.Spur = datei(Optionen.Spur);
    // Unlike the other file names this one stays as typed, not completed with the folder of the
    // start.
    Befehlszeile.Pruefen = Parser.value(Optionen.Pruefen);
    Befehlszeile.Tastatur = Parser.isSet(Optionen.Tastatur);
    // Fehler has refused bad values by now, so value_or steps in only where the option is missing:
    // its empty value gives nullopt, and the tempo is 1. The zoom below works the same way.
    Befehlszeile.Tempo = Tempowert(Parser.value(Optionen.Tempo)).value_or(1.0);
    Befehlszeile.Zoom = Zoomwert(Parser.value(Optionen.Zoom)).value_or(1.0);
}

} // namespace

bool Ausgeben(const QString& Text)
{
    Schreiben(stdout, Text);
    // fputs may leave the text in the buffer, so a full disk may show only at the flush. ferror
    // adds a failure that fputs met earlier, which a later flush need not report.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    // errno is read before the message is written to stderr, since that output may change it. For
    // other errors the reason stays empty and the sentence ends without one.
    const QString grund = errno == ENOSPC
            ? Uebersetzen("Befehlszeile", ": Auf dem Gerät ist kein Platz mehr")
            : errno == EIO ? Uebersetzen("Befehlszeile", ": Ein- oder Ausgabefehler")
                           : QString();
    Schreiben(stderr,
            Uebersetzen("Befehlszeile", "quendrix: Die Ausgabe lässt sich nicht schreiben%1.\n")
                    .arg(grund));
    return false;
}

TBefehlszeile BefehlszeileLesen(int argc, char** argv)
{
    // Starts at 1 to leave out the program's name; the refusal in Ablehnung quotes this list, so
    // it holds only what the user typed.
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const TOptionen optionen;
    QCommandLineParser parser;
    // Makes "-help" mean the same as "--help"; by default the parser would split it into the short
    // options h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(optionen.Alle());
    // The parser expects the program's name first.
    const bool gelesen = parser.parse(QStringList {QStringLiteral("quendrix")} + argumente);

    TBefehlszeile befehlszeile;
    // The language comes first, so that the help and every message are in it.
    if (gelesen && parser.isSet(optionen.Sprache)) {
        // An unknown code leaves this empty and the language unchanged; Fehler then refuses the
        // command line.
        befehlszeile.Sprache = SpracheMitKuerzel(parser.value(optionen.Sprache));
        if (befehlszeile.Sprache)
            SpracheWaehlen(*befehlszeile.Sprache);
    }
    // The first branch that fits decides. Errors go before the help, so "--help --zoom 9" is
    // refused with status 2, and the help goes before the version. Only the last branch leaves
    // Ende empty, which lets the program go on.
    if (const QString fehler = Fehler(parser, gelesen, argumente, optionen); !fehler.isEmpty())
        Ablehnen(befehlszeile, fehler);
    else if (parser.isSet(optionen.Hilfe))
        befehlszeile.Ende = Ausgeben(Hilfetext(TOptionen().Alle())) ? 0 : 1;
    else if (parser.isSet(optionen.Version))
        befehlszeile.Ende = Ausgeben(Versionstext()) ? 0 : 1;
    else if (MitPruefen(parser, optionen))
        Ablehnen(befehlszeile,
                Uebersetzen("Befehlszeile", "--pruefen steht allein: es prüft nur die Sitzung"));
    else
        Uebernehmen(parser, optionen, befehlszeile);
    return befehlszeile;
}
