/*
 * Runs one big-picture exercise as a state machine that draws nothing and reports through
 * m_toimet. Variant 1 goes from spot to spot with Avaa_kirjoitus and Kirjoita; in the other
 * variants the gestures pick a number and a card and meet in Tuomitse. Tuomitse locks the input,
 * and the owner must call Ajastimen_tikitys or Leike_soitettu to release it. Item and card numbers
 * count from 1 and are lowered by one at each vector access.
 */
#include "programs/mettiset/reading/big_picture_run.h"

#include <numeric>

namespace orvi {

Isokuva::Isokuva(std::vector<Isokuvakohde> kohteet, int sovellus, Random& random, Toimet toimet)
    : m_kohteet(std::move(kohteet)), m_sovellus(sovellus), m_toimet(std::move(toimet)),
      m_kohde_vastattu(m_kohteet.size()), m_kortti_vastattu(m_kohteet.size()), m_kortin_numero(m_kohteet.size())
{
    // Variant 1 deals no cards, so both maps are the identity and the chosen card stays 0.
    if (sovellus == 1) {
        m_kartta.Vihjeen_kohde.resize(m_kohteet.size());
        std::iota(m_kartta.Vihjeen_kohde.begin(), m_kartta.Vihjeen_kohde.end(), 0);
        m_kartta.Vihjeen_paikka = m_kartta.Vihjeen_kohde;
    } else {
        m_kartta = Sekoita_vihjeet(m_kohteet, random);
        m_valittu_vihje = 1;
        m_näkyvä_kortti = 1;
    }
}

QString Isokuva::Kortin_teksti(int kortti) const
{
    const QString sana = Kohde(Vihjeen_kohde(kortti)).Sana;
    // The number is that of the box matched, not Vihjeen_kohde: with one word at items 2 and 5, a
    // card matched at 5 reads "5. " and the word.
    if (m_sovellus == 2 && Kortti_vastattu(kortti))
        return QString::number(m_kortin_numero[kortti - 1]) + ". " + sana;
    return sana;
}

QString Isokuva::Numeron_teksti(int kohde) const
{
    if (m_sovellus == 1 && Kohde_vastattu(kohde))
        return " " + Kohde(kohde).Sana + " - " + Kohde(kohde).Käännös + " ";
    return " " + QString::number(kohde) + " ";
}

namespace {

Isokuva::Ilme Laatikon_ilme(bool vastattu, bool väärin, bool valittu)
{
    using enum Isokuva::Ilme;
    // The order is the priority: a card judged wrong is usually still the chosen one and must show
    // as wrong.
    return vastattu ? Vastattu : väärin ? Väärin : valittu ? Valittu : Tavallinen;
}

} // namespace

Isokuva::Ilme Isokuva::Numeron_ilme(int kohde) const
{
    return Laatikon_ilme(Kohde_vastattu(kohde), kohde == m_väärä_numero, kohde == m_valittu_numero);
}

Isokuva::Ilme Isokuva::Kortin_ilme(int kortti) const
{
    return Laatikon_ilme(Kortti_vastattu(kortti), kortti == m_väärä_kortti, kortti == m_valittu_vihje);
}

int Isokuva::Ensimmäinen_avoin_kohde() const
{
    for (int kohde = 1; kohde <= Kohtia(); ++kohde)
        if (!Kohde_vastattu(kohde))
            return kohde;
    return 0;
}

int Isokuva::Ensimmäinen_avoin_kortti() const
{
    for (int kortti = 1; kortti <= Kohtia(); ++kortti)
        if (!Kortti_vastattu(kortti))
            return kortti;
    return 0;
}

void Isokuva::Avaa_kirjoitus(int kohde)
{
    m_nykyinen = kohde;
    m_valittu_numero = kohde;
    m_kirjoituskohta = kohde;
    m_vastaus_odottaa = true;
    // A wrong text at another spot must not block this spot's word.
    m_viimeisin_väärä.clear();
}

std::optional<Kirjoitustulos> Isokuva::Kirjoita(const QString& teksti)
{
    // The box's "*" is the program's mark: a letter typed after it mends the answer, and the marked text sent again
    // unedited is the last wrong answer, passed over as that is.
    const QString vastaus = mLausetarkastus::Ilman_puuttuvan_merkkiä(teksti);
    // A text passed over here costs nothing: no event is booked and no count changes.
    if (!m_kirjoituskohta || vastaus.isEmpty() || vastaus == m_viimeisin_väärä)
        return std::nullopt;
    const int kohde = *m_kirjoituskohta;
    const QString& sana = Kohde(kohde).Sana;
    // The comparison is exact, so case and spaces count.
    if (vastaus == sana) {
        // Must be set before the search for the next open item below, or that search could return
        // this same item.
        m_kohde_vastattu[kohde - 1] = true;
        m_kirjoituskohta.reset();
        m_toimet.Sano(kohde);
        ++m_oikeat;
        m_toimet.Kirjaa(kohde, Tapahtuma::Oikein);
        m_viimeisin_väärä.clear();
        // The search starts from item 1 again: after solving 5 with 2 still open, the box opens at
        // 2. When none is open, m_kirjoituskohta stays empty.
        if (const int seuraava = Ensimmäinen_avoin_kohde())
            Avaa_kirjoitus(seuraava);
        return Kirjoitustulos{.oikein = true};
    }
    ++m_väärät;
    m_toimet.Kirjaa(kohde, Tapahtuma::Väärin);
    m_viimeisin_väärä = vastaus;
    // Stays false until Vastaus_muuttui reports an edit or another spot is opened.
    m_vastaus_odottaa = false;
    return Kirjoitustulos{.merkitty = mLausetarkastus::Merkitse_sana(sana, Kirjoitettu_alku(vastaus),
                                                                     mLausetarkastus::Vertailutapa::Paikoittain)};
}

void Isokuva::Paina_numeroa(int kohde, bool kuvalla)
{
    Pyyhi_väärä();
    if (m_sovellus == 1) {
        if (Kohde_vastattu(kohde))
            m_toimet.Sano(kohde);
        else
            Avaa_kirjoitus(kohde);
        return;
    }
    // A solved box says its word when clicked itself, but not when the press came through the
    // picture. This works even while the input is locked.
    if (Kohde_vastattu(kohde) && !kuvalla)
        m_toimet.Sano(kohde);
    if (Kohde_vastattu(kohde) || Lukittu())
        return;
    m_valittu_numero = kohde;
    m_nykyinen = kohde;
    m_viimeksi = Viimeksi::Numero;
}

void Isokuva::Kaksoisnapsauta_numeroa(int kohde)
{
    Pyyhi_väärä();
    if (Kohde_vastattu(kohde)) {
        m_toimet.Sano(kohde);
        return;
    }
    if (m_sovellus == 1 || Lukittu() || m_valittu_vihje == 0 || Kortti_vastattu(m_valittu_vihje))
        return;
    m_valittu_numero = kohde;
    m_nykyinen = kohde;
    Tuomitse(kohde);
}

void Isokuva::Pudota_numerolle(int kohde)
{
    Pyyhi_väärä();
    if (m_sovellus == 1 || Kohde_vastattu(kohde) || Lukittu() || m_valittu_vihje == 0 ||
        Kortti_vastattu(m_valittu_vihje))
        return;
    // Unlike a double click, a drop leaves m_valittu_numero alone, so a later Enter still judges
    // the box chosen before.
    m_nykyinen = kohde;
    Tuomitse(kohde);
}

void Isokuva::Enter()
{
    Pyyhi_väärä();
    if (m_sovellus == 1 || m_valittu_numero == 0 || m_valittu_vihje == 0 || Lukittu() ||
        Kohde_vastattu(m_valittu_numero) || Kortti_vastattu(m_valittu_vihje))
        return;
    // The box chosen is the one judged, whatever a drop or a double click has made current since.
    m_nykyinen = m_valittu_numero;
    Tuomitse(m_nykyinen);
}

bool Isokuva::Paina_korttia(int kortti)
{
    Pyyhi_väärä();
    if (m_sovellus == 1)
        return false;
    if (Kortti_vastattu(kortti) || Lukittu()) {
        // Variant 3 has one card on show, so the word said is that of the chosen card and `kortti`
        // is not used for it.
        m_toimet.Sano(Vihjeen_kohde(m_sovellus == 3 ? m_valittu_vihje : kortti));
        return false;
    }
    m_edellinen_vihje = m_valittu_vihje;
    m_valittu_vihje = kortti;
    m_viimeksi = Viimeksi::Kortti;
    return true;
}

bool Isokuva::Paina_ruutua(int ruutu)
{
    Pyyhi_väärä();
    if (m_sovellus != 3 || Lukittu())
        return false;
    const bool vastattu = Kortti_vastattu(ruutu);
    if (vastattu)
        m_toimet.Sano(Vihjeen_kohde(ruutu));
    else
        m_viimeksi = Viimeksi::Kortti;
    // An answered card is also chosen and shown, so the pupil can look back at it; only the return
    // value keeps it from being dragged.
    m_edellinen_vihje = m_valittu_vihje;
    m_valittu_vihje = ruutu;
    m_näkyvä_kortti = ruutu;
    return !vastattu;
}

void Isokuva::Kaksoisnapsauta_korttia(int kortti)
{
    Pyyhi_väärä();
    if (m_sovellus != 2)
        return;
    if (m_valittu_numero != 0 && !Kohde_vastattu(m_valittu_numero) && !Kortti_vastattu(kortti) && !Lukittu()) {
        m_edellinen_vihje = m_valittu_vihje;
        m_valittu_vihje = kortti;
        m_nykyinen = m_valittu_numero;
        Tuomitse(m_nykyinen);
    }
    if (Kortti_vastattu(kortti))
        m_toimet.Sano(Vihjeen_kohde(kortti));
}

// Judges the chosen card against the box `kohde`. Callers must make sure that a card is chosen,
// that card and box are both open, and that the input is not locked, since nothing is checked
// again here.
void Isokuva::Tuomitse(int kohde)
{
    const int kortti = m_valittu_vihje;
    // By text: two items with one word take either card.
    if (Kohde(Vihjeen_kohde(kortti)).Sana != Kohde(kohde).Sana) {
        ++m_väärät;
        // Events are booked by card, here and below, while Sano takes an item. Mixing the two
        // numbers would credit the wrong entry.
        m_toimet.Kirjaa(kortti, Tapahtuma::Väärin);
        m_ajastin = true;
        m_väärä_kortti = kortti;
        m_väärä_numero = kohde;
        // Keeps the same card on show in variant 3 when the timer runs out.
        m_seuraavaan = false;
        return;
    }
    m_kortti_vastattu[kortti - 1] = true;
    m_kohde_vastattu[kohde - 1] = true;
    m_kortin_numero[kortti - 1] = kohde;
    m_toimet.Sano(kohde);
    ++m_oikeat;
    m_toimet.Kirjaa(kortti, Tapahtuma::Oikein);
    m_seuraavaan = m_sovellus == 3;
    // Set after Sano, so the end of the clip must be reported later: Leike_soitettu called from
    // inside Sano would find the flag unset and return, and the lock would stay.
    m_odottaa_leikettä = true;
}

void Isokuva::Leike_soitettu()
{
    // Taking the flag and clearing it in one step makes the end of any other clip, or a second
    // report, do nothing.
    if (!std::exchange(m_odottaa_leikettä, false))
        return;
    // After the last match no card is open and the choice stays where it was.
    if (const int kortti = Ensimmäinen_avoin_kortti()) {
        m_edellinen_vihje = m_valittu_vihje;
        m_valittu_vihje = kortti;
    }
    m_viimeksi = Viimeksi::Kortti;
    // Variant 2 is unlocked at this point; variant 3 stays locked for one tick more, and that tick
    // brings up the next card.
    if (m_sovellus == 3)
        m_ajastin = true;
}

void Isokuva::Ajastimen_tikitys()
{
    if (!std::exchange(m_ajastin, false))
        return;
    if (m_sovellus == 3 && m_seuraavaan && !Valmis())
        m_näkyvä_kortti = m_valittu_vihje;
}

void Isokuva::Pyyhi_väärä()
{
    // The red of a wrong match stays through the locked second and after it, until the pupil tries again.
    if (Lukittu())
        return;
    m_väärä_kortti = 0;
    m_väärä_numero = 0;
}

void Isokuva::Kuuntele()
{
    if (m_sovellus == 1) {
        if (m_nykyinen == 0)
            return;
        if (!Kohde_vastattu(m_nykyinen))
            m_toimet.Kirjaa(m_nykyinen, Tapahtuma::Kuuntelu);
        m_toimet.Sano(m_nykyinen);
        return;
    }
    // Listening is booked on the chosen card even when the word said below is that of a number
    // box. Answered cards are no longer booked. In these variants a card is chosen from the
    // constructor on, so the index is valid.
    if (!Kortti_vastattu(m_valittu_vihje))
        m_toimet.Kirjaa(m_valittu_vihje, Tapahtuma::Kuuntelu);
    if (m_viimeksi == Viimeksi::Kortti)
        m_toimet.Sano(Vihjeen_kohde(m_valittu_vihje));
    else if (m_nykyinen != 0)
        m_toimet.Sano(m_nykyinen);
}

Isokuva::Apunäyttö Isokuva::Apunäytön_kohde()
{
    if (m_sovellus == 1) {
        // With no typing box open, the first open item is made current, or the last item when all
        // are solved. This write is why the method is not const.
        if (!m_kirjoituskohta) {
            const int avoin = Ensimmäinen_avoin_kohde();
            m_nykyinen = m_valittu_numero = avoin != 0 ? avoin : Kohtia();
        }
        return {m_nykyinen, m_valittu_numero, m_nykyinen};
    }
    if (m_viimeksi == Viimeksi::Kortti) {
        const int kohde = Vihjeen_kohde(m_valittu_vihje);
        return {kohde, kohde, m_valittu_vihje};
    }
    // Entries are cards here: the card that holds the word pays.
    return {m_nykyinen, m_valittu_numero, Vihjeen_paikka(m_nykyinen)};
}

} // namespace orvi
