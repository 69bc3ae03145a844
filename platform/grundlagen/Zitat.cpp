// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zitat.h"
#include <limits>

namespace {
QString Hex(char32_t Zeichen, int Stellen)
{
    return QString::number(uint(Zeichen), 16).rightJustified(Stellen, QLatin1Char('0')).toUpper();
}

// One character as a message shows it. A lone surrogate is escaped too, so that the message
// stays valid UTF-16.
QString Zeichen(char32_t Zeichen)
{
    switch (Zeichen) {
    case U'\x1B':
        return QStringLiteral("\\e");
    case U'\t':
        return QStringLiteral("\\t");
    case U'\r':
        return QStringLiteral("\\r");
    case U'\n':
        return QStringLiteral("\\n");
    default:
        break;
    }
    switch (QChar::category(Zeichen)) {
    case QChar::Other_Control:
        return QStringLiteral("\\x") + Hex(Zeichen, 2);
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
        return QStringLiteral("\\u{%1}").arg(Hex(Zeichen, 4));
    default:
        return QString::fromUcs4(&Zeichen, 1);
    }
}

// The text shown character by character, up to Hoechstlaenge UTF-16 units; false where it had
// to stop before the end.
bool Zeigen(const QString& Text, qsizetype Hoechstlaenge, QString& Gezeigt)
{
    for (qsizetype i = 0; i < Text.size(); ++i) {
        char32_t zeichen = Text.at(i).unicode();
        if (Text.at(i).isHighSurrogate() && i + 1 < Text.size()
                && Text.at(i + 1).isLowSurrogate()) {
            zeichen = QChar::surrogateToUcs4(Text.at(i), Text.at(i + 1));
            ++i;
        }
        const QString teil = Zeichen(zeichen);
        if (Gezeigt.size() + teil.size() > Hoechstlaenge)
            return false;
        Gezeigt += teil;
    }
    return true;
}
} // namespace

QString Sichtbar(const QString& Text)
{
    QString gezeigt;
    Zeigen(Text, std::numeric_limits<qsizetype>::max(), gezeigt);
    return gezeigt;
}

QString Zitat(const QString& Text)
{
    constexpr qsizetype Hoechstlaenge = 60;
    QString gezeigt;
    if (Zeigen(Text, Hoechstlaenge, gezeigt))
        return gezeigt;
    gezeigt.clear();
    Zeigen(Text, Hoechstlaenge - 1, gezeigt);
    return gezeigt + QChar(0x2026);
}
