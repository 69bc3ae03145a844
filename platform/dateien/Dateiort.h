// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>
#include <sys/types.h>

// Where a name leads, as the kernel knows it: the device and inode of the file, or, for a file
// not there yet, those of its folder and its name in that folder. Names that lead to the same
// place name the same file, through hard and symbolic links alike.
struct TDateiort
{
    dev_t Geraet = 0;
    ino_t Inode = 0;
    // Empty for a file that is there.
    QString Name;

    bool operator==(const TDateiort&) const = default;
};

// Nothing where neither the file nor its folder is there.
std::optional<TDateiort> Dateiort(const QString& Dateiname);

// True where both names lead to one place; a name that leads nowhere is the same as none.
bool DieselbeDatei(const QString& Erste, const QString& Zweite);
