#include "reader/mainwindow/frm_main.h"

#include "framework/assessment/about_box.h"
#include "framework/common/wait_dialog.h"
#include "framework/toolbar/manual_viewer.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/package.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/units.h"
#include "reader/content/printing.h"
#include "reader/mainwindow/book_files.h"
#include "reader/mainwindow/contents_view.h"
#include "reader/mainwindow/skinned_area.h"
#include "reader/navigation/navigation_panel.h"
#include "reader/services/dialog_pictures.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"
#include "reader/start/picture_button.h"
#include "reader/text/note_layer.h"
#include "reader/text/recording_panel.h"
#include "reader/text/section_view.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollBar>

namespace orvi {
namespace {

constexpr QSize Suunnittelukoko{806, 608}; // the window as it stands before any skin places it

} // namespace

FrmMain::FrmMain(const Lukumon_asetukset& asetukset, orvi::Kirja kirja, Lukijan_ilmoitukset& ilmoitukset,
                 AudioOutput& kaiuttimet, Clock* kello)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_asetukset(asetukset), m_kirja(std::move(kirja)),
      m_ilmoitukset(ilmoitukset), m_kaiuttimet(kaiuttimet), m_paketit(asetukset.Kansiot(), ilmoitukset),
      m_olemus(m_paketit, asetukset.Olemuskansio), m_kello(kello ? *kello : m_järjestelmän_kello),
      m_tila(ilmoitukset, m_kello),
      m_lataus(asetukset.Anna_tiedostopolku("teksti"), m_kirja, m_paketit, m_tila, m_välilehdet, ilmoitukset,
               m_paketit.Pura_kuva_taustalla(Paketin_tyyppi::Yhteinen, "end.wmf"),
               asetukset.painos
                   ? m_paketit.Pura_kuva_taustalla(Paketin_tyyppi::Yhteinen, Otsikkokuvan_nimi(asetukset.painos->Kieli))
                   : Valmis_kuva({})),
      m_soitin(kaiuttimet, m_kello), m_äänilinkit(m_paketit, m_soitin, ilmoitukset, asetukset.Äänet_käytössä,
                                                  [&kaiuttimet] { return kaiuttimet.available(); }),
      m_komennot(*this), m_ääriviiva(this), m_käynnistys(m_kello, [this] { Ajastin_käynnistys(); }),
      m_tausta(new Olemusalue(this, "Tausta")), m_otsikko(new Otsikkoteksti(m_tausta, "LbL_Otsikko")),
      m_tekstikehys(new QWidget(this)), m_sisällys(new Sisällysnäkymä(this, m_tausta, "PicSisällysluettelo")),
      m_välilehtinapit(m_välilehdet, m_kirja, m_tila.tila), m_muistilaput(m_välilehdet, m_tila, ilmoitukset)
{
    setObjectName("FrmMain");
    // What a pass asks of the window: the return buttons that a skin adds, the maximize button's look, and the
    // texts' widths.
    m_olemus.Luo_nappi = [this](const QString&, int indeksi) { Luo_paluunappi(indeksi); };
    m_olemus.Suurennusnapin_kuva = [this] { Päivitä_suurenna(); };
    m_olemus.Rivi_sovellettu = [this](const Skinirivi& rivi) { Muista_tekstin_leveys(rivi); };
    // Every write of the pupil's state keeps a copy of the tabs' page histories, which nothing reads back.
    m_tila.Kerää = [this](Kielen_tilatietue& tila) {
        for (size_t i = 0; i < tila.Tallennetut_sivuhistoriat.size(); ++i)
            tila.Tallennetut_sivuhistoriat[i] = m_välilehdet.Sivuhistoriat[i].Tila();
    };
    // A save that took in another machine's notes, highlights or collection: what shows follows the record.
    m_tila.Muuttui_muualla = [this] {
        if (Päättynyt())
            return; // the last save, and nothing more shows
        m_muistilaput.Näytä_uudelleen();
        if (m_vaihe != Vaihe::Uusi && m_tekstit[m_välilehdet.Aktiivinen_TX])
            Näytä_korostukset();
        if (m_navigointi)
            m_navigointi->Merkinnät_muuttuivat();
    };
    const QString otsikko = asetukset.painos ? asetukset.painos->Otsikko : QString("Lukumo");
    setWindowTitle(otsikko.trimmed());
    m_otsikko->setText(otsikko);
    m_tekstikehys->setObjectName("Picture1");
    // An edition without a terms list offers no terms; one that has it reads it once.
    const QFileInfo teksti(asetukset.Anna_tiedostopolku("teksti"));
    const QString termit = QDir(asetukset.Anna_tiedostopolku("tekstipolku")).filePath("termit." + teksti.suffix());
    if (!teksti.suffix().isEmpty() && QFileInfo::exists(termit))
        m_termit = Lue_termit(termit, ilmoitukset);
}

void FrmMain::Siirry(Vaihe vaihe)
{
    // Forward only; a sign-in before the start reads the skin's lines again, or finds no package to read them from.
    const bool kirjautuminen = vaihe == Vaihe::Rakennettu || vaihe == Vaihe::Rivit_luettu;
    const bool sallittu = vaihe > m_vaihe || (kirjautuminen && !Aloitettu());
    Q_ASSERT_X(sallittu, "FrmMain::Siirry", "a phase of the window that goes back");
    if (sallittu)
        m_vaihe = vaihe;
}

void FrmMain::Rakenna()
{
    if (m_vaihe != Vaihe::Uusi)
        return;
    Siirry(Vaihe::Rakennettu);
    Luo_kontrollit();
    if (m_annettu_mikrofoni)
        m_äänitys->Aseta_mikrofoni(*m_annettu_mikrofoni);
    resize(Suunnittelukoko);
    Perusasettelu();
}

FrmMain::~FrmMain()
{
    m_muistilaput.Tallenna_muistilaput();
    delete std::exchange(m_äänityspaneeli, nullptr);
}

void FrmMain::Aseta_navigointi(Navigoinnin_ohjaus* navigointi)
{
    m_navigointi = navigointi;
    m_komennot.Aseta_navigointi(navigointi);
    for (Pykälänäkymä* teksti : m_tekstit)
        teksti->Aseta_navigointi(navigointi);
}

void FrmMain::Kytke_paneeli(frmNavigointi& paneeli)
{
    paneeli.Suljettu = [this] { activateWindow(); };
    paneeli.Raahataan = [this](bool raahataan) { Paneelia_raahataan(raahataan); };
    paneeli.Skaalataan = [this](bool skaalataan) { Paneelia_skaalataan(skaalataan); };
    paneeli.Koko_muuttui = [this](QSize) { Paneelin_koko_muuttui(); };
}

void FrmMain::Paneelin_koko_muuttui()
{
    Btn_HaeIni_Click(2);
    // After the pass the tab's view shows again as it was.
    const Näkymätila& näkymä = Näkymä();
    if (näkymä.Sisällysnäkymä)
        Näytä_sisällysluettelo(m_välilehdet.Aktiivinen_TX);
    else if (näkymä.Kuvanäkymä)
        Näytä_kuva();
}

void FrmMain::Aseta_mikrofoni(AudioInput& mikrofoni)
{
    m_annettu_mikrofoni = &mikrofoni;
    if (m_äänitys)
        m_äänitys->Aseta_mikrofoni(mikrofoni);
}

// ---- start ----

void FrmMain::Kirjaudu(const Profiilitietue* profiili, const Olemusvalitsin::Valinta& olemus)
{
    m_tila.Unohda_paikka();
    if (profiili && m_asetukset.painos) {
        m_tila.Aseta_paikka(m_asetukset.Käyttäjäkansio, m_asetukset.Käyttäjäkansio_käytössä, *profiili,
                            *m_asetukset.painos);
        m_tila.Lue_kielen_tila();
    }
    m_paketit.Olemuksen_lähde = m_tila.tila.Olemuksen_nimi.isEmpty() ? QString() : m_tila.Polku();
    if (!olemus.paketti.isEmpty()) {
        m_tila.tila.Olemuksen_otsikko = olemus.nimi;
        m_tila.tila.Olemuksen_nimi = olemus.paketti;
        m_paketit.Olemuksen_lähde.clear();
    }
    if (m_tila.tila.Olemuksen_nimi.isEmpty() && m_asetukset.painos) {
        m_tila.tila.Olemuksen_otsikko = Anna_oletusskini(m_asetukset.painos->Kieli, 0);
        m_tila.tila.Olemuksen_nimi = Anna_oletusskini(m_asetukset.painos->Kieli, 1);
    }
    m_paketit.Olemuksen_nimi = m_tila.tila.Olemuksen_nimi;
    m_olemus.Olemus_vaihtui();
    // The skin's lines are read and its full-screen pictures set decoding before the window's controls are built,
    // which the decoding then goes on beside; the start's pass takes those lines. A missing package is told by the
    // start's pass, as is any skin that a later sign-in replaces.
    const bool rivit_luettu = !Aloitettu() && fileExists(m_paketit.Paketin_polku(Paketin_tyyppi::Olemus, false));
    if (rivit_luettu)
        m_olemus.Lue_rivit();
    Rakenna();
    if (!Aloitettu())
        Siirry(rivit_luettu ? Vaihe::Rivit_luettu : Vaihe::Rakennettu);
}

void FrmMain::Lataa(const Ikkunan_aloitus& aloitus)
{
    const bool rivit_luettu = m_vaihe == Vaihe::Rivit_luettu;
    Rakenna();
    Siirry(Vaihe::Ladataan);
    m_komennot.Aloita(aloitus.Ohjattu_tila, aloitus.Suora_käynnistys);
    const QRect ruutu = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
    QRect paikka(aloitus.vasen < 0 ? 0 : toPixels(aloitus.vasen), aloitus.ylä < 0 ? 0 : toPixels(aloitus.ylä),
                 aloitus.leveys < 0 ? ruutu.width() : toPixels(aloitus.leveys),
                 aloitus.korkeus < 0 ? ruutu.height() : toPixels(aloitus.korkeus));
    if ((!aloitus.Ohjattu_tila || aloitus.Suora_käynnistys) && aloitus.leveys < 0 && aloitus.korkeus < 0) {
        // A start of the pupil's own opens maximized over a window of the designed size in the middle of the
        // screen, which the restore button then brings back; a workbook's start without a size takes the screen.
        paikka = QRect(QPoint(), Suunnittelukoko.boundedTo(ruutu.size()));
        paikka.moveCenter(ruutu.center());
    }
    if (paikka.width() > 0 && paikka.height() > 0)
        setGeometry(paikka);
    Alku_asetukset(rivit_luettu);
    if (Päättynyt())
        return;
    for (Näkymätila& näkymä : m_välilehdet.Näkymätilat)
        näkymä = {};
    Siirry(Vaihe::Auki);
    if (aloitus.Näkyvä)
        showMaximized();
    else
        setWindowState(Qt::WindowMaximized);
    Päivitä_suurenna();
    m_käynnistys.start(100);
}

void FrmMain::Alku_asetukset(bool rivit_luettu)
{
    // The pupil who signed in sees the steps of the start; a workbook's start runs without them.
    clOdotusDlg odotus;
    using enum Resurssiteksti;
    const auto vaihe = [&](int arvo, std::optional<Resurssiteksti> teksti = {}) {
        if (!Ohjattu_tila())
            odotus.Vaihda(arvo, teksti ? Lataa_resurssiteksti(*teksti) : QString());
    };
    if (!Ohjattu_tila())
        odotus.Avaa(Lataa_resurssiteksti(Odota_hetki));
    for (const auto& [arvo, teksti] : {std::pair<int, std::optional<Resurssiteksti>>(0, {}),
                                       {4, {}},
                                       {8, {}},
                                       {10, Sivuasetukset},
                                       {15, {}},
                                       {20, Sisällys_ja_kohteet},
                                       {30, {}},
                                       {35, {}},
                                       {40, Käyttäjän_tiedot},
                                       {50, Muistilaput_haetaan},
                                       {60, Oma_kokoelma_haetaan},
                                       {70, Laitteistoasetukset}})
        vaihe(arvo, teksti);
    // The book's pages are laid out for a screen of 96 dots per inch.
    if (screen() && std::lround(screen()->logicalDotsPerInch()) != 96)
        m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Varoitus), Lataa_resurssiteksti(Suuret_fontit),
                                   Viestikuvake::Huomio, Viestipainikkeet::OK);
    vaihe(80, Työkaluvihjeet);
    if (!rivit_luettu)
        m_olemus.Lue_rivit();
    m_olemus.Unohda_siirrot();
    Sovella_olemus(false);
    vaihe(100);
    odotus.Sulje();
}

void FrmMain::Ajastin_käynnistys()
{
    if (std::exchange(m_osat_leikkaamatta, false))
        m_olemus.Pidä_nappien_osat();
    Kokoa_paneelit_tarvittaessa();
    // Always tab 1 in the contents view; then the commands that waited for it.
    m_välilehdet.Aktiivinen_TX = 0;
    Näytä_sisällys();
    m_välilehtinapit.Päivitä();
    m_komennot.Valmis();
}

void FrmMain::Tallenna_tila()
{
    if (m_navigointi)
        m_navigointi->Ennen_tallennusta(Päättynyt());
    m_muistilaput.Tallenna_muistilaput();
    // At the end nothing is left for a timer.
    m_tila.Tallenna_kielen_tila(Päättynyt() ? mKielen_tila::Odotus::Ei_odoteta : mKielen_tila::Odotus::Saa_odottaa);
}

// ---- the about box and the help ----

void FrmMain::Näytä_tietoja()
{
    const Näkymätila paluu = Näkymä();
    const bool työkalut = m_työkalualue->isVisible();
    const bool äänitys = m_äänitysalue->isVisible();
    const bool navigointi = m_navigointi && m_navigointi->Näkyvissä();
    const int kohta = Aktiivinen_teksti() ? Aktiivinen_teksti()->verticalScrollBar()->value() : 0;
    if (!m_tiedot) {
        const QString polku = m_paketit.Paketin_polku(Paketin_tyyppi::Tiedot);
        try {
            const Ohjelmapaketti paketti(polku);
            m_tiedot = Ohjelman_tiedot::Lue([&](const QString& nimi) { return paketti.member(nimi); },
                                            m_asetukset.painos ? m_asetukset.painos->Kieli : QString());
        } catch (const FileError& virhe) {
            // A member's error names the member only; the pupil's teacher needs the package too.
            const QString tiedosto =
                QDir::toNativeSeparators(polku) + (virhe.path() == polku ? QString() : " (" + virhe.path() + u')');
            m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Virhe),
                                       "Ohjelman tietoja ei voi näyttää, koska tiedostoa " + tiedosto +
                                           " ei voitu lukea.\n\nKerro asiasta opettajalle.",
                                       Viestikuvake::Huomio, Viestipainikkeet::OK);
            return;
        }
    }
    // The box covers the book; whichever way it closes (its button, Enter, Space, Escape) the view comes back.
    Näytä_kuva();
    m_työkalualue->hide();
    m_äänitysalue->hide();
    if (m_navigointi)
        m_navigointi->Näytä(false);
    frmTietoja_ohjelmasta(*m_tiedot, this).exec();
    m_välilehdet.Näkymä() = paluu;
    if (paluu.Sisällysnäkymä)
        Näytä_sisällys();
    else if (paluu.Pykälä_auki()) {
        Näytä_tekstinäkymä();
        Näytä_muistilaput();
        m_tekstit[m_välilehdet.Aktiivinen_TX]->verticalScrollBar()->setValue(kohta);
    }
    m_työkalualue->setVisible(työkalut && paluu.Pykälä_auki());
    m_äänitysalue->setVisible(äänitys && paluu.Pykälä_auki());
    if (m_navigointi)
        m_navigointi->Näytä(navigointi);
}

void FrmMain::Näytä_ohje()
{
    const QString polku = pathIn(m_asetukset.Ohjelmakansio, "RULOK.HLP");
    if (!QFileInfo::exists(polku)) {
        m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Virhe),
                                   Lataa_resurssiteksti(Resurssiteksti::Ohjetiedostoa_ei_löydy, polku) + "\r\n" +
                                       Lataa_resurssiteksti(Resurssiteksti::Ohje_ei_käytettävissä),
                                   Viestikuvake::Virhe, Viestipainikkeet::OK);
        return;
    }
    Näytä_ohjekirja(
        polku,
        [this](QDialog& ikkuna) {
            auto* rivi = new QWidget(&ikkuna);
            auto* asettelu = new QHBoxLayout(rivi);
            auto* sulje = new Kuvanappi(
                Napin_kuvat([this](const QString& nimi) { return m_paketit.Pura_kuva(Paketin_tyyppi::Yhteinen, nimi); },
                            "sulje"),
                [&ikkuna] { ikkuna.accept(); }, rivi);
            sulje->setToolTip("Sulje");
            sulje->setFixedSize(sulje->size());
            asettelu->setContentsMargins(6, 6, 6, 6);
            asettelu->addStretch(1);
            asettelu->addWidget(sulje);
            asettelu->addStretch(1);
            return rivi;
        },
        [this](const Failure& virhe) {
            m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Virhe), virhe.text, Viestikuvake::Virhe,
                                       Viestipainikkeet::OK);
        });
}

} // namespace orvi
