// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <vector>

class QButtonGroup;

// An item of a radio group: a radio button of a class of its own, so that the platform's
// accessibility can give it a toggle action that clicks it. Where asked, Enter clicks it as
// Space does; else Enter does nothing, as on any radio button.
class TRadioItem : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

    void SetEingabeKlickt(bool Ein) { EingabeKlickt = Ein; }

signals:
    // A click is about to check the item, before its check mark changes.
    void Waehlt();

protected:
    void keyPressEvent(QKeyEvent* Ereignis) override;
    void keyReleaseEvent(QKeyEvent* Ereignis) override;
    void nextCheckState() override;

private:
    bool EingabeKlickt = false;
};

// A group of radio buttons in one column. ItemIndex -1 means that no item is chosen. Click
// fires only when the user changes the choice, never when the program sets it.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget* Eltern = nullptr);

    void SetItems(const QStringList& Texte);
    int ItemIndex() const { return Index; }
    void SetItemIndex(int NeuerIndex);
    QRadioButton* Item(int Nummer) const;
    // Lets Enter click every item, as Space does.
    void SetEingabeKlickt(bool Ein);

signals:
    // The user's click is about to choose the item of that index: told before the item's check
    // mark changes, which a screen reader speaks, and before Click.
    void Waehlt(int Index);
    void Click();

protected:
    void resizeEvent(QResizeEvent* Ereignis) override;
    void changeEvent(QEvent* Ereignis) override;

private:
    void Anordnen();
    void Gewaehlt(int NeuerIndex);

    // Both belong to the group box, as Qt's object tree holds them.
    QButtonGroup* Gruppe;
    std::vector<QRadioButton*> Knoepfe;
    int Index = -1;
};
