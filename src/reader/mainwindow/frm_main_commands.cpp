/*
 * Carries out one command at a time: Suorita looks at its kind and sets a flag, calls one of the
 * window's own methods, or passes the value on to the recording panel or the navigation window.
 * The kind decides which field of the command counts: teksti, totuus or luku. Opening a reference
 * and showing the window can both end in the contents view.
 */
#include "reader/mainwindow/frm_main.h"

#include "platform/ui/units.h"
#include "reader/text/recording_panel.h"

// The workbooks' commands as the window carries them out.

namespace orvi {

void FrmMain::Suorita(const Lukijan_komento& komento)
{
    using Laji = Lukijan_komento::Laji;
    switch (komento.laji) {
    case Laji::Avaa:
        Avaa_viittaus(komento.teksti);
        break;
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
        Aseta_näkyvyys(komento.totuus);
        break;
    case Laji::Lopeta:
        Lopeta();
        break;
    // The true makes Lue_olemus read the skin's lines again without calling Unohda_siirrot, so the
    // remembered moves stay.
    case Laji::Hae_ini:
        Lue_olemus(true);
        break;
    case Laji::Äänet:
        m_äänityspaneeli->Aseta_äänet(komento.totuus);
        // The links follow the state the panel's model ends up with, not the command's value, so
        // the panel has to be set first.
        m_äänilinkit.Aseta_käytössä(m_äänityspaneeli->Malli().Äänet_käytössä());
        break;
    case Laji::Navi_näkyvyys:
    case Laji::Navi_aktivoi:
    case Laji::Navi_etsi_pykälästä:
    case Laji::Navi_etsi_kirjasta:
        Ohjaa_navigointia(komento);
        break;
    case Laji::Ylä:
    case Laji::Vasen:
    case Laji::Leveys:
    case Laji::Korkeus:
        // The number comes in twips and is converted here, once; Sijoita works in pixels.
        Sijoita(komento.laji, toPixels(komento.luku));
        break;
    case Laji::Irrota:
        m_ohjattu_tila = false;
        m_irrotettu = true;
        break;
    }
}

void FrmMain::Avaa_viittaus(const QString& viittaus)
{
    // Only the first # divides the reference: "12#a#b" gives numero "12" and paikka "a#b". "#a"
    // has an empty numero, so Avaa_pykälä isn't tried.
    const QString numero = viittaus.section(u'#', 0, 0).trimmed();
    const QString paikka = viittaus.contains(u'#') ? viittaus.section(u'#', 1).trimmed() : QString();
    if (numero.isEmpty() || !Avaa_pykälä(numero, paikka))
        Näytä_sisällys(); // an empty or unknown reference shows the contents
}

void FrmMain::Aseta_näkyvyys(bool näkyvä)
{
    if (!näkyvä) {
        if (m_navigointi) {
            // Read before the navigation window is hidden; read afterwards it would be false, and
            // the next showing would leave that window closed.
            m_navigointi_auki = m_navigointi->Näkyvissä();
            m_navigointi->Näytä(false);
        }
        hide();
        return;
    }
    // A window that is already on the screen keeps its place and size, such as those given through
    // Sijoita.
    if (isMinimized() || !isVisible())
        showMaximized();
    raise();
    activateWindow();
    if (m_navigointi && m_navigointi_auki)
        m_navigointi->Näytä(true);
    if (Näkymä().Sisällysnäkymä)
        Näytä_sisällys();
}

void FrmMain::Ohjaa_navigointia(const Lukijan_komento& komento)
{
    // Without a navigation window the command is dropped, and m_navigointi_auki keeps its value
    // too.
    if (!m_navigointi)
        return;
    using Laji = Lukijan_komento::Laji;
    switch (komento.laji) {
    case Laji::Navi_näkyvyys:
        m_navigointi->Näytä(komento.totuus);
        m_navigointi_auki = komento.totuus;
        break;
    case Laji::Navi_aktivoi:
        m_navigointi->Aktivoi_sivu(int(komento.luku));
        break;
    case Laji::Navi_etsi_pykälästä:
    case Laji::Navi_etsi_kirjasta:
        m_navigointi->Etsi(komento.teksti, komento.laji == Laji::Navi_etsi_kirjasta);
        break;
    default:
        break;
    }
}

// Changes one coordinate or dimension and keeps the others as they are. A position may be
// negative, but a width or height of zero or less is ignored.
void FrmMain::Sijoita(Lukijan_komento::Laji laji, int pikselit)
{
    using Laji = Lukijan_komento::Laji;
    switch (laji) {
    case Laji::Ylä:
        move(x(), pikselit);
        break;
    case Laji::Vasen:
        move(pikselit, y());
        break;
    case Laji::Leveys:
        if (pikselit > 0)
            resize(pikselit, height());
        break;
    case Laji::Korkeus:
        if (pikselit > 0)
            resize(width(), pikselit);
        break;
    default:
        break;
    }
}

} // namespace orvi
