#include "reader/mainwindow/frm_main.h"

#include "platform/base/text.h"
#include "platform/ui/units.h"
#include "reader/mainwindow/contents_view.h"
#include "reader/mainwindow/regions.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"
#include "reader/text/section_view.h"

#include <QDir>
#include <QPainter>
#include <QScrollBar>

// The book window as its skin makes it: reading the skin, placing the controls, shaping the window and its bars.

namespace orvi {

void FrmMain::Btn_HaeIni_Click(int indeksi)
{
    if (indeksi == 0) {
        m_olemus.Lue_irrallinen_olemus();
        Asettele();
    } else if (indeksi == 2) {
        // After the panel's corner resize only the panel is skinned again, at its new size.
        m_olemus.Aseta_vain_paneeli(true);
        Lue_olemus(true);
        m_olemus.Aseta_vain_paneeli(false);
    } else {
        Lue_olemus(true);
    }
}

void FrmMain::Lue_olemus(bool vain_ikkuna)
{
    m_olemus.Lue_rivit();
    if (!vain_ikkuna)
        m_olemus.Unohda_siirrot();
    Sovella_olemus(false);
}

void FrmMain::Skaalaa_olemus()
{
    if (!m_olemus.Luettu()) {
        Lue_olemus(true);
        return;
    }
    // The first showing reports the size that the start's pass has laid the window out for already.
    if (size() == m_olemuksen_koko) {
        Muotoile_ikkuna();
        return;
    }
    Sovella_olemus(true);
}

void FrmMain::Sovella_olemus(bool vain_koko)
{
    const bool vain_paneeli = m_olemus.Vain_paneeli();
    if (!vain_paneeli)
        Perusasettelu();
    if (const std::optional<Skinirivi> virhe = m_olemus.Sovella(vain_koko, m_vaihe == Vaihe::Ladataan);
        virhe && !m_olemus.Luettu()) {
        Olemus_epäonnistui(*virhe);
        return;
    }
    if (vain_paneeli) {
        m_olemus.Sovita_paneelin_nimiöt();
    } else {
        Asettele();
        Muotoile_ikkuna();
        m_olemuksen_koko = size();
        // The start's pass leaves the cuts to the start's timer, after the first frame.
        if (!vain_koko)
            m_osat_leikkaamatta = m_vaihe == Vaihe::Ladataan;
        if (!vain_koko && !m_osat_leikkaamatta)
            m_olemus.Pidä_nappien_osat();
    }
    m_olemus.Päätä_kierros(vain_koko);
}

void FrmMain::Olemus_epäonnistui(const Skinirivi& virheellinen)
{
    // A skin that cannot be applied at the start ends the reader; later passes only stop. The pupil is told which
    // skin it was, and the teacher where in its definition.
    const QString kohta = virheellinen.osio +
                          (virheellinen.indeksi < 0 ? QString() : QString("(%1)").arg(virheellinen.indeksi)) + u'.' +
                          virheellinen.avain + u'=' + virheellinen.arvo.left(80);
    m_ilmoitukset.Näytä_viesti(
        Lataa_resurssiteksti(Resurssiteksti::Virhe),
        Lataa_resurssiteksti(Resurssiteksti::Lomakkeen_latausvirhe) + "\n\nKirjan olemusta \"" +
            m_tila.tila.Olemuksen_otsikko + "\" ei voitu ottaa käyttöön, koska sen tiedostossa " +
            QDir::toNativeSeparators(m_paketit.Paketin_polku(Paketin_tyyppi::Olemus)) + " on virhe kohdassa " + kohta +
            ".\n\nValitse toinen olemus, kun seuraavan kerran kirjaudut kirjaan, tai kerro asiasta "
            "opettajalle.",
        Viestikuvake::Huomio, Viestipainikkeet::OK);
    Siirry(Vaihe::Epäonnistui);
    hide();
    Lopetettu();
}

void FrmMain::Muista_tekstin_leveys(const Skinirivi& rivi)
{
    if (orvi::lower(rivi.osio) != u"tx" || orvi::lower(rivi.avain) != u"width" || rivi.indeksi < 0 ||
        rivi.indeksi >= int(m_tekstit.size()))
        return;
    if (QWidget* teksti = Kontrolli("TX", rivi.indeksi))
        m_tekstin_leveydet[rivi.indeksi] = teksti->width();
}

void FrmMain::Asettele()
{
    Asettele_sisällys();
    for (int i = 0; i < int(m_tekstit.size()); ++i) {
        Pykälänäkymä* teksti = m_tekstit[i];
        const int kohta = teksti->verticalScrollBar()->value();
        const int ennen = std::max(1, teksti->zoom());
        // A text is as wide as its skin says, or fills its frame; the page fills the text's width, and a little
        // more, as the book has always been shown. A hidden frame lays its text out only when it shows, so the
        // width is taken from here and not measured on the text.
        const int leveys = m_tekstin_leveydet[i].value_or(m_tekstikehys->width());
        teksti->Kehys()->setGeometry(0, 0, leveys, m_tekstikehys->height());
        const int zoom = int(std::floor(toTwips(leveys) / m_tulostus.Sivu().size.width() * 100)) + 5;
        if (leveys > 0 && zoom != teksti->zoom()) {
            teksti->setZoom(zoom);
            teksti->verticalScrollBar()->setValue(kohta * zoom / ennen);
        }
    }
    Kokoa_työkalut();
    if (m_sisällys->isVisible())
        m_sisällys->raise();
    Otsikkopalkin_napit_päällimmäiseksi();
    m_olemus.Sovita_paneelin_nimiöt();
    m_välilehtinapit.Päivitä();
    m_muistilaput.Asettele();
    // Skins of the current format carry the thumb's pieces.
    if (Aloitettu() && m_olemus.Nykyinen_muoto() && m_peukalo->height() > 0)
        Piirrä_palkit(toTwips(m_peukalo->height()));
    Aseteltu();
}

void FrmMain::Asettele_sisällys()
{
    if (!m_näkymäalue_luettu && Aloitettu()) {
        Lue_ikkuna_alueet(m_näkymäalue, m_paketit.Lue_paketin_tiedosto(Paketin_tyyppi::Olemus, "region.ini"));
        m_näkymäalue_luettu = true;
        const Sisällyksen_asettelu asettelu = Lue_sisällyksen_asettelu(
            m_paketit.Lue_paketin_tiedosto(Paketin_tyyppi::Kirjautuminen, "sisallys.ini"), m_kirja.Pykälät().Määrä());
        // The first spot is always there; the load line adds the ones after it.
        m_sisällys->Luo_napit(1 + asettelu.hotspotteja);
        for (int i = 0; i < m_sisällys->Nappeja(); ++i)
            m_olemus.Rekisteröi(m_sisällys->Nappi(i), "ImageNappi", i, Olemuskontrollin_laji::Kuva);
        m_olemus.Sovella_asettelu(asettelu.rivit);
        // The hot spots as the layout placed them, in hundredths of the container.
        m_sisällysalueet.clear();
        for (int i = 0; i < m_sisällys->Nappeja(); ++i) {
            const std::optional<Sisällysnapin_alue> alue =
                Mittaa_sisällysnappi(m_sisällys->Nappi(i)->geometry(), m_sisällys->size());
            m_sisällysalueet.push_back(alue.value_or(Sisällysnapin_alue{}));
        }
        m_sisällys->Aseta_kuva(m_paketit.Pura_kuva_paketista(Paketin_tyyppi::Kirjautuminen, "sisallys.bmp"),
                               m_paketit.Paketin_polku(Paketin_tyyppi::Kirjautuminen, true) + ":sisallys.bmp");
    }
    const Näkymäalue& a = m_näkymäalue;
    if (a.x > 0 && a.y > 0 && a.width > 0 && a.height > 0) {
        const double w = width();
        const double h = height();
        m_sisällys->setGeometry(
            QRectF(w * a.left / a.x, h * a.top / a.y, w * a.width / a.x, h * a.height / a.y).toRect());
    }
    ResizeAreas();
}

void FrmMain::Otsikkopalkin_napit_päällimmäiseksi()
{
    for (const char* nimi : {"Pic_Info", "Pic_Minimize", "Pic_Maximize", "Pic_Poistu"})
        if (QWidget* nappi = Kontrolli(nimi))
            nappi->raise();
}

void FrmMain::ResizeAreas()
{
    for (int i = 0; i < m_sisällys->Nappeja() && i < int(m_sisällysalueet.size()); ++i)
        m_sisällys->Nappi(i)->setGeometry(
            Sijoita_sisällysnappi(m_sisällysalueet[i], QSizeF(m_sisällys->size())).toRect());
}

void FrmMain::Piirrä_palkit(qint32 korkeus)
{
    m_peukalo->resize(m_peukalo->width(), toPixels(korkeus));
    m_peukalo->Aseta_kuva(Vierityspalkin_peukalo(m_olemus.Peukalon_palat(), m_peukalo->size()));
}

void FrmMain::Muotoile_ikkuna()
{
    const QRect ruutu = screen() ? screen()->geometry() : QRect();
    if (isMaximized() || (width() >= ruutu.width() && height() >= ruutu.height()))
        Poista_Region();
    else
        TeeRegion_FORM(m_olemus.Ulkoaluetiedosto());
}

void FrmMain::TeeRegion(QWidget& kontrolli, const QString& nimi)
{
    m_olemus.Aseta_alue(kontrolli, nimi);
}

void FrmMain::TeeRegion_FORM(const QString& nimi)
{
    TeeRegion(*this, nimi);
}

void FrmMain::Poista_Region()
{
    clearMask();
}

bool FrmMain::Näytä_napin_tila(const QString& nimi, Napin_tila tila, QPoint kohta)
{
    auto* nappi = dynamic_cast<Olemusnappi*>(Kontrolli(nimi));
    if (!nappi)
        return false;
    nappi->Aseta_valittu(tila == Napin_tila::Painettu);
    return nappi->Sisällä(kohta);
}

void FrmMain::paintEvent(QPaintEvent*)
{
    // What the background's opening shows when no view fills it: the picture view.
    QPainter piirtäjä(this);
    m_tausta->Piirrä_kontrollin_tila(piirtäjä, QRectF(rect()), rect(), Napin_tila::Normaali);
}

} // namespace orvi
