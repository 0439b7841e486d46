/*
 * Runs one crossword from loading to the aids. Lataa builds the model in m_ristikko and sets up
 * the scoring, Asettele_näkymä hands the model, the picture slots and the look to the board, and
 * Aloita offers the first extra hint. After that, a change to the model is followed by Päivitä,
 * which brings the pictures and the grid up to date. The aids act on the model's current word, so
 * a caller selects the word first. The info line is shared by the lasting result and a passing
 * extra hint, with m_lisävihjeen_kello deciding when the hint gives way.
 */
#include "exercises/crossword/window/window.h"

#include "exercises/crossword/puzzle/generator.h"
#include "framework/toolbar/toolbar.h"
#include "platform/base/text.h"
#include "platform/ui/units.h"

#include <QPainter>

namespace orvi {

namespace {
constexpr int Lisävihjeen_kesto = 6000;
}

// The board gets this window both as its listener and as its Qt parent, which deletes it. When the
// hint's time is up, the timer calls AsetaINFO to bring the result back.
frmIsoristikko::frmIsoristikko(Harjoitusympäristö& ympäristö, QWidget* valikko)
    : Harjoituslomake(ympäristö, valikko), m_säännöt(Valitse_ristikkosäännöt(m_palvelut.asetukset.tuote.ohjelma)),
      m_taulu(new Ristikkotaulu(*this, this)), m_lisävihjeen_kello(m_palvelut.clock, [this] { AsetaINFO(); })
{
    setObjectName("frmIsoristikko");
    // Letters made with a dead key come through the input method.
    setAttribute(Qt::WA_InputMethodEnabled);
    // Typing arrives through keyPressEvent and inputMethodEvent, which need the keyboard focus;
    // this policy lets both Tab and a click give it.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

bool frmIsoristikko::Lataa()
{
    m_taulu->Tyhjennä();
    try {
        const Laadintasäännöt& laadinta = m_säännöt.Laadinta;
        const Ristikkotehtävä tehtävä = Lataa_ristikkotehtävä(m_palvelut.harjoitus.Tietue, laadinta);
        // The grid and its layout are built before emplace is entered, so an error thrown there
        // leaves the earlier model and the fields below as they were. Only the board has been
        // cleared by then.
        m_ristikko.emplace(Ristikkoruudukko(tehtävä, Valitse_asettelu(tehtävä, laadinta, m_palvelut.random), laadinta));
        m_tehtävän_aiheet = tehtävä.Kielioppiaiheet;
    } catch (const Ristikkovirhe& virhe) {
        return Ilmoita_latausvirhe(virhe);
    }
    m_paikat = {};
    // Marks the first word as already offered, so that Päivitä stays silent about it and its hint
    // is left to Aloita.
    m_vihjeen_sana = m_ristikko->Nykyinen_sana();
    // Must come before Näytä_ruudun_arvo, which reads the item results that this sets up.
    Alusta_harjoitus_uudestaan();
    Näytä_ruudun_arvo();
    return true;
}

void frmIsoristikko::Alusta_harjoitus_uudestaan()
{
    const QStringList& aiheet = m_ristikko->Ruudukko().Kohtien_aiheet();
    m_ympäristö.pisteytys.Alusta_pisteytys(sizeOf(aiheet), aiheet);
}

bool frmIsoristikko::Ilmoita_latausvirhe(const Ristikkovirhe& virhe)
{
    m_palvelut.odotus.Sulje();
    // The cause is added only where the rules ask for it; otherwise the pupil gets a general text
    // under the program's own title.
    if (m_säännöt.Latausvirheen_syy_kerrotaan)
        return Latausvirhe("Virhe!", "Tehtävän latauksessa tapahtui virhe!\nTehtävää ei voida käynnistää.\n\nVirhe: " +
                                         QString::fromUtf8(virhe.what()));
    return Latausvirhe(Palkki().Ohjelman_otsikko(), "Ristikkoharjoitusta ei saatu ladattua.");
}

void frmIsoristikko::Asettele_näkymä()
{
    const Ristikkoruudukko& ruudukko = m_ristikko->Ruudukko();
    m_taulu->Tyhjennä();
    // The board takes its new size first, because the layout, the background and the picture sizes
    // below are all worked out from it.
    m_taulu->setGeometry(Työalue());
    Ristikkotaulu::Ulkoasu ulkoasu{.näkymä = Rakenna_ristikkonäkymä(ruudukko, m_taulu->size(), m_säännöt.Vihjerivi),
                                   .vihjeen_väri = Valinnat().Värit().Valinnan_väri,
                                   .vihje_laatikossa = m_säännöt.Vihjerivi == Vihjerivin_tyyli::Laatikko,
                                   .pienet_kirjaimet = m_säännöt.Pienet_kirjaimet};
    ulkoasu.tausta = Tausta(ulkoasu.näkymä);

    // Refers into ulkoasu, so it must not be used after the move in the last line.
    const auto& paikat = ulkoasu.näkymä.Kuvapaikat;
    const QSize kuvan_koko = paikat.empty() ? QSize(1, 1) : paikat.front().Valinta.size();
    // One picture is added for each row of the word table, in the same order, so a word's number
    // also finds its picture. All are loaded at the size of the first slot.
    for (const Sanataulukon_rivi& rivi : ruudukko.Sanataulukko())
        ulkoasu.kuvat.push_back(m_palvelut.kuvat.Näytä_pakettikuva("PW.KIZ", rivi.Kuvanumero, kuvan_koko));
    // A new layout with the same number of slots keeps the words where they are; the slots are
    // rebuilt only when their number changes.
    if (m_paikat.Sanat().size() != paikat.size())
        m_paikat = Kuvapaikat(sizeOf(paikat), m_säännöt.Laadinta);
    m_paikat.Nosta_esiin(ruudukko, m_ristikko->Nykyinen_sana());
    m_taulu->Näytä(*m_ristikko, m_paikat, std::move(ulkoasu));
}

QPixmap frmIsoristikko::Tausta(const Ristikkonäkymä& näkymä)
{
    const QSize koko = m_taulu->size();
    if (m_säännöt.Ruudukon_laatta != 0) {
        QPixmap tausta = Pinnoita_kuva(koko, m_säännöt.Palstan_laatta);
        // The painter is a temporary, so it has finished with the pixmap before the pixmap is
        // returned.
        QPainter(&tausta).drawPixmap(näkymä.Pohja, Pinnoita_kuva(näkymä.Pohja.size(), m_säännöt.Ruudukon_laatta));
        return tausta;
    }
    if (!m_ristikko->Ruudukko().Kuvallinen())
        return Lataa_olemuskuva(koko, {{0, 1, 0.5}});
    // The side strips reach 50 twips into the grid box. If that edge falls at pixel 103 of 1000,
    // the strips start at 0, 0.103 and 0.897 and are 0.103, 0.794 and 0.103 wide.
    const double palsta = static_cast<double>(näkymä.Pohja.left() + toPixels(50)) / koko.width();
    return Lataa_olemuskuva(koko, {{0, palsta, 0.7}, {palsta, 1 - 2 * palsta, 0.5}, {1 - palsta, palsta, 0.7}});
}

/// The first extra hint waits until the screen help is out of the way.
void frmIsoristikko::Aloita()
{
    Näytä_lisävihje();
}

void frmIsoristikko::Päivitä()
{
    const int sana = m_ristikko->Nykyinen_sana();
    // The current word is brought into the slots before the board is drawn, so that the drawing
    // already shows it.
    m_paikat.Nosta_esiin(m_ristikko->Ruudukko(), sana);
    m_taulu->Piirrä_ristikko();
    // Stores the new word and compares it with the old in one step. Going from word 3 to word 5
    // offers a hint; typing on in word 5 does not offer it again.
    if (std::exchange(m_vihjeen_sana, sana) != sana)
        Näytä_lisävihje();
}

void frmIsoristikko::Näytä_lisävihje()
{
    // A finished crossword has no word left to hint at: its line shows the result. A test refuses the aids, and an
    // extra hint such as "100 + 50 + 9" all but gives the word.
    if (Sana().Tiedot.Lisäteksti.isEmpty() || m_ristikko->Valmis() || Valinnat().Testitila)
        return;
    Palkki().Näytä_infoteksti("#@000#n000  Lisävihje: #v100" + Sana().Tiedot.Lisäteksti);
    m_lisävihjeen_kello.start(Lisävihjeen_kesto);
}

/// The result is kept up to date behind the extra hint, since the pointer on a bar brings it back early.
void frmIsoristikko::AsetaINFO()
{
    const QString näkyvä = Palkki().Nykyinen_infoteksti();
    // Decided before the next call, which replaces the visible text. If the hint is still up when
    // an answer is judged, the new counts become the lasting line and the hint is then put back
    // over them. A finished crossword shows its result at once.
    const bool pidätetään = m_säännöt.Lisävihje_pidättää && m_lisävihjeen_kello.isActive() &&
                            näkyvä != Palkki().Pysyvä_infoteksti() && !m_ristikko->Valmis();
    Näytä_pysyvä_inforivi(m_ristikko->Oikeat_vastaukset(), m_ristikko->Väärät_vastaukset());
    if (pidätetään)
        Palkki().Näytä_infoteksti(näkyvä);
}

/// A given cell has no item, and shows the full value of record 0.
void frmIsoristikko::Näytä_ruudun_arvo()
{
    const auto& tulokset = m_ympäristö.pisteytys.Kohtatulokset();
    // The item depends on the direction as well as the cell, so the value is looked up with both.
    const int kohta = m_ristikko->Ruudukko()[m_ristikko->Nykyinen_ruutu()].Numero(m_ristikko->Suunta());
    Palkki().Aseta_edistyminen(tulokset.at(kohta).Arvo, tulokset.front().Arvo);
}

void frmIsoristikko::ppEdellinenharjoitus()
{
    if (m_säännöt.Askellus)
        Harjoituslomake::ppEdellinenharjoitus();
}

void frmIsoristikko::ppSeuraavaharjoitus()
{
    if (m_säännöt.Askellus)
        Harjoituslomake::ppSeuraavaharjoitus();
}

void frmIsoristikko::Näytä_sanavalikko(QPoint kohta)
{
    // The entries call the same methods as the toolbar's aids, and these look up the current word
    // when they run.
    std::vector<MenuEntry> valikko;
    if (m_säännöt.Puhuu && Käytössä(Palkkiosa::Kuuntelu) && Valinnat().Äänet_käytössä)
        valikko.push_back({"&Kuuntele sana", [this] { ppKuuntelu(); }});
    if (Sanasto_tarjolla())
        valikko.push_back({m_säännöt.Sanaston_otsikko, [this] { ppSanakirja(); }});
    const auto& aiheet = Sana().Tiedot.Kielioppiaiheet;
    const auto tyhjä = [](const Kielioppiaihe& aihe) { return aihe.Viite.isEmpty(); };
    // A single topic without a reference leaves out the whole submenu.
    if (Käytössä(Palkkiosa::Oppikirja) && std::ranges::none_of(aiheet, tyhjä))
        Aiheet().Lisää_alivalikko(valikko, m_säännöt.Sanan_aiheiden_otsikko, aiheet);
    if (Käytössä(Palkkiosa::Apuohje))
        valikko.push_back({"&Apunäyttö", [this] { ppApunäyttö(); }});
    showPopupMenu(this, kohta, valikko);
}

void frmIsoristikko::ppOppikirja()
{
    if (m_säännöt.Laadinta.Kielioppiaiheet)
        showPopupMenu(
            this, QCursor::pos(),
            Aiheet().Oppikirjavalikko(m_säännöt.Aiheotsikot, m_tehtävän_aiheet, Sana().Tiedot.Kielioppiaiheet));
}

/// An aid costs on the current word, unless all its letters are given.
void frmIsoristikko::Kirjaa_sanalle(Tapahtuma tapahtuma)
{
    // Item 0 means that the word has no cell to charge, and nothing is recorded.
    if (const int kohta = m_ristikko->Ruudukko().Sanan_kohta(m_ristikko->Nykyinen_sana()))
        Kirjaa(kohta, tapahtuma);
}

/// An open word is looked up as far as it has been typed, so that the look-up does not give it away.
void frmIsoristikko::ppSanakirja()
{
    // A solved word is looked up whole and counted as an opening of the vocabulary. An open one
    // with "HU" typed is looked up as "hu", and the aid is recorded on the word.
    const bool ratkaistu = Sana_ratkaistu();
    if (m_säännöt.Sanahaku && ratkaistu)
        m_ympäristö.pisteytys.Laske_sanaston_avaus();
    if (m_säännöt.Sanahaku) {
        const QString kirjoitettu = m_ristikko->Ruudukko().Kirjoitettu(m_ristikko->Nykyinen_sana());
        // The namespace is spelled out because QWidget has a member called lower, which would be
        // found first.
        Hae_sanastosta(ratkaistu ? Sana().Tiedot.Sana : orvi::lower(kirjoitettu), std::nullopt);
    }
    if (!ratkaistu)
        Kirjaa_sanalle(Tapahtuma::Sanakirja);
}

void frmIsoristikko::ppApunäyttö()
{
    const Ristikkosana& sana = Sana().Tiedot;
    Apunäytön_tiedot tiedot{.Oikeat_ratkaisut = {{sana.Sana, sana.Numero}},
                            .Suomennokset = {sana.Vihje},
                            .Kuvan_numero = sana.Kuvanumero,
                            .Lisävihje_1 = sana.Näytettävä_vihje};
    for (const Hyväksytty_vaihtoehto& vaihtoehto : sana.Vaihtoehdot)
        tiedot.Synonyymit.push_back({vaihtoehto.Teksti, vaihtoehto.Numero});
    tiedot.Vaihtoehdot = tiedot.Synonyymit; // the programs' templates show one or the other
    Näytä_apunäyttö(std::move(tiedot), sana.Kielioppiaiheet);

    // The cursor goes to the start of the word, ready for it to be typed. The word stays current,
    // so the aid is recorded on the one that was shown.
    m_ristikko->Sanan_alkuun();
    Kirjaa_sanalle(Tapahtuma::Apu);
    if (m_säännöt.Apu_lasketaan_erikseen)
        ++m_palvelut.oppilas.Tiedot().Apunäyttökerrat;
    Päivitä();
}

void frmIsoristikko::ppKuuntelu()
{
    // A test still lets a solved word be heard, since the sound no longer gives anything away.
    if (!m_säännöt.Puhuu || (!Sana_ratkaistu() && Valinnat().Testitila))
        return;
    // Whatever is playing is stopped first, so that repeated clicks do not lay one clip over
    // another.
    m_palvelut.äänet.Pysäytä_äänet();
    m_palvelut.äänet.Soita_leike(Sana().Tiedot.Numero);
    if (!Sana_ratkaistu())
        Kirjaa_sanalle(Tapahtuma::Kuuntelu);
}

} // namespace orvi
