#pragma once

#include "framework/assessment/about_box.h"
#include "platform/audio/player.h"
#include "platform/base/clock.h"
#include "platform/base/signal.h"
#include "platform/richtext/document.h"
#include "reader/content/book.h"
#include "reader/content/book_control.h"
#include "reader/content/loading.h"
#include "reader/content/reader_settings.h"
#include "reader/content/section.h"
#include "reader/content/sound_links.h"
#include "reader/content/tabs.h"
#include "reader/content/terms.h"
#include "reader/mainwindow/contents_areas.h"
#include "reader/mainwindow/outline.h"
#include "reader/mainwindow/scroll_thumb.h"
#include "reader/mainwindow/section_printing.h"
#include "reader/mainwindow/skinned_area.h"
#include "reader/mainwindow/tab_buttons.h"
#include "reader/mainwindow/tab_notes.h"
#include "reader/mainwindow/window_skin.h"
#include "reader/mainwindow/workbook_commands.h"
#include "reader/services/notes.h"
#include "reader/services/packages.h"
#include "reader/services/skin_lines.h"
#include "reader/services/state_file.h"
#include "reader/skins/skin_applier.h"
#include "reader/skins/skin_chooser.h"
#include "reader/text/pen.h"

#include <QWidget>

#include <array>
#include <optional>

namespace orvi {

class AudioInput;
class AudioOutput;
class Lukijan_ilmoitukset;
class Lukijan_äänitys;
class Pykälänäkymä;
class Työkalulaatikko;
class Vierityspalkki;
class Äänityspaneeli;
class Olemusalue;
class Olemuskuva;
class frmNavigointi;
class Olemusnappi;
class Otsikkoteksti;
class Sisällysnäkymä;
class TextView;

/// How the window is started: by the pupil after the sign-in, or guided by a workbook's command line (or with the
/// sign-in switched off), which gives the placement in twips (-1: not given) and whether it shows.
struct Ikkunan_aloitus {
    bool Ohjattu_tila = false;
    bool Suora_käynnistys = false; ///< guided only because sign-in is off: quit and minimize act as usual
    bool Näkyvä = true;
    qint32 vasen = -1;
    qint32 ylä = -1;
    qint32 leveys = -1;
    qint32 korkeus = -1;
};

/// The reader's book window: one frameless window painted all over by the skin. It holds three tabs, each with its
/// own section text, place and history, or the contents picture with its hot spots, or the picture view; the title
/// bar and window buttons; the history and section buttons; and the named places where the text's tools sit.
class FrmMain : public QWidget, public Kirjan_ohjaus, private Komentojen_kohde {
public:
    /// Without a clock of its own, the system's.
    FrmMain(const Lukumon_asetukset& asetukset, orvi::Kirja kirja, Lukijan_ilmoitukset& ilmoitukset,
            AudioOutput& kaiuttimet, Clock* kello = nullptr);
    /// Keeps a note still being typed, however the reader ends.
    ~FrmMain() override;

    /// Binds the state to the signed-in pupil's slot and reads it; without a pupil (null) nothing is read or
    /// written. A skin chosen at the sign-in wins over the one in the state and gives the skin's pictures, whose
    /// reading begins here.
    void Kirjaudu(const Profiilitietue* profiili, const Olemusvalitsin::Valinta& olemus = {});
    /// Builds the window for its start: placement, skin, and at last tab 1 in the contents view, maximized.
    /// Commands that arrive before that wait for it.
    void Lataa(const Ikkunan_aloitus& aloitus);
    /// The window's first view is up.
    bool Ladattu() const { return m_komennot.On_valmis(); }

    /// A workbook's command as it came over the channel.
    void Vastaanota_komento(const QString& teksti) { m_komennot.Vastaanota(teksti); }
    /// A command carried out at once, as the channel's are once the first view is up.
    void Suorita(const Lukijan_komento& komento) { m_komennot.Suorita(komento); }
    /// Ends the reader: stores the state (a note still being typed too) and asks the program to end.
    void Lopeta() override;
    /// When the window has ended; the program then ends, with a failure when the skin could not be applied.
    Signal<> Lopetettu;
    bool Epäonnistui() const { return m_vaihe == Vaihe::Epäonnistui; }

    /// Started by a workbook, the reader prints only while the workbook allows it ("enable_print"); quit and
    /// minimize only hide it.
    void Aseta_ohjattu_tila(bool ohjattu) { m_komennot.Aseta_ohjattu_tila(ohjattu); }
    bool Ohjattu_tila() const { return m_komennot.Ohjattu_tila(); }
    void Salli_tulostus(bool sallittu) { m_komennot.Salli_tulostus(sallittu); }
    /// The print button: the active tab's section with its highlights, then its notes, in each copy.
    void Tulosta_pykälä();

    /// Opens what a contents key names ("key3.1", "sisällysluettelo", "kuva").
    void Avaa(const QString& avain);
    /// A note of a kind (0-3, the swatch) made where a swatch is let go, in the text view's viewport's pixels.
    void Lisää_muistilappu(int tyyppi, QPoint kohta);
    /// Where the pupil's voice is recorded from; the system's default device until another is given.
    void Aseta_mikrofoni(AudioInput& mikrofoni);

    /// The navigation panel, once it exists; null until then.
    void Aseta_navigointi(Navigoinnin_ohjaus* navigointi);
    /// The panel's controls as the skin reaches them (its form by the name "frmNavigointi"); without them the skin's
    /// lines for the panel are passed over. Given after the start's pass, they are skinned at once from its lines,
    /// the panel's size among them.
    void Aseta_paneelin_kohde(Olemuskohde* kohde) { m_olemus.Aseta_paneelin_kohde(kohde); }
    /// The panel's calls into the window: its close button, its drag and its corner resize.
    void Kytke_paneeli(frmNavigointi& paneeli);
    /// While the navigation panel is dragged the notes stay out of the way: stored and hidden, then shown again
    /// (unless the pen keeps them hidden). The press also lets a pinned pen go, as a skin button's does.
    void Paneelia_raahataan(bool raahataan);
    /// While the navigation panel's corner is dragged the recording panel and the tool box stay out of the way.
    void Paneelia_skaalataan(bool skaalataan) { Piilota_paneelit_skaalauksen_ajaksi(skaalataan, true); }
    /// After the corner resize: the panel skinned again at its new size, and the tab's contents or picture view
    /// shown anew over the pass.
    void Paneelin_koko_muuttui();
    /// A tab, 1 to 3, as a click on it chooses it.
    void Valitse_välilehti(int n);
    /// The view buttons: history back and forward, the previous and next section, the panel on or off.
    void Edellinen_pykälä();
    void Seuraava_pykälä();
    void Navigointi_päälle_pois();

    /// The skin once more: every control placed and painted anew; with `vain_ikkuna` the panel's controls stay.
    void Lue_olemus(bool vain_ikkuna);
    /// The window took a new size: the skin's lines as the last reading kept them, only those that depend on the
    /// size applied again, and the window laid out once.
    void Skaalaa_olemus();
    /// The designers' buttons: 0 the loose skin.ini of the skin folder, control by control; 1 the package again;
    /// 2 the panel's controls only, at its present size, as after its corner resize.
    void Btn_HaeIni_Click(int indeksi);
    /// The whole window's shape from the skin's outer region, none while the window covers the screen.
    void Muotoile_ikkuna();

    /// A skin button's look: pressed (chosen) or normal; whether `kohta`, in its coordinates, lies inside it,
    /// edges included. False for a name that is no button.
    bool Näytä_napin_tila(const QString& nimi, Napin_tila tila, QPoint kohta = {});
    /// The scroll bar's thumb composed of the skin's pieces at a height in twips.
    void Piirrä_palkit(qint32 korkeus);

    /// The named places of the skin, for the widgets that sit in them: a control by name and element (-1 for a
    /// single one), or null. The text's own tools find their place here.
    QWidget* Kontrolli(const QString& nimi, int indeksi = -1) const { return m_olemus.Kontrolli(nimi, indeksi); }
    /// After every layout, so that what sits in the skin's places can follow.
    Signal<> Aseteltu;

    // What the panel, the menus and the commands ask of the window.
    const orvi::Kirja& Kirja() const override { return m_kirja; }
    mKielen_tila& Tila() override { return m_tila; }
    bool Avaa_pykälä(const QString& numero, const QString& paikka = {}) override;
    void Näytä_sisällys() override;
    void Näytä_kuva() override;
    void Taakse() override;
    void Eteen() override;
    const Välilehden_historia& Historia() const override
    {
        return m_välilehdet.Sivuhistoriat[m_välilehdet.Aktiivinen_TX];
    }
    void Avaa_historiasta(int rivi) override;
    const Näkymätila& Näkymä() const override { return m_välilehdet.Näkymätilat[m_välilehdet.Aktiivinen_TX]; }
    TextView* Aktiivinen_teksti() override;
    void Valitse(int alku, int pituus) override;
    void Vieritä(qint32 ylä) override;
    void Muistilaput_muuttuneet() override;
    void Näytä_muistilappu(const QString& numero, int lappu) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* kohde, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// The window's life, which goes one way but for the sign-ins before the start. Only the start's pass lays the
    /// window out for its skin; after it the skin follows every size.
    enum class Vaihe {
        Uusi,         ///< no controls yet
        Rakennettu,   ///< the controls are made, at the sign-in or at the start if that comes first
        Rivit_luettu, ///< built, and the sign-in read the skin's lines, which the start's pass takes
        Ladataan,     ///< the start's pass: placement, skin and the tabs' views
        Auki,         ///< started: the skin applies at every size
        Päättynyt,    ///< the state is stored and nothing more shows
        Epäonnistui,  ///< the start could not apply the skin, and the program ends with a failure
    };
    /// Every change of phase goes through here, which refuses one that goes back.
    void Siirry(Vaihe vaihe);
    bool Aloitettu() const { return m_vaihe >= Vaihe::Ladataan; }
    bool Päättynyt() const { return m_vaihe >= Vaihe::Päättynyt; }

    /// The kept lines applied to the controls; with `vain_koko` only those that the size changes.
    void Sovella_olemus(bool vain_koko);
    /// A skin that cannot be applied at the start, told with the line where it failed; the reader ends.
    void Olemus_epäonnistui(const Skinirivi& virheellinen);

    /// The window's controls, once: at the sign-in, or at the start if that comes first.
    void Rakenna();
    /// The controls area by area, in the order they stack.
    void Luo_kontrollit();
    void Luo_otsikkopalkki();
    void Luo_näkymänapit();
    Olemusalue* Luo_työkalulaatikko();
    void Luo_äänityspaneeli();
    void Luo_vierityspalkki();
    void Luo_tekstit();
    void Luo_sisällys();
    /// What the contents view's hot spot i opens.
    QString Sisällysnapin_kohde(int i) const;
    void Luo_työkalujen_paikat(Olemusalue* työkalut);
    void Luo_suunnittelijan_napit();
    /// The start's steps, the skin's pass the last of them; `rivit_luettu` when the sign-in read the lines for it.
    void Alku_asetukset(bool rivit_luettu);
    void Näytä_sisällysluettelo(int n);
    void Otsikkopalkin_napit_päällimmäiseksi();
    /// The skin's region file as a control's shape; a missing or empty file keeps the shape it has.
    void TeeRegion(QWidget& kontrolli, const QString& nimi);
    /// The same for the whole window.
    void TeeRegion_FORM(const QString& nimi);
    void Poista_Region();
    /// A skin button of the area, with its tooltip from the reader's table of them.
    Olemusnappi* Nappi(Olemusalue* alue, const QString& nimi, std::function<void()> toiminto);
    void Perusasettelu();
    void Luo_paluunappi(int indeksi);
    void Asettele();
    void Asettele_sisällys();
    void ResizeAreas();
    void Estä_napit();
    void Salli_napit();
    void Näytä_tekstinäkymä();
    /// While the window or the navigation panel (`paneelin_skaalaus`) is resized.
    void Piilota_paneelit_skaalauksen_ajaksi(bool piiloon, bool paneelin_skaalaus = false);
    /// Until the text's own bar sits in the skin's place: the thumb follows the text and drags it.
    void Päivitä_suurenna();
    void Ajastin_käynnistys();

    // The window as the workbooks' commands reach it.
    bool Sisällys_näkyvissä() const override { return Näkymä().Sisällysnäkymä; }
    void Piilota_ikkuna() override { hide(); }
    void Tuo_ikkuna_esiin() override;
    QPoint Ikkunan_kulma() const override { return pos(); }
    QSize Ikkunan_koko() const override { return size(); }
    void Siirrä_ikkuna(QPoint kulma) override { move(kulma); }
    void Muuta_ikkunan_koko(QSize koko) override { resize(koko); }
    void Lue_ikkunan_olemus() override { Lue_olemus(true); }
    void Aseta_äänet(bool käytössä) override;

    bool Lataa_pykälä(const Avattava& kohde, bool historiaan);
    void Näytä_korostukset();
    void Väritetty(const Väritys& väritys);
    void Poista_väritykset();
    /// The skin's pictures and places of the tool box, the recording panel and the scroll bar, for the text's own
    /// widgets that stand in them.
    void Kokoa_työkalut();
    void Kokoa_paneelit();
    void Kokoa_paneelit_tarvittaessa()
    {
        if (m_paneelit_kokoamatta)
            Kokoa_paneelit();
    }
    void Kokoa_vierityspalkki();
    void Näytä_muistilaput();
    void Tallenna_tila();
    void Pienennä();
    void Näytä_tietoja();
    void Näytä_ohje();
    void Suurenna_tai_palauta();
    void Poistu();
    std::optional<int> Valittu_sisällysrivi(const std::vector<Puurivi>& rivit) const;

    /// Keeps the width that a key line just gave a text, for the layout that follows the pass.
    void Muista_tekstin_leveys(const Skinirivi& rivi);

    const Lukumon_asetukset& m_asetukset;
    orvi::Kirja m_kirja;
    Lukijan_ilmoitukset& m_ilmoitukset;
    AudioOutput& m_kaiuttimet;
    Lukijan_paketit m_paketit;
    Ikkunan_olemus m_olemus; ///< the named controls, the skin's lines and pictures
    SystemClock m_järjestelmän_kello;
    Clock& m_kello;
    mKielen_tila m_tila; ///< without a signed-in pupil it keeps nothing
    Välilehdet m_välilehdet;
    mPykälän_lataus m_lataus;
    Player m_soitin;
    Äänilinkkien_soitto m_äänilinkit;
    Työkirjan_komennot m_komennot;
    Ääriviiva m_ääriviiva;
    Timer m_käynnistys;                      ///< the first view, a moment after the load
    std::optional<QPoint> m_raahauksen_alku; ///< of the resize drag, set only by a press
    Navigoinnin_ohjaus* m_navigointi = nullptr;

    Olemusalue* m_tausta;
    Otsikkoteksti* m_otsikko;
    // The window's own controls that its code reaches, made with the others (`Rakenna`). A skin places and paints
    // them, and may hide them, but cannot take one away: they are held here and not looked up by name.
    Olemusnappi* m_pienennä = nullptr;
    Olemusnappi* m_maksimoi = nullptr;
    Olemusnappi* m_kokonuoli = nullptr;
    Olemusalue* m_työkalualue = nullptr;   ///< the skin's tool box, in whose place the text's own stands
    Olemusalue* m_äänitysalue = nullptr;   ///< the skin's recording panel, likewise
    Olemuskuva* m_raide = nullptr;         ///< the scroll bar's track, which the text's own bar serves
    Olemuskuva* m_peukalo = nullptr;       ///< the skin's thumb, composed of its pieces
    std::vector<Olemusnappi*> m_osionapit; ///< disabled in the contents and picture views
    QWidget* m_tekstikehys;                ///< holds the three texts
    Tussi m_tussi;
    Termilista m_termit; ///< for the right click's "&Termit"; empty in an edition without
    std::array<Pykälänäkymä*, 3> m_tekstit{};
    std::array<std::optional<int>, 3> m_tekstin_leveydet{}; ///< pixels, from the skin; none fills the frame
    Vierityspalkki* m_palkki = nullptr;
    Työkalulaatikko* m_työkalut = nullptr;
    std::unique_ptr<AudioInput> m_mikrofoni;
    AudioInput* m_annettu_mikrofoni = nullptr; ///< the microphone given, for a window not built yet
    std::unique_ptr<Lukijan_äänitys> m_äänitys;
    Äänityspaneeli* m_äänityspaneeli = nullptr;
    Sisällysnäkymä* m_sisällys;
    std::vector<Sisällysnapin_alue> m_sisällysalueet;
    Näkymäalue m_näkymäalue;
    bool m_näkymäalue_luettu = false; ///< the contents view's area, read once the start has begun

    Pykälän_tulostus m_tulostus;
    Välilehtinapit m_välilehtinapit;
    std::optional<Ohjelman_tiedot> m_tiedot; ///< read at the first showing of the about box
    Vaihe m_vaihe = Vaihe::Uusi;
    // Work left for later and the skin's kind, which are no phases of the window.
    bool m_osat_leikkaamatta = false;   ///< the areas' button parts wait for the start's timer
    bool m_paneelit_kokoamatta = false; ///< the tool box's and recording panel's looks wait for the start's timer
    QString m_odottava_paikka;          ///< the place of a section opened while the window was hidden
    QSize m_olemuksen_koko;             ///< the window's size at the last pass over its skin
    std::array<bool, 3> m_skaalauksen_paneelit{}; ///< the panel, recording panel and tool box open at a resize
    Välilehtien_muistilaput m_muistilaput;
};

} // namespace orvi
