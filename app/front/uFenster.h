// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Eingangstuer.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TSplitter.h"
#include "uVerkaufsstand.h"
#include <QLineEdit>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TAusserBetrieb;
class TFahrschein;
struct TTarif;
class TMuenze;
class TMuenzer;
struct TMuenzart;
class TZeichenblatt;

// How far an inserted coin rolls into the slot picture, in pixels.
inline constexpr std::int32_t Einrollweite = 80;
// How long the out-of-service notice shows before the window closes.
inline constexpr std::int32_t Schliessverzoegerung = 1500;

// The front of the ticket machine, and the sale flow that ties its events to the logic.
class TFensterFrm : public QWidget
{
    Q_OBJECT

public:
    // Builds every control of the front, then brings the machine into its idle state. Throws
    // when the machine cannot work, for instance when a coin picture is missing.
    TFensterFrm();
    ~TFensterFrm() override;

    // The controls belong to the window from their creation on, as Qt's object tree holds them:
    // each parent deletes its children, whatever the order of these members.
    TPanel& AusgabeklappePnl;
    QLineEdit& MuenzEinwurfEdt;
    TImage& AusgabeImg;
    TImage& EinwurfImg;
    TSpeedButton& CancelSpBtn;
    TPanel& DisplayPnl;
    QLineEdit& DisplayEdt;
    TRadioGroup& TarifwaehlerRGrp;
    TPanel& FscheinPnl;
    TLabel& FSTitelLbl;
    TLabel& FSBezeichnungLbl;
    TLabel& FSPreisLbl;
    TMemo& BAnleitungMmo;
    TSplitter& Splitter1;

    // The one way in for the user's input to the front.
    TEingangstuer Tuer {*this};

    // The coin buttons from left to right, one for each kind of coin, with the kind it inserts.
    struct TMuenzknopf
    {
        TSpeedButton& Knopf;
        const TMuenzart& Art;
    };
    const std::vector<TMuenzknopf> Muenzknoepfe;
    // The buttons of the machine's seven kinds by their own names.
    TSpeedButton& ZehnerBtn;
    TSpeedButton& EinEuBtn;
    TSpeedButton& ZwanzigerBtn;
    TSpeedButton& FuenfzigerBtn;
    TSpeedButton& ZweiEuBtn;
    TSpeedButton& FuenferBtn;
    TSpeedButton& FFuffzigBtn;

    // The sale, read only, for whatever watches or tests the machine.
    const TVerkaufsstand& Verkaufsstand() const;

    void FormCreate();
    void AusgabeImgClick();
    void FscheinPnlClick();
    void TarifwaehlerRGrpClick();
    void CancelSpBtnClick();
    void FormClose();

    // With keyboard operation every control that a click works on is a tab stop while it works,
    // in the order of the front's keyboard ranks; without it the front takes the focus as laid
    // out. Whoever sets the controls up for it follows the signal.
    bool Tastaturbedienung() const { return Tastatur; }
    void SetTastaturbedienung(bool Ein);

signals:
    void TastaturbedienungGeaendert(bool Ein);

    // What the sale does beyond what the display says, for whoever tells it to the user.
    // Behalten is what the coins put in before the tariff were worth, which the machine keeps.
    void TarifUebernommen(std::int32_t Behalten);
    // A good coin is in the machine, before it is accounted.
    void MuenzeEingeworfen(const TMuenzart& Art);
    void FalschgeldZurueckgewiesen();
    void FahrscheinAusgegeben();
    void WechselgeldAusgelegt();
    void MuenzenZurueckgegeben();
    void RueckgeldGenommen();
    void FahrscheinGenommen();

protected:
    void changeEvent(QEvent* Ereignis) override;
    void closeEvent(QCloseEvent* Schliessen) override;
    bool focusNextPrevChild(bool Vorwaerts) override;

private:
    // Runs one of the window's event handlers for the input that Steuerelement took, unless
    // the machine is out of service.
    void Bedienen(QWidget& Steuerelement, const std::function<void()>& Handler);
    // Runs a handler and reports the error it lets out. A close request that came meanwhile
    // closes the window once the outermost handler has returned.
    void Ausfuehren(QWidget& Steuerelement, const std::function<void()>& Handler);
    void Aufbauen();
    void MuenzknoepfeAufbauen();
    // What a coin button does: a new coin of its kind is inserted and, unless it is the
    // counterfeit, accounted.
    void MuenzknopfKlick(const TMuenzart& Art);
    void FalschgeldAbweisen();
    void WartungstextLaden();
    void WartungstextZeigen();
    void Grundstellung();
    void EinwurfLeeren();
    // Inserts the coin Einwurfhoehe pixels down the slot picture, where its kind rolls in at the
    // slot's middle.
    void MuenzeEinwerfen(const std::shared_ptr<TMuenze>& Muenze, std::int32_t Einwurfhoehe);
    void Abrechnen();
    void KlappeSchliessen();
    void KlappeOeffnen();
    void KlappeAbdunkeln();
    void FahrscheinAusgeben();
    void FahrscheinVerbergen();
    // The display shows Text, which gives it again in the language when that changes.
    void Anzeigen(std::function<QString()> Text);
    void FahrscheinBeschriften();
    // Every text of the front again in the language now spoken, the sale's as it stands.
    void Neubeschriften();
    // Moves the focus to the next control after the one that has it, or the one before, that a
    // click works on now; false when there is none.
    bool TastaturfokusWeitergeben(bool Vorwaerts);

    // The sale, made by FormCreate and released with the window. The one drawing sheet is bound
    // in turn to the slot picture and to the tray picture.
    std::unique_ptr<TZeichenblatt> Ausgabeblatt;
    std::unique_ptr<TMuenzer> Muenzer;
    std::unique_ptr<TFahrschein> Fahrschein;
    bool TarifGewaehlt = false;
    // What the display shows, and the tariff whose ticket the labels show, for a new language.
    std::function<QString()> Anzeige;
    const TTarif* Scheintarif = nullptr;
    // The sale's face, which reads the parts above.
    class TStand;
    const std::unique_ptr<TStand> Stand;

    // Set once a close request has taken the machine out of service.
    std::unique_ptr<TAusserBetrieb> AusserBetrieb;
    bool Tastatur = false;
};
