// The gap window's popup menus, and the help that they and the toolbar lead to.

#include "exercises/gapfill/engine/words.h"
#include "exercises/gapfill/window/gap_window.h"
#include "framework/assessment/help.h"
#include "framework/toolbar/toolbar.h"
#include "platform/base/numbers.h"

namespace orvi {

namespace {

void Liitä(std::vector<MenuEntry>& valikko, const std::vector<MenuEntry>& lisää)
{
    valikko.insert(valikko.end(), lisää.begin(), lisää.end());
}

} // namespace

// Brings the window up to date before the menu opens, and again afterwards, since a chosen entry
// may have changed the exercise. The word range that Lisää_laatikot may have set is cleared in
// between, so the second refresh no longer shows it.
void FrmAukko::Näytä_valikko(const Valikko& valikko, QPoint näytöllä)
{
    Päivitä();
    showPopupMenu(this, näytöllä, valikko);
    TXa->Aseta_sanaraja({});
    Päivitä();
}

// Segment numbers start from 1 and 0 means that no topic range covers the position, hence the
// `alue - 1`. Empty parts are dropped, so "a;;b" yields two topics. Without the textbook rule the
// list is empty.
QStringList FrmAukko::TutkiKoppiMenu(int kohta) const
{
    const std::vector<Aihealue>& alueet = Harjoitus().Teksti().Segmentit().Aihealueet;
    const int alue = Hae_segmentti_kohdasta(alueet, kohta);
    if (alue == 0 || !Ajo().Säännöt.Oppikirja)
        return {};
    return alueet[alue - 1].Aiheet.split(';', Qt::SkipEmptyParts);
}

// Adds the textbook submenu when the program has a textbook, the settings allow it and no test is
// running. The caller gives the sections of the gap and of the text range; those of the task
// itself are added here, so empty lists still give a usable submenu.
void FrmAukko::Lisää_pykälät(Valikko& valikko, const QStringList& aukon, const QStringList& tekstin) const
{
    if (!Ajo().Säännöt.Oppikirja || !m_palvelut.asetukset.Oppikirja || Valinnat().Testitila)
        return;
    const Pykäläryhmät pykälät{aukon, tekstin, Pykälien_kohteet(Ajo().Tehtävä.Oppikirjapykälät)};
    valikko.push_back({.caption = Ajo().Säännöt.Oppikirjavalikko,
                       .children = Pykälävalikko(m_palvelut.aiheindeksi, m_palvelut.oppikirja, pykälät)});
}

// Offers the boxes for the word that is picked at the moment, and adds nothing when none is. The
// word's range is set on the text here and stays until Näytä_valikko clears it, so a menu built
// with this must be shown through that method.
void FrmAukko::Lisää_laatikot(Valikko& valikko)
{
    if (!m_ohjain->Poimittu())
        return;
    TXa->Aseta_sanaraja(m_ohjain->Poimittu()->Väli);
    Valikko laatikot;
    // The number is taken before the entry is appended, so the first box gets 0, the index that
    // Pane_laatikkoon expects. A doubled ampersand shows as one instead of marking a shortcut key.
    for (const Laatikkotietue& laatikko : m_ohjain->Laatikosto()->Laatikkolista())
        laatikot.push_back({QString(laatikko.Otsikko).replace('&', "&&"),
                            [this, numero = sizeOf(laatikot)] { m_ohjain->Pane_laatikkoon(numero); }});
    valikko.push_back({.caption = "Laatikot", .children = laatikot});
}

// Painettu_sana reads the stored press positions, so the caller must set both of them before this
// runs. The glossary entry keeps a copy of the word found now and is left out when there is none,
// whereas the terminology entry looks the word up again when chosen.
void FrmAukko::Lisää_apukeinot(Valikko& valikko, bool apunäyttö)
{
    const Aukkosäännöt& säännöt = Ajo().Säännöt;
    if (apunäyttö && Käytössä(Palkkiosa::Apuohje) && Harjoitus().Kohtia_yhteensä() > 0)
        valikko.push_back({"Apunäyttö", [this] { ppApunäyttö(); }});
    if (säännöt.Kirjallisuus && Käytössä(Palkkiosa::Apuohje) && Sanasto_tarjolla())
        valikko.push_back({"Termistö", [this] { ppTermistö(); }});
    if (const QString sana = Painettu_sana(); säännöt.Konteksti_ja_sanasto && Sanasto_tarjolla() && !sana.isEmpty())
        valikko.push_back({"Sanasto", [this, sana] {
                               m_ympäristö.pisteytys.Laske_sanaston_avaus();
                               Hae_sanastosta(sana, {});
                           }});
}

void FrmAukko::Avaa_tekstin_valikko(QPoint piste, QPoint näytöllä)
{
    const Tekstikohta kohta = TXa->Kohta(piste);
    if (Valinnat().Testitila || kohta.Kohta < 0)
        return;
    // One of the two press positions is set and the other made -1, which is how Painettu_sana
    // knows whether the text or the book was pressed last. The controller handles the press before
    // the menu is built, because Lisää_laatikot asks it for the picked word.
    Viimeisin_painalluskohta = kohta.Merkki;
    Kirjan_painalluskohta = -1;
    m_ohjain->Paina(kohta);

    // A menu of its own would give a hidden gap away.
    int aukko = m_ohjain->Aukko_kohdassa(kohta);
    if (Ajo().Kuvaus.Piilotetut_aukot() && !Harjoitus().Aukko(aukko).Ratkaistu)
        aukko = 0;
    const std::optional<Field> linkki = TXa->fieldAt(piste);

    Valikko valikko;
    Lisää_laatikot(valikko);
    if (m_äänet->Kuunneltavissa()) {
        Valikko kuuntelu = m_äänet->Aukon_valinnat(aukko);
        if (linkki && Linkin_laji(*linkki) == Linkkilaji::Ääni && Ajo().Säännöt.Ohjeet_tekstissä)
            kuuntelu.push_back({"Ohje", [this, linkki] { m_äänet->Soita_ohje(Linkin_äänitunnus(*linkki)); }});
        // Falls back to the plain position when the press did not hit a character.
        Liitä(kuuntelu, m_äänet->Tekstin_valinnat(kohta.Merkki >= 0 ? kohta.Merkki : kohta.Kohta));
        m_äänet->Lisää_kuuntele(valikko, kuuntelu);
    }
    // A gap's own sections win over those of a link at the same point.
    const QStringList aukon = aukko != 0 ? Pykälien_kohteet(Harjoitus().Kohta(aukko).Pykäläviitteet)
                              : linkki   ? Linkin_pykälät(*linkki)
                                         : QStringList();
    Lisää_pykälät(valikko, aukon, TutkiKoppiMenu(kohta.Merkki));
    Lisää_apukeinot(valikko, !linkki);
    Näytä_valikko(valikko, näytöllä);
}

// The book's counterpart of the text menu. It has no gap or topic range to offer, so the sections
// come from the task alone.
void FrmAukko::Avaa_kirjan_valikko(int kohta, QPoint näytöllä)
{
    if (Valinnat().Testitila)
        return;
    Viimeisin_painalluskohta = -1;
    Kirjan_painalluskohta = kohta;
    Valikko valikko;
    m_äänet->Lisää_kuuntele(valikko,
                            m_äänet->Kirjan_valinnat(documentText(TXKirja->document()), Kirjan_äänisegmentit, kohta));
    Lisää_pykälät(valikko, {}, {});
    Lisää_apukeinot(valikko, true);
    Näytä_valikko(valikko, näytöllä);
}

// With the literature rule a right click opens a menu; otherwise it speaks the label. Listening is
// recorded after the sound has really started, and just for an unsolved gap of the side-hint type.
void FrmAukko::Paneelin_oikea_painike(std::optional<Puhuttava> puhuttava, QPoint näytöllä)
{
    if (Valinnat().Testitila)
        return;
    if (Ajo().Säännöt.Kirjallisuus) {
        // Neither place was pressed, so an older press in the book must not decide which word is
        // looked up.
        Viimeisin_painalluskohta = Kirjan_painalluskohta = -1;
        Valikko valikko;
        Lisää_pykälät(valikko, {}, {});
        Lisää_apukeinot(valikko, true);
        Näytä_valikko(valikko, näytöllä);
        return;
    }
    // Words and options are on view anyway, but a side hint speaks the solution.
    if (puhuttava && m_äänet->Soita(*puhuttava) && Ajo().Tyyppi() == Aukkotyyppi::Aukko2 &&
        !Harjoitus().Aukko(puhuttava->Kohta).Ratkaistu)
        Harjoitus().Kirjaa(puhuttava->Kohta, Tapahtuma::Kuuntelu, Kuuntelukertoimet::Ratkaisu);
}

// A book position of 0 or more takes precedence over the text. The search counts characters from
// 1, so a press on character 4 looks at position 5.
QString FrmAukko::Painettu_sana() const
{
    const Sanaerottimet& erottimet = Harjoituksen_erottimet(Ajo());
    if (Kirjan_painalluskohta >= 0)
        return Hae_sana_kohdasta(documentText(TXKirja->document()), Kirjan_painalluskohta + 1, erottimet).Sana;
    return Hae_sana_kohdasta(Harjoitus().Teksti().Teksti(), Viimeisin_painalluskohta + 1, erottimet).Sana;
}

void FrmAukko::ppOppikirja()
{
    Valikko valikko;
    Lisää_pykälät(valikko, {}, {});
    Näytä_valikko(valikko, mapToGlobal(Osan_alue(Palkkiosa::Oppikirja).topLeft()));
}

void FrmAukko::ppKuuntelu()
{
    if (!m_äänet->Kuunneltavissa())
        return;
    // The toolbar has no click to go by, so the active gap stands in for it.
    const int aukko = Harjoitus().Aktiivinen_aukko();
    Valikko kuuntelu = m_äänet->Aukon_valinnat(aukko);
    for (const Field& linkki : fields(Harjoitus().Teksti().Asiakirja())) {
        // Once an entry has been added the list is no longer empty, so at most the first sound
        // link gives an instruction entry, and none does while a gap is active.
        if (aukko == 0 && kuuntelu.empty() && Linkin_laji(linkki) == Linkkilaji::Ääni && Ajo().Säännöt.Ohjeet_tekstissä)
            kuuntelu.push_back({"Ohje", [this, linkki] { m_äänet->Soita_ohje(Linkin_äänitunnus(linkki)); }});
    }
    Liitä(kuuntelu, m_äänet->Tekstin_valinnat(aukko != 0 ? Harjoitus().Aukko(aukko).Aukon_alku : -1));
    Valikko valikko;
    m_äänet->Lisää_kuuntele(valikko, kuuntelu);
    Näytä_valikko(valikko, mapToGlobal(Osan_alue(Palkkiosa::Kuuntelu).topLeft()));
}

void FrmAukko::ppTermistö()
{
    Hae_sanastosta(Termin_hakusana(Painettu_sana()), {});
    Harjoitus().Kirjaa(Harjoitus().Aktiivinen_aukko(), Tapahtuma::Sanakirja);
}

void FrmAukko::ppApunäyttö()
{
    Harjoitus().Poista_merkki();
    // Gap 0 means that there is nothing to help with.
    const int aukko = m_ohjain->Avun_aukko();
    if (aukko == 0)
        return;
    const Aukkotietue& tietue = Harjoitus().Aukko(aukko);
    const bool piilossa = Ajo().Kuvaus.Piilotetut_aukot();
    // A free-form gap in an analysis gets an interpretation instead of a hint, and is not charged
    // as help.
    const bool tulkinta = Ajo().Kuvaus.Analyysi() && Vapaamuotoinen(tietue.Tyyppi);
    if (!tietue.Ratkaistu && !tulkinta) {
        // Each request concerns another gap of the single item, so none is priced as a repeat.
        if (piilossa)
            m_ympäristö.pisteytys.Kohtatulokset().at(1).Apunäytöt = 0;
        Harjoitus().Kirjaa(aukko, Tapahtuma::Apu);
    }

    // Excerpts have their source shown or hidden in place of a help window, so the method ends
    // here.
    if (tulkinta && tietue.Tyyppi == Aukkotyyppi::Katkelmat) {
        m_ohjain->Katkelmat().Vaihda_lähteen_näyttö();
        if (TXKirja)
            TXKirja->Näytä_lähde();
        return Päivitä();
    }
    Päivitä();
    // With hidden gaps the context is built from the running text and the model answer; otherwise
    // the gap's record already holds the text on both sides.
    const Lauseyhteys yhteys =
        piilossa ? Muodosta_aukon_lauseyhteys(Harjoitus().Teksti(), aukko, Harjoitus().Kohta(aukko).Mallivastaus())
                 : Lauseyhteys{tietue.Teksti_ennen, tietue.Teksti_jälkeen};
    m_ympäristö.apu.Näytä_kohdan_apunäyttö(Ajo().Tehtävä, aukko, yhteys.Ennen, yhteys.Jälkeen, tulkinta);
    TXa->setFocus();
}

} // namespace orvi
