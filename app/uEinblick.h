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

class TFensterFrm;
class TListe;
class TProtokollzeilen;

// A look inside the machine, beside its front: the two coin lists with their cursors, the
// amounts, the picture the drawing sheet is bound to, the handlers and delays running now, and a
// log of what happened. It only looks: it owns nothing of the machine and calls nothing that
// changes it. It brings itself up to date where the state can change: at each step the machine
// tells, at each step of a delay and after each handler.
class TEinblick : public QWidget
{
    Q_OBJECT

public:
    // Zeilen are the log's lines that it shows.
    TEinblick(TFensterFrm& Fenster, TProtokollzeilen& Zeilen);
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
    void Warten(TZeit::TWartephase Phase);
    void Zeile(std::int64_t Einheit, const QString& Text);
    void Aufbauen();
    void Abmelden();
    void Auffrischen();
    void ListeZeigen(const TListe& Liste, QListWidget& Anzeige, QLineEdit& Anzahl);
    QString Handlerkette() const;
    QString Wartezeit() const;

    TFensterFrm& Fenster;
    TProtokollzeilen& Zeilen;
    // When a delay's step last brought the view up to date.
    QElapsedTimer Aufgefrischt;
    // What it listens to: the lines, the log, the delays and the ends of handlers.
    std::array<QMetaObject::Connection, 5> Anmeldungen;
    bool Angemeldet = false;
};
