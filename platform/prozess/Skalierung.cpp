// SPDX-License-Identifier: GPL-3.0-or-later
#include "Skalierung.h"
#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtWidgets/private/qwidget_p.h>
#include <algorithm>
#include <vector>

namespace {
// While the windows are made again, neither they nor their parts hear that they hide and show:
// for the program they stay on the screen, and what follows the machine's window, as the view
// that closes with it, stays as it is.
class TUnsichtbar : public QObject
{
public:
    explicit TUnsichtbar(const std::vector<QPointer<QWidget>>& NeueFenster)
        : Fenster(NeueFenster)
    {
        qApp->installEventFilter(this);
    }
    ~TUnsichtbar() override { qApp->removeEventFilter(this); }
    TUnsichtbar(const TUnsichtbar&) = delete;
    TUnsichtbar& operator=(const TUnsichtbar&) = delete;

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override
    {
        const QEvent::Type art = Ereignis->type();
        if ((art != QEvent::Show && art != QEvent::Hide) || !Objekt->isWidgetType())
            return false;
        const QWidget* fenster = static_cast<QWidget*>(Objekt)->window();
        return std::ranges::find(Fenster, fenster) != Fenster.end();
    }

private:
    const std::vector<QPointer<QWidget>>& Fenster;
};
} // namespace

void SkalierungSetzen(double Faktor, const std::function<void(QWidget&)>& Vorbereiten)
{
    std::vector<QPointer<QWidget>> sichtbar;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible())
            sichtbar.emplace_back(fenster);
    const QPointer<QWidget> aktiv = QApplication::activeWindow();
    {
        const TUnsichtbar unsichtbar(sichtbar);
        for (QWidget* fenster : sichtbar)
            if (fenster)
                fenster->hide();
        QHighDpiScaling::setGlobalFactor(Faktor);
        for (QWidget* fenster : sichtbar) {
            if (!fenster)
                continue;
            if (QWindow* griff = fenster->windowHandle())
                griff->destroy();
            Vorbereiten(*fenster);
            fenster->show();
            // The picture behind the window keeps its size in the window's own pixels, of which
            // each now takes more or fewer on the screen.
            if (QBackingStore* bild = fenster->backingStore())
                bild->resize(fenster->size());
            // The widths of the frame that the window manager puts around it are read anew, as
            // for a window just made.
            QWidgetPrivate::get(fenster)->data.fstrut_dirty = true;
        }
    }
    if (aktiv)
        aktiv->activateWindow();
}
