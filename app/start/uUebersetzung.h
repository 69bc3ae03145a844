// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTranslator>
#include <memory>

// Qt's own translations for the language chosen, else for the user's language, installed in the
// application while the result lives, so that the texts Qt itself shows (context menus, the buttons
// of a message box) are in the user's language. Without a translation for it they stay as Qt writes
// them.
std::unique_ptr<QTranslator> QtUebersetzungLaden();
