#pragma once

#include "exercises/gapfill/engine/exercise.h"

namespace orvi {

/// The ties between an analysis and its book text: gaps that are answered with passages of the book, a line each,
/// and the painting of the source that the active gap rests on.
class Lähdekatkelmat {
public:
    explicit Lähdekatkelmat(Aukkoharjoitus& harjoitus);

    /// Whether the active gap is answered by selecting book text.
    bool Poimitaan() const;
    /// Adds the passage as the last line of the active gap, or in place of the marked line.
    void Lisää_katkelma(QString katkelma);
    /// Removes the marked line; with none marked, all of them.
    void Poista_rivi();
    /// Marks the line that holds a text position, or takes the mark away.
    void Merkitse_rivi(int kohta);
    std::optional<Korostus> Rivin_korostus() const;

    /// Help shows the whole source, and asked again takes that back.
    void Vaihda_lähteen_näyttö() { Lähde_kokonaan = !Lähde_kokonaan; }
    /// The parts of the active gap's source in the book text; with `maalatut`, only those that are painted.
    std::vector<Tekstiväli> Lähteen_osat(bool maalatut) const;

private:
    /// Forgets the marked line and the help.
    void Nollaa();
    QStringList Rivit() const;
    void Kirjoita(const QStringList& rivit);

    Aukkoharjoitus& m_harjoitus;
    std::optional<int> Valittu_rivi;
    bool Lähde_kokonaan = false;
    Connection m_aukon_vaihto;
};

} // namespace orvi
