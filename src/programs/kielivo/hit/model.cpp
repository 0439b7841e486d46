/*
 * Keeps a round in which pictures and text labels point at slots, the items of the run. Osu judges
 * a picture against the chosen label; a right hit goes to Ratkaise, which marks the slot solved,
 * seeks a new one for the label and books the picture's next. That change waits in the picture
 * until Kuva_kiersi carries it out. Solved slots are passed over when new ones are sought.
 */
#include "programs/kielivo/hit/model.h"

namespace orvi {
namespace {

/// A word to be spoken is drawn from this many first labels.
constexpr int Arvottavia_tekstejä = 4;

} // namespace

Osuma::Osuma(std::vector<Osumakohde> kohteet, int kuvia, int tekstejä, Random& random)
    : m_paikat(std::move(kohteet)), m_ratkaistu(m_paikat.size()), m_tekstit(tekstejä), m_random(random)
{
    Aseta_kierros(kuvia);
}

void Osuma::Aseta_kierros(int kuvia)
{
    for (int paikka = 0; paikka < Osumapaikkojen_määrä(); ++paikka) {
        if (paikka < kuvia)
            m_kuvat.push_back({.Paikka = paikka});
        if (paikka < sizeOf(m_tekstit))
            m_tekstit[paikka] = paikka;
    }
}

void Osuma::Valitse_teksti(int teksti)
{
    m_valittu = teksti % sizeOf(m_tekstit);
    m_väärin = false;
}

std::optional<int> Osuma::Valitse_avoin_teksti()
{
    // Stays put if the chosen label has a slot, and gives up after one round if none has.
    for (int askel = 0; askel < sizeOf(m_tekstit) && !Valittu_paikka(); ++askel)
        Valitse_teksti(m_valittu + 1);
    return Valittu_paikka();
}

void Osuma::Aloita_kuuntelu()
{
    const int arvottu = m_random.below(Arvottavia_tekstejä);
    // With three labels, a draw of 3 falls back to the first.
    Valitse_teksti(arvottu < sizeOf(m_tekstit) ? arvottu : 0);
    Valitse_avoin_teksti();
    m_kuuntelu_aloittamatta = false;
}

std::optional<Osuma::Tuomio> Osuma::Osu(int kuva)
{
    Kuva& kohde = m_kuvat[kuva];
    if (kohde.Osuttu || !Valittu_paikka() || (m_tila == Osumatila::Kuuntelu && m_kuuntelu_aloittamatta))
        return std::nullopt;
    const int haettu = *Valittu_paikka();
    // The words are compared, not the slots, so either of two items with the same word is right.
    const bool oikein = m_paikat[haettu].Teksti == m_paikat[kohde.Paikka].Teksti;
    const Tuomio tuomio{oikein ? kohde.Paikka : haettu, oikein};
    m_väärin = !tuomio.oikein;
    if (tuomio.oikein)
        Ratkaise(kohde);
    return tuomio;
}

void Osuma::Ratkaise(Kuva& kuva)
{
    kuva.Osuttu = true;
    m_ratkaistu[kuva.Paikka] = true;
    m_kuuntelu_aloittamatta = true;

    // After a hit by an equal word the label's own slot is still open: it moves to the solved slot's label, if there
    // is one, and otherwise waits for a label again.
    const std::optional<int> oma = std::exchange(m_tekstit[m_valittu], std::nullopt);
    // With labels on slots 0, 1 and 2 and the first one chosen, hitting the picture of slot 2
    // leaves them at none, 1 and 0; the first then looks for a new slot.
    std::ranges::replace(m_tekstit, std::optional(kuva.Paikka), oma);

    const auto arvo_alku = [this] { return m_random.below(Osumapaikkoja_enintään); };
    // The label is served before the picture, whose search asks what the labels show.
    m_tekstit[m_valittu] = Etsi_avoin_paikka(arvo_alku(), [this](int paikka) { return !Tekstissä(paikka); });

    // A word that is on show gets its picture first.
    kuva.Vaihdettava =
        Etsi_avoin_paikka(arvo_alku(), [this](int paikka) { return Tekstissä(paikka) && !Kuvassa(paikka); });
    if (!kuva.Vaihdettava)
        kuva.Vaihdettava = Etsi_avoin_paikka(0, [this](int paikka) { return !Kuvassa(paikka); });

    if (m_tila == Osumatila::Teksti) {
        Valitse_teksti(m_valittu + 1);
        Valitse_avoin_teksti();
    }
}

bool Osuma::Kuva_kiersi(int kuva)
{
    // Empty for a picture that was not hit, and for a hit one when no open slot was left; both
    // stay as they are.
    const std::optional<int> uusi = m_kuvat[kuva].Vaihdettava;
    if (uusi)
        m_kuvat[kuva] = {.Paikka = *uusi};
    return uusi.has_value();
}

bool Osuma::Tekstissä(int paikka) const
{
    return std::ranges::count(m_tekstit, std::optional(paikka)) > 0;
}

bool Osuma::Kuvassa(int paikka) const
{
    // A booked change counts as made, so two hit pictures do not wait for the same slot.
    return std::ranges::any_of(m_kuvat,
                               [=](const Kuva& kuva) { return kuva.Vaihdettava.value_or(kuva.Paikka) == paikka; });
}

/// Goes once round the slots, from `alku` on.
std::optional<int> Osuma::Etsi_avoin_paikka(int alku, const std::function<bool(int)>& kelpaa) const
{
    // The start may lie beyond the last slot: with 6 slots and a start of 10, the steps up to 14
    // find nothing and the search goes on from 0.
    for (int askel = 0; askel < Osumapaikkoja_enintään; ++askel) {
        const int paikka = (alku + askel) % Osumapaikkoja_enintään;
        if (paikka < Osumapaikkojen_määrä() && !m_ratkaistu[paikka] && kelpaa(paikka))
            return paikka;
    }
    return std::nullopt;
}

} // namespace orvi
