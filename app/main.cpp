// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErstesBild.h"
#include "Klang.h"
#include "TApplication.h"
#include "Vorleserstatus.h"
#include "uBefehlszeile.h"
#include "uDatenordner.h"
#include "uEinblick.h"
#include "uFenster.h"
#include "uUebersetzung.h"
#include "uZeit.h"
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace {
void SymbolSetzen()
{
    QIcon symbol;
    symbol.addFile(QStringLiteral(":/glyphen/quendrix-32.png"));
    symbol.addFile(QStringLiteral(":/glyphen/quendrix-128.png"));
    QApplication::setWindowIcon(symbol);
}
} // namespace

int main(int argc, char** argv)
{
    const TBefehlszeile befehlszeile = BefehlszeileLesen(argc, argv);
    if (befehlszeile.Ende)
        return *befehlszeile.Ende;
    // Pictures are shown pixel for pixel; a high-density screen scales them by whole pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::Round);
    TApplication anwendung(argc, argv);
    // The machine's front looks the same on every desktop: its coin pictures are drawn on the
    // button colour of this palette.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QCoreApplication::setApplicationName(QStringLiteral("Quendrix"));
    const auto uebersetzung = QtUebersetzungLaden();
    DatenordnerWaehlen();
    Zeit.SetTempo(befehlszeile.Tempo);
    anwendung.SetTitle(QStringLiteral("Quendrix V. 4.1"));
    // The task bar finds the title through the desktop entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quendrix.Quendrix"));
    // A machine that cannot load its coins cannot work: the report says why, and it ends.
    std::unique_ptr<TFensterFrm> fenster;
    try {
        fenster = std::make_unique<TFensterFrm>();
    } catch (const std::exception& fehler) {
        SymbolSetzen();
        anwendung.ShowException(fehler);
        return 1;
    }
    // Keyboard operation when asked for, and while the desktop's screen reader runs.
    TVorleserstatus vorleser;
    const auto tastaturSetzen = [&fenster, &befehlszeile, &vorleser] {
        fenster->SetTastaturbedienung(befehlszeile.Tastatur || vorleser.Ein());
    };
    tastaturSetzen();
    QObject::connect(&vorleser, &TVorleserstatus::Geaendert, fenster.get(), tastaturSetzen);
    fenster->show();
    // The sound output and the icon wait for the first frame, which needs neither.
    NachDemErstenBild(*fenster, [] {
        KlangVorbereiten();
        SymbolSetzen();
    });
    // The view watches the window, which outlives it.
    std::unique_ptr<TEinblick> einblick;
    if (befehlszeile.Einblick) {
        einblick = std::make_unique<TEinblick>(*fenster);
        einblick->Zeigen();
    }
    return anwendung.Run();
}
