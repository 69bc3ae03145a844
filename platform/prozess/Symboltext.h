// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// Gives a window the text that a task bar shows for it beside its caption: the window system's
// icon name, which on X11 stands both in _NET_WM_ICON_NAME for today's task bars and in the
// older WM_ICON_NAME, which Qt leaves out. Creates the window's native window.
void SymboltextSetzen(QWidget& Fenster, const QString& Text);
