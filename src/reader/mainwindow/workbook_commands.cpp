/*
 * Carries out the workbooks' commands on the book window and the navigation panel. Vastaanota
 * gives the text to m_jono, which calls Suorita with each command, and Suorita acts at once or
 * hands over to a helper for references, visibility, the panel or the window's place. Piilota and
 * Aseta_näkyvyys share m_navigointi_auki: hiding stores the panel's visibility there and showing
 * uses it.
 */
#include "reader/mainwindow/workbook_commands.h"

#include "platform/ui/units.h"
#include "reader/content/book_control.h"

namespace orvi {

// The queue's callback captures this, so the object has to stay at one address.
Työkirjan_komennot::Työkirjan_komennot(Komentojen_kohde& ikkuna)
    : m_ikkuna(ikkuna), m_jono([this](const Lukijan_komento& komento) { Suorita(komento); })
{
}

void Työkirjan_komennot::Vastaanota(const QString& teksti)
{
    // Tested before the queue, so text that comes after "unhook" is not held either.
    if (!m_irrotettu)
        m_jono.Vastaanota(teksti);
}

void Työkirjan_komennot::Suorita(const Lukijan_komento& komento)
{
    using Laji = Lukijan_komento::Laji;
    switch (komento.laji) {
    case Laji::Avaa:
        Avaa_viittaus(komento.teksti);
        break;
    case Laji::Sisällys:
        m_ikkuna.Näytä_sisällys();
        break;
    case Laji::Kuva:
        m_ikkuna.Näytä_kuva();
        break;
    case Laji::Salli_tulostus:
        m_tulostus_sallittu = komento.totuus;
        break;
    case Laji::Näkyvyys:
        Aseta_näkyvyys(komento.totuus);
        break;
    case Laji::Lopeta:
        m_ikkuna.Lopeta();
        break;
    case Laji::Hae_ini:
        m_ikkuna.Lue_ikkunan_olemus();
        break;
    case Laji::Äänet:
        m_ikkuna.Aseta_äänet(komento.totuus);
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
        // The number is converted here, so Sijoita deals in pixels throughout.
        Sijoita(komento.laji, toPixels(komento.luku));
        break;
    case Laji::Irrota:
        // Letting go also ends the steered state, so Työkirjan_ohjaama turns false. Nothing in
        // this class clears m_irrotettu again.
        m_ohjattu_tila = false;
        m_irrotettu = true;
        break;
    }
}

void Työkirjan_komennot::Piilota()
{
    if (m_navigointi) {
        // Read before the panel is hidden, since afterwards the answer would be false.
        m_navigointi_auki = m_navigointi->Näkyvissä();
        m_navigointi->Näytä(false);
    }
    m_ikkuna.Piilota_ikkuna();
}

void Työkirjan_komennot::Avaa_viittaus(const QString& viittaus)
{
    // Only the first "#" divides: "2.4#a#b" gives "2.4" and "a#b", and "2.4" alone gives an empty
    // place.
    const QString numero = viittaus.section(u'#', 0, 0).trimmed();
    const QString paikka = viittaus.contains(u'#') ? viittaus.section(u'#', 1).trimmed() : QString();
    if (numero.isEmpty() || !m_ikkuna.Avaa_pykälä(numero, paikka))
        m_ikkuna.Näytä_sisällys(); // an empty or unknown reference shows the contents
}

void Työkirjan_komennot::Aseta_näkyvyys(bool näkyvä)
{
    if (!näkyvä) {
        Piilota();
        return;
    }
    m_ikkuna.Tuo_ikkuna_esiin();
    if (m_navigointi && m_navigointi_auki)
        m_navigointi->Näytä(true);
    // A contents view is shown anew once the window is up; an open section is left alone.
    if (m_ikkuna.Sisällys_näkyvissä())
        m_ikkuna.Näytä_sisällys();
}

void Työkirjan_komennot::Ohjaa_navigointia(const Lukijan_komento& komento)
{
    // Panel commands that come before Aseta_navigointi are dropped, not kept for later.
    if (!m_navigointi)
        return;
    using Laji = Lukijan_komento::Laji;
    switch (komento.laji) {
    case Laji::Navi_näkyvyys:
        m_navigointi->Näytä(komento.totuus);
        // Remembered as well, so a later "visible=true" follows the last command.
        m_navigointi_auki = komento.totuus;
        break;
    case Laji::Navi_aktivoi:
        m_navigointi->Aktivoi_sivu(int(komento.luku));
        break;
    case Laji::Navi_etsi_pykälästä:
    case Laji::Navi_etsi_kirjasta:
        // The second argument is true only for the search of the book.
        m_navigointi->Etsi(komento.teksti, komento.laji == Laji::Navi_etsi_kirjasta);
        break;
    default:
        break;
    }
}

void Työkirjan_komennot::Sijoita(Lukijan_komento::Laji laji, int pikselit)
{
    using Laji = Lukijan_komento::Laji;
    // The window takes whole points and sizes, so the other half is read first and handed back:
    // top 200 for a window at (100, 50) moves it to (100, 200).
    const QPoint kulma = m_ikkuna.Ikkunan_kulma();
    const QSize koko = m_ikkuna.Ikkunan_koko();
    switch (laji) {
    case Laji::Ylä:
        m_ikkuna.Siirrä_ikkuna({kulma.x(), pikselit});
        break;
    case Laji::Vasen:
        m_ikkuna.Siirrä_ikkuna({pikselit, kulma.y()});
        break;
    case Laji::Leveys:
        // Positions may be negative, as on a screen left of the main one; a size may not.
        if (pikselit > 0)
            m_ikkuna.Muuta_ikkunan_koko({pikselit, koko.height()});
        break;
    case Laji::Korkeus:
        if (pikselit > 0)
            m_ikkuna.Muuta_ikkunan_koko({koko.width(), pikselit});
        break;
    default:
        break;
    }
}

} // namespace orvi
