// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSitzung.h"
#include "Dateilesen.h"
#include "Zitat.h"
#include "uSprache.h"
#include <QByteArrayList>
#include <QStringDecoder>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {
const QString Kennung = QString::fromUtf8(Sitzungskennung);
const QString ErsteKennung = QString::fromUtf8(ErsteSitzungskennung);
// The header's lines as an English session writes them.
const QString EnglischeKennung = QStringLiteral("Quendrix-Session 2");
const QString ErsteEnglischeKennung = QStringLiteral("Quendrix-Session 1");
const QString EnglischeTastaturzeile = QStringLiteral("Operation: Keyboard");

// A unit: decimal digits alone, which fit 64 bits.
struct TEinheit
{
    bool Ziffern = false;
    std::optional<std::int64_t> Wert;
};

TEinheit Einheit(QStringView Text)
{
    TEinheit einheit;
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

// The distance of two texts in edits of one character: an insertion, a removal, a change, or
// two neighbours swapped, as typing slips.
qsizetype Abstand(QStringView a, QStringView b)
{
    std::vector<std::vector<qsizetype>> d(a.size() + 1, std::vector<qsizetype>(b.size() + 1));
    for (qsizetype i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (qsizetype j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i)
        for (qsizetype j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                    d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// "„A“", "„A“ oder „B“", "„A“, „B“ oder „C“".
QString Aufzaehlung(const QStringList& Namen)
{
    QStringList zitiert;
    for (const QString& name : Namen)
        zitiert << Uebersetzen("Sitzung", "„%1“").arg(Zitat(name));
    const QString letzter = zitiert.takeLast();
    return zitiert.isEmpty()
            ? letzter
            : zitiert.join(QStringLiteral(", ")) + Uebersetzen("Sitzung", " oder ") + letzter;
}

// The names of one kind that a session may write, each with the name that it stands for.
class TNamen
{
public:
    void Nennen(const QString& Name, const QString& Form)
    {
        Formen.push_back({Vergleichsform(Form), Form.simplified(), Name});
    }

    std::optional<QString> Finden(const QString& Text) const
    {
        const QString vergleich = Vergleichsform(Text);
        for (const TForm& form : Formen)
            if (form.Vergleich == vergleich)
                return form.Name;
        return std::nullopt;
    }

    // The forms nearest to Text, one for each name, as a teacher writes them; none where even
    // the nearest differs in more than about a quarter of Text.
    QStringList Naechste(const QString& Text) const
    {
        const QString vergleich = Vergleichsform(Text);
        const qsizetype grenze = (vergleich.size() + 1) / 4;
        qsizetype naechster = grenze + 1;
        QStringList formen;
        QStringList namen;
        for (const TForm& form : Formen) {
            // No text nearer than the difference of their lengths: a long line costs nothing.
            if (std::abs(form.Vergleich.size() - vergleich.size()) > std::min(grenze, naechster))
                continue;
            const qsizetype abstand = Abstand(vergleich, form.Vergleich);
            if (abstand > grenze)
                continue;
            if (abstand < naechster) {
                naechster = abstand;
                formen.clear();
                namen.clear();
            }
            if (abstand == naechster && !namen.contains(form.Name)) {
                formen << form.Gezeigt;
                namen << form.Name;
            }
        }
        return formen;
    }

private:
    struct TForm
    {
        QString Vergleich;
        QString Gezeigt;
        QString Name;
    };
    std::vector<TForm> Formen;
};

// Reads a session line by line: the version line first, then one input a line.
class TLeser
{
public:
    TLeser(const QString& Name, const std::vector<TFrontteil>& Teile)
        : Datei(Name)
    {
        for (const TFrontteil& teil : Teile)
            for (const QString& form : QStringList {teil.Name, teil.Beschriftung} + teil.Andere)
                if (!form.isEmpty()) {
                    Steuerelemente.Nennen(teil.Name, form);
                    if (teil.Klick)
                        Klickziele.Nennen(teil.Name, form);
                }
        for (const QString& taste : Tastennamen())
            for (const QString& form : Tastenformen(taste))
                Tasten.Nennen(taste, form);
    }

    // The line numbered Nummer, without its line ending, blanks at either end removed.
    void Zeile(qsizetype Nummer, const QString& Text);
    void Ende() const;

    TSitzung Sitzung;

private:
    [[noreturn]] void Ablehnen(qsizetype Nummer, const QString& Grund) const
    {
        throw ESitzungsfehler(Datei, Uebersetzen("Sitzung", "Zeile %1 %2").arg(Nummer).arg(Grund));
    }
    void Eingabe(qsizetype Nummer, const QString& Text);
    // The key and the control that the input names, as the names of this version of the file
    // give them; Woerter are the line's words, its unit first.
    void ZieleBenennen(qsizetype Nummer, const QStringList& Woerter, TEingabe& Eingabe) const;
    // The name that Text stands for among Namen, or the refusal with Fehler and the nearest.
    QString Name(qsizetype Nummer, const TNamen& Namen, const QString& Text,
            const QString& Fehler) const;

    const QString& Datei;
    TNamen Klickziele;
    TNamen Steuerelemente;
    TNamen Tasten;
    bool Version = false;
};

void TLeser::Zeile(qsizetype Nummer, const QString& Zeile)
{
    // A comment may follow an input too: no name holds the sign.
    const QString text = Zeile.left(Zeile.indexOf(QLatin1Char('#'))).trimmed();
    if (text.isEmpty())
        return;
    const QString form = Vergleichsform(text);
    if (Version && Sitzung.Version >= 2 && Sitzung.Schritte.empty()
            && (form == Vergleichsform(QString::fromUtf8(Tastaturzeile))
                    || form == Vergleichsform(EnglischeTastaturzeile))) {
        Sitzung.Tastatur = true;
        return;
    }
    if (Version) {
        Eingabe(Nummer, text);
        return;
    }
    const bool zweite = form == Vergleichsform(Kennung) || form == Vergleichsform(EnglischeKennung);
    if (!zweite && form != Vergleichsform(ErsteKennung)
            && form != Vergleichsform(ErsteEnglischeKennung))
        Ablehnen(Nummer,
                Uebersetzen("Sitzung", "sollte die Versionszeile „%1“ sein, nicht „%2“.")
                        .arg(Kennung, Zitat(text)));
    Sitzung.Version = zweite ? 2 : 1;
    Version = true;
}

void TLeser::Ende() const
{
    if (!Version)
        throw ESitzungsfehler(
                Datei, Uebersetzen("Sitzung", "Ihr fehlt die Versionszeile „%1“.").arg(Kennung));
}

QString TLeser::Name(
        qsizetype Nummer, const TNamen& Namen, const QString& Text, const QString& Fehler) const
{
    if (const std::optional<QString> name = Namen.Finden(Text))
        return *name;
    QString grund = Uebersetzen("Sitzung", "%1: „%2“.").arg(Fehler, Zitat(Text));
    if (const QStringList naechste = Namen.Naechste(Text); !naechste.isEmpty())
        grund += Uebersetzen("Sitzung", " Gemeint ist vielleicht %1.").arg(Aufzaehlung(naechste));
    Ablehnen(Nummer, grund);
}

void TLeser::ZieleBenennen(qsizetype Nummer, const QStringList& Woerter, TEingabe& Eingabe) const
{
    if (Eingabe.Art == TEingabe::TArt::Taste) {
        // The first version named no control for a key: all after the keyword is its key.
        const QString taste = Sitzung.Version < 2 && !Eingabe.Auf.isEmpty()
                ? Woerter.mid(2).join(QLatin1Char(' '))
                : Eingabe.Ziel;
        Eingabe.Ziel = Name(
                Nummer, Tasten, taste, Uebersetzen("Sitzung", "nennt keine Taste der Bedienung"));
    }
    const TNamen& ziele = Sitzung.Version < 2 ? Steuerelemente : Klickziele;
    QString& steuerelement = Eingabe.Art == TEingabe::TArt::Klick ? Eingabe.Ziel : Eingabe.Auf;
    if (!steuerelement.isEmpty())
        steuerelement = Name(Nummer, ziele, steuerelement,
                Uebersetzen("Sitzung", "nennt kein Steuerelement der Front"));
}

void TLeser::Eingabe(qsizetype Nummer, const QString& Text)
{
    const auto nichtLesbar = [&] {
        Ablehnen(Nummer,
                Uebersetzen("Sitzung",
                        "ist keine Eingabe: „%1“. Eine Eingabe ist eine Einheit, dann „Klick“ mit "
                        "einem Steuerelement, „Taste“ mit einer Taste oder „Schliessen“.")
                        .arg(Zitat(Text)));
    };
    const QStringList woerter = Text.simplified().split(QLatin1Char(' '));
    const TEinheit einheit = Einheit(woerter.front());
    if (!einheit.Ziffern || woerter.size() < 2)
        nichtLesbar();
    if (!einheit.Wert)
        Ablehnen(Nummer,
                Uebersetzen("Sitzung", "nennt eine Einheit, die zu groß ist: „%1“.")
                        .arg(Zitat(woerter.front())));
    std::optional<TEingabe> eingabe = TEingabe::Lesen(woerter.mid(1).join(QLatin1Char(' ')));
    if (!eingabe)
        nichtLesbar();
    ZieleBenennen(Nummer, woerter, *eingabe);
    std::vector<TSitzungsschritt>& schritte = Sitzung.Schritte;
    if (!schritte.empty() && *einheit.Wert < schritte.back().Einheit)
        Ablehnen(Nummer,
                Uebersetzen("Sitzung", "geht in der Zeit zurück: Einheit %1 nach Einheit %2.")
                        .arg(*einheit.Wert)
                        .arg(schritte.back().Einheit));
    schritte.push_back({*einheit.Wert, *eingabe});
}
} // namespace

ESitzungsfehler::ESitzungsfehler(const QString& Dateiname, const QString& Grund)
    : EDateifehler(Uebersetzen("Sitzung", "Die Sitzung „%1“ lässt sich nicht abspielen: %2")
                           .arg(Sichtbar(Dateiname), Grund),
            Grund)
{
}

TSitzung SitzungLesen(const QString& Datei, const std::vector<TFrontteil>& Teile)
{
    QByteArray inhalt;
    try {
        inhalt = DateiLesen(Datei, GroessteSitzung);
    } catch (const EFOpenError& fehler) {
        throw ESitzungsfehler(Datei, fehler.Grund());
    }
    // An editor's byte order mark is no part of the text.
    if (inhalt.startsWith("\xEF\xBB\xBF"))
        inhalt.remove(0, 3);
    TLeser leser(Datei, Teile);
    const QByteArrayList zeilen = inhalt.split('\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QByteArray zeile = zeilen[i];
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        QStringDecoder utf8(QStringDecoder::Utf8,
                QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString text = utf8.decode(zeile);
        if (utf8.hasError())
            throw ESitzungsfehler(Datei,
                    Uebersetzen("Sitzung", "Zeile %1 ist kein gültiger UTF-8-Text.").arg(i + 1));
        leser.Zeile(i + 1, text.trimmed());
    }
    leser.Ende();
    return std::move(leser.Sitzung);
}

QString Sitzungsbericht(const QString& Datei, const TSitzung& Sitzung)
{
    const std::size_t anzahl = Sitzung.Schritte.size();
    const QString eingaben = anzahl == 0 ? Uebersetzen("Sitzung", "keine Eingabe")
            : anzahl == 1                ? Uebersetzen("Sitzung", "1 Eingabe bei Einheit %1")
                                    .arg(Sitzung.Schritte.back().Einheit)
                          : Uebersetzen("Sitzung", "%1 Eingaben, letzte bei Einheit %2")
                                    .arg(anzahl)
                                    .arg(Sitzung.Schritte.back().Einheit);
    return Uebersetzen("Sitzung", "%1: %2, Bedienung mit der %3.")
            .arg(Sichtbar(Datei), eingaben,
                    Sitzung.Tastatur ? Uebersetzen("Sitzung", "Tastatur")
                                     : Uebersetzen("Sitzung", "Maus"));
}
