#pragma once

#include <QString>

#include <map>

namespace orvi {

/// The numbered texts of a program: tooltips, info lines, headings and screen help.
struct Viestitaulu {
    struct Viesti {
        QString Teksti;
        int Viestiääni = 0; ///< the clip that reads it aloud, 0 = none
        static auto fields(auto& s) { return std::tie(s.Teksti, s.Viestiääni); }
    };
    std::map<int, Viesti> Viestit;

    /// Empty, or 0, for a number that the table lacks.
    QString Hae_viesti(int numero) const;
    int Hae_viestiääni(int numero) const;

    static auto fields(auto& s) { return std::tie(s.Viestit); }
};

inline constexpr QLatin1StringView Viestitiedosto("Viestit.vst"); ///< after the product code

/// Throws FileError.
Viestitaulu Lataa_viestit(const QString& polku);
QByteArray Kirjoita_viestit(const Viestitaulu& taulu);

} // namespace orvi
