/*
 * Runs the matching exercise on screen, joining the board, the model, the scoring, the sounds and
 * the aids. Lataa creates m_harjoitus, and Asettele_näkymä then gives the board its layout,
 * background and pictures. Events from the board change the model's selection or ask it for a
 * verdict. A verdict goes through Näytä_tuomio, which redraws, scores and, after the last pair,
 * ends the exercise. The aids take their item from the same selection, and the word to look up
 * from m_painallus.
 */
#include "exercises/matching/window.h"

#include "exercises/matching/popups.h"
#include "framework/toolbar/toolbar.h"
#include "platform/ui/units.h"

#include <QKeyEvent>
#include <QScreen>

namespace orvi {

namespace {

/// The scoring counts items from 1.
int Kohta(int kohde)
{
    return kohde + 1;
}

} // namespace

frmYhdistely::frmYhdistely(Harjoitusympäristö& ympäristö, QWidget* valikko)
    : Harjoituslomake(ympäristö, valikko), m_säännöt(Valitse_yhdistelysäännöt(m_palvelut.asetukset.tuote.ohjelma)),
      m_taulu(new Yhdistelytaulu(*this, this))
{
    setObjectName("frmYhdistely");
}

bool frmYhdistely::Lataa()
{
    // The request holds for one load only; a later load without Vaihda_joukko gets the practice
    // set again.
    const Kohdejoukko joukko = std::exchange(m_seuraava_joukko, Kohdejoukko::Harjoitus);
    auto kohteet =
        Lataa_yhdistelytehtävä(m_palvelut.harjoitus.Tietue, joukko, m_säännöt).value_or(std::vector<Yhdistelykohde>());
    // A failed load has become an empty list above, so programs without this rule go on with an
    // exercise of no items.
    if (kohteet.empty() && m_säännöt.Vaatii_kohteita) {
        return Latausvirhe(Palkki().Ohjelman_otsikko(), "Yhdistelyharjoitusta ei saatu ladattua.");
    }
    m_alkusanat = Alkusanat();

    QStringList aiheet;
    std::ranges::transform(kohteet, std::back_inserter(aiheet), &Yhdistelykohde::Aiheavain);
    // The scoring takes its size and topic keys here, before the items are moved into the model.
    m_ympäristö.pisteytys.Alusta_pisteytys(sizeOf(kohteet), aiheet);
    m_harjoitus = Yhdistely(std::move(kohteet), m_palvelut.random, m_harjoitus ? m_harjoitus->Väärät_vastaukset() : 0);
    m_taulu->Näytä(*m_harjoitus, {});
    return true;
}

void frmYhdistely::Vaihda_joukko(Kohdejoukko joukko)
{
    // Set before Rakenna, since Lataa reads the wanted set from here.
    m_seuraava_joukko = joukko;
    if (!Rakenna())
        reject();
}

void frmYhdistely::Asettele_näkymä()
{
    // The geometry comes first, since the layout and the background are computed from the board's
    // size.
    m_taulu->setGeometry(Työalue());
    Yhdistelytaulu::Ulkoasu ulkoasu{.asettelu = Asettele_harjoitus(*m_harjoitus, m_taulu->size() * twipsPerPixel,
                                                                   screen()->size().width(), m_säännöt),
                                    .värit = Valinnat().Värit()};
    ulkoasu.tausta = Tausta(ulkoasu.asettelu);
    // At least one pixel, even when the layout leaves Kuvan_koko at 0.
    const int sivu = std::max(1, toPixels(ulkoasu.asettelu.Kuvan_koko));
    for (const Yhdistelykohde& kohde : m_harjoitus->Yhdistelykohteet())
        ulkoasu.kuvat.push_back(m_palvelut.kuvat.Näytä_pakettikuva("PW.KIZ", kohde.Kuvanumero, {sivu, sivu}));
    m_taulu->Näytä(*m_harjoitus, std::move(ulkoasu));
}

QPixmap frmYhdistely::Tausta(const Yhdistelyasettelu& asettelu)
{
    if (m_säännöt.Taustalaatta != 0)
        return Pinnoita_kuva(m_taulu->size(), m_säännöt.Taustalaatta);
    // With a boundary of 0.6 the first band starts at 0 and is 0.6 wide, and the second starts at
    // 0.6 and is 0.4 wide.
    if (const auto raja = asettelu.Kaistojen_raja)
        return Lataa_olemuskuva(m_taulu->size(), {{0, *raja, 0.7}, {*raja, 1 - *raja, 0.5}});
    return Lataa_olemuskuva(m_taulu->size());
}

void frmYhdistely::AsetaINFO()
{
    if (m_harjoitus->Yhdistelykohteiden_määrä() > 0)
        Näytä_pysyvä_inforivi(m_harjoitus->Oikeat_vastaukset(), m_harjoitus->Väärät_vastaukset());
}

std::vector<Kielioppiaihe> frmYhdistely::Kohdan_aiheet() const
{
    const auto kohde = m_harjoitus->Valittu_kohde();
    return kohde ? Kohde(*kohde).Kielioppiaiheet : std::vector<Kielioppiaihe>();
}

void frmYhdistely::Painettu(Nimiö nimiö, Qt::MouseButton painike, QPoint kohta)
{
    // Stored before anything else, because the menu opened below finds the pressed word from it.
    m_painallus = kohta;
    const bool ratkaistu = m_taulu->Ratkaistu(nimiö);
    if (nimiö.sana) {
        m_harjoitus->Paina_sanaa(nimiö.rivi);
    } else {
        Näytä_lauseen_arvo(nimiö.rivi);
        // Other buttons show the sentence's value without selecting it. They must not open its
        // menu either, as the popup dereferences the selected sentence.
        if (painike == Qt::LeftButton || painike == Qt::RightButton)
            m_harjoitus->Paina_lausetta(nimiö.rivi);
    }

    if (painike == Qt::LeftButton && ratkaistu)
        ppKuuntelu();
    else if (painike == Qt::RightButton || (nimiö.sana && ratkaistu))
        Näytä_valikko(m_taulu->mapToGlobal(m_taulu->Alue(nimiö).topLeft() + kohta));
}

void frmYhdistely::Näytä_lauseen_arvo(int lause)
{
    m_ympäristö.pisteytys.Näytä_kohdan_arvo(Kohta(lause));
    if (!m_säännöt.Apupainike_seuraa_lausetta)
        return;
    if (m_harjoitus->Lause_ratkaistu(lause) || Valinnat().Testitila)
        Palkki().Tila().Apuohje_Disable();
    else
        Palkki().Tila().Apuohje_Enable();
}

void frmYhdistely::Sana_vapautettu(int sana)
{
    if (Käytössä(Palkkiosa::Oppikirja) && !Valinnat().Testitila)
        Soita_kohdan_äänet(m_harjoitus->Sanajärjestys()[sana]);
}

void frmYhdistely::Kaksoisnapsautettu(Nimiö nimiö)
{
    // The clicked label is paired with the selection on the other side. Presses leave that in
    // place: Paina_sanaa keeps an open sentence, and Paina_lausetta keeps the word.
    Näytä_tuomio(nimiö.sana ? m_harjoitus->Yhdistä_sanaan(nimiö.rivi) : m_harjoitus->Yhdistä_lauseeseen(nimiö.rivi));
}

void frmYhdistely::Raahaus_alkoi(int sana)
{
    // Selects the word that Pudotettu will pair, since a drop brings only the sentence.
    m_harjoitus->Aloita_raahaus(sana);
}

void frmYhdistely::Pudotettu(int lause)
{
    Näytä_tuomio(m_harjoitus->Yhdistä_lauseeseen(lause));
}

void frmYhdistely::Taustaa_napsautettu()
{
    m_harjoitus->Poista_valinnat();
}

void frmYhdistely::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Näytä_tuomio(m_harjoitus->Yhdistä_valitut());
    else
        Harjoituslomake::keyPressEvent(event);
}

void frmYhdistely::Näytä_tuomio(std::optional<Yhdistely::Tuomio> tuomio)
{
    if (!tuomio)
        return;
    m_taulu->update();
    Kirjaa(Kohta(tuomio->lause), tuomio->oikein ? Tapahtuma::Oikein : Tapahtuma::Väärin);
    if (tuomio->oikein && Valinnat().Palauteäänet)
        Soita_lause(tuomio->lause);
    // The event is recorded above, before the exercise is ended. Once every pair is solved the
    // model gives no more verdicts, so this happens once per run.
    if (m_harjoitus->Valmis())
        Harjoitus_valmis();
}

void frmYhdistely::Osoitettu(std::optional<Nimiö> nimiö)
{
    if (!nimiö) {
        Aseta_tooltip(*m_taulu, {});
        AsetaINFO();
        return;
    }
    const bool ratkaistu = m_taulu->Ratkaistu(*nimiö);
    if (nimiö->sana) {
        // A word's row is its shuffled position and goes through Sanajärjestys, while a sentence's
        // row is already the item number. front() needs the item to have at least one answer.
        const Yhdistelyvastaus& vastaus = Kohde(m_harjoitus->Sanajärjestys()[nimiö->rivi]).Vastaukset.front();
        Aseta_vihje_tooltipiksi(*m_taulu, vastaus.Vihje, ratkaistu, {.Sanalla = true});
        Näytä_sanatiedot_inforivillä(m_harjoitus->Sanan_teksti(nimiö->rivi), vastaus.Perusmuoto, vastaus.Vihje,
                                     ratkaistu);
    } else {
        Aseta_vihje_tooltipiksi(*m_taulu, Kohde(nimiö->rivi).Vihje, ratkaistu);
        Näytä_vihje_inforivillä(Kohde(nimiö->rivi).Vihje, ratkaistu);
    }
}

void frmYhdistely::Näytä_valikko(QPoint kohta)
{
    // What is not filled in below stays an empty function or null, which the popup takes as
    // switched off.
    Yhdistelyn_apukeinot apukeinot{.Osoitettu = Painettu_sana()};
    if (Käytössä(Palkkiosa::Kuuntelu) && Valinnat().Äänet_käytössä)
        apukeinot.Kuuntele = [this] { ppKuuntelu(); };
    if (Käytössä(Palkkiosa::Apuohje))
        apukeinot.Apunäyttö = [this] { ppApunäyttö(); };
    if (Sanasto_tarjolla())
        apukeinot.Hae = [this](const QString& sana) { Hae(sana); };
    if (Käytössä(Palkkiosa::Oppikirja))
        apukeinot.Aiheet = &Aiheet();
    showPopupMenu(this, kohta, Ponnahdusvalikko(*m_harjoitus, m_säännöt.Ponnahdusvalikot, apukeinot));
}

Osoitettu_sana frmYhdistely::Painettu_sana() const
{
    return Anna_Sana(*m_harjoitus, m_taulu->Asettelu(), m_painallus, m_alkusanat);
}

void frmYhdistely::ppSanakirja()
{
    Hae(Painettu_sana().Sana);
}

void frmYhdistely::Hae(const QString& sana)
{
    // With no item to charge, the opening is counted separately and the look-up goes on without an
    // item number.
    const auto maksaja = m_harjoitus->Sanaston_maksaja();
    if (!maksaja)
        m_ympäristö.pisteytys.Laske_sanaston_avaus();
    Hae_sanastosta(sana, maksaja ? std::optional(Kohta(*maksaja)) : std::nullopt);
}

void frmYhdistely::ppApunäyttö()
{
    // This can change the selection: with nothing selected it picks an open word, and it comes
    // back empty if all are solved.
    const auto autettava = m_harjoitus->Valitse_autettava();
    if (!autettava)
        return;
    const Yhdistelykohde& kohde = Kohde(*autettava);
    Apunäytön_tiedot tiedot{.Oikea_ratkaisu = kohde.Kokonainen_lause,
                            .Ratkaisun_ääni = kohde.Lauseen_ääni,
                            .Suomennos = kohde.Suomennos,
                            .Kuvan_numero = kohde.Kuvanumero,
                            .Lisävihje_1 = kohde.Vastaukset.front().Vihje,
                            .Lisävihje_2 = kohde.Vihje};
    for (const Yhdistelyvastaus& vastaus : kohde.Vastaukset)
        tiedot.Oikeat_ratkaisut.push_back({vastaus.Sana, vastaus.Ääninumero});
    Näytä_apunäyttö(Kohta(*autettava), tiedot, kohde.Kielioppiaiheet);
}

/// Only an open sentence gives the answer away, so only that costs.
void frmYhdistely::ppKuuntelu()
{
    const auto kohde = m_harjoitus->Valittu_kohde();
    if (!kohde || !m_säännöt.Puhuu)
        return;
    const bool sana = m_harjoitus->Sana_painettu();
    // The label is found by the word's position but its sound by the item: in the order {2, 0, 1},
    // word 0 plays the clips of item 2.
    const bool ratkaistu = m_taulu->Ratkaistu({sana, sana ? *m_harjoitus->Valittu_sana() : *kohde});
    if (!ratkaistu && Valinnat().Testitila)
        return;
    if (sana) {
        Soita_kohdan_äänet(*kohde);
        return;
    }
    Soita_lause(*kohde);
    if (!ratkaistu)
        Kirjaa(Kohta(*kohde), Tapahtuma::Kuuntelu);
}

/// Stops at the first word that has no clip.
void frmYhdistely::Soita_kohdan_äänet(int kohde)
{
    if (!m_säännöt.Puhuu)
        return;
    // Earlier sound is stopped once, before the loop and not between the clips, which belong to
    // the same item.
    m_palvelut.äänet.Pysäytä_äänet();
    for (const Yhdistelyvastaus& vastaus : Kohde(kohde).Vastaukset) {
        if (vastaus.Ääninumero < 1)
            break;
        m_palvelut.äänet.Soita_leike(vastaus.Ääninumero);
    }
}

void frmYhdistely::Soita_lause(int kohde)
{
    if (!m_säännöt.Puhuu)
        return;
    m_palvelut.äänet.Pysäytä_äänet();
    m_palvelut.äänet.Soita_leike(Kohde(kohde).Lauseen_ääni);
}

} // namespace orvi
