/*
 * Turns mouse, wheel, keys, settings and toolbar commands into moves of one navigation state, and
 * lays out and paints the open menu boxes from it. After a move the box list is rebuilt and
 * compared with the former one, so that only the regions that differ are repainted. Painting and
 * hit tests read that same list, which must therefore be renewed before the next hit test. Scroll
 * positions are kept apart from the boxes, since these do not survive a rebuild. Exercises are run
 * through mValikkoMain, after which the menus are opened to the exercise's row.
 */
#include "framework/menu/menu_window.h"

#include "framework/toolbar/toolbar.h"
#include "platform/base/numbers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/pictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

namespace orvi {

namespace {

// Each tick flips the cursor, so a full blink of on and off takes 900 ms.
constexpr int Vilkkumisväli_ms = 450;
// Counted in digits after conversion, so leading zeros do not matter: "0012" is position 12 and
// passes, 1000 is refused.
constexpr int Pisin_numero = 3;

bool Enter(int näppäin)
{
    return näppäin == Qt::Key_Return || näppäin == Qt::Key_Enter;
}

// Called from the initializer list, because the menus have to be read before the navigation is
// built on them. The result refers to data inside `valikko`, which must outlive the navigation.
const Valikkorakenne& Lataa_valikot(mValikkoMain& valikko, clOdotusDlg& odotus)
{
    odotus.Lisää(10, "Ladataan valikot");
    valikko.Lue_valikkorakenne();
    return valikko.Tiedot().Rakenne;
}

/// Where two states of the same box differ: in some rows only, when it has kept its place and state. A box whose
/// rows were taken over from its former state differs in the two rows whose highlight moved.
QRegion Muuttunut_alue(const Valikkolaatikko* ennen, const Valikkolaatikko* nyt, bool kierrätetty)
{
    QRegion alue;
    // With the same area, active state and scrolling, each row number stands at the same place in
    // both states, so single rows can be compared.
    if (ennen && nyt && ennen->Alue() == nyt->Alue() && ennen->Aktiivinen == nyt->Aktiivinen &&
        ennen->Mitat.Vieritys == nyt->Mitat.Vieritys) {
        // The rows of the former box have been moved into the new one and cannot be compared any
        // more; the two highlight numbers still can.
        if (kierrätetty) {
            if (ennen->Korostettu != nyt->Korostettu) {
                for (const int rivi : {ennen->Korostettu, nyt->Korostettu}) {
                    // Row 0 means no highlight: a change from 3 to 0 repaints row 3 alone. The cut
                    // to the box is for a highlighted row that is scrolled out of it.
                    if (rivi > 0)
                        alue += nyt->Mitat.Rivin_alue(rivi).translated(nyt->Paikka).intersected(nyt->Alue());
                }
            }
            return alue;
        }
        if (ennen->Rivit.size() == nyt->Rivit.size()) {
            for (int i = 0; i < sizeOf(nyt->Rivit); ++i) {
                if (ennen->Rivit[i] != nyt->Rivit[i])
                    alue += nyt->Mitat.Rivin_alue(i + 1).translated(nyt->Paikka);
            }
            return alue;
        }
    }
    // The old place has to be uncovered and the new one drawn, shadows included. A box that has
    // just opened or closed has only one of the two.
    for (const auto* laatikko : {ennen, nyt}) {
        if (laatikko)
            alue += laatikko->Alue_varjoineen();
    }
    return alue;
}

} // namespace

frmPäävalikko::frmPäävalikko(Päävalikon_palvelut palvelut, mRamoPalkkiKoodi& palkki, mValikkoMain& valikko)
    : Palkkilomake(palkki), m_palvelut(palvelut), m_valikko(valikko),
      m_navigointi(Lataa_valikot(valikko, palvelut.odotus)),
      tmrHarjoitusnumero(palvelut.clock, [this] { Vilkuta_kohdistinta(); })
{
    setObjectName("frmPäävalikko");
    // Without tracking, Qt reports moves only while a button is held, and hovering would not move
    // the highlight.
    setMouseTracking(true);
    // Qt no longer clears the background first, so paintEvent has to fill it by itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    palvelut.odotus.Lisää(10, "Oppilaskohtaiset asetukset");
    // A FileError here leaves the constructor for the caller; the same error after a later change
    // of settings ends the program through the handler below.
    Ota_asetukset_käyttöön();
    palvelut.odotus.Lisää(5, "Siirrytään valikkoon");

    m_yhteydet.push_back(palvelut.asetukset.Valinnat_muuttuivat.connect([this] {
        try {
            Ota_asetukset_käyttöön();
        } catch (const FileError& virhe) {
            m_palvelut.lopetus.Lopeta_virheeseen(virhe);
        }
    }));
    // The cursor blinks only while the number box has a cursor position. A timer that is already
    // running is left alone, so that a change in the bar does not start its interval over.
    m_yhteydet.push_back(palkki.Muuttui.connect([this] {
        if (!Palkki().Numero().Kohdistimen_paikka)
            tmrHarjoitusnumero.stop();
        else if (!tmrHarjoitusnumero.isActive())
            tmrHarjoitusnumero.startRepeating(Vilkkumisväli_ms);
    }));
    palkki.Toiminnot().Avaa_harjoitus = [this](int numero, const QString& teksti) { Avaa_harjoitus(numero, teksti); };
}

frmPäävalikko::~frmPäävalikko()
{
    // The function captures this window, while the bar belongs to somebody else and would be left
    // with a call into a destroyed object.
    Palkki().Toiminnot().Avaa_harjoitus = nullptr;
}

void frmPäävalikko::Ota_asetukset_käyttöön()
{
    const auto& asetukset = m_palvelut.asetukset;
    // The exchange stores the new path and gives back the former one, so the style is read only
    // when its path has changed.
    if (const QString polku = asetukset.Valikkotyylin_polku(); std::exchange(m_tyylin_polku, polku) != polku)
        m_valikko.Lue_valikkotyyli(polku);
    // Read anew at each change of settings while results are shown as grades, as no former path is
    // kept for it.
    if (asetukset.Valinnat().Tuloksen_esitystapa == Tulostapa::Arvosana)
        m_valikko.Lue_arvosteluasteikko(asetukset.Arvosteluasteikon_polku());
    // An empty picture makes Asettele fetch it again even though the window's size is the same.
    m_tausta = {};
    Asettele();
}

void frmPäävalikko::Paljastettu()
{
    // Peitetty has dropped the picture, so it is fetched again before the menu shows.
    m_tausta = Palkki().Valikon_tausta(size());
}

void frmPäävalikko::Asettele()
{
    // Decoded at the window's size, and only that kept: the picture as the package has it is larger still.
    if (m_tausta.isNull() || m_tausta.deviceIndependentSize().toSize() != size())
        m_tausta = Palkki().Valikon_tausta(size());
    // Has to come before the layout, which measures the rows with the style. No former boxes are
    // handed over below either, as their measures may be from another font size.
    m_valikko.Sovita_valikkofontti(Työalue().height());
    m_laatikot = Muodosta_laatikot(Vieritystapa::Korostetut_näkyviin);
    Muista_vieritykset();
    update();
}

// Builds from the main menu outwards, as each box is placed beside the one before it. It changes
// no member, but it empties the rows of the `entiset` that it reuses; their highlight, place and
// measures stay for the comparison afterwards.
std::vector<Valikkolaatikko> frmPäävalikko::Muodosta_laatikot(Vieritystapa tapa, std::vector<Valikkolaatikko>* entiset,
                                                              std::vector<bool>* kierrätetyt) const
{
    const auto piirto = m_valikko.Piirto();
    const auto& tasot = m_navigointi.Tasot();
    const bool limittäin = m_palvelut.asetukset.Valinnat().Valikkojen_sijoittelu == Valikkosijoittelu::Limittäin;
    std::vector<Valikkolaatikko> laatikot;
    for (int taso = 0; taso < sizeOf(tasot); ++taso) {
        Valikkolaatikko laatikko{.Taso = taso,
                                 .Valikko = tasot[taso].Valikko,
                                 .Korostettu = m_navigointi.Korostettu_rivi(taso),
                                 .Aktiivinen = taso == m_navigointi.Aktiivinen_taso()};
        // Former boxes are matched by depth; a depth that was not open before has none.
        auto* entinen = entiset && taso < sizeOf(*entiset) ? &(*entiset)[taso] : nullptr;
        auto& mitat = laatikko.Mitat;
        // A hover or a key that only moves the highlight costs the rows that change, not the whole topic's looks
        // and measures.
        const bool kierrätetään =
            entinen && entinen->Valikko == laatikko.Valikko && entinen->Aktiivinen == laatikko.Aktiivinen;
        if (kierrätetään) {
            laatikko.Rivit = std::move(entinen->Rivit);
            piirto.Siirrä_korostus(laatikko.Rivit, entinen->Korostettu, laatikko.Korostettu, laatikko.Aktiivinen);
            // As measured, before the placing below cut it to the rows that fit and scrolled it.
            mitat = entinen->Mitat;
            // Otherwise an earlier cut would stick: a menu of 12 rows once cut to 8 would be
            // placed as one of 8, even where all 12 now fit.
            mitat.Näkyvät_rivit = mitat.Rivimäärä;
            mitat.Vieritys = 0;
        } else {
            laatikko.Rivit = piirto.Rivien_ulkoasut(laatikko.Valikko, laatikko.Korostettu, laatikko.Aktiivinen);
            mitat = Mitoita_valikko(laatikko.Rivit, m_valikko.Tiedot().Tyyli, measureText);
        }
        if (kierrätetyt)
            kierrätetyt->push_back(kierrätetään);
        if (taso == 0) {
            laatikko.Paikka = Sijoita_päävalikko(mitat, Työalue());
        } else {
            const auto& ylempi = laatikot.back();
            // The chosen row is turned into its place among the rows shown: row 7 in a box
            // scrolled by 4 is the third one. The upper box already has its final scrolling,
            // because it was finished in the round before.
            laatikko.Paikka = Sijoita_valikko(mitat, ylempi.Alue(), tasot[taso - 1].Valinta - ylempi.Mitat.Vieritys,
                                              Työalue(), limittäin);
        }
        // A remembered scroll position holds only for the same menu; another menu at this depth
        // starts from its first row.
        const bool sama = taso < sizeOf(m_vieritykset) && m_vieritykset[taso].valikko == tasot[taso].Valikko;
        // Pysyy passes 0 instead of the highlighted row, so that a hover or a turn of the wheel is
        // not undone by scrolling back to the highlight.
        mitat.Vieritys = Vieritys_valinnalle(laatikko.Rivit, mitat, sama ? m_vieritykset[taso].rivejä : 0,
                                             tapa == Vieritystapa::Korostetut_näkyviin ? laatikko.Korostettu : 0);
        laatikot.push_back(std::move(laatikko));
    }
    return laatikot;
}

void frmPäävalikko::Päivitä_laatikot(Vieritystapa tapa, Rivit rivit)
{
    auto ennen = std::exchange(m_laatikot, {});
    std::vector<bool> kierrätetyt;
    // With Rivit::Luetaan no former boxes are given, so each row's look is made anew, and
    // Muuttunut_alue then compares them row by row.
    m_laatikot = Muodosta_laatikot(tapa, rivit == Rivit::Ennallaan ? &ennen : nullptr, &kierrätetyt);
    // Stores the scrolling that the layout settled on, which the next layout and the wheel start
    // from.
    Muista_vieritykset();
    // Runs over the longer list, so that boxes which have closed are wiped as well.
    for (size_t taso = 0; taso < std::max(ennen.size(), m_laatikot.size()); ++taso) {
        update(Muuttunut_alue(taso < ennen.size() ? &ennen[taso] : nullptr,
                              taso < m_laatikot.size() ? &m_laatikot[taso] : nullptr,
                              taso < kierrätetyt.size() && kierrätetyt[taso]));
    }
}

void frmPäävalikko::Muista_vieritykset()
{
    m_vieritykset.clear();
    const auto& tasot = m_navigointi.Tasot();
    // Menu numbers come from the navigation, so this has to run before the open levels change
    // again.
    for (const auto& laatikko : m_laatikot)
        m_vieritykset.push_back({tasot[laatikko.Taso].Valikko, laatikko.Mitat.Vieritys});
}

void frmPäävalikko::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Grey stands in while there is no picture, as between Peitetty and Paljastettu.
    if (m_tausta.isNull())
        painter.fillRect(event->rect(), QColor(0xE0E0E0));
    else
        painter.drawPixmap(0, 0, m_tausta);
    const auto& tiedot = m_valikko.Tiedot();
    // Deeper boxes are painted later and so lie on top, which Kohta_pisteessä relies on.
    for (const auto& laatikko : m_laatikot) {
        Piirrä_valikko(painter, laatikko, event->rect(), tiedot.Tyyli,
                       m_palvelut.asetukset.Valinnat().Rivien_liukuvärjäys, tiedot.Säännöt.Alakoulu);
    }
}

void frmPäävalikko::Näytä_valinta(bool uusi_tietoteksti)
{
    Päivitä_laatikot(Vieritystapa::Korostetut_näkyviin);
    Kerro_valinnasta(uusi_tietoteksti);
}

void frmPäävalikko::Kerro_valinnasta(bool uusi_tietoteksti)
{
    const auto& rivi = m_navigointi.Valittu();
    // The bar shows the exercise's position in the database, not its own number. Position 0 means
    // that there is none, and the box is emptied.
    const int paikka = rivi.Harjoitusrivi() ? m_palvelut.tietokanta.Harjoitusindeksi(rivi.Kohde) : 0;
    Palkki().Aseta_harjoitusnumero(paikka != 0 ? QString::number(paikka) : QString());
    // With no highlight there is no row to describe, as right after a click has opened a submenu.
    if (uusi_tietoteksti && m_navigointi.Korostus_näkyvissä()) {
        const int valikko = m_navigointi.Tasot()[m_navigointi.Aktiivinen_taso()].Valikko;
        Palkki().Aseta_infoteksti(m_valikko.Piirto().Muodosta_rivin_tietoteksti(valikko, m_navigointi.Valittu_rivi()));
    }
}

std::optional<frmPäävalikko::Kohta> frmPäävalikko::Kohta_pisteessä(QPoint piste) const
{
    std::optional<Kohta> kohta;
    // The search does not stop at the first hit: where boxes overlap, the last one is on top and
    // wins.
    for (const auto& laatikko : m_laatikot) {
        if (laatikko.Alue().contains(piste) && !laatikko.Rivit.empty())
            kohta = {laatikko.Taso, laatikko.Mitat.Rivi_korkeudella(piste.y() - laatikko.Paikka.y())};
    }
    return kohta;
}

void frmPäävalikko::Näytä_vihje(std::optional<Kohta> kohta)
{
    const QString vihje =
        kohta ? m_valikko.Piirto().Rivin_vihje(m_navigointi.Tasot()[kohta->taso].Valikko, kohta->rivi) : QString();
    // An unchanged hint is left alone; a changed one also hides the text on screen, which belongs
    // to the former row.
    if (vihje != toolTip()) {
        setToolTip(vihje);
        QToolTip::hideText();
    }
}

void frmPäävalikko::mouseMoveEvent(QMouseEvent* event)
{
    // A move that goes nowhere must not take the highlight back from the keys.
    if (m_palvelut.harjoitus.Harjoitus_käynnissä || std::exchange(m_hiiren_paikka, event->pos()) == event->pos())
        return;
    Osoita(event->pos());
}

void frmPäävalikko::Osoita(QPoint piste)
{
    const auto kohta = Kohta_pisteessä(piste);
    Näytä_vihje(kohta);
    // Off the boxes the bar gets its lasting text back, but the highlight stays where it was.
    if (!kohta) {
        Palkki().Palauta_infoteksti();
        return;
    }
    const bool siirtyi =
        m_navigointi.Osoita(kohta->taso, kohta->rivi, m_palvelut.asetukset.Valinnat().Alavalikot_suljetaan);
    // Coming back to the row that is still highlighted is no move, yet its text was replaced when
    // the pointer left, so it is set again. This is not done while a number is being typed, which
    // it would overwrite.
    if (siirtyi || (Palkki().Pysyvä_infoteksti().isEmpty() && !Palkki().Numero().Kohdistimen_paikka)) {
        Päivitä_laatikot();
        Kerro_valinnasta(true);
    }
}

/// Scrolls the column under the pointer, whose highlight then follows the pointer as a move would.
void frmPäävalikko::wheelEvent(QWheelEvent* event)
{
    const QPoint piste = event->position().toPoint();
    const auto kohta = Kohta_pisteessä(piste);
    if (m_palvelut.harjoitus.Harjoitus_käynnissä || !kohta || !m_laatikot[kohta->taso].Mitat.Vierittyy())
        return;
    // A touchpad turns the wheel a fraction of a step at a time.
    m_rullan_kertymä += event->angleDelta().y();
    // With 120 units to a step, touchpad turns of 50 give nothing twice; the third makes 150,
    // which is one step with 30 left over.
    const int askeleet = m_rullan_kertymä / QWheelEvent::DefaultDeltasPerStep;
    m_rullan_kertymä -= askeleet * QWheelEvent::DefaultDeltasPerStep;
    if (askeleet == 0)
        return;
    // A turn away from the user is positive and scrolls towards the first row: two steps of 3
    // lines take 6 off the scrolling.
    m_vieritykset[kohta->taso].rivejä -= askeleet * QApplication::wheelScrollLines();
    Päivitä_laatikot();
    // Only after the layout, because the hit test has to find the row that has now come under the
    // pointer.
    Osoita(piste);
}

void frmPäävalikko::mousePressEvent(QMouseEvent* event)
{
    const auto kohta = Kohta_pisteessä(event->pos());
    m_painettu_taso = kohta ? std::optional(kohta->taso) : std::nullopt;
}

void frmPäävalikko::mouseReleaseEvent(QMouseEvent* event)
{
    // A click counts when press and release are in the same box; the row is the one under the
    // release. A release with no press in a box compares unequal and does nothing.
    const auto painettu = std::exchange(m_painettu_taso, std::nullopt);
    const auto kohta = Kohta_pisteessä(event->pos());
    if (m_palvelut.harjoitus.Harjoitus_käynnissä || !kohta || kohta->taso != painettu)
        return;
    const bool harjoitus = m_navigointi.Napsauta(kohta->taso, kohta->rivi);
    // Drawn before the exercise opens, since its modal window keeps control until the exercise
    // ends.
    Päivitä_laatikot();
    if (harjoitus)
        Avaa_valittu();
}

void frmPäävalikko::keyPressEvent(QKeyEvent* event)
{
    // While the number box has its cursor, it takes all keys, arrows and Enter included. Otherwise
    // Enter opens an exercise, and on other rows it works as the right arrow.
    if (Palkki().Numero().Kohdistimen_paikka)
        Kirjoita_numeroa(event->key());
    else if (Enter(event->key()) && m_navigointi.Valittu().Harjoitusrivi())
        Avaa_valittu();
    else
        Liiku(event->key());
}

void frmPäävalikko::Liiku(int näppäin)
{
    bool siirtyi = false;
    if (näppäin == Qt::Key_Up)
        siirtyi = m_navigointi.Ylös();
    else if (näppäin == Qt::Key_Down)
        siirtyi = m_navigointi.Alas();
    else if (näppäin == Qt::Key_Left || näppäin == Qt::Key_Escape)
        siirtyi = m_navigointi.Takaisin();
    else if (näppäin == Qt::Key_Right || näppäin == Qt::Key_Space || Enter(näppäin))
        siirtyi = m_navigointi.Eteenpäin();
    else if (näppäin == Qt::Key_Home)
        siirtyi = m_navigointi.Alkuun();
    else if (näppäin == Qt::Key_End)
        siirtyi = m_navigointi.Loppuun();
    else if (näppäin == Qt::Key_PageUp)
        siirtyi = m_navigointi.Sivu_ylös(Sivun_rivit());
    else if (näppäin == Qt::Key_PageDown)
        siirtyi = m_navigointi.Sivu_alas(Sivun_rivit());
    // A key that moves nothing still brings the highlighted row back into view, but leaves the
    // bar's text as it is.
    Näytä_valinta(siirtyi);
    Näytä_vihje(Kohta{m_navigointi.Aktiivinen_taso(), m_navigointi.Valittu_rivi()});
}

/// The page keys move over the rows that the active box shows, less one, so that a row of the page before stays.
int frmPäävalikko::Sivun_rivit() const
{
    const int taso = m_navigointi.Aktiivinen_taso();
    // A box showing 8 rows gives 7; one showing a single row still gives 1, or the page keys would
    // stand still.
    return taso < sizeOf(m_laatikot) ? std::max(1, m_laatikot[taso].Mitat.Näkyvät_rivit - 1) : 1;
}

void frmPäävalikko::Kirjoita_numeroa(int näppäin)
{
    // The box is changed as a copy and handed back whole, and the number below is read after the
    // key has taken effect.
    auto laatikko = Palkki().Numero();
    laatikko.Näppäile(näppäin);
    Palkki().Aseta_numerolaatikko(laatikko);
    if (Enter(näppäin) && !laatikko.Harjoitusnumero.isEmpty())
        Siirry_harjoitukseen(laatikko.Harjoitusnumero);
}

void frmPäävalikko::Vilkuta_kohdistinta()
{
    auto laatikko = Palkki().Numero();
    laatikko.Kohdistin_näkyvissä = !laatikko.Kohdistin_näkyvissä;
    Palkki().Aseta_numerolaatikko(laatikko);
}

void frmPäävalikko::Siirry_harjoitukseen(const QString& teksti)
{
    const int paikka = teksti.toInt();
    const auto* harjoitus =
        QString::number(paikka).size() <= Pisin_numero ? m_palvelut.tietokanta.Paikassa(paikka) : nullptr;
    // Only opens the menus, without running the exercise. One outside the pupil's levels has an
    // empty path, which is refused, and the typed number is cleared.
    if (harjoitus && m_navigointi.Näytä_valikkopolku(m_valikko.Harjoituspolku(harjoitus->Numero)))
        Näytä_valinta(false);
    else
        Palkki().Tyhjennä_harjoitusnumero();
}

void frmPäävalikko::Avaa_valittu()
{
    // A copy, because the name is passed on by reference while the exercise runs and the
    // navigation moves.
    const Valikkorivi rivi = m_navigointi.Valittu();
    Avaa_harjoitus(rivi.Kohde, rivi.Nimi);
}

void frmPäävalikko::Avaa_harjoitus(int numero, const QString& rivin_teksti)
{
    if (!m_valikko.Avaa_harjoitus(
            {.Numero = numero, .Rivin_teksti = rivin_teksti, .Rivi = m_navigointi.Valittu_rivi()}))
        return;
    // The exercise may have been started from the bar, far from the open boxes. If it has no path,
    // the menus stay as they are.
    m_navigointi.Näytä_valikkopolku(m_valikko.Harjoituspolku(numero));
    // The exercise's row shows its new result.
    Päivitä_laatikot(Vieritystapa::Korostetut_näkyviin, Rivit::Luetaan);
    // Looked up by the exercise's number and not from the highlighted row, which is another one
    // when the exercise is not in the menus.
    const int paikka = m_palvelut.tietokanta.Harjoitusindeksi(numero);
    Palkki().Aseta_harjoitusnumero(paikka != 0 ? QString::number(paikka) : QString());
}

void frmPäävalikko::ppPalaa()
{
    // Without logins there is no user to change, so going back means leaving the program.
    if (!m_palvelut.asetukset.Kirjautuminen_päällä)
        return ppPoistu();
    // Above the button, so that a double click on it cannot land on the exit command.
    showPopupMenu(this, mapToGlobal(QPoint(Päädyn_leveys, Palkin_yläreuna())),
                  {{"Palaa kirjautumisnäyttöön", m_palvelut.lopetus.Vaihda_käyttäjää},
                   {"-"},
                   {"Poistu ohjelmasta", m_palvelut.lopetus.Lopeta_ohjelma}});
}

void frmPäävalikko::ppPoistu()
{
    m_palvelut.lopetus.Lopeta_ohjelma();
}

void frmPäävalikko::ppExit()
{
    m_palvelut.lopetus.Lopeta_ohjelma();
}

void frmPäävalikko::ppOppikirja()
{
    m_palvelut.oppikirja.Lähetä_oppikirjalle(Oppikirjakomento::Sisällys);
}

void frmPäävalikko::ppTermistö()
{
    Palkki().Kutsut().Avaa_termistö();
}

void frmPäävalikko::ppEdellinenharjoitus()
{
    m_navigointi.Edellinen();
    // The bar's information text is kept; only the number and the boxes follow the step.
    Näytä_valinta(false);
}

void frmPäävalikko::ppSeuraavaharjoitus()
{
    m_navigointi.Seuraava();
    Näytä_valinta(false);
}

} // namespace orvi
