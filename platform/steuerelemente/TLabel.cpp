// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLabel.h"

// Shows a caption and resizes itself to the text's size hint each time.
TLabel::TLabel(QWidget* Eltern)
    : QLabel(Eltern)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLabel::SetCaption(const QString& Text)
{
    setText(Text);
    resize(sizeHint());
}
