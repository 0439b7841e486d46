/*
 * Turns a list of skins into a flat vector of tree nodes, and clicks, OK, cancel or a draw into
 * the choice that signing in reads. Avaa saves the choice for Peruuta and ends in Napsauta, which
 * sets preview and choice together. OK and Olemus_kirjautuessa both go through Anna_valittu_skini,
 * where an empty preview name decides whether there is a skin to give or one to draw.
 */
#include "reader/skins/skin_chooser.h"

#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "reader/services/resource_texts.h"

namespace orvi {

namespace {

/// Caption and name together stay within this many characters.
constexpr int Esikatselun_pituus = 25;

} // namespace

Olemusvalitsin::Olemusvalitsin(std::vector<Olemustietue> olemukset) : m_olemukset(std::move(olemukset))
{
    for (const Olemustietue& olemus : m_olemukset) {
        if (olemus.Otsikko.isEmpty()) {
            m_solmut.push_back({.teksti = olemus.Nimi, .olemus = olemus});
        } else {
            // Each title has one group, made at its first skin.
            auto ryhmä = std::find_if(m_solmut.begin(), m_solmut.end(), [&](const Solmu& solmu) {
                return solmu.Ryhmä() && solmu.teksti == olemus.Otsikko;
            });
            if (ryhmä == m_solmut.end())
                ryhmä = m_solmut.insert(m_solmut.end(), {.teksti = olemus.Otsikko});
            // The parent is kept as an index, because push_back may move the nodes. Skins a1, b1,
            // a2 with titles A, B, A give the nodes A, a1, B, b1, a2 with parents 0, 2 and 0 for
            // the skins.
            m_solmut.push_back(
                {.teksti = olemus.Nimi, .olemus = olemus, .vanhempi = static_cast<int>(ryhmä - m_solmut.begin())});
        }
        ++m_olemusten_määrä;
    }
    m_esikatselun_otsikko = Lataa_resurssiteksti(Resurssiteksti::Esikatselu);
}

QString Olemusvalitsin::Määräteksti() const
{
    return Lataa_resurssiteksti(Resurssiteksti::Olemukset) + " (" + QString::number(m_olemusten_määrä) + " " +
           Lataa_resurssiteksti(Resurssiteksti::Kappaletta) + ")";
}

std::optional<int> Olemusvalitsin::Avaa(std::vector<Olemustietue> olemukset, const Valinta& nykyinen)
{
    m_olemukset = std::move(olemukset);
    // Saved before Napsauta below overwrites the choice.
    m_aiempi = valinta;
    const Valinta& haettava = valinta.nimi.isEmpty() ? nykyinen : valinta;
    if (haettava.nimi.isEmpty())
        return std::nullopt;
    // A name with backslashes is looked up by its second part: "x\Meri\y" gives "Meri".
    const QString nimi = haettava.nimi.contains(u'\\') ? haettava.nimi.section(u'\\', 1, 1) : haettava.nimi;
    // The skin must be in the new listing as well as in the tree; one gone from the folder selects
    // nothing.
    const auto olemus =
        std::find_if(m_olemukset.begin(), m_olemukset.end(), [&](const Olemustietue& o) { return o.Nimi == nimi; });
    if (olemus == m_olemukset.end())
        return std::nullopt;
    bool ryhmä_löytyi = false;
    for (int i = 0; i < sizeOf(m_solmut); ++i) {
        const Solmu& solmu = m_solmut[i];
        // Stays set once the group is passed, so a node of the same name ahead of the group is not
        // taken.
        ryhmä_löytyi |= solmu.Ryhmä() && solmu.teksti == olemus->Otsikko;
        // A group named like its skin is found first and selected itself.
        if (ryhmä_löytyi && solmu.teksti == olemus->Nimi) {
            Napsauta(i);
            return i;
        }
    }
    return std::nullopt;
}

void Olemusvalitsin::Napsauta(int solmu)
{
    m_valittu = solmu;
    const Solmu& valittu = m_solmut.at(solmu);
    if (valittu.Ryhmä()) {
        m_esikatselun_otsikko = Lataa_resurssiteksti(Resurssiteksti::Valitse_olemus) + "!";
        m_esikatseltu.clear();
        m_esikatselun_paketti.clear();
        return;
    }
    const QString alku = Lataa_resurssiteksti(Resurssiteksti::Esikatselu);
    // The blank and the dots are not counted. With a caption of 10 characters a name of 14 stays
    // whole, and one of 20 keeps its first 15.
    m_esikatselun_otsikko = valittu.teksti.size() + alku.size() < Esikatselun_pituus
                                ? alku + " " + valittu.teksti
                                : alku + " " + valittu.teksti.left(Esikatselun_pituus - alku.size()) + "...";
    m_esikatseltu = valittu.olemus->Nimi;
    m_esikatselun_paketti = valittu.olemus->Paketti;
    valinta = {valittu.olemus->Nimi, valittu.olemus->Paketti};
}

void Olemusvalitsin::OK(Random& random)
{
    // With nothing previewed the name becomes empty, and Olemus_kirjautuessa then turns to the
    // stored skin. After a draw this writes the drawn name again.
    valinta.nimi = Anna_valittu_skini(false, random);
}

void Olemusvalitsin::Peruuta()
{
    m_esikatseltu.clear();
    valinta = m_aiempi;
}

QString Olemusvalitsin::Anna_valittu_skini(bool salli_arvonta, Random& random)
{
    if (!m_esikatseltu.isEmpty() && !satunnainen)
        return m_esikatseltu;
    if (m_esikatseltu.isEmpty() && !salli_arvonta)
        return {};
    // Without skins the tree is empty, and the draw would have no node to index.
    if (m_olemusten_määrä == 0)
        return {};
    const int määrä = sizeOf(m_solmut);
    int n = 0;
    // Groups are drawn too and drawn again, which ends because the tree holds a skin. With 5
    // nodes, 0.45 gives 2.25, so n is 2 and the node at index 1; 0.05 gives 0, raised to 1.
    do
        n = std::clamp(roundToEven(random.next() * määrä), 1, määrä);
    while (m_solmut[n - 1].Ryhmä());
    const Olemustietue& arvottu = *m_solmut[n - 1].olemus;
    valinta = {arvottu.Nimi, arvottu.Paketti};
    // Sent after the choice is set, so a receiver can already read it there.
    Olemus_arvottu(arvottu);
    return arvottu.Nimi;
}

std::optional<Olemusvalitsin::Valinta> Olemus_kirjautuessa(Olemusvalitsin& valitsin,
                                                           const Olemusvalitsin::Valinta& tallennettu,
                                                           const Painos& painos, Random& random)
{
    Olemusvalitsin::Valinta valinta = valitsin.valinta;
    if (valinta.nimi.isEmpty())
        valinta = tallennettu;
    // The draw leaves name and package in the chooser, so both are read back from there.
    if (valinta.nimi.isEmpty() && valitsin.satunnainen && !valitsin.Anna_valittu_skini(true, random).isEmpty())
        valinta = valitsin.valinta;
    const Olemustietue oletus = Anna_kielen_oletusskini(painos);
    if (valinta.nimi.isEmpty())
        valinta = {oletus.Nimi, oletus.Paketti};
    if (valinta.nimi.isEmpty())
        return std::nullopt;
    if (valinta.paketti.isEmpty())
        valinta = {oletus.Nimi, oletus.Paketti};
    return valinta;
}

} // namespace orvi
