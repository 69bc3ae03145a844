// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSplitter.h"

// Sets up a frameless, filled strip with the horizontal split cursor.
TSplitter::TSplitter(QWidget* Eltern)
    : QFrame(Eltern)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setCursor(Qt::SplitHCursor);
}
