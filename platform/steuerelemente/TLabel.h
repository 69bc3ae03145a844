// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

// A label that sizes itself to its caption, keeping its top-left corner. It lets clicks pass to
// the control beneath it.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TLabel(QWidget* Eltern = nullptr);

    void SetCaption(const QString& Text);
};
