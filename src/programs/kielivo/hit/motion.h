#pragma once

#include <QRect>

#include <optional>
#include <vector>

namespace orvi {

/// The pictures' speed in twips a tick.
class Nopeuden_valitsin {
public:
    int Askel() const { return m_askel; }
    void Nopeuta() { Aseta(m_askel + Nopeuden_pykälä); }
    void Hidasta() { Aseta(m_askel - Nopeuden_pykälä); }

    /// Where the slider stands, from 0 at the left end to 1 at the right.
    double Osuus() const { return m_askel == 1 ? 0 : double(m_askel) / Suurin; }
    void Aseta_osuus(double osuus);

private:
    static constexpr int Suurin = 200;
    static constexpr int Nopeuden_pykälä = 20;

    void Aseta(int askel) { m_askel = std::clamp(askel, 1, Suurin); }

    int m_askel = 31;
};

/// The ring of square pictures that travels through the band from left to right. Lengths are in twips.
class Osumarata {
public:
    /// Between two pictures, and between a picture and the band's long edges.
    static constexpr int Väli = 100;

    Osumarata() = default;
    Osumarata(int kuvia, int kuvan_koko, int leveys);

    /// Gives the picture that left the band, and now follows the hindmost one.
    std::optional<int> Siirrä(int askel);
    /// From the band's corner.
    QRect Alue(int kuva) const { return {m_vasemmat[kuva], Väli, m_koko, m_koko}; }

private:
    std::vector<int> m_vasemmat;
    int m_koko = 0;
    int m_leveys = 0;
    int Etumainen_kuva = 0;
};

} // namespace orvi
