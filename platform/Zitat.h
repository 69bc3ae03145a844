// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// A text as a message repeats it: a long one is cut to 59 characters and an ellipsis, so that
// the message stays readable; a character outside the basic plane is never split in two.
QString Zitat(const QString& Text);
