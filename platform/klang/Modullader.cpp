// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modullader.h"
#include "Dateilesen.h"
#include "Exception.h"
#include "Plattformtext.h"
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <optional>
#include <unistd.h>
#include <vector>

// The linker places the program's own ELF header here: a module must match its class, byte order
// and machine.
extern const ElfW(Ehdr) __ehdr_start;

namespace {
QString Beschaedigt()
{
    return Plattformtext("Plattform", "Sie ist abgeschnitten oder beschädigt.");
}

// Reads exactly Anzahl bytes from Stelle on.
bool Lesen(int Datei, void* Ziel, std::size_t Anzahl, std::uint64_t Stelle)
{
    auto* bytes = static_cast<char*>(Ziel);
    while (Anzahl > 0) {
        const ssize_t gelesen = ::pread(Datei, bytes, Anzahl, off_t(Stelle));
        if (gelesen < 0 && errno == EINTR)
            continue;
        if (gelesen <= 0)
            return false;
        bytes += gelesen;
        Anzahl -= std::size_t(gelesen);
        Stelle += std::uint64_t(gelesen);
    }
    return true;
}

bool InDerDatei(std::uint64_t Anfang, std::uint64_t Laenge, std::uint64_t Groesse)
{
    return Anfang <= Groesse && Laenge <= Groesse - Anfang;
}

// Why the loader must not see the file; nothing when its headers fit.
std::optional<QString> Kopffehler(const TOffeneDatei& Datei)
{
    const auto groesse = std::uint64_t(Datei.Groesse());
    ElfW(Ehdr) kopf {};
    if (!InDerDatei(0, sizeof kopf, groesse) || !Lesen(Datei.Nummer(), &kopf, sizeof kopf, 0)
            || std::memcmp(kopf.e_ident, ELFMAG, SELFMAG) != 0)
        return Plattformtext("Plattform", "Sie ist keine Programmbibliothek.");
    const ElfW(Ehdr)& programm = __ehdr_start;
    if (kopf.e_ident[EI_CLASS] != programm.e_ident[EI_CLASS]
            || kopf.e_ident[EI_DATA] != programm.e_ident[EI_DATA]
            || kopf.e_machine != programm.e_machine)
        return Plattformtext("Plattform", "Sie ist für eine andere Rechnerarchitektur gebaut.");
    if (kopf.e_type != ET_DYN)
        return Plattformtext("Plattform", "Sie ist keine ladbare Programmbibliothek.");

    const std::uint64_t tabelle = std::uint64_t(kopf.e_phnum) * sizeof(ElfW(Phdr));
    if (kopf.e_phentsize != sizeof(ElfW(Phdr)) || kopf.e_phnum == 0
            || !InDerDatei(kopf.e_phoff, tabelle, groesse))
        return Beschaedigt();
    std::vector<ElfW(Phdr)> segmente(kopf.e_phnum);
    if (!Lesen(Datei.Nummer(), segmente.data(), tabelle, kopf.e_phoff))
        return Beschaedigt();
    // The loader maps every load segment from the file; a page beyond its end kills the process.
    bool geladen = false;
    for (const ElfW(Phdr) & segment : segmente) {
        if (!InDerDatei(segment.p_offset, segment.p_filesz, groesse))
            return Beschaedigt();
        if (segment.p_type == PT_LOAD) {
            if (segment.p_filesz > segment.p_memsz)
                return Beschaedigt();
            geladen = true;
        }
    }
    if (!geladen)
        return Beschaedigt();
    return std::nullopt;
}

// The loader's own text is English; a library that the module needs and that is missing is the
// one cause worth naming.
QString Laderfehler(const char* Text)
{
    const QString text = QString::fromLocal8Bit(Text ? Text : "");
    const qsizetype stelle = text.indexOf(QLatin1String(": cannot open shared object file"));
    if (stelle > 0)
        return Plattformtext("Plattform", "Die Bibliothek „%1“, die sie braucht, fehlt.")
                .arg(text.left(stelle));
    return Plattformtext("Plattform", "Der dynamische Lader lehnt sie ab.");
}
} // namespace

QFunctionPointer ModulEinstieg(const QString& Datei, const char* Einstieg)
{
    const auto fehler = [&](const QString& Grund) { return EModulfehler(Datei, Grund); };
    std::optional<TOffeneDatei> offen;
    try {
        offen.emplace(Datei);
    } catch (const EFOpenError& nichtGeoeffnet) {
        throw fehler(nichtGeoeffnet.Grund());
    }
    if (const auto grund = Kopffehler(*offen))
        throw fehler(*grund);

    const QByteArray pfad = "/proc/self/fd/" + QByteArray::number(offen->Nummer());
    void* modul = ::dlopen(pfad.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!modul)
        throw fehler(Laderfehler(::dlerror()));
    if (const auto einstieg = reinterpret_cast<QFunctionPointer>(::dlsym(modul, Einstieg)))
        return einstieg;
    ::dlclose(modul);
    throw fehler(Plattformtext("Plattform", "Ihr fehlt die Funktion „%1“.")
                         .arg(QLatin1String(Einstieg)));
}
