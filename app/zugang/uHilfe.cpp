// SPDX-License-Identifier: GPL-3.0-or-later
#include "uHilfe.h"
#include "uSprache.h"
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the list of the front's keys and shows such a list in a dialog. Fronttasten fetches its
// texts through Uebersetzen at each call, and HilfeZeigen takes whatever list it is handed, so a
// caller can append further keys before showing it.
std::vector<TTastenhilfe> Fronttasten()
{
    return {
            {QStringLiteral("Tab"), Uebersetzen("Hilfe", "zum nächsten Teil des Automaten")},
            {Uebersetzen("Hilfe", "Umschalt+Tab"), Uebersetzen("Hilfe", "zum vorigen Teil")},
            {Uebersetzen("Hilfe", "Leertaste oder Eingabetaste"),
                    Uebersetzen("Hilfe", "drückt den Teil")},
            {Uebersetzen("Hilfe", "Pfeiltasten"),
                    Uebersetzen("Hilfe",
                            "wählen unter den Tarifen, lesen die Anleitung Zeile für Zeile")},
            {QStringLiteral("F2"), Uebersetzen("Hilfe", "sagt, wo der Verkauf steht")},
            {QStringLiteral("F1"), Uebersetzen("Hilfe", "diese Hilfe")},
            {QStringLiteral("Alt+F4"), Uebersetzen("Hilfe", "nimmt den Automaten außer Betrieb")},
    };
}

void HilfeZeigen(QWidget& Fenster, const std::vector<TTastenhilfe>& Tasten)
{
    auto* hilfe = new QDialog(&Fenster);
    hilfe->setObjectName(QStringLiteral("HilfeDlg"));
    // Every call makes a new dialog; without this, closed ones would stay as children of Fenster
    // until it is destroyed.
    hilfe->setAttribute(Qt::WA_DeleteOnClose);
    hilfe->setWindowTitle(Uebersetzen("Hilfe", "Tasten"));
    auto* liste = new QListWidget(hilfe);
    liste->setObjectName(QStringLiteral("TastenLst"));
    liste->setAccessibleName(Uebersetzen("Hilfe", "Tasten"));
    for (const TTastenhilfe& taste : Tasten)
        liste->addItem(QStringLiteral("%1: %2").arg(taste.Taste, taste.Wirkung));
    // Gives the arrow keys and a screen reader a line to start from.
    liste->setCurrentRow(0);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, hilfe);
    knoepfe->button(QDialogButtonBox::Close)->setText(Uebersetzen("Hilfe", "Schließen"));
    // The Close button has the reject role, so its click arrives as rejected.
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, hilfe, &QDialog::reject);
    auto* spalte = new QVBoxLayout(hilfe);
    spalte->addWidget(liste);
    spalte->addWidget(knoepfe);
    const int breite = liste->sizeHintForColumn(0) + 4 * liste->frameWidth();
    // Makes room for all lines without scrolling, taking the first row's height for every row:
    // seven rows of 20 pixels and a frame of 1 give 142.
    liste->setMinimumSize(
            breite, liste->sizeHintForRow(0) * liste->count() + 2 * liste->frameWidth());
    liste->setFocus();
    // Returns at once, unlike exec, which is why the dialog and its parts live on the heap.
    hilfe->open();
}
