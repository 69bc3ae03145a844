// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSitzung.h"
#include "Dateilesen.h"
#include "Zitat.h"
#include <QByteArrayList>
#include <QStringDecoder>
#include <algorithm>
#include <limits>
#include <optional>

namespace {
// Turns a session file into a TSitzung and gives up at the first line it cannot take, so a caller
// gets the whole session or an exception. SitzungLesen loads the bytes, decodes them line by line
// and hands the text to a TLeser, which wants the version line before any input and keeps the
// inputs in order of time. The lines must reach Zeile in file order, with Ende after the last, and
// the version read first decides which rules the later lines meet.
const QString Kennung = QString::fromUtf8(Sitzungskennung);
const QString ErsteKennung = QString::fromUtf8(ErsteSitzungskennung);

// A unit: decimal digits alone, which fit 64 bits.
struct TEinheit
{
    bool Ziffern = false;
    // Empty beside Ziffern == true means digits too large for 64 bits, which Eingabe reports
    // differently from a word that is no number.
    std::optional<std::int64_t> Wert;
};

TEinheit Einheit(QStringView Text)
{
    TEinheit einheit;
    // A sign is no digit here, so "-5" is refused and a unit is never negative.
    einheit.Ziffern = !Text.isEmpty() && std::all_of(Text.begin(), Text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (!einheit.Ziffern)
        return einheit;
    bool passt = false;
    const qlonglong wert = Text.toLongLong(&passt);
    if (passt)
        einheit.Wert = std::int64_t(wert);
    return einheit;
}

// Reads a session line by line: the version line first, then one input a line.
class TLeser
{
public:
    TLeser(const QString& Name, const QStringList& Ziele, const QStringList& Alle)
        : Datei(Name)
        , Klickziele(Ziele)
        , Steuerelemente(Alle)
    {
    }

    // The line numbered Nummer, without its line ending, blanks at either end removed.
    void Zeile(qsizetype Nummer, const QString& Text);
    void Ende() const;

    TSitzung Sitzung;

private:
    [[noreturn]] void Ablehnen(qsizetype Nummer, const QString& Grund) const
    {
        // Grund goes in last: a "%1" quoted from the file would otherwise be taken for a
        // placeholder.
        throw ESitzungsfehler(Datei, QStringLiteral("Zeile %1 %2").arg(Nummer).arg(Grund));
    }
    void Eingabe(qsizetype Nummer, const QString& Text);

    // References, not copies: what the constructor is given must outlive the reader.
    const QString& Datei;
    const QStringList& Klickziele;
    const QStringList& Steuerelemente;
    bool Version = false;
};

void TLeser::Zeile(qsizetype Nummer, const QString& Text)
{
    // Checked before the version, so comments and blank lines may stand above the version line.
    if (Text.isEmpty() || Text.startsWith(QLatin1Char('#')))
        return;
    // Counts only from version 2 on and before the first input; later the same text goes to
    // Eingabe like any other line.
    if (Version && Sitzung.Version >= 2 && Sitzung.Schritte.empty()
            && Text == QLatin1String(Tastaturzeile)) {
        Sitzung.Tastatur = true;
        return;
    }
    if (Version) {
        Eingabe(Nummer, Text);
        return;
    }
    if (Text != Kennung && Text != ErsteKennung)
        Ablehnen(Nummer,
                QStringLiteral("sollte die Versionszeile „%1“ sein, nicht „%2“.")
                        .arg(Kennung, Zitat(Text)));
    Sitzung.Version = Text == Kennung ? 2 : 1;
    Version = true;
}

void TLeser::Ende() const
{
    if (!Version)
        throw ESitzungsfehler(
                Datei, QStringLiteral("Ihr fehlt die Versionszeile „%1“.").arg(Kennung));
}

void TLeser::Eingabe(qsizetype Nummer, const QString& Text)
{
    // Ends in the throw of Ablehnen, so the code after a call may rely on its check.
    const auto nichtLesbar = [&] {
        Ablehnen(Nummer,
                QStringLiteral("ist keine Eingabe: „%1“. Eine Eingabe ist eine Einheit, dann "
                               "„Klick“ mit einem Steuerelement, „Taste“ mit einer Taste oder "
                               "„Schliessen“.")
                        .arg(Zitat(Text)));
    };
    qsizetype luecke = 0;
    // Finds the first blank: in "1520 Klick 50 Cent" luecke becomes 4, the unit is 1520 and the
    // rest "Klick 50 Cent". Without a blank it equals the size, and a unit alone is refused.
    while (luecke < Text.size() && !Text.at(luecke).isSpace())
        ++luecke;
    const TEinheit einheit = Einheit(QStringView(Text).left(luecke));
    if (!einheit.Ziffern || luecke == Text.size())
        nichtLesbar();
    if (!einheit.Wert)
        Ablehnen(Nummer,
                QStringLiteral("nennt eine Einheit, die zu groß ist: „%1“.")
                        .arg(Zitat(Text.left(luecke))));
    const QString rest = Text.mid(luecke).trimmed();
    std::optional<TEingabe> eingabe = TEingabe::Lesen(rest);
    // The first version named no control for a key.
    if (eingabe && Sitzung.Version < 2 && !eingabe->Auf.isEmpty())
        eingabe.reset();
    if (!eingabe) {
        // A key word with something after it gets the more precise message; anything else gets the
        // general one.
        const QString tastenwort = QStringLiteral("Taste ");
        if (rest.startsWith(tastenwort) && rest.size() > tastenwort.size())
            Ablehnen(Nummer,
                    QStringLiteral("nennt keine Taste der Bedienung: „%1“.")
                            .arg(Zitat(rest.mid(tastenwort.size()))));
        nichtLesbar();
    }
    // Version 1 accepts the name of any control in Steuerelemente, version 2 only a click target.
    // An input without a control skips the check.
    const QStringList& ziele = Sitzung.Version < 2 ? Steuerelemente : Klickziele;
    const QString steuerelement
            = eingabe->Art == TEingabe::TArt::Klick ? eingabe->Ziel : eingabe->Auf;
    if (!steuerelement.isEmpty() && !ziele.contains(steuerelement))
        Ablehnen(Nummer,
                QStringLiteral("nennt kein Steuerelement der Front: „%1“.")
                        .arg(Zitat(steuerelement)));
    std::vector<TSitzungsschritt>& schritte = Sitzung.Schritte;
    // Equal units are allowed and keep their file order: 2400 after 2400 passes, 1520 after 2400
    // does not.
    if (!schritte.empty() && *einheit.Wert < schritte.back().Einheit)
        Ablehnen(Nummer,
                QStringLiteral("geht in der Zeit zurück: Einheit %1 nach Einheit %2.")
                        .arg(*einheit.Wert)
                        .arg(schritte.back().Einheit));
    schritte.push_back({*einheit.Wert, *eingabe});
}
} // namespace

ESitzungsfehler::ESitzungsfehler(const QString& Dateiname, const QString& Grund)
    : EDateifehler(
            QStringLiteral("Die Sitzung „%1“ lässt sich nicht abspielen: %2").arg(Dateiname, Grund),
            Grund)
{
}

TSitzung SitzungLesen(
        const QString& Datei, const QStringList& Klickziele, const QStringList& Steuerelemente)
{
    QByteArray inhalt;
    try {
        // A file that cannot be opened is reported as a session error too, with the bare reason
        // put into the session's own sentence.
        inhalt = DateiLesen(Datei, GroessteSitzung);
    } catch (const EFOpenError& fehler) {
        throw ESitzungsfehler(Datei, fehler.Grund());
    }
    // An editor's byte order mark is no part of the text.
    if (inhalt.startsWith("\xEF\xBB\xBF"))
        inhalt.remove(0, 3);
    TLeser leser(Datei, Klickziele, Steuerelemente);
    // Splitting the bytes before decoding is possible because no multi-byte UTF-8 character
    // contains the byte of '\n'; it lets a decoding error name its line.
    const QByteArrayList zeilen = inhalt.split('\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QByteArray zeile = zeilen[i];
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        // Stateless makes a character cut off at the line's end an error instead of waiting for
        // more bytes.
        QStringDecoder utf8(QStringDecoder::Utf8,
                QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        // The type must be QString: decode returns a lazy result, and hasError knows of an error
        // only after the conversion.
        const QString text = utf8.decode(zeile);
        if (utf8.hasError())
            throw ESitzungsfehler(
                    Datei, QStringLiteral("Zeile %1 ist kein gültiger UTF-8-Text.").arg(i + 1));
        leser.Zeile(i + 1, text.trimmed());
    }
    leser.Ende();
    // A member is not moved by a plain return, so without std::move the steps would be copied.
    return std::move(leser.Sitzung);
}
