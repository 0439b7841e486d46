#include "reader/mainwindow/window_skin.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "reader/mainwindow/regions.h"
#include "reader/mainwindow/skinned_area.h"

#include <QWidget>

#include <algorithm>
#include <iterator>

// The book window's skin read from its package and applied line by line, with what a pass leaves the panel, the
// areas and the window's shape.

namespace orvi {

void Ikkunan_olemus::Lue_rivit()
{
    const QString teksti = m_paketit.Lue_paketin_tiedosto(Paketin_tyyppi::Olemus, "skin.ini");
    // The format carries over from one definition to the next, as a text without "[skini]" keeps the last one.
    m_rivit = m_muoto.Lue(teksti);
    m_lukija.Unohda_kaavat();
    m_nykyinen_muoto = m_muoto.Nykyinen();
    if (m_nykyinen_muoto && !m_lukija.Vain_paneeli) {
        // A panel not yet built takes its pictures when it is.
        std::vector<Skinirivi> rivit;
        std::ranges::copy_if(m_rivit, std::back_inserter(rivit), [this](const Skinirivi& rivi) {
            return m_paneelin_kohde || Anna_kontrollin_lomake(rivi.osio) != Olemuslomake::Paneeli;
        });
        m_kuvat.Esihae([this](Paketin_tyyppi paketti,
                              const QString& nimi) { return m_paketit.Pura_kuva_paketista(paketti, nimi); },
                       rivit);
    }
}

std::optional<Skinirivi> Ikkunan_olemus::Sovella(bool vain_koko, bool lomakkeen_koko)
{
    std::optional<Skinirivi> virheellinen;
    // The full-screen pictures still decoding are given to their areas after the lines, which they do not change.
    m_lukija.Kuvat_odottavat = !m_lukija.Vain_paneeli;
    for (const Skinirivi& rivi : m_rivit) {
        if (vain_koko && !Riippuu_koosta(rivi) && orvi::lower(rivi.osio) != u"pic_maximize")
            continue;
        Olemusten_lukija::Tulos tulos = Olemusten_lukija::Tulos::Ohitettu;
        if (m_nykyinen_muoto) {
            if (rivi.osio == u"frmNavigointi") {
                // The panel's own size stays as the pupil left it, once the window is loaded.
                const QString avain = orvi::lower(rivi.avain);
                Olemuskontrolli* lomake = Hae(Olemuslomake::Paneeli, "frmNavigointi", -1);
                if (lomake && (lomakkeen_koko || (avain != u"width" && avain != u"height")))
                    m_lukija.Aseta_lomakkeen_ominaisuus(*this, *lomake, rivi);
                continue;
            }
            if (orvi::lower(rivi.osio) == u"pic_maximize" && orvi::lower(rivi.avain) == u"picture") {
                if (Suurennusnapin_kuva)
                    Suurennusnapin_kuva();
                continue;
            }
            if (Anna_kontrollin_lomake(rivi.osio) == Olemuslomake::Paneeli && !m_paneelin_kohde)
                continue;
            tulos = m_lukija.Lataa_skini_päälomakkeelle(*this, m_kuvat, rivi, true);
        } else {
            // An older skin has no panel of its own to place.
            if (Anna_kontrollin_lomake(rivi.osio) == Olemuslomake::Paneeli || rivi.osio == u"frmNavigointi")
                continue;
            tulos = m_lukija.Aseta_kontrollin_ominaisuus(*this, rivi);
        }
        if (tulos == Olemusten_lukija::Tulos::Virhe) {
            virheellinen = rivi;
            break;
        }
        if (tulos == Olemusten_lukija::Tulos::Sovellettu && Rivi_sovellettu)
            Rivi_sovellettu(rivi);
    }
    m_lukija.Kuvat_odottavat = false;
    m_lukija.Anna_odottavat_kuvat();
    // A fault in a later pass only stops it: the skin has been read.
    if (!virheellinen)
        m_lukija.Skini_luettu = true;
    return virheellinen;
}

void Ikkunan_olemus::Päätä_kierros(bool vain_koko)
{
    // The panel takes its looks once its labels share their size; a new size of the window leaves the panel's
    // lines and its own size as they were.
    if (m_paneelin_kohde && !vain_koko)
        m_paneelin_kohde->Olemus_luettu(*this);
    // The panel keeps its looks at its own size: the skin's pictures of it are not kept besides.
    if (m_lukija.Vain_paneeli)
        m_kuvat.Unohda_alueiden_kuvat();
}

void Ikkunan_olemus::Sovella_asettelu(const std::vector<Skinirivi>& rivit)
{
    for (const Skinirivi& rivi : rivit)
        m_lukija.Lataa_skini_päälomakkeelle(*this, m_kuvat, rivi, false);
}

void Ikkunan_olemus::Aseta_paneelin_kohde(Olemuskohde* kohde)
{
    m_paneelin_kohde = kohde;
    if (!kohde || !m_lukija.Skini_luettu)
        return;
    if (!m_nykyinen_muoto) {
        kohde->Olemus_luettu(*this); // an older skin has no panel of its own
        return;
    }
    // The lines of the last reading, the panel's alone, its size among them.
    m_lukija.Vain_paneeli = true;
    Sovella(false, true);
    Sovita_paneelin_nimiöt();
    Päätä_kierros(false);
    m_lukija.Vain_paneeli = false;
}

void Ikkunan_olemus::Sovita_paneelin_nimiöt()
{
    Etsi_toiminnon_labelit();
    Navi_labelit();
}

void Ikkunan_olemus::Etsi_toiminnon_labelit()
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

void Ikkunan_olemus::Navi_labelit()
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

void Ikkunan_olemus::Pidä_nappien_osat()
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

Paneelin_liike Ikkunan_olemus::Liike(const QString& paneeli)
{
    return Lue_paneelin_liike(m_lukija.Siirrot, paneeli, Kohteen_haku(*this));
}

void Ikkunan_olemus::Aseta_alue(QWidget& kontrolli, const QString& nimi)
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

std::array<QImage, 3> Ikkunan_olemus::Peukalon_palat()
{
    std::array<QImage, 3> palat;
    for (int i = 0; i < 3; ++i)
        palat[i] = m_kuvat.Hae(*this, Paketin_tyyppi::Olemus, QString("bar%1_1280x1024.bmp").arg(i + 1));
    return palat;
}

} // namespace orvi
