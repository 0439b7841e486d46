#pragma once

#include "exercises/crossword/puzzle/words.h"

namespace orvi {

/// The generator's scratch paper: one attempt's words, and the rules of where another may go.
class Työruudukko {
public:
    static constexpr int Suurin_leveys = 25;
    static constexpr int Suurin_korkeus = 23;

    /// Puts the first word down the middle and any other at the first crossing that fits. False when none does.
    bool Sijoita(Sijoitettu_sana sana);

    const Sijoitetut_sanat& Sanat() const { return m_sanat; }
    /// The words, moved to the top left corner.
    Sijoitetut_sanat Asettelu() const;

private:
    struct Työruutu {
        QChar Kirjain;
        bool Vaakaan = false;
        bool Pystyyn = false;

        bool Kulkee(Sanan_suunta suunta) const { return suunta == Sanan_suunta::Vaaka ? Vaakaan : Pystyyn; }
    };

    /// Large enough that a layout can grow to its full size in any direction from the middle.
    static constexpr QSize Koko{101, 81};

    bool Etsi_risteys(Sijoitettu_sana& sana) const;
    bool Etsi_risteys(Sijoitettu_sana& sana, const Sijoitettu_sana& ylitettävä) const;
    bool Mahtuuko_sana(const Sijoitettu_sana& sana) const;
    bool Sopiiko_kirjain(const Sijoitettu_sana& sana, int kirjain) const;
    void Kirjoita_kirjaimet(const Sijoitettu_sana& sana);
    static int Indeksi(QPoint paikka) { return paikka.x() + Koko.width() * paikka.y(); }
    const Työruutu& Ruutu(QPoint paikka) const { return m_ruudut[Indeksi(paikka)]; }

    std::vector<Työruutu> m_ruudut = std::vector<Työruutu>(Koko.width() * Koko.height());
    Sijoitetut_sanat m_sanat;
    QRect m_alue;
};

} // namespace orvi
