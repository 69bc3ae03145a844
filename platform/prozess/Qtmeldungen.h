// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// From here on Qt's own messages that tell a user nothing to act on are left out, and the one
// that ends the program when the X server goes away says so in the language chosen; every other
// message passes as Qt writes it. Where QT_LOGGING_RULES is set, a developer is looking: all pass.
void QtMeldungenFiltern();
