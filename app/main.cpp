#include "TApplication.h"
#include "uEinblick.h"
#include "uFenster.h"
#include "uZeit.h"
#include <QCommandLineParser>
#include <QIcon>
#include <cstdio>
#include <memory>
#include <optional>

namespace {
// What the command line asks for; without options the machine runs as it always does.
struct TOptionen
{
    bool Einblick = false;
    double Tempo = 1.0;
};

// Reads the command line. Gives the status to end with at once, after the help or after a
// message of what is wrong, or none when the machine is to run.
std::optional<int> Befehlszeile(const QStringList& Argumente, TOptionen& Optionen)
{
    const QCommandLineOption hilfe(
            {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Zeigt diese Hilfe."));
    const QCommandLineOption einblick(QStringLiteral("einblick"),
            QStringLiteral("Öffnet neben dem Automaten das Fenster „Einblick“, das zeigt, was in "
                           "ihm vorgeht."));
    const QCommandLineOption tempo(QStringLiteral("tempo"),
            QStringLiteral("Eine Einheit der Verzögerungen dauert 1/F ms, F von 0,1 bis 10; "
                           "ohne die Option 1."),
            QStringLiteral("F"));
    const auto fehler = [](const QString& Meldung) {
        std::fputs(qPrintable(QStringLiteral("quendrix: %1\n").arg(Meldung)), stderr);
        return 2;
    };
    QCommandLineParser zeile;
    zeile.addOptions({hilfe, einblick, tempo});
    if (!zeile.parse(Argumente)) {
        if (!zeile.unknownOptionNames().isEmpty())
            return fehler(QStringLiteral("unbekannte Option „%1“; quendrix --help zeigt die "
                                         "Optionen.")
                                  .arg(zeile.unknownOptionNames().constFirst()));
        return fehler(QStringLiteral("--tempo braucht eine Zahl, --einblick keinen Wert."));
    }
    if (!zeile.positionalArguments().isEmpty())
        return fehler(QStringLiteral("unerwartetes Argument „%1“.")
                              .arg(zeile.positionalArguments().constFirst()));
    if (zeile.isSet(hilfe)) {
        std::fputs(qPrintable(QStringLiteral("Aufruf: quendrix [--einblick] [--tempo F]\n"
                                             "Ein Fahrscheinautomat zum Anschauen und Lernen.\n\n"
                                             "  -h, --help    %1\n"
                                             "  --einblick    %2\n"
                                             "  --tempo F     %3\n")
                                      .arg(hilfe.description(), einblick.description(),
                                              tempo.description())),
                stdout);
        return 0;
    }
    Optionen.Einblick = zeile.isSet(einblick);
    if (zeile.isSet(tempo)) {
        const QString wert = zeile.value(tempo);
        bool zahl = false;
        double faktor = QLocale::c().toDouble(wert, &zahl);
        if (!zahl)
            faktor = QLocale(QLocale::German).toDouble(wert, &zahl);
        if (!zahl || !(faktor >= 0.1 && faktor <= 10))
            return fehler(QStringLiteral("--tempo braucht eine Zahl von 0,1 bis 10, nicht „%1“.")
                                  .arg(wert));
        Optionen.Tempo = faktor;
    }
    return std::nullopt;
}
} // namespace

int main(int argc, char** argv)
{
    // Pictures are shown pixel for pixel; a high-density screen scales them by whole pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::Round);
    TApplication anwendung(argc, argv);
    TOptionen optionen;
    if (const auto status = Befehlszeile(anwendung.arguments(), optionen))
        return *status;
    Zeit.SetTempo(optionen.Tempo);
    anwendung.SetTitle(QStringLiteral("Quendrix V. 4.1"));
    // The task bar finds the title through the desktop entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("quendrix"));
    QIcon symbol;
    symbol.addFile(QStringLiteral(":/glyphen/quendrix-32.png"));
    symbol.addFile(QStringLiteral(":/glyphen/quendrix-128.png"));
    QApplication::setWindowIcon(symbol);

    // A machine that cannot load its coins cannot work: the report says why, and it ends.
    std::unique_ptr<TFensterFrm> fenster;
    try {
        fenster = std::make_unique<TFensterFrm>();
    } catch (const std::exception& fehler) {
        anwendung.ShowException(fehler);
        return 1;
    }
    fenster->show();
    // The view watches the window, which outlives it.
    std::unique_ptr<TEinblick> einblick;
    if (optionen.Einblick) {
        einblick = std::make_unique<TEinblick>(*fenster);
        einblick->Zeigen();
    }
    return anwendung.Run();
}
