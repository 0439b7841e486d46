/*
 * Fills the note tree from the saved state, remembers which of its rows are expanded, and opens
 * what is double-clicked. Each row carries a key under the role Avain, which Lue_muistilapun_avain
 * splits into a section and a note number, with 0 standing for the section itself. A change comes
 * in through Merkinnät_muuttuivat or Muistilaput_muuttuivat and leads to a full rebuild in
 * Täytä_muistilaput. The expanded rows survive it through m_avatut_muistilaput, which the tree's
 * own expand and collapse signals keep up to date.
 */
#include "reader/navigation/navigation_panel.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "reader/content/book.h"
#include "reader/navigation/panel_roles.h"
#include "reader/services/common.h"
#include "reader/services/notes.h"
#include "reader/services/state_file.h"

#include <QTimer>

// The note list: a section's notes under it, each opened by a double click, and its whole text shown on hovering.

namespace orvi {

using namespace paneeli;

void frmNavigointi::Kytke_muistilaput()
{
    // Hovering selects and shows the note's whole text in its own colours.
    Navigointipuu& laput = *m_puut[Paneelin_sivu::Muistilaput];
    QObject::connect(&laput, &QTreeWidget::itemDoubleClicked, this,
                     [this](QTreeWidgetItem* rivi) { Avaa_muistilappu(rivi); });
    // A section's row shows an open book while expanded, as in the contents; a note's row is never expanded.
    const auto pykälän_kuvake = [this](QTreeWidgetItem* rivi, const QString& kuvake) {
        // A colon in the key marks a note's row, which keeps the icon it has.
        if (m_kuvakkeet && !rivi->data(0, Avain).toString().contains(u':'))
            rivi->setIcon(0, m_kuvakkeet(kuvake));
    };
    QObject::connect(&laput, &QTreeWidget::itemExpanded, this, [this, pykälän_kuvake](QTreeWidgetItem* rivi) {
        pykälän_kuvake(rivi, "auki");
        Lisää_ML_expanded_listalle(rivi->data(0, Avain).toString());
    });
    QObject::connect(&laput, &QTreeWidget::itemCollapsed, this, [this, pykälän_kuvake](QTreeWidgetItem* rivi) {
        pykälän_kuvake(rivi, "kiinni");
        Poista_ML_Expanded_listalta(rivi->data(0, Avain).toString());
    });
    // The two colours are written only for a note's tip. On every other path the caller's values
    // stay as they were.
    laput.Vihje = [this](QTreeWidgetItem* rivi, QColor& tausta, QColor& teksti) -> QString {
        const auto avain = Lue_muistilapun_avain(rivi->data(0, Avain).toString());
        if (!avain)
            return {};
        const Kielen_tilatietue& tila = m_ikkuna.Tila().tila;
        const Aiheindeksi::Aihe& aihe = m_ikkuna.Kirja().Pykälät()[avain->pykälä];
        if (avain->lappu == 0) {
            // A top-level number gets a closing dot and a deeper one stays: "3" is shown as "3."
            // and "3.2" as "3.2".
            const QString numero = aihe.Avain.contains(u'.') ? aihe.Avain : aihe.Avain + u'.';
            const QString nimi = tila.Numerointi_näkyvissä
                                     ? numero + u' ' + upper(aihe.Otsikko) + "  § " + QString::number(avain->pykälä)
                                     : upper(aihe.Otsikko);
            return "Siirry pykälään '" + nimi + "' kaksoisnapsauttamalla tästä.";
        }
        const Pykälän_merkinnät* merkinnät = tila.Merkinnät(avain->pykälä);
        // Notes are numbered from 1 and stored from 0. A row can name a note that is no longer in
        // the state, so the number is checked against the list before it is used.
        if (!merkinnät || avain->lappu > sizeOf(merkinnät->Muistilaput))
            return {};
        const Muistilappu_tietue& lappu = merkinnät->Muistilaput[avain->lappu - 1];
        tausta = Rgb_väriksi(Anna_muistilapun_väri(lappu.Tyyppi));
        teksti = Rgb_väriksi(Anna_muistilapun_tekstiväri(lappu.Tyyppi));
        return lappu.Teksti;
    };
    laput.Valikko = [this](QPoint kohta) { showPopupMenu(this, kohta, Muistilappuvalikko()); };
}

void frmNavigointi::Lisää_ML_expanded_listalle(const QString& avain)
{
    m_avatut_muistilaput.insert(avain);
}

void frmNavigointi::Poista_ML_Expanded_listalta(const QString& avain)
{
    m_avatut_muistilaput.erase(avain);
}

void frmNavigointi::Muistilaput_muuttuivat()
{
    // A hidden panel is only marked as out of date, which saves rebuilding the tree at each
    // change.
    if (isVisible())
        Täytä_muistilaput();
    else
        m_muistilaput_vanhat = true;
}

void frmNavigointi::Merkinnät_muuttuivat()
{
    // The save that brought them may have come from a click in one of these trees: they are filled once it is over.
    QTimer::singleShot(0, this, [this] {
        Muistilaput_muuttuivat();
        Täytä_kokoelma();
    });
}

void frmNavigointi::Täytä_muistilaput()
{
    QTreeWidget& puu = *m_puut[Paneelin_sivu::Muistilaput];
    // Clearing sends no collapse signals, so the remembered keys are still there for the loop at
    // the end.
    puu.clear();
    std::vector<QTreeWidgetItem*> tehdyt;
    for (const Puurivi& rivi : Muistilappupuun_rivit(m_ikkuna.Tila().tila, m_ikkuna.Kirja().Pykälät()))
        Lisää_rivi(puu, rivi, tehdyt);
    // Rows are expanded once all of them are in place. Each expansion signals itemExpanded, which
    // inserts a key that is already there and changes the row's icon.
    for (QTreeWidgetItem* kohde : tehdyt)
        if (m_avatut_muistilaput.contains(kohde->data(0, Avain).toString()))
            kohde->setExpanded(true);
}

void frmNavigointi::Avaa_muistilappu(QTreeWidgetItem* rivi)
{
    if (!rivi)
        return;
    rivi->setExpanded(true);
    const auto avain = Lue_muistilapun_avain(rivi->data(0, Avain).toString());
    if (!avain)
        return;
    // The key's section is an index into the book's sections, while the window opens sections by
    // their own number, so it is looked up first.
    const QString numero = m_ikkuna.Kirja().Pykälät()[avain->pykälä].Avain;
    if (avain->lappu > 0)
        m_ikkuna.Näytä_muistilappu(numero, avain->lappu);
    else
        m_ikkuna.Avaa_pykälä(numero);
}

} // namespace orvi
