/*
 * Ties each start box to its test, builds the launch values for a chosen box, and keeps the topic
 * picker's marks apart from the choice in force. Aihevalinta writes an accepted choice into the
 * shared mSanasto, and Valmistele_sanakoe later reads the words and the hyphen setting from that
 * same object.
 */
#include "programs/mettiset/menu/word_tests.h"

#include <array>

namespace orvi {

// The table is created on the first call and never destroyed, so it stays valid even while other
// statics are torn down at exit.
std::optional<Sanakoe> Sanakoe_laatikossa(int laatikko, bool tavuviivat)
{
    // The exercise numbers are not in box order: results and files have always gone by these.
    static const std::array<std::optional<Sanakoe>, 9>& kokeet = *new std::array<std::optional<Sanakoe>, 9>{{
        Sanakoe{"201. Sanakoe 1", "Kuvasana", 4, 15, 201},
        Sanakoe{"202. Sanakoe 2", "Kuvasana", 5, 12, 209},
        Sanakoe{"203. Sanakoe 3", "Kuvasana", 1, 12, 202},
        Sanakoe{"204. Sanakoe 4", "Kuvasana", 3, 12, 205},
        std::nullopt,
        Sanakoe{"205. Sanakoe 5", "Sanelu", 1, 3, 208},
        Sanakoe{"206. Sanakoe 6", "Sanelu", 3, 3, 203},
        Sanakoe{"207. Sanakoe 7", "Sanelu", 4, 3, 204},
        Sanakoe{"208. Sanakoe 8", "Piilosana", 1, 13, 206},
    }};
    // The range is checked before the table is indexed. Box 4 passes this check and gets its empty
    // result from the table.
    if (laatikko < 0 || laatikko > 8 || (laatikko == 8 && tavuviivat))
        return std::nullopt;
    return kokeet[laatikko];
}

std::optional<Avattava_harjoitus> Valmistele_sanakoe(int laatikko, const mSanasto& sanasto, int jakson_indeksi,
                                                     Random& random)
{
    // The box is checked first, so one that starts nothing draws nothing from the random source.
    const auto koe = Sanakoe_laatikossa(laatikko, sanasto.Tavuviivat_käytössä);
    if (!koe)
        return std::nullopt;
    auto rivit = mSanasto::Generoi_harjoitus(sanasto.Kokoa_sanalista(), random);
    if (!rivit)
        return std::nullopt;
    Avattava_harjoitus avattava;
    avattava.Tyyppinimi = koe->Tyyppinimi;
    Nykyinen_harjoitus& arvot = avattava.Arvot;
    arvot.Harjoituksen_numero = koe->Harjoitusnumero;
    arvot.Harjoitustyyppi = koe->Tyyppi;
    arvot.Harjoituksen_alatyyppi = koe->Sovellus;
    arvot.Harjoituksen_nimi = koe->Otsikko;
    arvot.Harjoituksen_aihe = jakson_indeksi;
    arvot.Harjoituksen_taso = 1;
    arvot.Levyn_numero = 1;
    arvot.Sisällön_lähde = Sisältölähde::Harjoitustiedosto;
    // The words' own clips, as for a book series' file.
    arvot.Kirjasarjasta_ladattu = true;
    arvot.Tietue = std::move(*rivit);
    return avattava;
}

void Aihevalinta::Avaa_pääaihepiiri(int aihe)
{
    m_avoin = aihe;
    // The marks are parallel to the sub-topics of the open topic, so they are replaced in full
    // each time one is opened.
    m_merkityt.assign(m_sanasto.Aihepiirit().at(aihe).Ala_aihepiirit.size(), true);
}

void Aihevalinta::Vaihda_merkintä(int ala)
{
    m_merkityt.at(ala) = !m_merkityt.at(ala);
}

// With no topic open this is false too. The set stores sub-topic numbers, not indices: of 16, 17
// and 18 with the middle one unmarked, 16 and 18 are kept, and Kokoa_sanalista looks for these
// among the words' codes.
bool Aihevalinta::Hyväksy()
{
    if (!m_avoin || std::find(m_merkityt.begin(), m_merkityt.end(), true) == m_merkityt.end())
        return false;
    const auto& alat = m_sanasto.Aihepiirit().at(*m_avoin).Ala_aihepiirit;
    m_sanasto.Valittu_pääaihepiiri = m_avoin;
    m_sanasto.Valitut_ala_aihepiirit.clear();
    for (std::size_t i = 0; i < alat.size(); ++i)
        if (m_merkityt[i])
            m_sanasto.Valitut_ala_aihepiirit.insert(alat[i].Numero);
    m_avoin.reset();
    return true;
}

std::optional<int> Aihevalinta::Käytössä() const
{
    return m_sanasto.Valittu_pääaihepiiri;
}

// The marks may stay, since opening a topic assigns them anew.
void Aihevalinta::Uusi_oppilas()
{
    m_avoin.reset();
    m_sanasto.Valittu_pääaihepiiri.reset();
    m_sanasto.Valitut_ala_aihepiirit.clear();
    m_sanasto.Tavuviivat_käytössä = false;
}

} // namespace orvi
