// SPDX-License-Identifier: GPL-3.0-or-later
// The second anchor of the start-up figures: the machine's front as any Qt Widgets program would
// build it from the front's plan, with Qt's own widgets of the same kinds, at the same places, in
// the same fonts and style, and the coin buttons' glyphs from its resources; it does nothing when
// clicked.
#include "Schriften.h"
#include "TColor.h"
#include "uFrontplan.h"
#include "uMuenzarten.h"
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <map>

using namespace Qt::StringLiterals;

namespace {
void faerben(QWidget& w, QPalette::ColorRole rolle, const QColor& farbe)
{
    // The palette is changed as a copy and set again, so the colours of earlier calls remain.
    QPalette p = w.palette();
    p.setColor(rolle, farbe);
    w.setPalette(p);
    // A child widget leaves its Window colour unpainted unless it fills its own background. The
    // other roles are painted by the controls themselves. The last call decides, so a later one
    // with another role turns the filling off again.
    w.setAutoFillBackground(rolle == QPalette::Window);
}

// A picture is a label that shows a canvas in its parent's colour.
QWidget* bild(QWidget* eltern, const QRect& ort)
{
    QPixmap leinwand(ort.size());
    leinwand.fill(eltern->palette().color(QPalette::Window));
    auto* label = new QLabel(eltern);
    label->setPixmap(leinwand);
    return label;
}

QWidget* knopf(QWidget* eltern, const TFrontzeile& zeile)
{
    auto* knopf = new QToolButton(eltern);
    knopf->setAutoRaise(true);
    knopf->setText(zeile.Beschriftung);
    if (zeile.Muenzart) {
        const QPixmap symbol(u":/glyphen/%1.png"_s.arg(QLatin1String(zeile.Muenzart->Bildname)));
        knopf->setIcon(symbol);
        knopf->setIconSize(symbol.size());
    }
    return knopf;
}

QWidget* tafel(QWidget* eltern, const QRect& ort, const QString& text)
{
    auto* rahmen = new QFrame(eltern);
    rahmen->setFrameStyle(QFrame::Panel | QFrame::Raised);
    rahmen->setLineWidth(2);
    auto* beschriftung = new QLabel(text, rahmen);
    beschriftung->setGeometry(QRect(QPoint(), ort.size()));
    beschriftung->setAlignment(Qt::AlignCenter);
    return rahmen;
}

QWidget* notiz(QWidget* eltern, const QString& text)
{
    auto* anleitung = new QPlainTextEdit(text, eltern);
    anleitung->setReadOnly(true);
    anleitung->setLineWrapMode(QPlainTextEdit::NoWrap);
    anleitung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    anleitung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return anleitung;
}

// Qt's own widget for a control of the plan, in its parent; a tariff joins its selector's
// column, and the window, which stands first, is given as its own parent.
QWidget* bauen(QWidget* eltern, const TFrontzeile& zeile)
{
    switch (zeile.Klasse) {
    case TKlasse::Form:
        return eltern;
    case TKlasse::Image:
        return bild(eltern, zeile.Ort);
    case TKlasse::SpeedButton:
        return knopf(eltern, zeile);
    case TKlasse::Splitter:
        return new QFrame(eltern);
    case TKlasse::Panel:
        return tafel(eltern, zeile.Ort, zeile.Beschriftung);
    case TKlasse::Label:
        return new QLabel(zeile.Beschriftung, eltern);
    case TKlasse::Edit:
        return new QLineEdit(zeile.Beschriftung, eltern);
    case TKlasse::RadioGroup: {
        auto* gruppe = new QGroupBox(eltern);
        new QVBoxLayout(gruppe);
        return gruppe;
    }
    case TKlasse::RadioItem: {
        auto* tarif = new QRadioButton(zeile.Beschriftung, eltern);
        eltern->layout()->addWidget(tarif);
        return tarif;
    }
    case TKlasse::Memo:
        return notiz(eltern, zeile.Beschriftung);
    }
    Q_UNREACHABLE();
}

void gestalten(QWidget& steuerelement, const TFrontzeile& zeile)
{
    if (zeile.Klasse == TKlasse::Form)
        steuerelement.resize(zeile.Ort.size());
    else if (zeile.Klasse != TKlasse::RadioItem)
        steuerelement.setGeometry(zeile.Ort);
    if (zeile.Schrift)
        steuerelement.setFont(
                Schrift(zeile.Schrift->Familie, zeile.Schrift->Pixelhoehe, zeile.Schrift->Fett));
    if (zeile.Schriftfarbe)
        for (QPalette::ColorRole rolle :
                {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            faerben(steuerelement, rolle, AlsQColor(*zeile.Schriftfarbe));
    if (zeile.Grundfarbe)
        faerben(steuerelement,
                qobject_cast<QLineEdit*>(&steuerelement) ? QPalette::Base : QPalette::Window,
                AlsQColor(*zeile.Grundfarbe));
}
} // namespace

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    QApplication::setPalette(QApplication::style()->standardPalette());
    SchriftenErsetzen();

    QWidget fenster;
    fenster.setWindowTitle(Frontplan().front().Beschriftung);
    std::map<QString, QWidget*> steuerelemente;
    for (const TFrontzeile& zeile : Frontplan()) {
        QWidget* steuerelement
                = bauen(zeile.Eltern.isEmpty() ? &fenster : steuerelemente.at(zeile.Eltern), zeile);
        gestalten(*steuerelement, zeile);
        if (!zeile.Name.isEmpty())
            steuerelemente[zeile.Name] = steuerelement;
    }

    // The front as it waits for a tariff.
    steuerelemente[u"CancelSpBtn"_s]->setEnabled(false);
    steuerelemente[u"MuenzEinwurfEdt"_s]->setEnabled(false);
    steuerelemente[u"FscheinPnl"_s]->hide();
    qobject_cast<QLineEdit*>(steuerelemente[u"DisplayEdt"_s])
            ->setText(Fronttext(Aufforderungsanzeige));
    fenster.show();
    return anwendung.exec();
}
