#include "reader/mainwindow/frm_main.h"

#include "platform/ui/pictures.h"
#include "reader/mainwindow/scroll_thumb.h"
#include "reader/mainwindow/skinned_area.h"
#include "reader/services/highlights.h"
#include "reader/services/messages.h"
#include "reader/text/note_layer.h"
#include "reader/text/recording_panel.h"
#include "reader/text/scrollbar.h"
#include "reader/text/section_view.h"
#include "reader/text/tool_box.h"

// The text's tools in the window: the notes of each tab, the pen's colours, and the looks that the tool box, the
// recording panel and the scroll bar take from the skin.

namespace orvi {

void FrmMain::Näytä_muistilaput()
{
    m_muistilaput.Näytä(Aktiivinen_teksti() ? m_kirja.Anna_pykälän_indeksi(Näkymä().Pykälä) : 0, m_tussi.Kynätila());
}

void FrmMain::Paneelia_raahataan(bool raahataan)
{
    if (raahataan) {
        m_muistilaput.Tallenna_muistilaput();
        if (m_työkalut)
            m_työkalut->Irrota_kynä();
    }
    m_muistilaput.Piilota(raahataan || m_tussi.Kynätila());
}

void FrmMain::Muistilaput_muuttuneet()
{
    m_muistilaput.Muuttuneet();
    Näytä_muistilaput();
}

void FrmMain::Lisää_muistilappu(int tyyppi, QPoint kohta)
{
    if (Aktiivinen_teksti())
        m_muistilaput.Lisää(tyyppi, kohta);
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
    // The tool box's and the recording panel's button cuts are the most of the layout's work. They are closed while
    // the book starts, whose layout leaves them to the start's timer, after the first frame; a later layout while
    // both are closed leaves them until one opens.
    m_paneelit_kokoamatta = m_vaihe == Vaihe::Ladataan || m_paneelit_kokoamatta ||
                            (Aloitettu() && !m_työkalut->Auki() && !m_äänityspaneeli->Auki());
    if (!m_paneelit_kokoamatta)
        Kokoa_paneelit();
    Kokoa_vierityspalkki();
}

void FrmMain::Kokoa_paneelit()
{
    m_paneelit_kokoamatta = false;
    // The pictures of a skinned area cut to one of its buttons, in each look.
    const auto nappi = [](Olemusalue* alue, QWidget* kontrolli) {
        Paneelin_nappi tulos{kontrolli ? kontrolli->geometry() : QRect()};
        if (!kontrolli)
            return tulos;
        const auto leikkaa = [&](Napin_tila tila) {
            return alue->Näkyvä_osa(tila, alue->Lähde(QRectF(tulos.Paikka), tila).toRect());
        };
        tulos.Normaali = leikkaa(Napin_tila::Normaali);
        tulos.Painettu = leikkaa(Napin_tila::Painettu);
        tulos.Estetty = leikkaa(Napin_tila::Pois_käytöstä);
        tulos.Vihje = kontrolli->toolTip();
        return tulos;
    };
    Olemusalue* työkalut = m_työkalualue;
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
        if (const int kumi_indeksi = m_olemus.Kumin_indeksi();
            kumi_indeksi >= 0 && kumi_indeksi < int(ulkoasu.Värit.size())) {
            ulkoasu.Kumi = kumi_indeksi;
            if (auto* kumi = dynamic_cast<Olemuskuva*>(Kontrolli("Pic_Tussin_Väri", kumi_indeksi)))
                ulkoasu.Kumin_kuva = kumi->Kuva();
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
    Olemusalue* äänitys = m_äänitysalue;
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
}

void FrmMain::Kokoa_vierityspalkki()
{
    Vierityspalkin_ulkoasu palkki;
    palkki.Raide = m_raide->rect();
    palkki.Ylös = palkki.Alas = QRect();
    palkki.Raide_läpinäkyvä = true;
    // The skin's thumb, once its pieces are read, is composed anew at each height of the thumb.
    if (!m_peukalo->Kuva().isNull()) {
        palkki.Palkin_kokoaja = [palat = m_olemus.Peukalon_palat()](QSize koko) {
            return Vierityspalkin_peukalo(palat, koko);
        };
    }
    m_palkki->setGeometry(m_raide->rect());
    m_palkki->Aseta_ulkoasu(std::move(palkki));
}

} // namespace orvi
