// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uHilfe.h"
#include "uZeit.h"
#include "uZeitleiste.h"
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QBoxLayout;
class TAnsage;
class TFensterFrm;
struct TKnopfzeile;
class TLehrstunde;
class TListe;
class TProtokollzeilen;
class TTextzoom;
class TVerkaufsstand;

// A look inside the machine, beside its front: the two coin lists with their cursors, the
// amounts, the picture the drawing sheet is bound to, the handlers and delays running now, and a
// log of what happened. It owns nothing of the machine and changes nothing of the sale: only the
// lesson's clock obeys its buttons. It brings itself up to date where the state can change: at
// each step the machine tells, at each step of a delay and after each handler. With a lesson it
// also holds the machine at the teacher's hand: pause, single units, the run to the next entry
// of the log and the stop points, each reached where the machine tells its step. It says what
// the teacher's keys did and the input that waits, whatever has the focus, and shows its keys and
// the front's with F1.
class TEinblick : public QWidget
{
    Q_OBJECT

public:
    // Stand is the sale that it shows, which is the window's own where a real machine is watched.
    // Lehrstunde, where there is one, is the clock and the hold that the view's controls work;
    // without one the view only looks.
    TEinblick(TFensterFrm& NeuesFenster, const TVerkaufsstand& NeuerStand,
            TProtokollzeilen& NeueZeilen, TLehrstunde* NeueLehrstunde);
    ~TEinblick() override;

    // Shows the view and places it and the machine's window wholly on the screen: side by side
    // where they fit, else the view below, else over the machine's right-hand side.
    void Zeigen();

    // What the teacher set in the view, which a view built anew for a fresh machine takes over.
    struct TEinstellung
    {
        QPoint Lage;
        QSize Groesse;
        bool HandlerHalt = false;
        bool VerschachteltHalt = false;
        int MuenzerHalt = 0;
        double Textfaktor = 1.0;
    };
    TEinstellung Einstellung() const;
    // Takes over a view's place, stop points and text size, and shows it.
    void Einstellen(const TEinstellung& Vorher);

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
    TZeitleiste ZeitleisteWgt;

    QLineEdit UhrEdt;
    // The session's next input or its end, and why the machine stands.
    QLineEdit SitzungEdt;
    QLineEdit GrundEdt;
    QPushButton AnhaltenBtn;
    QPushButton EinheitBtn;
    QPushButton SchrittBtn;
    // Whoever replays the run from a fresh machine follows these two buttons.
    QPushButton EinheitZurueckBtn;
    QPushButton SchrittZurueckBtn;
    QCheckBox HandlerHaltChk;
    QCheckBox VerschachteltHaltChk;
    QComboBox MuenzerHaltCbx;
    QListWidget WartendLst;
    // The language of the machine's texts and of the view's, switched at once.
    QComboBox SpracheCbx;

signals:
    void EinheitZurueck();
    void SchrittZurueck();

protected:
    void changeEvent(QEvent* Ereignis) override;
    void closeEvent(QCloseEvent* Schliessen) override;
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    void SchrittBegonnen();
    void SchrittBeendet();
    void Warten(TZeit::TWartephase Phase);
    void Zeile(std::int64_t Einheit, const QString& Text);
    void Aufbauen();
    // Sets texts of the view now, and again in each language chosen later.
    void Beschriften(std::function<void()> Setzen);
    void SpracheAufbauen(QBoxLayout& Spalte);
    void SteuerungAufbauen(QBoxLayout& Spalte);
    void KnoepfeAufbauen(QBoxLayout& Spalte);
    void KnopfEinrichten(const TKnopfzeile& Zeile);
    void TastenzeileAufbauen(QBoxLayout& Spalte, std::span<const TKnopfzeile> Knoepfe);
    void ZustandAufbauen(QBoxLayout& Spalte);
    void ListenAufbauen(QBoxLayout& Spalte);
    void WerteAufbauen(QBoxLayout& Spalte);
    void ProtokollAufbauen(QBoxLayout& Spalte);
    void ZeitleisteAufbauen(QBoxLayout& Spalte);
    void HaltAufbauen(QBoxLayout& Spalte);
    QComboBox& MuenzerHaltEinrichten();
    QListWidget& WartendeEinrichten();
    void Abmelden();
    void Auffrischen();
    void LehrstundeZeigen();
    void UhrZeigen();
    void ListeZeigen(const TListe& Liste, QListWidget& Anzeige, QLineEdit& Anzahl);
    QString Handlerkette() const;
    QString Wartezeit() const;
    // Why the machine stands, told in the language spoken whenever it shows.
    using TGrund = std::function<QString()>;
    // The stop point that the step just begun reaches, as the view names it; empty for none.
    TGrund HaltepunktErreicht() const;
    void Halten(TGrund Haltepunkt);
    // The step that runs now, as the log names it, and in the view's words.
    QString LaufenderSchritt() const;
    QString Protokollschritt() const;
    // A step as the log names it; none is "nothing runs".
    static QString Schrittname(const QString& Name);
    void AnhaltenOderWeiter();
    void EineEinheit();
    void BisZumNaechstenSchritt();
    // Says where the machine came to stand, and each input that waits while it stands.
    void StandAnsagen(int BisherWartend);
    QString Standansage() const;
    // Under keyboard operation the values and lists are reached by Tab too, to be read.
    void TastaturFolgen(bool Ein);
    void TastenZeigen();

    TFensterFrm& Fenster;
    const TVerkaufsstand& Stand;
    TProtokollzeilen& Zeilen;
    TLehrstunde* Lehrstunde;
    // When a delay's step last brought the view up to date.
    QElapsedTimer Aufgefrischt;
    // Moves the clock's text while no step of the machine does.
    QTimer Uhrwecker;
    // The run to the next entry of the log: set by its button, and the entry once it is shown.
    bool BisZumSchritt = false;
    bool ZeileGekommen = false;
    // Why the machine stands, as the last pause began.
    TGrund Grund = [] { return QString(); };
    // What brought the machine to stand, as the teacher hears it once it stands.
    enum class THalt { Anhalten, Einheit, Schritt, Haltepunkt };
    THalt Halt = THalt::Anhalten;
    bool Gestanden = false;
    // The log's last line, which the run to the next entry stands at.
    QString LetzteZeile;
    // Says its news whatever has the focus; a child of the view, only with a lesson.
    TAnsage* Ansage = nullptr;
    // Its text grown alone; a child of the view.
    TTextzoom* Textzoom = nullptr;
    // The view's keys, from its buttons, as its help lists them.
    std::vector<TTastenhilfe> Tasten;
    std::vector<std::function<void()>> Beschriftungen;
    // What it listens to: the lines, the log, the delays, the sale and the lesson.
    std::array<QMetaObject::Connection, 6> Anmeldungen;
    bool Angemeldet = false;
};
