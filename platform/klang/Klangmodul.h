// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The module that holds the desktop's sound output: its file beside the program, and the
// function it exports, which returns the module's one output, alive until the process ends.
//   TKlangausgabe& QuendrixKlangausgabe();
inline constexpr const char* KlangmodulDatei = "quendrix-klang.so";
inline constexpr const char* KlangmodulEinstieg = "QuendrixKlangausgabe";
