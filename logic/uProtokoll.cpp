#include "uProtokoll.h"

TProtokoll* Protokoll = nullptr;

TProtokollschritt::TProtokollschritt(const char* Schritt)
    : Schritt(Schritt)
{
    if (Protokoll)
        Protokoll->Beginnen(Schritt);
}

TProtokollschritt::~TProtokollschritt()
{
    if (Protokoll)
        Protokoll->Beenden(Schritt, Ergebnis);
}

bool TProtokollschritt::Antwort(bool Ja)
{
    if (Protokoll)
        Ergebnis = Ja ? QStringLiteral("echt") : QStringLiteral("nicht echt");
    return Ja;
}
