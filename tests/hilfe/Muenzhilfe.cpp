#include "Muenzhilfe.h"
#include "uEinEuro.h"
#include "uFalscherFuffziger.h"
#include "uFuenfer.h"
#include "uFuenfziger.h"
#include "uSListe.h"
#include "uZehner.h"
#include "uZwanziger.h"
#include "uZweiEuro.h"

const std::map<QString, TMuenzfabrik>& Muenzarten()
{
    static const std::map<QString, TMuenzfabrik> arten = {
            {QStringLiteral("TFuenfer"), [] { return std::make_shared<TFuenfer>(); }},
            {QStringLiteral("TZehner"), [] { return std::make_shared<TZehner>(); }},
            {QStringLiteral("TZwanziger"), [] { return std::make_shared<TZwanziger>(); }},
            {QStringLiteral("TFuenfziger"), [] { return std::make_shared<TFuenfziger>(); }},
            {QStringLiteral("TEinEuro"), [] { return std::make_shared<TEinEuro>(); }},
            {QStringLiteral("TZweiEuro"), [] { return std::make_shared<TZweiEuro>(); }},
            {QStringLiteral("TFalscherFuffziger"),
                    [] { return std::make_shared<TFalscherFuffziger>(); }},
    };
    return arten;
}

TMuenzen Inhalt(TListe& Liste)
{
    TMuenzen muenzen;
    Liste.ZumAnfang();
    const std::uint16_t anzahl = Liste.GetAnzahl();
    for (std::uint16_t i = 0; i < anzahl; ++i) {
        muenzen.push_back(std::dynamic_pointer_cast<TMuenze>(Liste.GetElement()));
        Liste.Weiter();
    }
    return muenzen;
}
