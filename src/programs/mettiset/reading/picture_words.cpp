/*
 * Turns exercise rows into the board of a picture-word run. Lue_kuvasanat filters the rows by mode
 * and variant, Sekoita_kohdat shuffles them with the pictured ones in front, and
 * Muodosta_kuvasanat takes them in the order given until the board is full. A board entry's Kohde
 * is an index into the list passed to Muodosta_kuvasanat, so it stays valid only while that list
 * keeps its order. The grid and column counts at the end depend on the number of entries alone.
 */
#include "programs/mettiset/reading/picture_words.h"

#include "platform/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvi {

namespace {

bool Ruudukkoversio(int sovellus)
{
    return sovellus == 4 || sovellus == 5;
}

// Compares with the entries accepted so far, so of two equal rows the earlier one stays. Number 0
// is kept out of the picture comparison, or a second row without a picture would count as a
// duplicate.
bool Kelpaa(const Kuvasanataulun_kohta& uusi, const std::vector<Kuvasanataulun_kohta>& taulu, int sovellus)
{
    if (uusi.Sijoitettava.isEmpty())
        return false;
    for (const Kuvasanataulun_kohta& kohta : taulu)
        if (kohta.Sana.compare(uusi.Sana, Qt::CaseInsensitive) == 0 ||
            (uusi.Kuvanumero != 0 && kohta.Kuvanumero == uusi.Kuvanumero))
            return false;
    // The grids pass without a picture check here because Lue_kuvasanat has already left out their
    // rows with number 0.
    return uusi.Kuvanumero != 0 || uusi.Kuvateksti.contains(u'[') || Ruudukkoversio(sovellus);
}

QStringList Vaihtoehtojen_tekstit(const Harjoituskohde& rivi)
{
    QStringList tekstit;
    for (const Hyväksytty_vaihtoehto& vaihtoehto : rivi.Vaihtoehdot)
        if (!vaihtoehto.Teksti.trimmed().isEmpty())
            tekstit << vaihtoehto.Teksti.trimmed();
    return tekstit;
}

} // namespace

std::vector<Kuvasanakohta> Lue_kuvasanat(const std::vector<Harjoituskohde>& rivit, int sovellus, bool testi)
{
    std::vector<Kuvasanakohta> kohdat;
    for (const Harjoituskohde& rivi : rivit) {
        if ((testi ? rivi.Vain_harjoittelussa : rivi.Vain_testissä) ||
            (Ruudukkoversio(sovellus) && rivi.Kuvanumero == 0))
            continue;
        const Kohteen_osa osa = rivi.Osat.empty() ? Kohteen_osa{} : rivi.Osat.front();
        kohdat.push_back({.Ei_testissä = rivi.Vain_harjoittelussa,
                          .Ei_harjoituksessa = rivi.Vain_testissä,
                          .Kuvanumero = rivi.Kuvanumero,
                          .Sana = osa.Sana,
                          .Lisäteksti = rivi.Käännös,
                          .Ääninumero = osa.Ääninumero,
                          .Kuvateksti = osa.Selite,
                          .Muu = osa.Perusmuoto,
                          .Muut_kirjoitusasut = Vaihtoehtojen_tekstit(rivi)});
    }
    return kohdat;
}

void Sekoita_kohdat(std::vector<Kuvasanakohta>& kohdat, Random& random)
{
    random.shuffle(kohdat);
    // Stable, so both groups keep their shuffled order. With the pictured items in front, a full
    // board leaves out the others first.
    std::stable_partition(kohdat.begin(), kohdat.end(),
                          [](const Kuvasanakohta& kohta) { return kohta.Kuvanumero != 0; });
}

int Kuvasanojen_enimmäismäärä(int sovellus)
{
    return sovellus == 4 ? 30 : sovellus == 5 ? 20 : 22;
}

std::vector<Kuvasanataulun_kohta> Muodosta_kuvasanat(const std::vector<Kuvasanakohta>& kohdat, int sovellus)
{
    const int enintään = std::min(Kuvasanojen_enimmäismäärä(sovellus), sizeOf(kohdat));
    std::vector<Kuvasanataulun_kohta> taulu;
    // A rejected row uses up no place: the loop goes on to later rows until the board is full or
    // the rows run out.
    for (int i = 0; i < sizeOf(kohdat) && sizeOf(taulu) < enintään; ++i) {
        const Kuvasanakohta& kohde = kohdat[i];
        const QString sana = kohde.Sana.trimmed();
        Kuvasanataulun_kohta kohta{.Kohde = i,
                                   .Sijoitettava = sana,
                                   .Sana = sana,
                                   .Kuvateksti = sovellus == 2 ? sana : kohde.Kuvateksti.trimmed(),
                                   .Lisäteksti = kohde.Lisäteksti.trimmed(),
                                   .Kuvanumero = kohde.Kuvanumero,
                                   .Ääninumero = kohde.Ääninumero,
                                   .Muut_kirjoitusasut = kohde.Muut_kirjoitusasut};
        if (sovellus == 2)
            Erota_puuttuva_osa(kohta);
        // Must follow Erota_puuttuva_osa: the test needs the word without its bars and the part
        // already cut out. "ki||ssa" gives an empty part and is dropped.
        if (Kelpaa(kohta, taulu, sovellus))
            taulu.push_back(std::move(kohta));
    }
    return taulu;
}

void Erota_puuttuva_osa(Kuvasanataulun_kohta& kohta)
{
    const qsizetype a = kohta.Sijoitettava.indexOf(u'|');
    const qsizetype b = kohta.Sijoitettava.lastIndexOf(u'|');
    kohta.Sana.remove(u'|');
    if (a < 0 || a == b)
        return;
    // The positions were found in Sijoitettava but also cut the caption, so in variant 2 both must
    // start as the same trimmed text. In "ki|ss|a" a is 2 and b is 5.
    kohta.Kuvateksti = kohta.Kuvateksti.left(a) + " _ " + kohta.Kuvateksti.mid(b + 1);
    kohta.Sijoitettava = kohta.Sijoitettava.mid(a + 1, b - a - 1);
}

Sanakoeruudukko Sanakokeen_ruudukko(int kuvia)
{
    // Grows the grid one step at a time until the pictures fit. For 20 pictures r is 4: 4 x 3 and
    // 4 x 4 are too small, 5 x 4 fits. For 7 it goes on to 3 x 3.
    const int r = static_cast<int>(std::sqrt(double(kuvia)));
    Sanakoeruudukko ruudukko{r, r - 1};
    if (ruudukko.sarakkeet * ruudukko.rivit < kuvia)
        ruudukko.rivit = r;
    if (ruudukko.sarakkeet * ruudukko.rivit < kuvia)
        ruudukko.sarakkeet = r + 1;
    if (ruudukko.sarakkeet * ruudukko.rivit < kuvia)
        ++ruudukko.rivit;
    return ruudukko;
}

int Sanasarakkeita(int kohtia)
{
    return kohtia <= 4 ? 1 : kohtia <= 10 ? 2 : 3;
}

} // namespace orvi
