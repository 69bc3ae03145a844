// SPDX-License-Identifier: GPL-3.0-or-later
// The second anchor of the start-up figures: the machine's front as any Qt Widgets program would
// build it, with Qt's own widgets of the same kinds, at the same places, in the same fonts and
// style, and the coin buttons' glyphs from its resources; it does nothing when clicked.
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

namespace {
// Builds a fixed front out of stock widgets, shows it and stays in the event loop until the window
// closes. The helpers cover what recurs: a font by pixel size, one palette colour, a plain
// coloured picture and a raised panel with a caption. The style, palette and font substitutions
// are set before the first widget, since the widgets take them over. Every widget hangs below the
// window, which deletes its children, so the bare pointers need no delete.
QFont schrift(const QString& familie, int pixel, bool fett = false)
{
    QFont f(familie);
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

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

QLabel* bild(QWidget* eltern, const QRect& ort, const QColor& farbe)
{
    // The pixmap is exactly as large as the label, so the one colour covers all of it.
    QPixmap leinwand(ort.size());
    leinwand.fill(farbe);
    auto* label = new QLabel(eltern);
    label->setGeometry(ort);
    label->setPixmap(leinwand);
    return label;
}

QFrame* tafel(QWidget* eltern, const QRect& ort, const QString& text)
{
    auto* rahmen = new QFrame(eltern);
    rahmen->setGeometry(ort);
    rahmen->setFrameStyle(QFrame::Panel | QFrame::Raised);
    rahmen->setLineWidth(2);
    auto* beschriftung = new QLabel(text, rahmen);
    // rect() starts at 0, 0 and has the panel's size, so the geometry must be set first. The
    // caption has no font of its own and takes the one the caller later gives the panel.
    beschriftung->setGeometry(rahmen->rect());
    beschriftung->setAlignment(Qt::AlignCenter);
    return rahmen;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The style's own palette replaces the desktop's, so the colours don't depend on the user's
    // theme.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    const QString sans = QStringLiteral("MS Sans Serif");
    const QString arial = QStringLiteral("Arial");
    // Read only after the palette is set, or it would be the colour of another theme.
    const QColor flaeche = QApplication::palette().color(QPalette::Button);

    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Quendrix - V. 4.1"));
    fenster.resize(578, 470);
    fenster.setFont(schrift(sans, 19));
    // Children inherit this yellow for their text unless they set the role themselves, as the
    // tariff box does with black.
    faerben(fenster, QPalette::WindowText, Qt::yellow);

    auto* anleitung = new QPlainTextEdit(&fenster);
    anleitung->setGeometry(8, 16, 185, 217);
    anleitung->setFont(schrift(arial, 11, true));
    anleitung->setReadOnly(true);
    // Without wrapping or scroll bars the text's own line breaks and leading blanks decide how it
    // looks; whatever is too long is cut off.
    anleitung->setLineWrapMode(QPlainTextEdit::NoWrap);
    anleitung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    anleitung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    anleitung->setPlainText(QStringLiteral(
            "      F A H R S C H E I N E\n\n1. Jede Person soll ein Billet\n    haben\n"
            "2. Kinder, Hühner, Hunde\n    und Beamte brauchen\n    kein Billet\n"
            "3. Sonntags braucht \n    niemand ein Billet\n\nMinisterium \n"
            "für Aufstellung, Betrieb und \nWartung von öffentlichen \nQuendrixen"));

    bild(&fenster, {208, 88, 81, 81}, flaeche);
    auto* abbrechen = new QToolButton(&fenster);
    abbrechen->setGeometry(272, 192, 41, 33);
    abbrechen->setText(QStringLiteral("C"));
    abbrechen->setFont(schrift(sans, 32));
    abbrechen->setAutoRaise(true);
    abbrechen->setEnabled(false);
    // A role set without a colour group holds for the disabled state too, so the palette keeps the
    // C red on this disabled button.
    faerben(*abbrechen, QPalette::ButtonText, Qt::red);

    // A frame without a frame style draws nothing itself, so the line is just its one pixel row of
    // background.
    auto* linie = new QFrame(&fenster);
    linie->setGeometry(0, 408, 577, 1);
    faerben(*linie, QPalette::Window, QColor(0, 0, 128));

    const struct
    {
        const char* Glyphe;
        QRect Ort;
    } muenzen[] = {
            {"10-cent", {296, 432, 33, 33}},
            {"1-eu", {472, 424, 41, 41}},
            {"20-cent", {336, 432, 33, 33}},
            {"50-cent", {424, 424, 41, 41}},
            {"2-eu", {520, 416, 49, 49}},
            {"5-cent", {256, 432, 33, 33}},
            {"50-cent-falsch", {376, 424, 41, 41}},
    };
    for (const auto& [glyphe, ort] : muenzen) {
        const QPixmap symbol(QStringLiteral(":/glyphen/%1.png").arg(QLatin1String(glyphe)));
        auto* knopf = new QToolButton(&fenster);
        knopf->setGeometry(ort);
        knopf->setIcon(symbol);
        // The glyph's own size keeps the button from scaling it to the style's default icon size.
        knopf->setIconSize(symbol.size());
        knopf->setAutoRaise(true);
    }

    QFrame* klappe = tafel(&fenster, {8, 256, 561, 137}, QStringLiteral("AusgabeklappePnl"));
    klappe->setFont(schrift(sans, 13));
    faerben(*klappe, QPalette::Window, QColor(160, 160, 164));
    // Places inside the flap count from its corner: 16, 8 here is 24, 264 in the window.
    bild(klappe, {16, 8, 393, 121}, QColor(160, 160, 164));
    QFrame* fahrschein = tafel(klappe, {416, 8, 137, 121}, QString());
    fahrschein->setFont(schrift(sans, 16));
    faerben(*fahrschein, QPalette::Window, QColor(255, 251, 240));
    const struct
    {
        const char* Text;
        QRect Ort;
        QFont Schrift;
    } zeilen[] = {
            {"Fahrschein", {24, 8, 90, 20}, schrift(sans, 16, true)},
            {"BezeichLbl", {27, 42, 86, 19}, schrift(arial, 16, true)},
            {"FSPreisLbl", {48, 80, 64, 16}, schrift(arial, 13)},
    };
    for (const auto& [text, ort, zeichensatz] : zeilen) {
        auto* zeile = new QLabel(QString::fromUtf8(text), fahrschein);
        zeile->setGeometry(ort);
        zeile->setFont(zeichensatz);
    }
    // A child hidden explicitly stays hidden, with its labels, when the window is shown below.
    fahrschein->hide();

    auto* einwurf = new QLineEdit(&fenster);
    // The slot begins at 285 while the picture made earlier reaches to 208 + 81 = 289. Later
    // siblings lie on top, so the slot covers these 4 columns.
    einwurf->setGeometry(285, 88, 12, 81);
    einwurf->setFont(schrift(sans, 11));
    einwurf->setMaxLength(1);
    einwurf->setEnabled(false);
    faerben(*einwurf, QPalette::Base, QColor(0, 128, 128));

    QFrame* display = tafel(&fenster, {336, 16, 225, 49}, QStringLiteral("DisplayPnl"));
    auto* anzeige = new QLineEdit(QStringLiteral(" Bitte Tarif wählen "), display);
    anzeige->setGeometry(11, 8, 200, 32);
    anzeige->setFont(schrift(sans, 19));
    anzeige->setReadOnly(true);
    faerben(*anzeige, QPalette::Base, Qt::black);
    faerben(*anzeige, QPalette::Text, QColor(0, 255, 0));

    auto* tarife = new QGroupBox(&fenster);
    tarife->setGeometry(352, 80, 193, 97);
    tarife->setFont(schrift(sans, 15, true));
    faerben(*tarife, QPalette::WindowText, Qt::black);
    // The layout places the tariffs, so they alone have no fixed geometry. As buttons of one
    // parent they also exclude each other without a button group.
    auto* spalte = new QVBoxLayout(tarife);
    for (const char* tarif :
            {"Einfach         20  c.", "Hin-Rück      50  c.", "Tourist            4  €."})
        spalte->addWidget(new QRadioButton(QString::fromUtf8(tarif), tarife));

    // Shown last, so that the first painted frame already holds every control.
    fenster.show();
    return anwendung.exec();
}
