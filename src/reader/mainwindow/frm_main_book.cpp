#include "reader/mainwindow/frm_main.h"

#include "framework/common/wait_dialog.h"
#include "framework/scoring/about_box.h"
#include "framework/toolbar/manual_viewer.h"
#include "platform/audio/devices.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/ini.h"
#include "platform/base/numbers.h"
#include "platform/base/package.h"
#include "platform/base/text.h"
#include "platform/richtext/fields.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/pictures.h"
#include "platform/ui/printing.h"
#include "platform/ui/units.h"
#include "reader/content/printing.h"
#include "reader/mainwindow/book_files.h"
#include "reader/mainwindow/contents_view.h"
#include "reader/mainwindow/outline.h"
#include "reader/mainwindow/regions.h"
#include "reader/mainwindow/scroll_thumb.h"
#include "reader/mainwindow/skinned_area.h"
#include "reader/services/highlights.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"
#include "reader/skins/skin_file.h"
#include "reader/start/picture_button.h"
#include "reader/text/note_layer.h"
#include "reader/text/note_widget.h"
#include "reader/text/recording_panel.h"
#include "reader/text/scrollbar.h"
#include "reader/text/section_view.h"
#include "reader/text/tool_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

// The book in the window: its views and tabs, opening sections, notes, colours, the text's tools and the workbooks'
// commands.

namespace orvi {

TextView* FrmMain::Aktiivinen_teksti()
{
    return Näkymä().Pykälä_auki() ? m_tekstit[m_välilehdet.Aktiivinen_TX] : nullptr;
}

void FrmMain::Estä_napit()
{
    for (Olemusnappi* nappi : m_osionapit)
        nappi->setEnabled(false);
}

void FrmMain::Salli_napit()
{
    for (Olemusnappi* nappi : m_osionapit)
        nappi->setEnabled(true);
}

void FrmMain::Näytä_kuva()
{
    Näkymätila& näkymä = m_välilehdet.Näkymä();
    näkymä = {.Sisällysnäkymä = false, .Kuvanäkymä = true, .Pykälä = {}};
    Kontrolli("Pic_Rec")->hide();
    Kontrolli("Pic_Työkalut")->hide();
    m_työkalut->Piilota_hetkeksi(true);
    m_äänityspaneeli->Piilota_hetkeksi(true);
    Estä_napit();
    Kontrolli("Pic_Scrolli")->hide();
    m_palkki->Palvele(nullptr);
    m_sisällys->hide();
    m_tekstikehys->hide();
    Näytä_muistilaput();
    Päivitä_välilehdet();
}

void FrmMain::Näytä_sisällys()
{
    Näytä_sisällysluettelo(m_välilehdet.Aktiivinen_TX);
}

void FrmMain::Näytä_sisällysluettelo(int n)
{
    m_tekstit[n]->hide();
    Näytä_kuva();
    Näkymätila& näkymä = m_välilehdet.Näkymä();
    näkymä = {.Sisällysnäkymä = true, .Kuvanäkymä = false, .Pykälä = {}};
    const Näkymäalue& a = m_näkymäalue;
    if (a.x == 0 && a.y == 0 && a.width == 0 && a.height == 0) {
        // A skin without a contents area: the tab shows the picture, with its buttons.
        Salli_napit();
        return;
    }
    m_sisällys->show();
    m_sisällys->raise();
    Asettele_sisällys();
    Päivitä_välilehdet();
    if (m_navigointi)
        m_navigointi->Välilehti_vaihtui();
}

void FrmMain::Näytä_tekstinäkymä()
{
    m_sisällys->hide();
    for (int i = 0; i < 3; ++i) {
        m_tekstit[i]->Kehys()->setVisible(i == m_välilehdet.Aktiivinen_TX);
        m_tekstit[i]->show();
    }
    m_tekstikehys->show();
    m_tekstikehys->raise();
    m_työkalut->Piilota_hetkeksi(false);
    m_äänityspaneeli->Piilota_hetkeksi(false);
    m_työkalut->raise();
    m_äänityspaneeli->raise();
    Kontrolli("Pic_Scrolli")->show();
    m_palkki->setGeometry(Kontrolli("Pic_Scrolli")->rect());
    m_palkki->Palvele(m_tekstit[m_välilehdet.Aktiivinen_TX]);
    Salli_napit();
    Päivitä_välilehdet();
    // The text takes the keys (arrows, Page Down, Ctrl+E) at once, whichever of the window's buttons or hot spots
    // opened it; a panel that has the keyboard keeps it.
    if (const QWidget* kohde = QApplication::focusWidget(); !kohde || kohde->window() == this)
        m_tekstit[m_välilehdet.Aktiivinen_TX]->setFocus();
}

QString FrmMain::Välilehden_vihje(int n) const
{
    const Näkymätila& näkymä = m_välilehdet.Näkymätilat[n - 1];
    const QString pohja = Lataa_resurssiteksti(1008 + 2 * n);
    if (näkymä.Kuvanäkymä)
        return pohja + "  [kuva]";
    if (näkymä.Sisällysnäkymä)
        return pohja + "  [sisällysluettelo]";
    const QString nimi = m_kirja.Anna_kohteen_nimi(näkymä.Pykälä);
    if (!m_tila.tila.Numerointi_näkyvissä)
        return pohja + "  [" + nimi + "]";
    return pohja + "  [" + näkymä.Pykälä + " " + nimi + "  § " +
           QString::number(m_kirja.Anna_pykälän_indeksi(näkymä.Pykälä)) + "]";
}

void FrmMain::Päivitä_välilehdet()
{
    for (int n = 1; n <= 3; ++n) {
        m_välilehtinapit[n - 1]->Aseta_valittu(n - 1 == m_välilehdet.Aktiivinen_TX);
        m_välilehtinapit[n - 1]->setToolTip(Välilehden_vihje(n));
    }
}

void FrmMain::Valitse_välilehti(int n)
{
    if (n < 1 || n > 3 || n - 1 == m_välilehdet.Aktiivinen_TX)
        return;
    Tallenna_muistilaput();
    m_välilehdet.Aktiivinen_TX = n - 1;
    const Näkymätila& näkymä = Näkymä();
    if (näkymä.Sisällysnäkymä)
        Näytä_sisällys();
    else if (näkymä.Kuvanäkymä)
        Näytä_kuva();
    else {
        Näytä_tekstinäkymä();
        Näytä_muistilaput();
    }
    Päivitä_välilehdet();
    if (m_navigointi)
        m_navigointi->Välilehti_vaihtui();
}

// ---- sections ----

void FrmMain::Avaa(const QString& avain)
{
    const Avattava kohde = Lue_solmun_avain(avain, m_kirja);
    switch (kohde.laji) {
    case Avattava::Laji::Pykälä:
        Lataa_pykälä(kohde, true);
        break;
    case Avattava::Laji::Sisällys:
        Näytä_sisällys();
        break;
    case Avattava::Laji::Kuva:
        Näytä_kuva();
        break;
    case Avattava::Laji::Ei_mitään:
        break;
    }
}

bool FrmMain::Avaa_pykälä(const QString& numero, const QString& paikka)
{
    const Avattava kohde = Lue_solmun_avain("key" + numero + (paikka.isEmpty() ? QString() : "#" + paikka), m_kirja);
    if (kohde.Tiedostoavain.isEmpty())
        return false;
    return Lataa_pykälä(kohde, true);
}

bool FrmMain::Lataa_pykälä(const Avattava& kohde, bool historiaan)
{
    if (kohde.Tiedostoavain.isEmpty())
        return false;
    // The notes of the section leaving the tab are filed under it before its key changes.
    Tallenna_muistilaput();
    Pykälänäkymä* teksti = m_tekstit[m_välilehdet.Aktiivinen_TX];
    // A place is recorded with its section, as "3.2#Heading", once the section is up.
    const bool paikka = !kohde.Ankkuri.isEmpty();
    if (!Tarkista_tiedostopolku(m_asetukset.Anna_tiedostopolku("teksti"), m_ilmoitukset) ||
        m_lataus.Lataa_pykälä(teksti->document(), kohde.Tiedostoavain, historiaan && !paikka) !=
            mPykälän_lataus::Tulos::Ladattu) {
        if (Näkymä().Sisällysnäkymä)
            Näytä_sisällys();
        return false;
    }
    Näytä_korostukset();
    Näytä_tekstinäkymä();
    teksti->scrollToTop(0);
    teksti->Mittaa();
    Näytä_muistilaput();
    m_odottava_paikka.clear();
    if (paikka) {
        teksti->Siirry_paikkaan(kohde.Ankkuri);
        // A hidden text has no layout to scroll yet: the place is taken when the window shows.
        if (!isVisible())
            m_odottava_paikka = kohde.Ankkuri;
        if (historiaan)
            m_välilehdet.Historia().Lisää_historiaan(Näkymä().Pykälä + u'#' + kohde.Ankkuri);
    }
    Pykälä_avattu();
    if (m_navigointi)
        m_navigointi->Välilehti_vaihtui();
    return true;
}

void FrmMain::Taakse()
{
    if (const std::optional<QString> merkintä = m_välilehdet.Historia().Taakse(m_kirja))
        Lataa_pykälä(Lue_solmun_avain("key" + *merkintä, m_kirja), false);
}

void FrmMain::Eteen()
{
    if (const std::optional<QString> merkintä = m_välilehdet.Historia().Eteen(m_kirja))
        Lataa_pykälä(Lue_solmun_avain("key" + *merkintä, m_kirja), false);
}

void FrmMain::Avaa_historiasta(int rivi)
{
    if (const std::optional<QString> merkintä = m_välilehdet.Historia().Valitse(m_kirja, rivi))
        Lataa_pykälä(Lue_solmun_avain("key" + *merkintä, m_kirja), false);
}

std::optional<int> FrmMain::Valittu_sisällysrivi(const std::vector<Puurivi>& rivit) const
{
    // The walk starts from the row the contents tree has chosen, a heading's row too; without a panel, from the
    // section shown.
    QString avain = m_navigointi ? m_navigointi->Valittu_sisällysavain() : QString();
    if (avain.isEmpty() && !Näkymä().Pykälä.isEmpty())
        avain = "key" + Näkymä().Pykälä;
    if (avain.isEmpty())
        return std::nullopt;
    for (int i = 0; i < int(rivit.size()); ++i)
        if (rivit[i].Avain.section(u'|', 0, 0) == avain)
            return i;
    return std::nullopt;
}

void FrmMain::Edellinen_pykälä()
{
    const std::vector<Puurivi> rivit = m_kirja.Sisällyspuun_rivit(m_tila.tila.Kohteet_näkyvissä, false);
    const std::optional<int> valittu = Valittu_sisällysrivi(rivit);
    if (const std::optional<int> rivi = orvi::Edellinen_pykälä(rivit, valittu); rivi && rivi != valittu)
        Avaa(rivit[*rivi].Avain);
}

void FrmMain::Seuraava_pykälä()
{
    const std::vector<Puurivi> rivit = m_kirja.Sisällyspuun_rivit(m_tila.tila.Kohteet_näkyvissä, false);
    if (const std::optional<int> rivi = orvi::Seuraava_pykälä(rivit, Valittu_sisällysrivi(rivit)))
        Avaa(rivit[*rivi].Avain);
}

void FrmMain::Navigointi_päälle_pois()
{
    if (!m_navigointi)
        return;
    m_navigointi->Näytä(!m_navigointi->Näkyvissä());
}

void FrmMain::Valitse(int alku, int pituus)
{
    TextView* teksti = Aktiivinen_teksti();
    if (!teksti)
        return;
    QTextCursor kursori(&teksti->document());
    kursori.setPosition(alku);
    kursori.setPosition(alku + pituus, QTextCursor::KeepAnchor);
    teksti->setTextCursor(kursori);
    teksti->scrollToTop(alku);
}

void FrmMain::Vieritä(qint32 ylä)
{
    if (TextView* teksti = Aktiivinen_teksti())
        teksti->verticalScrollBar()->setValue(toPixels(ylä * teksti->zoom() / 100.0));
}

void FrmMain::Näytä_muistilappu(const QString& numero, int lappu)
{
    if (Näkymä().Pykälä != numero && !Avaa_pykälä(numero))
        return;
    // `lappu` counts the section's notes from 1, as the note list does; minimised ones too.
    const auto* merkinnät = std::as_const(m_tila.tila).Merkinnät(m_kirja.Anna_pykälän_indeksi(numero));
    TextView* teksti = Aktiivinen_teksti();
    if (!merkinnät || !teksti || lappu < 1 || lappu > int(merkinnät->Muistilaput.size()))
        return;
    // The stored top is at 100 %; the note comes 500 twips below the view's top at the zoom shown.
    const double ylä = merkinnät->Muistilaput[lappu - 1].Ylä * teksti->zoom() / 100.0;
    teksti->verticalScrollBar()->setValue(std::max(0, toPixels(ylä - 500)));
}

void FrmMain::Tulosta_pykälä()
{
    if (!Tulostus_sallittu(Näkymä(), m_ohjattu_tila, m_tulostus_sallittu) || m_lataus.Käynnissä())
        return;
    TextView* teksti = Aktiivinen_teksti();
    if (!teksti)
        return;
    const Pykälän_merkinnät* merkinnät = m_lataus.Merkinnät();
    PrintJob työ(windowTitle());
    Lisää_pykälä_tulosteeseen(työ, teksti->document(), m_sivu, m_lataus.Korostukset(),
                              merkinnät ? merkinnät->Muistilaput : std::vector<Muistilappu_tietue>{});
    const int kohta = teksti->verticalScrollBar()->value();
    print(this, työ, PageChoice::Range);
    teksti->verticalScrollBar()->setValue(kohta);
}

// ---- notes and highlights ----

void FrmMain::Näytä_muistilaput()
{
    Lapputaso().Näytä(Aktiivinen_teksti() ? m_kirja.Anna_pykälän_indeksi(Näkymä().Pykälä) : 0);
    Lapputaso().Piilota(m_tussi.Kynätila());
}

void FrmMain::Paneelia_raahataan(bool raahataan)
{
    if (raahataan) {
        Tallenna_muistilaput();
        if (m_työkalut)
            m_työkalut->Irrota_kynä();
    }
    Lapputaso().Piilota(raahataan || m_tussi.Kynätila());
}

void FrmMain::Asettele_muistilaput()
{
    Lapputaso().Asettele();
}

void FrmMain::Tallenna_muistilaput()
{
    for (const auto& taso : m_lapputasot)
        taso->Tallenna();
}

void FrmMain::Muistilaput_muuttuneet()
{
    Tallenna_muistilaput();
    // Another tab may show the same section; its notes follow the record too.
    for (const auto& taso : m_lapputasot)
        if (taso.get() != &Lapputaso())
            taso->Näytä_uudelleen();
    Näytä_muistilaput();
}

void FrmMain::Lisää_muistilappu(int tyyppi, QPoint kohta)
{
    if (Aktiivinen_teksti())
        Lapputaso().Lisää(tyyppi, kohta);
}

void FrmMain::Näytä_korostukset()
{
    std::vector<TextView::Highlight> korostukset;
    for (const Värityskorostus& k : m_lataus.Korostukset())
        korostukset.push_back({k.Alku, k.Loppu, k.Väri, {}});
    m_tekstit[m_välilehdet.Aktiivinen_TX]->setHighlights(std::move(korostukset));
}

void FrmMain::Väritetty(const Väritys& väritys)
{
    const int pykälä = m_kirja.Anna_pykälän_indeksi(Näkymä().Pykälä);
    if (pykälä < 1)
        return;
    auto& väritykset = m_tila.tila.Merkinnät(pykälä).Väritykset;
    väritykset = Yhdistä_väritys(väritykset, väritys);
    m_tila.Tallenna_kielen_tila();
    Näytä_korostukset();
}

void FrmMain::Poista_väritykset()
{
    if (m_ilmoitukset.Näytä_viesti("Poista väritykset", "Haluatko varmasti poistaa KAIKKI väritykset?",
                                   Viestikuvake::Huomio, Viestipainikkeet::Kyllä_Ei) != Viestin_vastaus::OK)
        return;
    const int pykälä = m_kirja.Anna_pykälän_indeksi(Näkymä().Pykälä);
    if (pykälä < 1)
        return;
    m_tila.tila.Merkinnät(pykälä).Väritykset.clear();
    m_tila.Tallenna_kielen_tila();
    Näytä_korostukset();
}

namespace {

/// A panel's background at the panel's size, which it is painted at without smoothing: a full-screen picture of the
/// skin would hold megabytes for a small panel.
QImage Paneelin_tausta(const Olemusalue& alue)
{
    const QImage& kuva = alue.Kuva(Napin_tila::Normaali);
    const QSize koko = alue.size() * alue.devicePixelRatioF();
    return colourKeyed(koko.isEmpty() ? kuva : kuva.scaled(koko, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                       QColor(0, 255, 0));
}

} // namespace

void FrmMain::Kokoa_työkalut()
{
    // The pictures of a skinned area cut to one of its buttons, in each look.
    const auto nappi = [](Olemusalue* alue, QWidget* kontrolli) {
        Paneelin_nappi tulos{kontrolli ? kontrolli->geometry() : QRect()};
        if (!kontrolli)
            return tulos;
        const auto leikkaa = [&](Napin_tila tila) {
            return alue->Näkyvänä(alue->Osa(tila, alue->Lähde(QRectF(tulos.Paikka), tila).toRect()));
        };
        tulos.Normaali = leikkaa(Napin_tila::Normaali);
        tulos.Painettu = leikkaa(Napin_tila::Painettu);
        tulos.Estetty = leikkaa(Napin_tila::Pois_käytöstä);
        tulos.Vihje = kontrolli->toolTip();
        return tulos;
    };
    auto* työkalut = static_cast<Olemusalue*>(Kontrolli("Pic_Työkalut"));
    if (!työkalut->Kuva(Napin_tila::Normaali).isNull()) {
        Työkalulaatikon_ulkoasu ulkoasu;
        ulkoasu.Koko = työkalut->size();
        ulkoasu.Tausta = Paneelin_tausta(*työkalut);
        ulkoasu.Kynä = nappi(työkalut, Kontrolli("Pic_Työkalu_Kynä"));
        ulkoasu.Muisti = nappi(työkalut, Kontrolli("Pic_Työkalu_Muisti"));
        ulkoasu.Nasta = nappi(työkalut, Kontrolli("Pic_Työkalu_Nasta"));
        ulkoasu.Sulje = nappi(työkalut, Kontrolli("Pic_Työkalu_Exit"));
        for (int i = 0; QWidget* väri = Kontrolli("Pic_Tussin_Väri", i); ++i) {
            const QColor c = väri->palette().color(QPalette::Window);
            ulkoasu.Värit.push_back({väri->geometry(), Rgb_arvo(c.red(), c.green(), c.blue()), väri->toolTip()});
        }
        if (m_olemus.Kumin_indeksi >= 0 && m_olemus.Kumin_indeksi < int(ulkoasu.Värit.size())) {
            ulkoasu.Kumi = m_olemus.Kumin_indeksi;
            if (auto* kumi = dynamic_cast<Olemuskuva*>(Kontrolli("Pic_Tussin_Väri", m_olemus.Kumin_indeksi)))
                ulkoasu.Kumin_kuva = colourKeyed(kumi->Kuva(), QColor(0, 255, 0));
        }
        for (int i = 1; QWidget* alusta = Kontrolli("Pic_Muistilappu", i); ++i) {
            if (i > 4)
                break;
            const auto* kuva = dynamic_cast<Olemuskuva*>(alusta);
            ulkoasu.Alustat.push_back({alusta->geometry(), kuva ? kuva->Kuva() : QImage(), alusta->toolTip()});
        }
        if (ulkoasu.Värit.empty())
            ulkoasu.Värit = Oletustyökalut().Värit;
        m_työkalut->Aseta_ulkoasu(std::move(ulkoasu));
    }
    auto* äänitys = static_cast<Olemusalue*>(Kontrolli("Pic_Rec"));
    if (!äänitys->Kuva(Napin_tila::Normaali).isNull()) {
        Äänityspaneelin_ulkoasu ulkoasu;
        ulkoasu.Koko = äänitys->size();
        ulkoasu.Tausta = Paneelin_tausta(*äänitys);
        ulkoasu.Sulje = nappi(äänitys, Kontrolli("Pic_Rec_Exit"));
        ulkoasu.Soita = nappi(äänitys, Kontrolli("Pic_Rec_Play"));
        ulkoasu.Äänitä = nappi(äänitys, Kontrolli("Pic_Rec_Rec"));
        ulkoasu.Pysäytä = nappi(äänitys, Kontrolli("Pic_Rec_Stop"));
        ulkoasu.Kytkin = nappi(äänitys, Kontrolli("Pic_Rec_OnOff"));
        m_äänityspaneeli->Aseta_ulkoasu(std::move(ulkoasu));
    }
    Vierityspalkin_ulkoasu palkki;
    palkki.Raide = Kontrolli("Pic_Scrolli")->rect();
    palkki.Ylös = palkki.Alas = QRect();
    palkki.Raide_läpinäkyvä = true;
    // The skin's thumb, once its pieces are read, is composed anew at each height of the thumb.
    if (auto* peukalo = dynamic_cast<Olemuskuva*>(Kontrolli("Pic_Scrolli_Palkki"));
        peukalo && !peukalo->Kuva().isNull()) {
        std::array<QImage, 3> palat;
        for (int i = 0; i < 3; ++i)
            palat[i] = m_kuvat.Hae(*this, Paketin_tyyppi::Olemus, QString("bar%1_1280x1024.bmp").arg(i + 1));
        palkki.Palkin_kokoaja = [palat](QSize koko) { return Vierityspalkin_peukalo(palat, koko); };
    }
    m_palkki->setGeometry(Kontrolli("Pic_Scrolli")->rect());
    m_palkki->Aseta_ulkoasu(std::move(palkki));
}

// ---- commands ----

void FrmMain::Suorita(const Lukijan_komento& komento)
{
    using Laji = Lukijan_komento::Laji;
    switch (komento.laji) {
    case Laji::Avaa: {
        const QString numero = komento.teksti.section(u'#', 0, 0).trimmed();
        const QString paikka = komento.teksti.contains(u'#') ? komento.teksti.section(u'#', 1).trimmed() : QString();
        if (numero.isEmpty() || !Avaa_pykälä(numero, paikka))
            Näytä_sisällys(); // an empty or unknown reference shows the contents
        break;
    }
    case Laji::Sisällys:
        Näytä_sisällys();
        break;
    case Laji::Kuva:
        Näytä_kuva();
        break;
    case Laji::Salli_tulostus:
        m_tulostus_sallittu = komento.totuus;
        break;
    case Laji::Näkyvyys:
        if (komento.totuus) {
            if (isMinimized() || !isVisible())
                showMaximized();
            raise();
            activateWindow();
            if (m_navigointi && m_navigointi_auki)
                m_navigointi->Näytä(true);
            if (Näkymä().Sisällysnäkymä)
                Näytä_sisällys();
        } else {
            if (m_navigointi) {
                m_navigointi_auki = m_navigointi->Näkyvissä();
                m_navigointi->Näytä(false);
            }
            hide();
        }
        break;
    case Laji::Lopeta:
        Lopeta();
        break;
    case Laji::Hae_ini:
        Lue_olemus(true);
        break;
    case Laji::Äänet:
        m_äänityspaneeli->Aseta_äänet(komento.totuus);
        m_äänilinkit.Aseta_käytössä(m_äänityspaneeli->Malli().Äänet_käytössä());
        break;
    case Laji::Navi_näkyvyys:
        if (m_navigointi) {
            m_navigointi->Näytä(komento.totuus);
            m_navigointi_auki = komento.totuus;
        }
        break;
    case Laji::Navi_aktivoi:
        if (m_navigointi)
            m_navigointi->Aktivoi_sivu(int(komento.luku));
        break;
    case Laji::Navi_etsi_pykälästä:
    case Laji::Navi_etsi_kirjasta:
        if (m_navigointi)
            m_navigointi->Etsi(komento.teksti, komento.laji == Laji::Navi_etsi_kirjasta);
        break;
    case Laji::Ylä:
        move(x(), toPixels(komento.luku));
        break;
    case Laji::Vasen:
        move(toPixels(komento.luku), y());
        break;
    case Laji::Leveys:
        if (toPixels(komento.luku) > 0)
            resize(toPixels(komento.luku), height());
        break;
    case Laji::Korkeus:
        if (toPixels(komento.luku) > 0)
            resize(width(), toPixels(komento.luku));
        break;
    case Laji::Irrota:
        m_ohjattu_tila = false;
        m_irrotettu = true;
        break;
    }
}

} // namespace orvi
