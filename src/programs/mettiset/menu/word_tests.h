#pragma once

#include "framework/menu/launch.h"
#include "programs/mettiset/menu/vocabulary.h"

#include <QString>

#include <optional>
#include <vector>

namespace orvi {

/// A word test of grade 2's word-test page: what its start box runs, and as what.
struct Sanakoe {
    QString Otsikko;
    QString Tyyppinimi;
    int Sovellus = 1; ///< the variant of its window
    int Tyyppi = 0;   ///< its number in the type table; box 0 has always run as 15
    int Harjoitusnumero = 0;
};

/// Boxes 0 to 8 round the topic button, which stands in box 4. Box 8's hidden-word test is not offered with
/// hyphenated words.
std::optional<Sanakoe> Sanakoe_laatikossa(int laatikko, bool tavuviivat);

/// A box's test on the chosen words in a new order, with the values the dispatch gives a menu entry: its window
/// reads the rows as an exercise file's, and the clips as words'. None for a box that starts nothing and for a list
/// of one word or none.
std::optional<Avattava_harjoitus> Valmistele_sanakoe(int laatikko, const mSanasto& sanasto, int jakson_indeksi,
                                                     Random& random);

inline const QString Ei_ala_aihepiirejä = QStringLiteral("Valitse vähintään yksi ala-aihepiiri!");

/// The topic picker's choice. Opening a main topic marks all its sub-topics, but the vocabulary keeps the choice
/// applied before until the pupil accepts: the close square drops the marks and nothing else.
class Aihevalinta {
public:
    explicit Aihevalinta(mSanasto& sanasto) : m_sanasto(sanasto) {}

    void Avaa_pääaihepiiri(int aihe);
    std::optional<int> Avoin() const { return m_avoin; }
    /// The main topic whose sub-topics the word tests use; none while they use the whole vocabulary.
    std::optional<int> Käytössä() const;
    void Vaihda_merkintä(int ala);
    bool Merkitty(int ala) const { return m_merkityt.at(ala); }

    /// False, changing nothing, when no sub-topic is marked.
    bool Hyväksy();
    void Peru() { m_avoin.reset(); }

    /// A new pupil starts as the program did: the whole plain vocabulary.
    void Uusi_oppilas();

private:
    mSanasto& m_sanasto;
    std::optional<int> m_avoin;
    std::vector<bool> m_merkityt;
};

} // namespace orvi
