#pragma once

#include "reader/services/labels.h"
#include "reader/services/state_record.h"

#include <optional>
#include <vector>

namespace orvi {

class Lukijan_ilmoitukset;

inline constexpr int Kokoelman_otsikoita_enintään = 15;
inline constexpr int Kokoelman_otsikon_pituus = 50;

/// The pupil's own collection: headings of their naming, each holding sections. It is edited straight in the
/// state record, whose list has the tree's nodes in the order they were added, every heading before its entries.
class Oma_kokoelma {
public:
    Oma_kokoelma(std::vector<Kokoelman_solmu>& lista, Lukijan_ilmoitukset& ilmoitukset);

    /// The first free "Otsikko n".
    QString Ehdotus() const;
    bool Onko_kokoelma_täynnä() const;

    /// Asks for a name until it is short enough and new; the new heading's node, or nothing when cancelled.
    std::optional<int> Luo_otsikko();
    /// Asks first when the heading holds sections.
    void Poista_otsikko(int solmu);
    /// Asks first.
    void Poista_kokoelmasta(int solmu);

    /// Puts a section under the heading of the chosen node: `numero` is its number, `teksti` its row's text in the
    /// contents. An empty collection first asks for a heading. The heading that took it, to be expanded; nothing
    /// when no heading was made.
    std::optional<int> Lisää_kokoelmaan(std::optional<int> valittu, const QString& numero, const QString& teksti);

    /// The rows of the tree, in the list's order.
    std::vector<Puurivi> Rivit() const;

    /// The heading that a node belongs to.
    int Otsikon_solmu(int solmu) const;

private:
    bool Avain_käytössä(const QString& avain) const;

    std::vector<Kokoelman_solmu>& m_lista;
    Lukijan_ilmoitukset& m_ilmoitukset;
};

/// What the collection's menu offers for the chosen node.
struct Kokoelmavalikko {
    bool Lisää = false;
    bool Poista_kappale = false;
    bool Poista_otsikko = false;
    bool Siirry = false;
    bool Nimeä_uudelleen = false;
    bool Pienennä_ja_laajenna = false;
    bool operator==(const Kokoelmavalikko&) const = default;
};
Kokoelmavalikko Näytä_kokoelmavalikko(const std::vector<Kokoelman_solmu>& lista, std::optional<int> valittu,
                                      bool pykälä_auki);

} // namespace orvi
