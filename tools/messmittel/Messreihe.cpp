// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messreihe.h"
#include <algorithm>

void TMessreihe::Hinzu(double Wert)
{
    Werte.push_back(Wert);
}

bool TMessreihe::Leer() const
{
    return Werte.empty();
}

// Sorts a copy, so Werte keeps the order of the runs.
std::vector<double> TMessreihe::Sortiert() const
{
    auto sortiert = Werte;
    std::sort(sortiert.begin(), sortiert.end());
    return sortiert;
}

// Needs at least one value. An even count takes the mean of the middle two: 1, 2, 4, 9 gives 3.
double TMessreihe::Median() const
{
    const auto sortiert = Sortiert();
    const auto mitte = sortiert.size() / 2;
    return sortiert.size() % 2 ? sortiert[mitte] : (sortiert[mitte - 1] + sortiert[mitte]) / 2;
}

double TMessreihe::Quantil(double Anteil) const
{
    const auto sortiert = Sortiert();
    // Adding 0.5 before the cut rounds to the nearest index: 0.95 of ten values gives 9.05, hence
    // index 9, the largest.
    return sortiert[std::size_t(Anteil * double(sortiert.size() - 1) + 0.5)];
}

QString TMessreihe::Text(int Stellen) const
{
    const auto [min, max] = std::minmax_element(Werte.begin(), Werte.end());
    return QStringLiteral("%1 (%2–%3)")
            .arg(Median(), 0, 'f', Stellen)
            .arg(*min, 0, 'f', Stellen)
            .arg(*max, 0, 'f', Stellen);
}
