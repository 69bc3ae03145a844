// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// A text as a message shows it, every character visible and none acting on the terminal: ESC
// as "\e", tab, CR and line feed as "\t", "\r", "\n", any other control character as "\xNN",
// and a format or direction control of Unicode, or a line or paragraph separator, as
// "\u{NNNN}".
QString Sichtbar(const QString& Text);
// A text as a message repeats it: shown as Sichtbar shows it, and a long one cut to 59
// characters and an ellipsis, so that the message stays readable; neither a character outside
// the basic plane nor an escape is ever split.
QString Zitat(const QString& Text);
