// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uZeit.h"
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class TFensterFrm;
class TListe;

// A look inside the machine, beside its front: the two coin lists with their cursors, the
// amounts, the picture the drawing sheet is bound to, the handlers and delays running now, and a
// log of what happened. It only looks: it owns nothing of the machine and calls nothing that
// changes it. It brings itself up to date where the state can change: at each step the machine
// tells, at each step of a delay and after each handler.
class TEinblick : public QWidget
{
    Q_OBJECT

public:
    explicit TEinblick(TFensterFrm& NeuesFenster);
    ~TEinblick() override;

    // Shows the view beside the machine's window, on the side with more room, never over it.
    void Zeigen();

    QLineEdit EingabeAnzahlEdt;
    QListWidget EingabeLst;
    QLineEdit AusgabeAnzahlEdt;
    QListWidget AusgabeLst;
    QLineEdit RestbetragEdt;
    QLineEdit TarifGewaehltEdt;
    QLineEdit FahrscheinEdt;
    QLineEdit SummeEdt;
    QLineEdit ZeichenblattEdt;
    QPlainTextEdit HandlerMmo;
    QLineEdit WartezeitEdt;
    QPlainTextEdit ProtokollMmo;

protected:
    void closeEvent(QCloseEvent* Schliessen) override;
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    // A step or a delay that runs now; the innermost is the last.
    struct TEbene
    {
        QString Name;
        bool Verzoegerung = false;
        std::int32_t n = 0;
        std::int32_t Rest = 0;
        qint64 Beginn = 0;
    };

    void SchrittBegonnen(const char* Schritt);
    void SchrittBeendet(const char* Schritt, const QString& Ergebnis);
    void Warten(TZeit::TWartephase Phase, std::int32_t n, std::int32_t Rest);
    void Aufbauen();
    void Abmelden();
    void Auffrischen();
    void ListeZeigen(const TListe& Liste, QListWidget& Anzeige, QLineEdit& Anzahl);
    QString Handlerkette() const;
    QString Wartezeit() const;
    void Zeile(qint64 Zeitpunkt, std::size_t Ebene, const QString& Text);
    void BeginnSchreiben();

    TFensterFrm& Fenster;
    QElapsedTimer Uhr;
    std::vector<TEbene> Ebenen;
    // The innermost step has begun with nothing told since: its line waits, so that a step that
    // ends at once takes one line.
    bool BeginnOffen = false;
    // What it listens to: the log, the delays and the ends of handlers.
    std::array<QMetaObject::Connection, 4> Anmeldungen;
    bool Angemeldet = false;
};
