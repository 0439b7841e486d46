/*
 * Turns the shared tab state into the chosen looks and tips of three buttons, and writes a new
 * choice back into that state, which the buttons show only at the next Päivitä.
 */
#include "reader/mainwindow/tab_buttons.h"

#include "reader/content/book.h"
#include "reader/content/tabs.h"
#include "reader/mainwindow/skinned_area.h"
#include "reader/services/panel_state.h"

namespace orvi {

Välilehtinapit::Välilehtinapit(Välilehdet& välilehdet, const Kirja& kirja, const Kielen_tilatietue& tila)
    : m_välilehdet(välilehdet), m_kirja(kirja), m_tila(tila)
{
}

QString Välilehtinapit::Vihje(int n) const
{
    const Näkymätila& näkymä = m_välilehdet.Näkymätilat[n - 1];
    const QString pohja = Anna_työkaluvihje(QString("Pic_Tab%1").arg(n));
    // The picture is tested first, so a tab with both flags set is named as showing the picture.
    if (näkymä.Kuvanäkymä)
        return pohja + "  [kuva]";
    if (näkymä.Sisällysnäkymä)
        return pohja + "  [sisällysluettelo]";
    const QString nimi = m_kirja.Anna_kohteen_nimi(näkymä.Pykälä);
    if (!m_tila.Numerointi_näkyvissä)
        return pohja + "  [" + nimi + "]";
    return pohja + "  [" + näkymä.Pykälä + " " + nimi + "  § " +
           QString::number(m_kirja.Anna_pykälän_indeksi(näkymä.Pykälä)) + "]";
}

void Välilehtinapit::Päivitä()
{
    for (int n = 1; n <= 3; ++n) {
        // Tabs count from 1 here but Aktiivinen_TX from 0: its value 1 marks tab 2. Each button
        // must have been given before this runs.
        m_napit[n - 1]->Aseta_valittu(n - 1 == m_välilehdet.Aktiivinen_TX);
        m_napit[n - 1]->setToolTip(Vihje(n));
    }
}

bool Välilehtinapit::Valitse(int n)
{
    if (n < 1 || n > 3 || n - 1 == m_välilehdet.Aktiivinen_TX)
        return false;
    m_välilehdet.Aktiivinen_TX = n - 1;
    return true;
}

} // namespace orvi
