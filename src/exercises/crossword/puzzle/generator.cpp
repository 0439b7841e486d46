#include "exercises/crossword/puzzle/generator.h"

#include "exercises/crossword/puzzle/stored_layout.h"
#include "exercises/crossword/puzzle/work_grid.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <algorithm>

namespace orvi {

namespace {

constexpr int Yrityksiä = 5;
constexpr int Sanoja_yrityksessä = 35;
constexpr int Lyhin_sana = 2;
constexpr int Pisin_sana = 24;
constexpr int Kierroksia_enintään = 20;

bool Riittää(int sijoitettuja, int sanoja)
{
    return 10 * sijoitettuja >= 7 * sanoja;
}

/// Hands out each word once an attempt; one that it passed over as unusable stays passed over for the run.
class Sanapussi {
public:
    Sanapussi(const std::vector<Ristikkosana>& sanat, const Laadintasäännöt& säännöt, Random& random) : m_random(random)
    {
        for (int numero = 0; const Ristikkosana& sana : sanat) {
            m_arvat.push_back(
                {.Sana = {.Listanumero = numero++,
                          .Teksti = trimBlanks(sana.Sana.section(u'(', 0, 0)),
                          .Vihje = säännöt.Yhdistetyt_vihjeet ? sana.Yhdistetty_vihje() : sana.Näytettävä_vihje},
                 .Pitkä = trimBlanks(sana.Sana).size() > Pisin_sana});
        }
    }

    /// The first usable word from a random place on; those passed over are thrown away.
    std::optional<Sijoitettu_sana> Arvo_sana(const Sijoitetut_sanat& sijoitetut)
    {
        int paikka = m_random.below(sizeOf(m_arvat));
        for (int tutkittu = 1; tutkittu < sizeOf(m_arvat); ++tutkittu) {
            const auto seuraava = Seuraava_arpa(paikka);
            if (!seuraava)
                break;
            Arpa& arpa = m_arvat[*seuraava];
            arpa.Arvottu = true;
            if (Kelpaa(arpa.Sana, sijoitetut)) {
                arpa.Annettu = true;
                return arpa.Sana;
            }
            paikka = *seuraava + 1;
        }
        return std::nullopt;
    }

    /// A new attempt may draw again every word that the earlier ones drew, so that it is not left only those that no
    /// earlier attempt wanted.
    void Uusi_yritys()
    {
        for (Arpa& arpa : m_arvat)
            if (std::exchange(arpa.Annettu, false))
                arpa.Arvottu = false;
    }

private:
    struct Arpa {
        Sijoitettu_sana Sana;
        bool Pitkä = false; ///< with its remark; such a word waits until nothing else is left
        bool Arvottu = false;
        bool Annettu = false; ///< drawn in this attempt
    };

    std::optional<int> Seuraava_arpa(int alku) const
    {
        std::optional<int> pitkä;
        for (int askel = 0; askel < sizeOf(m_arvat); ++askel) {
            const int paikka = (alku + askel) % sizeOf(m_arvat);
            if (m_arvat[paikka].Arvottu)
                continue;
            if (!m_arvat[paikka].Pitkä)
                return paikka;
            pitkä = pitkä.value_or(paikka);
        }
        return pitkä;
    }

    static bool Kelpaa(const Sijoitettu_sana& sana, const Sijoitetut_sanat& sijoitetut)
    {
        const auto sama = [&](const Sijoitettu_sana& toinen) { return equalsIgnoringCase(toinen.Teksti, sana.Teksti); };
        return sana.Pituus() >= Lyhin_sana && sana.Pituus() <= Pisin_sana && std::ranges::none_of(sijoitetut, sama);
    }

    Random& m_random;
    std::vector<Arpa> m_arvat{1}; ///< a blank, then the words
};

void Yritä_odottavat_sanat(Työruudukko& ruudukko, Sijoitetut_sanat& odottavat)
{
    for (Sijoitettu_sana& sana : std::exchange(odottavat, {})) {
        if (!ruudukko.Sijoita(sana))
            odottavat.push_back(std::move(sana));
    }
}

/// One attempt. A word that finds no crossing waits, and is tried again whenever a new word has been placed.
Sijoitetut_sanat Yritä(Sanapussi& pussi)
{
    Työruudukko ruudukko;
    Sijoitetut_sanat odottavat;
    bool odottavat_kokeiltu = true;
    for (int vuoro = 0; vuoro < Sanoja_yrityksessä; ++vuoro) {
        if (!odottavat.empty() && !odottavat_kokeiltu) {
            Yritä_odottavat_sanat(ruudukko, odottavat);
            odottavat_kokeiltu = true;
            continue;
        }
        const auto sana = pussi.Arvo_sana(ruudukko.Sanat());
        if (!sana)
            break;
        odottavat_kokeiltu = !ruudukko.Sijoita(*sana);
        if (odottavat_kokeiltu)
            odottavat.push_back(*sana);
    }
    return ruudukko.Asettelu();
}

} // namespace

std::optional<Sijoitetut_sanat> Luo_ristikko(const std::vector<Ristikkosana>& sanat, const Laadintasäännöt& säännöt,
                                             Random& random)
{
    Sanapussi pussi(sanat, säännöt, random);
    Sijoitetut_sanat paras;
    int yrityksiä = 0;
    while (yrityksiä < Yrityksiä && !Riittää(sizeOf(paras), std::min(sizeOf(sanat), Sanoja_yrityksessä))) {
        ++yrityksiä;
        pussi.Uusi_yritys();
        if (Sijoitetut_sanat asettelu = Yritä(pussi); asettelu.size() > paras.size())
            paras = std::move(asettelu);
    }

    using enum Laadintasäännöt::Kelpuutus;
    const bool pienikin_kelpaa =
        säännöt.Kelpaa == Mikä_tahansa || (säännöt.Kelpaa == Paras_yrityksistä && yrityksiä == Yrityksiä);
    if (paras.empty() || !(pienikin_kelpaa || Riittää(sizeOf(paras), sizeOf(sanat))))
        return std::nullopt;
    return paras;
}

Sijoitetut_sanat Valitse_asettelu(const Ristikkotehtävä& tehtävä, const Laadintasäännöt& säännöt, Random& random)
{
    for (int kierros = 0; kierros < Kierroksia_enintään; ++kierros) {
        if (auto luotu = Luo_ristikko(tehtävä.Ristikkosanat, säännöt, random))
            return std::move(*luotu);
        if (auto tallennettu = Lue_asettelu(tehtävä))
            return std::move(*tallennettu);
    }
    throw Ristikkovirhe("Sanoista ei saatu muodostettua ristikkoa.");
}

} // namespace orvi
