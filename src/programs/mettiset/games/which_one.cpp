#include "programs/mettiset/games/which_one.h"

#include <algorithm>

namespace orvi {

std::vector<Kummankuulet_tehtävä> Lue_kummankuulet_tehtävät(const std::vector<Harjoituskohde>& kohteet)
{
    std::vector<Kummankuulet_tehtävä> tehtävät;
    for (size_t i = 0; i + 1 < kohteet.size(); i += 2) {
        const auto& a = kohteet[i];
        const auto& b = kohteet[i + 1];
        if (a.Osat.empty() || b.Osat.empty())
            continue;
        Kummankuulet_tehtävä tehtävä{.Lisävihje = a.Osat[0].Selite,
                                     .Sana1 = a.Osat[0].Sana,
                                     .Kuva1 = QString::number(a.Kuvanumero),
                                     .Ääni1 = a.Osat[0].Ääninumero,
                                     .Selite1 = a.Käännös,
                                     .Sana2 = b.Osat[0].Sana,
                                     .Kuva2 = QString::number(b.Kuvanumero),
                                     .Ääni2 = b.Osat[0].Ääninumero,
                                     .Selite2 = b.Käännös};
        if (tehtävä.Lisävihje.contains(u'[')) {
            // Both explanations take the first word, as the bracketed pairs have always had it.
            tehtävä.Selite1 = tehtävä.Selite2 = tehtävä.Sana1;
            tehtävä.Sana1 = a.Osat[0].Selite;
            tehtävä.Sana2 = b.Osat[0].Selite;
        }
        tehtävät.push_back(tehtävä);
    }
    return tehtävät;
}

Kumman_kuulet::Kumman_kuulet(std::vector<Kummankuulet_tehtävä> tehtävät, Random& satunnainen)
    : m_tehtävät(std::move(tehtävät)), m_satunnainen(satunnainen), m_ratkaistut(m_tehtävät.size(), false)
{
    Näytä_tehtävä(1);
}

void Kumman_kuulet::Näytä_tehtävä(int tehtävä)
{
    m_nykyinen = m_näytetty = tehtävä;
    Arvo_puoli();
    m_vaihe = Vaihe::Odottaa;
    m_valittu.reset();
    m_painettu = false;
    m_sanomaan = true;
}

void Kumman_kuulet::Arvo_puoli()
{
    m_oikea_oikealla = m_satunnainen.below(2) == 0;
}

QString Kumman_kuulet::Teksti(Puoli puoli) const
{
    const auto& tehtävä = m_tehtävät[static_cast<size_t>(m_näytetty - 1)];
    return puoli == Oikea_puoli() ? tehtävä.Sana1 : tehtävä.Sana2;
}

Kumman_kuulet::Väri Kumman_kuulet::Tekstin_väri(Puoli puoli) const
{
    switch (m_vaihe) {
    case Vaihe::Oikein:
    case Vaihe::Valmis:
    case Vaihe::Katselu:
        return puoli == Oikea_puoli() ? Väri::Vihreä : Väri::Musta;
    case Vaihe::Väärin:
    case Vaihe::Vastaa:
        // The word chosen wrong stays red until the next choice, as a right word stays green.
        return puoli == m_valittu ? Väri::Punainen : Väri::Musta;
    default:
        return Väri::Musta;
    }
}

Kumman_kuulet::Vaikutus Kumman_kuulet::Sanomisaika()
{
    if (!m_sanomaan)
        return {};
    m_sanomaan = false;
    m_ohjaimet_käytössä = true;
    // In a review the word is said again, and the alternatives stay without effect: the task is solved.
    if (m_vaihe == Vaihe::Odottaa)
        m_vaihe = Vaihe::Vastaa;
    return {.leike = Kuuntele()};
}

void Kumman_kuulet::Jatkoaika()
{
    if (!m_jatkamaan)
        return;
    m_jatkamaan = false;
    if (m_vaihe == Vaihe::Oikein)
        Näytä_tehtävä(m_nykyinen);
    else if (m_vaihe == Vaihe::Väärin)
        m_vaihe = Vaihe::Vastaa;
}

void Kumman_kuulet::Vaihtoehtoa_painettu()
{
    if (Vaihtoehdot_käytössä())
        m_painettu = true;
}

Kumman_kuulet::Vaikutus Kumman_kuulet::Valitse(Puoli puoli)
{
    if (!Vaihtoehdot_käytössä() || !m_painettu || Ratkaistu(m_nykyinen))
        return {};
    m_painettu = false;
    m_valittu = puoli;
    Vaikutus vaikutus{.kohta = m_nykyinen};
    if (puoli != Oikea_puoli()) {
        ++m_väärät;
        vaikutus.tapahtuma = Tapahtuma::Väärin;
        // Besides the red word the child hears the word to find again: a mark alone tells nothing to one who
        // cannot read it yet.
        vaikutus.leike = Kuuntele();
        m_vaihe = Vaihe::Väärin;
        m_jatkamaan = true;
        return vaikutus;
    }
    ++m_oikeat;
    vaikutus.tapahtuma = Tapahtuma::Oikein;
    m_ratkaistut[static_cast<size_t>(m_nykyinen - 1)] = true;
    m_ohjaimet_käytössä = false;
    // The next task is always the lowest open one.
    const auto avoin = std::ranges::find(m_ratkaistut, false);
    if (avoin == m_ratkaistut.end()) {
        m_vaihe = Vaihe::Valmis;
        m_sanomaan = m_jatkamaan = false;
        vaikutus.lopetus = true;
        return vaikutus;
    }
    m_nykyinen = static_cast<int>(avoin - m_ratkaistut.begin()) + 1;
    m_vaihe = Vaihe::Oikein;
    m_jatkamaan = true;
    return vaikutus;
}

Kumman_kuulet::Vaikutus Kumman_kuulet::Siirry(int k)
{
    if (k == m_nykyinen || k < 1 || k > Tehtäviä() || !Numerot_käytössä())
        return {};
    // A pause after a wrong answer ends here; its tick would otherwise wake the new task before it is spoken.
    m_jatkamaan = false;
    Näytä_tehtävä(k);
    m_ohjaimet_käytössä = false;
    if (!Ratkaistu(k))
        return {};
    Arvo_puoli();
    m_vaihe = Vaihe::Katselu;
    return {.leike = Kuuntele()};
}

void Kumman_kuulet::Pysäytä()
{
    m_sanomaan = m_jatkamaan = false;
}

} // namespace orvi
