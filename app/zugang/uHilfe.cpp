// SPDX-License-Identifier: GPL-3.0-or-later
#include "uHilfe.h"
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

const std::vector<TTastenhilfe>& Fronttasten()
{
    static const std::vector<TTastenhilfe> tasten {
            {QStringLiteral("Tab"), QStringLiteral("zum nächsten Teil des Automaten")},
            {QStringLiteral("Umschalt+Tab"), QStringLiteral("zum vorigen Teil")},
            {QStringLiteral("Leertaste oder Eingabetaste"), QStringLiteral("drückt den Teil")},
            {QStringLiteral("Pfeiltasten"),
                    QStringLiteral(
                            "wählen unter den Tarifen, lesen die Anleitung Zeile für Zeile")},
            {QStringLiteral("F2"), QStringLiteral("sagt, wo der Verkauf steht")},
            {QStringLiteral("F1"), QStringLiteral("diese Hilfe")},
            {QStringLiteral("Alt+F4"), QStringLiteral("nimmt den Automaten außer Betrieb")},
    };
    return tasten;
}

void HilfeZeigen(QWidget& Fenster, const std::vector<TTastenhilfe>& Tasten)
{
    auto* hilfe = new QDialog(&Fenster);
    hilfe->setObjectName(QStringLiteral("HilfeDlg"));
    hilfe->setAttribute(Qt::WA_DeleteOnClose);
    hilfe->setWindowTitle(QStringLiteral("Tasten"));
    auto* liste = new QListWidget(hilfe);
    liste->setObjectName(QStringLiteral("TastenLst"));
    liste->setAccessibleName(QStringLiteral("Tasten"));
    for (const TTastenhilfe& taste : Tasten)
        liste->addItem(QStringLiteral("%1: %2").arg(taste.Taste, taste.Wirkung));
    liste->setCurrentRow(0);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, hilfe);
    knoepfe->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, hilfe, &QDialog::reject);
    auto* spalte = new QVBoxLayout(hilfe);
    spalte->addWidget(liste);
    spalte->addWidget(knoepfe);
    const int breite = liste->sizeHintForColumn(0) + 4 * liste->frameWidth();
    liste->setMinimumSize(
            breite, liste->sizeHintForRow(0) * liste->count() + 2 * liste->frameWidth());
    liste->setFocus();
    hilfe->open();
}
