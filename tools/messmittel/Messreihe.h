// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <vector>

// The figures of one quantity over the runs.
class TMessreihe
{
public:
    void Hinzu(double Wert);
    bool Leer() const;
    double Median() const;
    // The figure that the share Anteil of the others lies below, the nearest one measured.
    double Quantil(double Anteil) const;
    // The median with the range, for instance "1.02 (1.01–1.04)".
    QString Text(int Stellen) const;

private:
    std::vector<double> Sortiert() const;

    std::vector<double> Werte;
};
