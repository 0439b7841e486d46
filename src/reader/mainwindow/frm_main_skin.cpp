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
        Lue_irrallinen_olemus();
        Asettele();
    } else if (indeksi == 2) {
        // After the panel's corner resize only the panel is skinned again, at its new size.
        m_olemus.Vain_paneeli = true;
        Lue_olemus(true);
        m_olemus.Vain_paneeli = false;
    } else {
        Lue_olemus(true);
    }
}

void FrmMain::Lue_olemus(bool vain_ikkuna)
{
    Lue_olemuksen_rivit();
    if (!vain_ikkuna)
        m_olemus.Siirrot.Tyhjennä();
    Sovella_olemus(false);
}

void FrmMain::Lue_olemuksen_rivit()
{
    const QString teksti = m_paketit.Lue_paketin_tiedosto(Paketin_tyyppi::Olemus, "skin.ini");
    // The format carries over from one definition to the next, as a text without "[skini]" keeps the last one.
    m_olemuksen_rivit = m_muoto.Lue(teksti);
    m_nykyinen_muoto = m_muoto.Nykyinen();
    if (m_nykyinen_muoto && !m_olemus.Vain_paneeli) {
        // A panel not yet built takes its pictures when it is.
        std::vector<Skinirivi> rivit;
        std::ranges::copy_if(m_olemuksen_rivit, std::back_inserter(rivit), [this](const Skinirivi& rivi) {
            return m_paneelin_kohde || Anna_kontrollin_lomake(rivi.osio) != Olemuslomake::Paneeli;
        });
        m_kuvat.Esihae([this](Paketin_tyyppi paketti,
                              const QString& nimi) { return m_paketit.Pura_kuva_paketista(paketti, nimi); },
                       rivit);
    }
}

void FrmMain::Aseta_paneelin_kohde(Olemuskohde* kohde)
{
    m_paneelin_kohde = kohde;
    if (!kohde || !m_olemus.Skini_luettu)
        return;
    if (!m_nykyinen_muoto) {
        kohde->Olemus_luettu(*this); // an older skin has no panel of its own
        return;
    }
    // The lines of the last reading, the panel's alone.
    m_paneeli_uusi = true;
    m_olemus.Vain_paneeli = true;
    Sovella_olemus(false);
    m_olemus.Vain_paneeli = false;
    m_paneeli_uusi = false;
}

void FrmMain::Skaalaa_olemus()
{
    if (!m_olemus.Skini_luettu) {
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
    if (!m_olemus.Vain_paneeli)
        Perusasettelu();
    bool virhe = false;
    Skinirivi virheellinen;
    // The full-screen pictures still decoding are given to their areas after the lines, which they do not change.
    m_olemus.Kuvat_odottavat = !m_olemus.Vain_paneeli;
    for (const Skinirivi& rivi : m_olemuksen_rivit) {
        if (vain_koko && !Riippuu_koosta(rivi) && orvi::lower(rivi.osio) != u"pic_maximize")
            continue;
        Olemusten_lukija::Tulos tulos = Olemusten_lukija::Tulos::Ohitettu;
        if (m_nykyinen_muoto) {
            if (rivi.osio == u"frmNavigointi") {
                // The panel's own size stays as the pupil left it, once the window is loaded.
                const QString avain = orvi::lower(rivi.avain);
                Olemuskontrolli* lomake = Hae(Olemuslomake::Paneeli, "frmNavigointi", -1);
                if (lomake &&
                    (m_vaihe == Vaihe::Ladataan || m_paneeli_uusi || (avain != u"width" && avain != u"height")))
                    m_olemus.Aseta_lomakkeen_ominaisuus(*this, *lomake, rivi);
                continue;
            }
            if (orvi::lower(rivi.osio) == u"pic_maximize" && orvi::lower(rivi.avain) == u"picture") {
                Päivitä_suurenna();
                continue;
            }
            if (Anna_kontrollin_lomake(rivi.osio) == Olemuslomake::Paneeli && !m_paneelin_kohde)
                continue;
            tulos = m_olemus.Lataa_skini_päälomakkeelle(*this, m_kuvat, rivi, true);
        } else {
            // An older skin has no panel of its own to place.
            if (Anna_kontrollin_lomake(rivi.osio) == Olemuslomake::Paneeli || rivi.osio == u"frmNavigointi")
                continue;
            tulos = m_olemus.Aseta_kontrollin_ominaisuus(*this, rivi);
        }
        virhe = tulos == Olemusten_lukija::Tulos::Virhe;
        if (virhe) {
            virheellinen = rivi;
            break;
        }
        if (tulos == Olemusten_lukija::Tulos::Sovellettu)
            Muista_tekstin_leveys(rivi);
    }
    m_olemus.Kuvat_odottavat = false;
    m_olemus.Anna_odottavat_kuvat();
    if (virhe && !m_olemus.Skini_luettu) {
        // A skin that cannot be applied at the start ends the reader; later passes only stop. The pupil is told
        // which skin it was, and the teacher where in its definition.
        const QString kohta = virheellinen.osio +
                              (virheellinen.indeksi < 0 ? QString() : QString("(%1)").arg(virheellinen.indeksi)) +
                              u'.' + virheellinen.avain + u'=' + virheellinen.arvo.left(80);
        m_ilmoitukset.Näytä_viesti(
            Lataa_resurssiteksti(Resurssiteksti::Virhe),
            Lataa_resurssiteksti(Resurssiteksti::Lomakkeen_latausvirhe) + "\n\nKirjan olemusta \"" +
                m_tila.tila.Olemuksen_otsikko + "\" ei voitu ottaa käyttöön, koska sen tiedostossa " +
                QDir::toNativeSeparators(m_paketit.Paketin_polku(Paketin_tyyppi::Olemus)) + " on virhe kohdassa " +
                kohta +
                ".\n\nValitse toinen olemus, kun seuraavan kerran kirjaudut kirjaan, tai kerro asiasta "
                "opettajalle.",
            Viestikuvake::Huomio, Viestipainikkeet::OK);
        Siirry(Vaihe::Epäonnistui);
        hide();
        Lopetettu();
        return;
    }
    m_olemus.Skini_luettu = true;
    if (m_olemus.Vain_paneeli) {
        Etsi_toiminnon_labelit();
        Navi_labelit();
    } else {
        Asettele();
        Muotoile_ikkuna();
        m_olemuksen_koko = size();
        // The start's pass leaves the cuts to the start's timer, after the first frame.
        if (!vain_koko)
            m_osat_leikkaamatta = m_vaihe == Vaihe::Ladataan;
        if (!vain_koko && !m_osat_leikkaamatta)
            Pidä_nappien_osat();
    }
    // The panel takes its looks once its labels share their size; a new size of the window leaves the panel's
    // lines and its own size as they were.
    if (m_paneelin_kohde && !vain_koko)
        m_paneelin_kohde->Olemus_luettu(*this);
    // The panel keeps its looks at its own size: the skin's pictures of it are not kept besides.
    if (m_olemus.Vain_paneeli)
        m_kuvat.Unohda_alueiden_kuvat();
}

void FrmMain::Pidä_nappien_osat()
{
    // Of the areas' pressed and disabled looks only what lies under their buttons stays, and the skin's pictures
    // are no longer kept besides: a later reading of the skin decodes them again.
    for (const char* nimi : {"Tausta", "Pic_Työkalut", "Pic_Rec"}) {
        auto* alue = dynamic_cast<Olemusalue*>(Kontrolli(nimi));
        Olemuskontrolli* kontrolli = Hae(Olemuslomake::Ikkuna, nimi, -1);
        if (!alue || !kontrolli)
            continue;
        alue->Pidä_nappien_osat([this, numero = kontrolli->Kuvan_nimi()] {
            std::array<QImage, 3> kuvat;
            const std::optional<Kuvanumero> kuvanumero = Lue_kuvanumero(numero.trimmed());
            for (std::size_t i = 0; kuvanumero && i < kuvat.size() && i < kuvanumero->nimet.size(); ++i)
                kuvat[i] = m_paketit.Pura_kuva(kuvanumero->paketti, kuvanumero->nimet[i]);
            return kuvat;
        });
    }
    m_kuvat.Unohda_alueiden_kuvat();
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
    Etsi_toiminnon_labelit();
    Navi_labelit();
    m_välilehtinapit.Päivitä();
    m_muistilaput.Asettele();
    // Skins of the current format carry the thumb's pieces.
    if (Aloitettu() && m_nykyinen_muoto && m_peukalo->height() > 0)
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
            Rekisteröi(m_sisällys->Nappi(i), "ImageNappi", i, Olemuskontrollin_laji::Kuva);
        for (const Skinirivi& rivi : asettelu.rivit)
            m_olemus.Lataa_skini_päälomakkeelle(*this, m_kuvat, rivi, false);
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

void FrmMain::Etsi_toiminnon_labelit()
{
    // The search options' labels share the smallest of their sizes; the progress bar lies over the search box.
    const char* const nimet[] = {"lblKokoKirjasta", "lblKokonaisetSanat", "lblSamaKirjainkoko",
                                 "lblVainTästäPykälästä"};
    int koko = 100;
    for (const char* nimi : nimet)
        if (Olemuskontrolli* nimiö = Hae(Olemuslomake::Paneeli, nimi, -1))
            koko = std::min(koko, roundToEven(nimiö->Fontti().pointSizeF()));
    for (const char* nimi : nimet)
        if (Olemuskontrolli* nimiö = Hae(Olemuslomake::Paneeli, nimi, -1))
            nimiö->Aseta_fonttikoko(koko);
    Olemuskontrolli* palkki = Hae(Olemuslomake::Paneeli, "ProgressBAR", -1);
    Olemuskontrolli* haku = Hae(Olemuslomake::Paneeli, "TB_Etsi", -1);
    if (palkki && haku)
        palkki->Aseta_sijainti(haku->Sijainti());
}

void FrmMain::Navi_labelit()
{
    // The panel's trees take the options' size, from 8 to 12 points.
    Olemuskontrolli* malli = Hae(Olemuslomake::Paneeli, "lblKokoKirjasta", -1);
    if (!malli)
        return;
    const int koko = std::clamp(roundToEven(malli->Fontti().pointSizeF()), 8, 12);
    for (const char* nimi : {"TV_etsi", "TV_sisällys", "TV_historia", "TV_omakokoelma", "TV_muistilaput"})
        if (Olemuskontrolli* puu = Hae(Olemuslomake::Paneeli, nimi, -1))
            puu->Aseta_fonttikoko(koko);
}

void FrmMain::ResizeAreas()
{
    for (int i = 0; i < m_sisällys->Nappeja() && i < int(m_sisällysalueet.size()); ++i)
        m_sisällys->Nappi(i)->setGeometry(
            Sijoita_sisällysnappi(m_sisällysalueet[i], QSizeF(m_sisällys->size())).toRect());
}

void FrmMain::TeeRegion(QWidget& kontrolli, const QString& nimi)
{
    if (nimi.isEmpty())
        return;
    const std::optional<Aluetiedosto> alue =
        Lue_aluetiedosto(m_paketit.Lue_paketin_tiedosto(Paketin_tyyppi::Olemus, nimi));
    if (!alue)
        return;
    if (const std::optional<QRegion> muoto = Skaalattu_alue(*alue, kontrolli.size(), Käänteinen_alue(nimi)))
        kontrolli.setMask(*muoto);
}

void FrmMain::Piirrä_palkit(qint32 korkeus)
{
    std::array<QImage, 3> palat;
    for (int i = 0; i < 3; ++i)
        palat[i] = m_kuvat.Hae(*this, Paketin_tyyppi::Olemus, QString("bar%1_1280x1024.bmp").arg(i + 1));
    m_peukalo->resize(m_peukalo->width(), toPixels(korkeus));
    m_peukalo->Aseta_kuva(Vierityspalkin_peukalo(palat, m_peukalo->size()));
}

void FrmMain::Muotoile_ikkuna()
{
    const QRect ruutu = screen() ? screen()->geometry() : QRect();
    if (isMaximized() || (width() >= ruutu.width() && height() >= ruutu.height()))
        Poista_Region();
    else
        TeeRegion_FORM(m_olemus.Ikkunan_ulkoaluetiedosto);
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
