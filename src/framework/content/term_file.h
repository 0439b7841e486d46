#pragma once

#include <QString>

#include <vector>

namespace orvi {

/// A literary term and its explanation.
struct Termistötietue {
    QString Termi;
    QString Selitys;
};

inline constexpr QLatin1StringView Termistötiedosto("termit.rul"); ///< in the data folder

/// At least one term, in file order. Throws FileError.
std::vector<Termistötietue> Lue_termistötiedosto(const QString& polku);
QByteArray Kirjoita_termistötiedosto(const std::vector<Termistötietue>& termit);

} // namespace orvi
