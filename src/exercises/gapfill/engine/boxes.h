#pragma once

#include "exercises/gapfill/engine/exercise.h"

namespace orvi {

struct Laatikkotietue {
    QString Avain;
    QString Otsikko;   ///< the key without the number that sorts it
    QStringList Sanat; ///< what has been placed here
};

/// One box for each key of the items and the distractors, in display order.
std::vector<Laatikkotietue> Muodosta_laatikkolista(const Aukkotehtävätietue& tehtävä);

/// A box key without its leading number.
QString Laatikon_otsikko(const QString& avain);

/// A word taken from the text on its way to a box.
struct Poimittu_sana {
    int Aukko = 0; ///< 0 for a word that belongs in no box
    Tekstiväli Väli;
    bool operator==(const Poimittu_sana&) const = default;
};

/// The boxes of the sorting and picking exercises.
class Laatikot {
public:
    explicit Laatikot(Aukkoharjoitus& harjoitus);

    const std::vector<Laatikkotietue>& Laatikkolista() const { return m_laatikot; }
    int Valittu() const { return m_valittu; }
    /// Whether the last placement, into the selected box, was right; nothing once its mark has gone.
    std::optional<bool> Viime_tulos() const { return m_tulos; }
    void Valitse(int laatikko);
    void Askella(int suunta);
    /// Selects the box that a placed word lies in.
    void Valitse_sanan_laatikko(int aukko);

    /// What a press on character `merkki` picks: an open gap or, in picking, any word of the body.
    std::optional<Poimittu_sana> Poimi(int merkki) const;
    void Pane_laatikkoon(const Poimittu_sana& sana, int laatikko);

private:
    std::optional<int> Etsi(const QString& avain) const;
    /// The topic of the words that belong in a box; empty for one that takes the words which belong nowhere.
    QString Laatikon_aihe(int laatikko) const;
    void Näytä_tulos(bool oikein, std::optional<Korostus> korostus);

    Aukkoharjoitus& m_harjoitus;
    std::vector<Laatikkotietue> m_laatikot;
    int m_valittu = 0;
    std::optional<bool> m_tulos;
};

/// The separators that picking and the word look-ups use in this exercise.
const Sanaerottimet& Harjoituksen_erottimet(const Aukkoajo& ajo);

} // namespace orvi
