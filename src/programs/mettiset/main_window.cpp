/*
 * Runs the main menu as five pages laid over each other, of which Näytä_sivu shows one at a time:
 * the start page, the section board, the word-test page, the info flash and the topic picker. The
 * pages only send signals; the Kytke methods tie these to handlers that change m_luokka, m_jakso,
 * m_kohta and the view state m_kulku, build the page's content, show it and refresh the toolbar.
 * Back and close ask m_kulku for the next step, and Toimi carries it out. State must change before
 * Näytä_sivu, which passes it on to the help and sets the focus by it.
 */
#include "programs/mettiset/main_window.h"

#include "framework/content/gap_record.h"
#include "framework/content/program_file.h"
#include "framework/start/workbook.h"
#include "framework/toolbar/info_text.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/pictures.h"
#include "programs/mettiset/controls/package_loader.h"
#include "programs/mettiset/games/memory_window.h"
#include "programs/mettiset/menu/section_info.h"
#include "programs/mettiset/menu/section_list.h"
#include "programs/mettiset/reading/story.h"
#include "programs/mettiset/report_windows.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>

#include <optional>

namespace orvi {
namespace {

// Grade 2, section 8 is the one section that opens the word-test page in place of an exercise
// board.
constexpr int Sanakoeluokka = 2;
constexpr int Sanakoejakso = 8;
/// The start boxes' tooltips are messages 580 + the box.
constexpr int Ruutujen_vihjeet = 580;
/// How long the start screen stands before Back or the close button on it ends the program.
constexpr qint64 Lopetuksen_harkinta_ms = 1000;

// The first seven messages are given by position, so their order must follow the fields of the
// struct. Box 4 gets no tooltip and keeps its empty text; box 8, the last, takes message 588.
Sanakoesivun_vihjeet Vihjeet(const Viestitaulu& viestit)
{
    Sanakoesivun_vihjeet vihjeet{viestit.Hae_viesti(561), viestit.Hae_viesti(563), viestit.Hae_viesti(565),
                                 viestit.Hae_viesti(560), viestit.Hae_viesti(562), viestit.Hae_viesti(564),
                                 viestit.Hae_viesti(566)};
    for (int b = 0; b < 9; ++b)
        if (b != 4)
            vihjeet.ruutujen_vihjeet[b] = viestit.Hae_viesti(Ruutujen_vihjeet + b);
    return vihjeet;
}

} // namespace

// The timer's handler follows the reading of the info flash. While Seuraa_tarinaa returns true it
// notes the time left; at the first false it stops the timer and uses the last noted time to tell
// a reading that ran out from one that was cut off. At most one interval left means it ran out,
// and the slider returns to 0; otherwise the slider keeps its place.
frmMettisetValikko::frmMettisetValikko(Työkirja& työkirja, Mettisten_taulut& taulut, Aihevalinta& aihevalinta,
                                       Muistipelin_parhaat& parhaat)
    : Palkkilomake(työkirja.palkki()), m_työkirja(työkirja), m_palvelut(työkirja.harjoitukset().palvelut),
      m_taulut(taulut), m_aihevalinta(aihevalinta), m_parhaat(parhaat),
      m_aloitus(Pakettikuvien_lataaja(m_palvelut.kuvat), this),
      m_jaksovalikko(Pakettikuvien_lataaja(m_palvelut.kuvat), this),
      m_sanakokeet(Pakettikuvien_lataaja(m_palvelut.kuvat), Vihjeet(m_palvelut.viestit), this),
      m_tietoisku(Pakettikuvien_lataaja(m_palvelut.kuvat), this),
      m_aihepiirit(Pakettikuvien_lataaja(m_palvelut.kuvat), aihevalinta, taulut.sanasto->Aihepiirit(), this),
      m_tietoiskun_seuranta(m_palvelut.clock, [this] {
          const Player& soitin = m_palvelut.äänet.Soitin();
          if (Seuraa_tarinaa(soitin, m_tietoiskun_aloitus, m_tietoisku.Kohta())) {
              m_tietoiskun_jäljellä = soitin.remainingMs();
              return;
          }
          m_tietoiskun_seuranta.stop();
          // Read to its end, it can be heard again with Play alone: a child need not drag the slider back.
          if (m_tietoiskun_jäljellä <= Tietoiskun_seurantaväli)
              m_tietoisku.Kohta().setValue(0);
      })
{
    setObjectName("frmPäävalikko");
    setWindowTitle("Orvi-äidinkieli, luokat 1-6");
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent could
    // not clear the info line.
    setMouseTracking(true);
    const auto& palvelut = m_palvelut;
    palvelut.odotus.Lisää(5, "Oppilaskohtaiset asetukset");
    m_asteikko = Lue_arvosteluasteikko(palvelut.asetukset.Datapolku("arvosana.asr"));
    palvelut.odotus.Lisää(5, "Luodaan valikko");

    // The grade is kept with the pupil; one who has none starts in grade 1.
    m_luokka = std::clamp(palvelut.oppilas.Tiedot().Oppilaan_luokka, 1, Luokkia);
    m_aihevalinta.Uusi_oppilas();
    // Done before Kytke_sanakokeet connects the change signal, so this does not reach the setting
    // kept in the vocabulary.
    m_sanakokeet.Aseta_tavuviivat(false);

    Kytke_sivut();
    Kytke_sanakokeet();
    Kytke_palkki();

    palvelut.odotus.Lisää(5, "Siirrytään valikkoon");
    // Comes last, because it reads the chosen grade and the pupil's results at once.
    Näytä_aloitus();
}

// The toolbar and the scoring belong to the workbook and hold functions that capture this window,
// so each is replaced or emptied before the window is gone. The new settings function captures the
// workbook, not this.
frmMettisetValikko::~frmMettisetValikko()
{
    auto& toiminnot = Palkki().Toiminnot();
    toiminnot.Valikon_tila = [] { return Alakoulun_valikko(); };
    toiminnot.Raportti = nullptr;
    toiminnot.Asetukset = [&työkirja = m_työkirja] { työkirja.Näytä_asetukset(); };
    m_työkirja.arviointi().pisteytys.Laske_harjoitusnumero = nullptr;
}

// The grade is always the one now chosen; only section and place can be given.
int frmMettisetValikko::Numero(int jakso, int kohta) const
{
    return Laske_harjoitusnumero(m_taulut.luokat, m_luokka, jakso, kohta);
}

// Works on the chosen grade and section. A Numero of 0 in the result means that the place has no
// exercise.
const Luokkaharjoitus& frmMettisetValikko::Harjoitus(int kohta) const
{
    return m_taulut.harjoitukset(m_luokka, m_jakso, kohta);
}

// Takes the grade and section as arguments, so that the start page can gather every section's
// results without opening one. Places count from 1 and the array from 0, so place 3 is at index 2;
// a place without a result stays empty, which differs from a result of 0.
Jakson_tulokset frmMettisetValikko::Tulokset(int luokka, int jakso) const
{
    const auto& oppilas = m_palvelut.oppilas.Tiedot();
    std::array<std::optional<double>, Kohtia_jaksossa> tulokset{};
    // An exercise left before its end is not done: its button, the section's grade and the path leave it out. One
    // finished with 0 is done with that result.
    for (int kohta = 1; kohta <= Kohtia_jaksossa; ++kohta) {
        const int numero = m_taulut.harjoitukset(luokka, jakso, kohta).Numero;
        if (oppilas.Pisteytetty(numero))
            tulokset[kohta - 1] = oppilas.Pura_tulos(numero);
    }
    return Pyöristä_tulokset(tulokset);
}

/// The start page, the section board and the info flash.
void frmMettisetValikko::Kytke_sivut()
{
    m_yhteydet.push_back(m_aloitus.Luokka_valittu.connect([this](int luokka) { Valitse_luokka(luokka); }));
    m_yhteydet.push_back(m_aloitus.Jakso_valittu.connect([this](int jakso) { Avaa_jakso(jakso); }));
    m_yhteydet.push_back(m_aloitus.Osoitin_jaksolla.connect([this](int jakso) {
        // The word-test section shows a count of 0 and no grade, whatever the pupil's data holds
        // for it.
        const bool sanakokeet = m_luokka == Sanakoeluokka && jakso == Sanakoejakso;
        // "Tehty" counts the exercises tried, also those that have no result yet.
        const auto& tehdyt = m_palvelut.oppilas.Tiedot().Jaksojen_tehdyt;
        // A section without an entry has had nothing tried and also counts as 0.
        const auto tehty = tehdyt.find(Laske_osion_indeksi(m_taulut.luokat, m_luokka, jakso));
        Palkki().Näytä_infoteksti(Jakson_infoteksti(
            jakso, sanakokeet || tehty == tehdyt.end() ? 0 : tehty->second,
            sanakokeet ? QString() : Näytettävä_arvosana(m_asteikko, Jakson_tulos(Tulokset(m_luokka, jakso)))));
    }));
    m_yhteydet.push_back(m_jaksovalikko.Harjoitus_valittu.connect([this](int kohta) { Avaa_harjoitus(kohta); }));
    // The results are worked out anew each time the pointer reaches a button, so the line follows
    // the pupil's data and not what the board last drew.
    m_yhteydet.push_back(m_jaksovalikko.Osoitin_harjoituksella.connect([this](int kohta) {
        Palkki().Näytä_infoteksti(
            Harjoituksen_infoteksti(Harjoitus(kohta), Tulokset(m_luokka, m_jakso)[kohta - 1], m_asteikko));
    }));
    m_yhteydet.push_back(m_jaksovalikko.Osoitin_puupohjalla.connect(
        [this](const QString& teksti) { Palkki().Näytä_infoteksti(teksti); }));
    m_yhteydet.push_back(m_jaksovalikko.Tietoisku_valittu.connect([this] { Näytä_tietoisku(); }));
    m_yhteydet.push_back(m_jaksovalikko.Muistipeli_valittu.connect([this] { Avaa_muistipeli(); }));
    m_yhteydet.push_back(m_tietoisku.Soitto_pyydetty.connect([this](int lause) { Soita_tietoisku(lause); }));
    // Only the sound is stopped here; the timer that follows the reading stops itself when its
    // handler finds the reading over.
    m_yhteydet.push_back(m_tietoisku.Pysäytys_pyydetty.connect([this] { m_palvelut.äänet.Pysäytä_äänet(); }));
}

/// The word-test page and its topic picker.
void frmMettisetValikko::Kytke_sanakokeet()
{
    // The view state is set before Näytä_sivu, which copies it into the place that the help reads.
    m_yhteydet.push_back(m_sanakokeet.Aihepiiri_valittu.connect([this] {
        m_kulku.sanakoesivu = Valikon_kulku::Sanakoesivu::Aiheluettelo;
        m_aihepiirit.Näytä_pääaihepiirit();
        Näytä_sivu(&m_aihepiirit);
        Päivitä_palkki();
    }));
    // An open main topic empties the toolbar until its choice is accepted or dropped.
    m_yhteydet.push_back(m_aihepiirit.Pääaihepiiri_avattu.connect([this](int) { Palkki().Tila().Tyhjä(); }));
    m_yhteydet.push_back(m_aihepiirit.Valinta_hyväksytty.connect([this] { Päivitä_palkki(); }));
    // The bar's X and the accept button both lead back to the topic list.
    const auto takaisin_aiheisiin = [this](const Hiiren_tila&) {
        Palkki().Näytä_infoteksti(Muodosta_koodietuliite(u'c', 0) + "Palaa takaisin aihepiirivalikkoon.");
    };
    m_yhteydet.push_back(m_aihepiirit.Otsikko().ButtonMouseMove.connect(takaisin_aiheisiin));
    m_yhteydet.push_back(m_aihepiirit.Hyväksy().MouseMove.connect(takaisin_aiheisiin));
    m_yhteydet.push_back(m_aihepiirit.Valinta_peruttu.connect([this] { Päivitä_palkki(); }));
    // An empty text is passed on without the colour prefix, so that it clears the line.
    m_yhteydet.push_back(m_sanakokeet.Osoittimen_selite.connect([this](const QString& teksti) {
        Palkki().Näytä_infoteksti(teksti.isEmpty() ? teksti : Muodosta_koodietuliite(u'c', 0) + teksti);
    }));
    const Viestitaulu& viestit = m_palvelut.viestit;
    m_aihepiirit.Aseta_vihjeet(viestit.Hae_viesti(567), viestit.Hae_viesti(569));
    m_yhteydet.push_back(m_aihepiirit.Osoitin_aiheella.connect([this](bool ala_aihe) {
        Palkki().Näytä_infoteksti(Muodosta_koodietuliite(u'c', 0) +
                                  m_palvelut.viestit.Hae_viesti(ala_aihe ? 570 : 568));
    }));
    m_yhteydet.push_back(m_sanakokeet.Sanakoe_valittu.connect([this](int laatikko) { Aloita_sanakoe(laatikko); }));
    // The choice is stored in the vocabulary, and Avaa_sanakoesivu reads it back whenever the page
    // is opened.
    m_yhteydet.push_back(m_sanakokeet.Tavuviivat_muuttuivat.connect(
        [this](bool käytössä) { m_taulut.sanasto->Tavuviivat_käytössä = käytössä; }));
}

/// What the toolbar and the scoring ask of the menu.
void frmMettisetValikko::Kytke_palkki()
{
    auto& toiminnot = Palkki().Toiminnot();
    // The state is put together when the toolbar asks for it, so changes to m_kulku need no copy
    // here, but they must be made before the bar is refreshed.
    toiminnot.Valikon_tila = [this] {
        return Alakoulun_valikko{.Ylin_taso = m_kulku.näkymä == Valikon_kulku::Näkymä::Aloitus,
                                 .Sanakoesivun_tila = m_kulku.sanakoesivu != Valikon_kulku::Sanakoesivu::Kiinni,
                                 .Sanakoesivu_auki = m_kulku.sanakoesivu != Valikon_kulku::Sanakoesivu::Kiinni,
                                 .Muistipeli_auki = m_muistipeli_auki,
                                 .Tietoisku_auki = m_kulku.näkymä == Valikon_kulku::Näkymä::Tietoisku};
    };
    toiminnot.Raportti = [this] { Näytä_todistus(); };
    toiminnot.Asetukset = [this] { Näytä_ohjelmainfo(); };
    auto& pisteytys = m_työkirja.arviointi().pisteytys;
    // The scoring gives only the place; grade and section are those chosen at the time of the
    // call.
    pisteytys.Laske_harjoitusnumero = [this](int paikka) { return Numero(m_jakso, paikka); };
    m_työkirja.arviointi().apu.Alakoulun_paikka.Ohje_luettu_ääneen = false;
}

// Hidden pages get the area too, so a page is already in its place when it is shown.
void frmMettisetValikko::Asettele()
{
    const QRect alue = Työalue();
    for (QWidget* sivu : Sivut())
        sivu->setGeometry(alue);
}

// Moves that reach the window itself and not a page's control clear the info line, so no old text
// is left standing.
void frmMettisetValikko::mouseMoveEvent(QMouseEvent* event)
{
    Palkki().Näytä_infoteksti({});
    Palkkilomake::mouseMoveEvent(event);
}

// Exactly the given page stays visible. This has to come before Kohdista_sivu, which tests
// visibility to find the page. The typed number is forgotten, so a digit from the last page cannot
// join one typed here.
void frmMettisetValikko::Näytä_sivu(QWidget* sivu)
{
    for (QWidget* muu : Sivut())
        muu->setVisible(muu == sivu);
    Päivitä_ohjeen_paikka();
    m_näppäilty = 0;
    Kohdista_sivu();
}

// While the window itself is still hidden, as in the constructor, isVisible is false for each page
// and no focus is set. The section is clamped to the grade's count, so the button asked for
// exists.
void frmMettisetValikko::Kohdista_sivu()
{
    if (m_aloitus.isVisible())
        m_aloitus.Jaksonappi(std::clamp(m_jakso, 1, m_taulut.luokat[m_luokka - 1].Jaksoja)).setFocus();
    else if (m_jaksovalikko.isVisible())
        Kohdista_numeroon(m_kohta);
    else if (m_sanakokeet.isVisible())
        m_sanakokeet.setFocus();
}

// A number outside the page's range is ignored and the focus stays where it was. On the board, a
// button that is hidden is passed over too.
void frmMettisetValikko::Kohdista_numeroon(int numero)
{
    if (m_aloitus.isVisible() && numero >= 1 && numero <= m_taulut.luokat[m_luokka - 1].Jaksoja)
        m_aloitus.Jaksonappi(numero).setFocus();
    else if (m_jaksovalikko.isVisible() && numero >= 1 && numero <= Kohtia_jaksossa &&
             m_jaksovalikko.Nappi(numero).isVisibleTo(&m_jaksovalikko))
        m_jaksovalikko.Nappi(numero).setFocus();
}

void frmMettisetValikko::keyPressEvent(QKeyEvent* event)
{
    const int näppäin = event->key();
    // The keypad flag is masked out so that digits of the number pad work; with Shift, Ctrl or Alt
    // held the key goes to the base class.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return Palkkilomake::keyPressEvent(event);
    if (näppäin == Qt::Key_F1)
        return Palkki().Suorita_palkkikomento(Palkkiosa::NäytönOhje, *this);
    if (näppäin == Qt::Key_Escape)
        return Palkki().Suorita_palkkikomento(Palkkiosa::Palaa, *this);
    if (näppäin >= Qt::Key_0 && näppäin <= Qt::Key_9) {
        // Two digits make a number while it stays on the page: "1", "5" moves to 15, a third digit starts anew.
        const int numero = näppäin - Qt::Key_0;
        const int Suurin = m_aloitus.isVisible() ? m_taulut.luokat[m_luokka - 1].Jaksoja : Kohtia_jaksossa;
        // With a largest number of 12, "1" and "2" move to 12, but "1" and "5" would make 15, so 5
        // starts a new number. A leading 0 matches no button, and the next digit starts afresh.
        m_näppäilty = m_näppäilty != 0 && m_näppäilty * 10 + numero <= Suurin ? m_näppäilty * 10 + numero : numero;
        return Kohdista_numeroon(m_näppäilty);
    }
    Palkkilomake::keyPressEvent(event);
}

// The bar follows every change of the view, an exercise's end among them, so the change's time is kept here.
void frmMettisetValikko::Päivitä_palkki()
{
    m_näkymä_vaihtui_ms = m_palvelut.clock.elapsedMs();
    Palkki().Tila().Päävalikko();
}

// The two view states are stored as plain integers, so reordering their enumerators would change
// the stored values.
void frmMettisetValikko::Päivitä_ohjeen_paikka()
{
    auto& paikka = m_työkirja.arviointi().apu.Alakoulun_paikka;
    paikka.Valittu_luokka = m_luokka;
    paikka.Valittu_jakso = m_jakso;
    paikka.Päävalikon_näkymä = int(m_kulku.näkymä);
    paikka.Alasivu = int(m_kulku.sanakoesivu);
}

// Gives an empty function when the dialog was opened by someone else, so that the work here does
// not move that dialog's progress. The returned function holds only the dialog service, not this
// window.
std::function<void(int)> frmMettisetValikko::Odotuksen_edistyminen(bool avattu)
{
    if (!avattu)
        return {};
    return [&odotus = m_palvelut.odotus](int arvo) { odotus.Vaihda(arvo); };
}

// Choosing the same grade again does nothing. A new one goes back to section 1, since the old
// section number may not exist there, and is written into the pupil's data.
void frmMettisetValikko::Valitse_luokka(int luokka)
{
    if (luokka == m_luokka)
        return;
    m_luokka = luokka;
    m_jakso = 1;
    m_palvelut.oppilas.Tiedot().Oppilaan_luokka = luokka;
    Näytä_aloitus();
}

// Gathers the page's layout and one result set per section, then shows the page. If the layout
// file cannot be read, the program is ended with that error and the page is not built. Only näkymä
// is set here; the word-test state in m_kulku is left to whoever closes that page.
void frmMettisetValikko::Näytä_aloitus()
{
    const auto& asetukset = m_palvelut.asetukset;
    m_kulku.näkymä = Valikon_kulku::Näkymä::Aloitus;
    Aloitussivun_tiedot tiedot{.luokka = m_luokka, .valittu_luokka = m_luokka, .jaksot = m_taulut.luokat[m_luokka - 1]};
    const QString polku = asetukset.Datapolku(QString("L%1.ppd").arg(m_luokka));
    try {
        tiedot.paikat = Lue_asettelutiedosto(readFile(polku), polku);
    } catch (const FileError& virhe) {
        m_palvelut.lopetus.Lopeta_virheeseen(virhe);
        return;
    }
    for (int jakso = 1; jakso <= tiedot.jaksot.Jaksoja; ++jakso)
        tiedot.tulokset.push_back(Tulokset(m_luokka, jakso));
    // The dialog shows only when building the screen takes a while; a dialog already open keeps its own progress.
    auto& odotus = m_palvelut.odotus;
    const bool avattu = odotus.Avaa("Avataan päävalikko", "Odota hetki...");
    // Closes the dialog on the way out, but only if it was opened here.
    const auto sulje = qScopeGuard([&] {
        if (avattu)
            odotus.Sulje();
    });
    m_aloitus.Näytä(std::move(tiedot), Odotuksen_edistyminen(avattu));
    Näytä_sivu(&m_aloitus);
    Päivitä_palkki();
}

// The word-test section branches off before näkymä changes, so that page lies over the start view
// and is told apart by sanakoesivu alone.
void frmMettisetValikko::Avaa_jakso(int jakso)
{
    m_jakso = jakso;
    m_kohta = 1;
    if (m_luokka == Sanakoeluokka && jakso == Sanakoejakso)
        return Avaa_sanakoesivu();
    m_kulku.näkymä = Valikon_kulku::Näkymä::Jakso;
    Näytä_jakso();
    Näytä_sivu(&m_jaksovalikko);
    Päivitä_palkki();
}

// Fills the board for the chosen grade and section but does not bring it into view; callers that
// come from another page call Näytä_sivu afterwards. It gathers the results, the empty and
// unfinished places, the report text and the wooden base in turn, and a missing text or layout
// file ends the program with the error.
void frmMettisetValikko::Näytä_jakso()
{
    const auto& palvelut = m_palvelut;
    // The dialog shows only when building the board takes a while.
    const bool avattu = palvelut.odotus.Avaa("Avataan jaksovalikko", "Odota hetki...");
    const auto sulje = qScopeGuard([&] {
        if (avattu)
            palvelut.odotus.Sulje();
    });
    // The section's picture, new at nearly every board and a fifth of the board's work, decodes while the buttons
    // and the report are made.
    const QString jaksokuva = Jaksokuva(m_luokka, m_jakso);
    if (!jaksokuva.isEmpty())
        palvelut.kuvat.Ennakoi("Suomi.kiz", jaksokuva);
    const auto tulokset = Tulokset(m_luokka, m_jakso);
    const Oppilastiedosto& oppilas = palvelut.oppilas.Tiedot();
    std::array<bool, Kohtia_jaksossa> tyhjät{}, kesken{};
    for (int kohta = 1; kohta <= Kohtia_jaksossa; ++kohta) {
        const int numero = Harjoitus(kohta).Numero;
        // Number 0 marks a place without an exercise; the board and the report both get this list.
        tyhjät[kohta - 1] = numero == 0;
        kesken[kohta - 1] = oppilas.Kesken(numero);
    }
    m_jaksovalikko.Näytä(tulokset, Numero(m_jakso, 1), Odotuksen_edistyminen(avattu), tyhjät, kesken);
    Jakson_tiedot tiedot{
        .luokka = m_taulut.luokat[m_luokka - 1], .jakso = m_jakso, .tulokset = tulokset, .asteikko = m_asteikko};
    for (int kohta = 1; kohta <= Kohtia_jaksossa; ++kohta) {
        tiedot.nimet[kohta - 1] = Harjoitus(kohta).Nimi;
        tiedot.tyhjät[kohta - 1] = tyhjät[kohta - 1];
    }
    QByteArray rtf;
    try {
        const QByteArray pohja = Lue_rtf_pohja(palvelut.asetukset.Datapolku("jksoinfo.poh"));
        tiedot.esittely =
            Lue_jakson_esittely(palvelut.asetukset.Datapolku(QString("%1%2.jku").arg(m_luokka).arg(m_jakso)));
        // The template, the section's introduction and the results are joined here. All file
        // reading sits in this one try, so any of the files failing takes the same way out.
        rtf = Täytä_jakson_tiedot(pohja, tiedot);
    } catch (const FileError& virhe) {
        return palvelut.lopetus.Lopeta_virheeseen(virhe);
    }
    const int indeksi = Laske_osion_indeksi(m_taulut.luokat, m_luokka, m_jakso);
    const auto& pelit = palvelut.oppilas.Tiedot().Muistipelejä_jäljellä;
    const Edistyminen edistyminen = Laske_edistyminen(tulokset);
    // A section without an entry in the pupil's data has 0 memory games left.
    m_jaksovalikko.Näytä_kehys(rtf, edistyminen, pelit.contains(indeksi) ? pelit.at(indeksi) : 0);

    // The wooden base: the figure takes a new pose, drawn at random, every time the board is shown.
    Puupohjan_kuvat kuvat{.jaksokuva = jaksokuva};
    // Without a section picture there is no layout to read; the base is shown with empty pictures
    // and its progress only.
    if (kuvat.jaksokuva.isEmpty())
        return m_jaksovalikko.Näytä_puupohja({}, edistyminen);
    const QString asettelu = palvelut.asetukset.Kuvapolku(kuvat.jaksokuva + ".ppd");
    try {
        kuvat.pisteet = Lue_asettelutiedosto(readFile(asettelu), asettelu);
    } catch (const FileError& virhe) {
        return palvelut.lopetus.Lopeta_virheeseen(virhe);
    }
    // A picture that cannot be read leaves its object empty, and is tried again on the next board; the board works
    // without it.
    const auto kuva = [&](const QString& nimi) {
        const QString polku = palvelut.asetukset.Kuvapolku(nimi);
        if (const auto piirros = m_puupohjan_piirrokset.find(polku); piirros != m_puupohjan_piirrokset.end())
            return piirros->second;
        try {
            // The right side of an assignment is evaluated first since C++17, so when readPicture
            // throws no empty entry is left in the map, and the next search still misses.
            return m_puupohjan_piirrokset[polku] = readPicture(polku);
        } catch (const FileError&) {
            return QImage();
        }
    };
    for (int i = 1; i <= 3; ++i)
        kuvat.esineet[i - 1] = kuva(QStringLiteral("Puuesine%1.emf").arg(i));
    // One draw serves both directions, so the left and right figures always share the same pose.
    const int asento = palvelut.random.between(1, 3);
    kuvat.vasemmalle = kuva(QStringLiteral("t1v%1.emf").arg(asento));
    kuvat.oikealle = kuva(QStringLiteral("t1o%1.emf").arg(asento));
    kuvat.maali = kuva(QStringLiteral("t1p.emf"));
    m_jaksovalikko.Näytä_puupohja(std::move(kuvat), edistyminen);
}

// An empty place is ignored. The place is remembered in m_kohta, where Kohdista_sivu finds it when
// the board is next shown.
void frmMettisetValikko::Avaa_harjoitus(int kohta)
{
    const Luokkaharjoitus& harjoitus = Harjoitus(kohta);
    if (harjoitus.Numero == 0)
        return;
    m_kohta = kohta;
    m_työkirja.arviointi().apu.Alakoulun_paikka.Ohje_luettu_ääneen = false;
    m_työkirja.valikko().Avaa_harjoitus({.Numero = harjoitus.Numero,
                                         .Jakson_indeksi = Laske_osion_indeksi(m_taulut.luokat, m_luokka, m_jakso),
                                         .Luokka = m_luokka});
    // The board is rebuilt after the exercise call, so that it shows the pupil's new results; in
    // any other view there is no board to refresh.
    if (m_kulku.näkymä == Valikon_kulku::Näkymä::Jakso)
        Näytä_jakso();
    Päivitä_palkki();
}

// Leaves näkymä as it is and marks the page in sanakoesivu, before Näytä_sivu passes that on to
// the help.
void frmMettisetValikko::Avaa_sanakoesivu()
{
    m_kulku.sanakoesivu = Valikon_kulku::Sanakoesivu::Aloitusruudut;
    m_sanakokeet.Aseta_tavuviivat(m_taulut.sanasto->Tavuviivat_käytössä);
    Näytä_sivu(&m_sanakokeet);
    Päivitä_palkki();
}

void frmMettisetValikko::Aloita_sanakoe(int laatikko)
{
    const auto& palvelut = m_palvelut;
    // A second click while an exercise is running must not start another.
    if (palvelut.harjoitus.Harjoitus_käynnissä)
        return;
    // The lambda limits the wait cursor to the preparation: it is gone before the exercise opens.
    // An empty result means there is no test to run, and the page stays as it was.
    std::optional<Avattava_harjoitus> koe = [&] {
        const WaitCursor tiimalasi; // while the rows are drawn anew
        return Valmistele_sanakoe(laatikko, *m_taulut.sanasto,
                                  Laske_osion_indeksi(m_taulut.luokat, Sanakoeluokka, Sanakoejakso), palvelut.random);
    }();
    if (!koe)
        return;
    m_työkirja.arviointi().apu.Alakoulun_paikka.Ohje_luettu_ääneen = false;
    m_työkirja.valikko().Aja_harjoitus(std::move(*koe));
    Päivitä_palkki();
}

// Asettele and Näytä_sivu both walk through this list, so a page left out of it would be neither
// placed nor hidden.
std::array<QWidget*, 5> frmMettisetValikko::Sivut()
{
    return {&m_aloitus, &m_jaksovalikko, &m_sanakokeet, &m_tietoisku, &m_aihepiirit};
}

// Collects the text, the picture and the reading task of the chosen section. For grade 3, section
// 5, the text's file name is the product code followed by 3J5F.sal.
void frmMettisetValikko::Näytä_tietoisku()
{
    const auto& palvelut = m_palvelut;
    const auto& asetukset = palvelut.asetukset;
    m_kulku.näkymä = Valikon_kulku::Näkymä::Tietoisku;
    // A section without its text shows an empty one, and one without its reading task reads nothing.
    const QString teksti = pathIn(asetukset.Tehtäväkansio,
                                  QString("%1%2J%3F.sal").arg(asetukset.tuote.Tuotekoodi).arg(m_luokka).arg(m_jakso));
    const QByteArray rtf = fileExists(teksti) ? PuraTekstinSalaus(teksti) : QByteArray();
    // Reset before the reading task is looked up, so that a section without one, or with an
    // unreadable one, does not play the sentences of the section shown before.
    m_tietoiskun_tehtävä = 0;
    m_tietoiskun_kappaleet.clear();
    int lauseita = 0;
    if (const int numero = Hae_jakson_tietonumero(m_luokka, m_jakso); numero != 0) {
        try {
            const auto tehtävä = Lue_aukkotehtävä(asetukset.Harjoituksen_polku(numero, ".tht"));
            m_tietoiskun_kappaleet = tehtävä.Tekstin_äänisegmentit.Kappaleet;
            lauseita = sizeOf(m_tietoiskun_kappaleet);
            // Set last, after the file has been read: a number other than 0 therefore means that
            // the paragraphs belong to it.
            m_tietoiskun_tehtävä = numero;
        } catch (const FileError&) {
        }
    }
    const int indeksi = Laske_osion_indeksi(m_taulut.luokat, m_luokka, m_jakso);
    m_tietoisku.Näytä(rtf, palvelut.kuvat.Kuva("tisku.kiz", indeksi), lauseita, palvelut.viestit.Hae_viesti(471),
                      palvelut.viestit.Hae_viesti(473));
    Näytä_sivu(&m_tietoisku);
    Päivitä_palkki();
}

// Does nothing when a game is already open or the section has no games left. The open flag and the
// help's window are set before the bar is refreshed, because Valikon_tila reports the flag, and
// both are put back when the game returns.
void frmMettisetValikko::Avaa_muistipeli()
{
    const auto& palvelut = m_palvelut;
    const int indeksi = Laske_osion_indeksi(m_taulut.luokat, m_luokka, m_jakso);
    auto& pelit = palvelut.oppilas.Tiedot().Muistipelejä_jäljellä;
    if (m_muistipeli_auki || !pelit.contains(indeksi) || pelit.at(indeksi) <= 0)
        return;
    auto& paikka = m_työkirja.arviointi().apu.Alakoulun_paikka;
    m_muistipeli_auki = true;
    paikka.Ikkuna = Ohjeen_ikkuna::Erikoisikkuna::Muistipeli;
    // What the board said of the button last pointed at is not the game's.
    Palkki().Tyhjennä_infoteksti();
    Päivitä_palkki();
    const bool pelattu = Pelaa_muistipeliä({.clock = palvelut.clock,
                                            .random = palvelut.random,
                                            .kuvat = palvelut.kuvat,
                                            .oppilas = palvelut.oppilas,
                                            .ilmoita = palvelut.Ilmoittaja()},
                                           Palkki(), m_taulut.pelisisältö, m_luokka, m_jakso, m_parhaat, this);
    m_muistipeli_auki = false;
    paikka.Ikkuna = Ohjeen_ikkuna::Erikoisikkuna::Ei_mikään;
    // Only a game reported as played uses one up: 1 left becomes 0, and the count does not go
    // below that. The board drawn next then shows the new number.
    if (pelattu)
        pelit[indeksi] = std::max(pelit[indeksi] - 1, 0);
    if (m_kulku.näkymä == Valikon_kulku::Näkymä::Jakso)
        Näytä_jakso();
    Päivitä_palkki();
}

void frmMettisetValikko::Soita_tietoisku(int lause)
{
    // Play steps back to the start of the slider's sentence and reads to the end; the slider follows it.
    const auto alku = Tarinan_aloitussegmentti(m_tietoiskun_kappaleet, lause);
    // Nothing plays without a reading task or when no starting segment is found for the sentence.
    if (m_tietoiskun_tehtävä == 0 || lause >= m_tietoisku.Kohta().maximum() || !alku)
        return;
    m_tietoiskun_aloitus = lause;
    // The clip's name is the task number in three digits and the segment in four: task 57 and
    // segment 12 give 0570012. The returned time is kept at once, so the timer's handler has a
    // value even if the sound is over before its first round.
    m_tietoiskun_jäljellä = m_palvelut.äänet.Soita_leikkeet(zeroPadded(m_tietoiskun_tehtävä, 3) + zeroPadded(*alku, 4),
                                                            std::nullopt, Leikelaji::Konteksti, Soittovuoro::Heti);
    m_tietoiskun_seuranta.startRepeating(Tietoiskun_seurantaväli);
}

// Everything on the report is computed from the pupil's data before the window opens. The window
// is a temporary that lives until exec returns, so the error handler's reference to the local name
// stays valid.
void frmMettisetValikko::Näytä_todistus()
{
    const auto& palvelut = m_palvelut;
    const auto todistus = Laske_todistus(palvelut.oppilas.Käyttäjä().Nimi, m_taulut.luokat, m_taulut.harjoitukset,
                                         palvelut.oppilas.Tiedot(), m_asteikko);
    frmTodistus(
        palvelut.kuvat.Kuva("muu.kiz", "Diplomi1.jpg"), todistus, palvelut.asetukset.Tulostus,
        [&palvelut](const Failure& virhe) { palvelut.Ilmoita_virhe(virhe); }, Palkki().Kuvat(), this)
        .exec();
}

void frmMettisetValikko::Näytä_ohjelmainfo()
{
    const auto& palvelut = m_palvelut;
    std::vector<QString> esittelyt;
    QByteArray sisältö;
    try {
        for (int jakso = 1; jakso <= m_taulut.luokat[m_luokka - 1].Jaksoja; ++jakso) {
            const QString polku = palvelut.asetukset.Datapolku(QString("%1%2.jku").arg(m_luokka).arg(jakso));
            // A section without an introduction file adds an empty text, so that section 4 is
            // still at index 3 in the list.
            esittelyt.push_back(fileExists(polku) ? Lue_jakson_esittely(polku) : QString());
        }
        const QString pohja = palvelut.asetukset.Datapolku(QString("rapinfo%1.poh").arg(m_luokka));
        // The whole content is ready before the window is made, so a file error ends the program
        // without showing a half-filled page.
        sisältö = Täytä_ohjelmainfo(Lue_rtf_pohja(pohja), m_luokka, m_taulut.luokat, m_taulut.harjoitukset, esittelyt);
    } catch (const FileError& virhe) {
        return palvelut.lopetus.Lopeta_virheeseen(virhe);
    }
    frmOhjelmaInfo(
        sisältö, palvelut.asetukset.Tulostus, [&palvelut](const Failure& virhe) { palvelut.Ilmoita_virhe(virhe); },
        Palkki().Kuvat(), this)
        .exec();
}

// Carries out what m_kulku decided. Cases that change the page break out to the toolbar refresh at
// the end; the popup menu and the exit return directly, since a refresh there would restart the
// waiting time counted from m_näkymä_vaihtui_ms.
void frmMettisetValikko::Toimi(Valikon_kulku::Seuraus seuraus)
{
    const auto& palvelut = m_palvelut;
    using enum Valikon_kulku::Seuraus;
    switch (seuraus) {
    case Aloitusruudut:
        Näytä_sivu(&m_sanakokeet);
        break;
    case Sulje_sanakoesivu:
        Näytä_aloitus();
        break;
    case Ponnahdusvalikko:
        // Above the button, so that a double click on it cannot land on the exit command.
        return showPopupMenu(this, mapToGlobal(QPoint(Päädyn_leveys, Palkin_yläreuna())),
                             {{"Palaa kirjautumisnäyttöön", palvelut.lopetus.Vaihda_käyttäjää},
                              {"-"},
                              {"Poistu ohjelmasta", palvelut.lopetus.Lopeta_ohjelma}});
    case Lopeta:
        // A child who clicks the close button again and again goes back out of an exercise and stops on the start
        // screen: the program ends only on a click there after a moment without one.
        if (const qint64 nyt = palvelut.clock.elapsedMs(); nyt - m_näkymä_vaihtui_ms < Lopetuksen_harkinta_ms) {
            // A click that comes too early starts the count again: after clicks at 400 and 900 ms,
            // the program ends only on a click at 1900 ms or later.
            m_näkymä_vaihtui_ms = nyt;
            return;
        }
        return palvelut.lopetus.Lopeta_ohjelma();
    case Aloitusnäkymä:
        Näytä_aloitus();
        break;
    case Jaksovalikko:
        // Coming back from the info flash, the reading is silenced and its task cleared before the
        // board is built and shown.
        palvelut.äänet.Pysäytä_äänet();
        m_tietoiskun_tehtävä = 0;
        Näytä_jakso();
        Näytä_sivu(&m_jaksovalikko);
        break;
    }
    Päivitä_palkki();
}

// Back and close differ only in the question put to m_kulku; both pass on whether login is in use,
// and both results go through Toimi.
void frmMettisetValikko::ppPalaa()
{
    Toimi(m_kulku.Palaa(m_palvelut.asetukset.Kirjautuminen_päällä));
}

// Ends the program at once, without the waiting time that Toimi applies to the close button.
void frmMettisetValikko::ppPoistu()
{
    m_palvelut.lopetus.Lopeta_ohjelma();
}

void frmMettisetValikko::ppExit()
{
    Toimi(m_kulku.Sulje(m_palvelut.asetukset.Kirjautuminen_päällä));
}

} // namespace orvi
