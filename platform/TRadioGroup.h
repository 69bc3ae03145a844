#pragma once
#include <QGroupBox>
#include <QStringList>
#include <memory>
#include <vector>

class QButtonGroup;
class QRadioButton;

// A group of radio buttons in one column. ItemIndex -1 means that no item is chosen. Click
// fires only when the user changes the choice, never when the program sets it.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget* Eltern = nullptr);
    ~TRadioGroup() override;

    void SetItems(const QStringList& Texte);
    int ItemIndex() const { return Index; }
    void SetItemIndex(int Index);
    QRadioButton* Item(int Index) const;

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* Ereignis) override;
    void changeEvent(QEvent* Ereignis) override;

private:
    void Anordnen();
    void Gewaehlt(int Index);

    std::unique_ptr<QButtonGroup> Gruppe;
    std::vector<std::unique_ptr<QRadioButton>> Knoepfe;
    int Index = -1;
};
