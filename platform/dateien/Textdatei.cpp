// SPDX-License-Identifier: GPL-3.0-or-later
#include "Textdatei.h"
#include "Dateilesen.h"
#include <QStringDecoder>

namespace {
QString Entschluesseln(const QByteArray& Inhalt)
{
    // Stateless makes a sequence cut off at the end count as an error, so that a text ending in
    // 0xC3 falls to Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(Inhalt);
    if (!utf8.hasError())
        return text;
    // Qt knows Windows-1252 only through ICU; Latin-1 differs from it in 0x80 to 0x9F alone.
    static constexpr char16_t Cp1252[32] = {0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020,
            0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018,
            0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153,
            0x9D, 0x017E, 0x0178};
    text.resize(Inhalt.size());
    for (qsizetype i = 0; i < Inhalt.size(); ++i) {
        const auto byte = static_cast<unsigned char>(Inhalt[i]);
        // Byte 0x80 takes entry 0, the euro sign; 0xFC lies outside the table and is ü by its own
        // value.
        text[i] = byte >= 0x80 && byte < 0xA0 ? QChar(Cp1252[byte - 0x80]) : QChar(byte);
    }
    return text;
}
} // namespace

QStringList TextdateiLesen(const QString& Dateiname)
{
    return Textzeilen(DateiLesen(Dateiname, GroessteTextdatei));
}

QStringList Textzeilen(const QByteArray& Inhalt)
{
    QString text = Entschluesseln(Inhalt);
    // Must come before the lone \r is replaced, or each \r\n would become two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Splitting an empty text would give one empty line; a file of nothing or of a single line end
    // has none.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}
