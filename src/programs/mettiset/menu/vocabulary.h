#pragma once

#include "framework/content/exercise_record.h"
#include "platform/base/random.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <set>
#include <vector>

namespace orvi {

/// One word of "sanasto1.dic" (hyphenated) or "sanasto2.dic" (plain).
struct Sanastotietue {
    QString Sana; ///< without its padding
    int Kuvanumero = 0;
    int Ääninumero = 0;
    char Merkki = ' ';       ///< unused
    std::vector<int> Koodit; ///< its sub-topics

    bool operator==(const Sanastotietue&) const = default;
};

/// 50-byte records; a shorter rest at the end is ignored.
std::vector<Sanastotietue> Lue_sanasto(const QByteArray& tavut);
/// Throws FileError naming `polku` for a word over 25 bytes or more than 20 sub-topics.
QByteArray Kirjoita_sanasto(const std::vector<Sanastotietue>& sanasto, const QString& polku);

struct Ala_aihepiiri {
    QString Teksti;
    QString Nimi;
    int Numero = 0;

    bool operator==(const Ala_aihepiiri&) const = default;
};

/// A topic group of "AP3.SAL": a main topic and its sub-topics.
struct Aihepiiri {
    QString Teksti; ///< the line's further tokens, each after a space
    QString Nimi;
    std::vector<Ala_aihepiiri> Ala_aihepiirit;
    int Numero = 0; ///< 1, 15, 30, 45 ...

    bool operator==(const Aihepiiri&) const = default;
};

/// Reads the deciphered lines of "AP3.SAL" (the piece after the last line break is not read). A sub-topic before
/// any group throws FileError naming `polku`.
std::vector<Aihepiiri> Lue_aihepiirit(const QStringList& rivit, const QString& polku);
/// The lines that Lue_aihepiirit reads back; the sub-topics get the numbers that their places give them.
QStringList Aihepiirien_rivit(const std::vector<Aihepiiri>& aihepiirit);

struct Sanalistan_sana {
    QString Sana;
    int Kuvanumero = 0;
    int Ääninumero = 0;
    /// When the list shows syllable hyphens, the word as it is written; the hyphens only show its syllables.
    QString Kirjoitusasu;

    bool operator==(const Sanalistan_sana&) const = default;
};

/// What a word test is made of: the vocabularies, the topic groups and the pupil's choice in the picker.
class mSanasto {
public:
    mSanasto(std::vector<Sanastotietue> tavutettu, std::vector<Sanastotietue> tavuttamaton,
             std::vector<Aihepiiri> aihepiirit);

    const std::vector<Aihepiiri>& Aihepiirit() const { return m_aihepiirit; }

    /// No main topic takes the whole vocabulary.
    std::optional<int> Valittu_pääaihepiiri;
    std::set<int> Valitut_ala_aihepiirit;
    bool Tavuviivat_käytössä = false;

    /// The words of the next test, in vocabulary order; each word once.
    std::vector<Sanalistan_sana> Kokoa_sanalista() const;
    /// The words as a test's rows in a new random order; a word's spelling without syllable hyphens is an accepted
    /// answer beside it. None for a list of one word or none: such a test is not
    /// started, rather than run on what another exercise left.
    static std::optional<Harjoitustietue> Generoi_harjoitus(const std::vector<Sanalistan_sana>& sanalista,
                                                            Random& random);

private:
    QString Kirjoitusasu(const Sanastotietue& tavutettu) const;

    std::vector<Sanastotietue> m_tavutettu;
    std::vector<Sanastotietue> m_tavuttamaton;
    std::vector<Aihepiiri> m_aihepiirit;
};

} // namespace orvi
