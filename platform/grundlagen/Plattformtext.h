// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QTranslator;

// The platform's own texts are written in German and translated by the catalogue set here, from
// any thread and before the application exists, so that a message of the start-up follows the
// language chosen as much as one of the running machine. The catalogue's tools read the calls
// of Plattformtext as Qt's translate.
QString Plattformtext(const char* Kontext, const char* Text);
// The catalogue of the language chosen, which outlives every later text; null for German, the
// source.
void PlattformkatalogSetzen(const QTranslator* Katalog);
