/*
 * Turns the program's arguments into a TBefehlszeile and prints whatever they ask for. The
 * arguments are decoded and parsed, then exactly one of four ways is taken: a refusal on stderr,
 * the help, the version, or nothing at all. The parser and the help text work from the same list
 * of options. The code never ends the program itself: it sets Ende to an exit code where output
 * was written and leaves it as it was where the program should go on.
 */
#include "uBefehlszeile.h"
#include "Installation.h"
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

void Schreiben(std::FILE* Ziel, const QString& Text)
{
    std::fputs(Text.toLocal8Bit().constData(), Ziel);
}

QString Optionsname(const QString& Name)
{
    // The length of the name decides the dashes: "h" becomes "-h", "help" becomes "--help".
    return (Name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + Name;
}

// The help lists every option the parser knows, so that a new option shows there at once.
QString Hilfetext(const QList<QCommandLineOption>& Optionen)
{
    // The left column is built in full first, because its widest entry sets the padding of all the
    // others.
    QStringList spalte;
    for (const QCommandLineOption& option : Optionen) {
        QStringList namen;
        for (const QString& name : option.names())
            namen << Optionsname(name);
        QString eintrag = namen.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            eintrag += QLatin1Char(' ') + option.valueName();
        spalte << eintrag;
    }
    // "-h, --help" has 10 characters and "-v, --version" has 13, so the first is padded by three
    // and both descriptions start in the same column.
    qsizetype breite = 0;
    for (const QString& eintrag : spalte)
        breite = std::max(breite, eintrag.size());

    QString text
            = QStringLiteral("Aufruf: quendrix [OPTION]\n"
                             "Ein Fahrscheinautomat mit Münzeinwurf zum Anschauen und Lernen.\n"
                             "Ohne Option öffnet sich das Fenster des Automaten.\n\n"
                             "Optionen:\n");
    for (qsizetype i = 0; i < Optionen.size(); ++i)
        text += QStringLiteral("  %1  %2\n")
                        .arg(spalte[i].leftJustified(breite), Optionen[i].description());
    return text;
}

QString Versionstext()
{
    return QStringLiteral("Quendrix %1\n"
                          "Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder neuer\n"
                          "<https://www.gnu.org/licenses/gpl-3.0.html>\n"
                          "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
                          "Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.\n")
            .arg(QLatin1String(QuendrixVersion));
}

// Names what the parser did not understand; the parser gives an option's name without dashes.
QString Ablehnung(const QCommandLineParser& Parser, bool Gelesen, const QStringList& Argumente)
{
    // Asked first, because parsing also fails on an unknown option and this message can name it.
    if (!Parser.unknownOptionNames().isEmpty())
        return QStringLiteral("unbekannte Option „%1“").arg(Parser.unknownOptionNames().front());
    // What remains is an option used wrongly, such as --help=1, where no value is allowed.
    if (!Gelesen)
        return QStringLiteral("Aufruf „%1“ nicht verstanden").arg(Argumente.join(u' '));
    // Reached only after parsing succeeded; the caller then comes here only with a positional
    // argument present, so front() has an element.
    return QStringLiteral("unerwartetes Argument „%1“").arg(Parser.positionalArguments().front());
}

} // namespace

TBefehlszeile BefehlszeileLesen(int argc, char** argv)
{
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);

    const QCommandLineOption hilfe(
            {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("zeigt diese Hilfe"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
            QStringLiteral("zeigt die Version und die Lizenz"));
    const QList<QCommandLineOption> optionen {hilfe, version};

    QCommandLineParser parser;
    // Reads -help as --help; by default Qt would take it as the single letters h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(optionen);
    // The parser expects the program's name first.
    const bool gelesen = parser.parse(QStringList {QStringLiteral("quendrix")} + argumente);

    TBefehlszeile befehlszeile;
    // A refusal goes before everything else: "--help foo" prints the error and ends with 2. With
    // -h and -v together the help wins.
    if (!gelesen || !parser.positionalArguments().isEmpty()) {
        Schreiben(stderr,
                QStringLiteral("quendrix: %1\n„quendrix --help“ zeigt, welche Optionen es gibt.\n")
                        .arg(Ablehnung(parser, gelesen, argumente)));
        befehlszeile.Ende = 2;
    } else if (parser.isSet(hilfe)) {
        Schreiben(stdout, Hilfetext(optionen));
        befehlszeile.Ende = 0;
    } else if (parser.isSet(version)) {
        Schreiben(stdout, Versionstext());
        befehlszeile.Ende = 0;
    }
    return befehlszeile;
}
