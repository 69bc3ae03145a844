// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFrame>

// A one-pixel line across the window. It is aligned to nothing, so dragging it resizes nothing.
class TSplitter : public QFrame
{
    Q_OBJECT

public:
    explicit TSplitter(QWidget* Eltern = nullptr);
};
