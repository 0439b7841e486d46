#pragma once

#include "exercises/gapfill/engine/exercise.h"
#include "exercises/gapfill/engine/options.h"

namespace orvi {

/// Confirms an alternative that stands in the text (Valinta1).
void Vahvista_tekstin_vaihtoehto(Aukkoharjoitus& harjoitus, int aukko);

/// One option in the list beside the text.
struct Vaihtoehtolappu {
    int Aukko = 0;
    int Paikka = 0; ///< among its gap's options, from 0
    Tarjottu_vaihtoehto Vaihtoehto;

    QString Otsikko() const { return Vaihtoehdon_kirjain(Paikka) + Vaihtoehto.Teksti; }
};

/// The option lists beside the text (Valinta2). Options are known by their index in `Laput`.
class Vaihtoehtolistat {
public:
    Vaihtoehtolistat(Aukkoharjoitus& harjoitus, Random& random);

    /// Gap after gap in text order; those of solved gaps stay, but are not shown.
    const std::vector<Vaihtoehtolappu>& Laput() const { return m_laput; }
    /// Always one of the active gap's options, when it has any.
    std::optional<int> Valittu() const;
    /// The option that is marked wrong just now.
    std::optional<int> Odottava_virhe() const { return m_väärä; }

    void Valitse(int lappu);
    /// Chooses the active gap's option at this place, when there is one.
    void Valitse_paikka(int paikka);
    void Askella(int suunta);
    void Vahvista(int lappu);

private:
    std::optional<int> Etsi(int aukko, int paikka) const;

    Aukkoharjoitus& m_harjoitus;
    std::vector<Vaihtoehtolappu> m_laput;
    int m_valittu = 0;
    std::optional<int> m_väärä;
};

} // namespace orvi
