/*
 * Fills the navigation panel's trees from flat lists of rows and turns a click on a row back into
 * a step of the window. A row carries its key under Avain and, in the history, search and
 * collection trees, a position under Indeksi; the handlers read these back to know what to open.
 * Seuraa_avattua moves the contents selection to what the window shows and then refills the
 * history. Open branches are kept in two ways: by key in sets, which survive a refill, and by
 * position in the saved record, which has to be laid over trees that are already filled.
 */
#include "reader/navigation/navigation_panel.h"

#include "reader/navigation/panel_roles.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/base/package.h"
#include "platform/base/text.h"
#include "platform/ui/pictures.h"
#include "reader/content/book.h"
#include "reader/content/collection.h"
#include "reader/content/tabs.h"
#include "reader/navigation/search_words.h"
#include "reader/services/messages.h"
#include "reader/services/notes.h"
#include "reader/services/packages.h"
#include "reader/services/panel_state.h"
#include "reader/services/resource_texts.h"
#include "reader/services/state_file.h"

#include <QTreeWidget>

// The panel's trees: what fills them, how their open branches are kept, and what a chosen row opens.

namespace orvi {

using namespace paneeli;

// -- what the rows do -------------------------------------------------------------------------------------------

void frmNavigointi::Kytke_kirjan_kuvakkeet(Navigointipuu& puu, std::set<QString>* avatut)
{
    // Chapters show an open book while expanded; the rows kept open are remembered by their keys.
    QObject::connect(&puu, &QTreeWidget::itemExpanded, this, [this, avatut](QTreeWidgetItem* rivi) {
        // A row without children keeps its own icon when it is expanded. m_kuvakkeet may be unset,
        // and then no icons change.
        if (rivi->childCount() > 0 && m_kuvakkeet)
            rivi->setIcon(0, m_kuvakkeet("auki"));
        // The set is held by pointer, so it must live as long as the connection; null means that
        // this tree's open rows are not remembered.
        if (avatut)
            avatut->insert(rivi->data(0, Avain).toString());
    });
    QObject::connect(&puu, &QTreeWidget::itemCollapsed, this, [this, avatut](QTreeWidgetItem* rivi) {
        if (m_kuvakkeet)
            rivi->setIcon(0, m_kuvakkeet("kiinni"));
        // Only a real collapse forgets the key. Clearing a tree sends no itemCollapsed, so the
        // keys outlast a refill and the branches can be opened again.
        if (avatut)
            avatut->erase(rivi->data(0, Avain).toString());
    });
}

void frmNavigointi::Kytke_sisällys()
{
    // One click opens.
    Navigointipuu& sisällys = *m_puut[Paneelin_sivu::Sisällys];
    QObject::connect(&sisällys, &QTreeWidget::itemClicked, this,
                     [this](QTreeWidgetItem* rivi) { Avaa_sisällöstä(rivi); });
    Kytke_kirjan_kuvakkeet(sisällys, &m_avatut_sisällöt);
    sisällys.Valikko = [this](QPoint kohta) { showPopupMenu(this, kohta, Sisällysvalikko(false)); };
}

void frmNavigointi::Kytke_historia()
{
    // A click goes back to that page without recording it; Backspace steps back.
    Navigointipuu& historia = *m_puut[Paneelin_sivu::Historia];
    // Indeksi is the row's position in the history's own list, written by Täytä_historia. It is
    // read before the call, because a refill of the tree deletes the row.
    QObject::connect(&historia, &QTreeWidget::itemClicked, this,
                     [this](QTreeWidgetItem* rivi) { m_ikkuna.Avaa_historiasta(rivi->data(0, Indeksi).toInt()); });
    historia.Näppäin_vapautettu = [this](int näppäin) {
        if (näppäin == Qt::Key_Backspace) {
            m_ikkuna.Taakse();
            // The key handler belongs to this tree, so the focus is brought back for a further
            // Backspace to step on from there.
            if (m_puut[Paneelin_sivu::Historia]->isVisible())
                m_puut[Paneelin_sivu::Historia]->setFocus();
        }
    };
    historia.Valikko = [this](QPoint kohta) { showPopupMenu(this, kohta, Sisällysvalikko(true)); };
}

// -- filling the trees ------------------------------------------------------------------------------------------

QTreeWidgetItem* frmNavigointi::Lisää_rivi(QTreeWidget& puu, const Puurivi& rivi, std::vector<QTreeWidgetItem*>& tehdyt)
{
    // isä is a position among the rows made so far, so a parent has to come before its children.
    // With isä values -1, 0, 0 the first row is a top one and the next two hang under it; a
    // position not yet made also gives a top row.
    QTreeWidgetItem* isä = rivi.isä >= 0 && rivi.isä < sizeOf(tehdyt) ? tehdyt[rivi.isä] : nullptr;
    // Constructing an item with its parent attaches it, and the tree then owns it. The pointers in
    // tehdyt are good only until the next clear().
    auto* kohde = isä ? new QTreeWidgetItem(isä) : new QTreeWidgetItem(&puu);
    kohde->setText(0, rivi.Teksti);
    kohde->setData(0, Avain, rivi.Avain);
    if (m_kuvakkeet && !rivi.Kuvake.isEmpty())
        kohde->setIcon(0, m_kuvakkeet(rivi.Kuvake));
    if (rivi.sininen)
        kohde->setForeground(0, QColor(Qt::blue));
    // Top rows are recorded too; leaving one out would shift the parent positions of the rows
    // after it.
    tehdyt.push_back(kohde);
    return kohde;
}

void frmNavigointi::Päivitä_puut(Numerointikierros kierros)
{
    // The numbering round concerns the contents alone. The search tree is rebuilt from the hits
    // already found, without a new search.
    Täytä_sisällys(kierros);
    Täytä_historia();
    Täytä_haku();
    Täytä_kokoelma();
    Täytä_muistilaput();
}

namespace {

// Lists the rows depth first, a parent before its children, with those in closed branches
// included. Ota_tila and Anna_tila both count positions in this order, so they must go on sharing
// it.
std::vector<QTreeWidgetItem*> Rivit_järjestyksessä(QTreeWidget& puu)
{
    std::vector<QTreeWidgetItem*> rivit;
    for (QTreeWidgetItemIterator i(&puu); *i; ++i)
        rivit.push_back(*i);
    return rivit;
}

std::vector<Puun_solmutila> Ota_tila(QTreeWidget& puu)
{
    Puun_näkymä näkymä;
    const std::vector<QTreeWidgetItem*> rivit = Rivit_järjestyksessä(puu);
    for (QTreeWidgetItem* rivi : rivit) {
        näkymä.Auki.push_back(rivi->isExpanded());
        // Taken after the push, so the selected row is counted from one: the third row gives 3.
        if (rivi == puu.currentItem())
            näkymä.Valittu = sizeOf(näkymä.Auki);
    }
    return Ota_puun_tila(näkymä);
}

void Anna_tila(QTreeWidget& puu, const std::vector<Puun_solmutila>& tila)
{
    const std::vector<QTreeWidgetItem*> rivit = Rivit_järjestyksessä(puu);
    Puun_näkymä nykyinen;
    for (QTreeWidgetItem* rivi : rivit)
        nykyinen.Auki.push_back(rivi->isExpanded());
    const Puun_näkymä uusi = Palauta_puun_tila(tila, nykyinen);
    // The tree may have gained or lost rows since the state was taken, so the loop stops at the
    // shorter list. setExpanded sends the usual signals, and connected icons and key sets follow.
    for (int i = 0; i < sizeOf(rivit) && i < sizeOf(uusi.Auki); ++i)
        rivit[i]->setExpanded(uusi.Auki[i]);
    // Back from counting from one: 3 selects rivit[2]. Zero or a number past the last row leaves
    // the selection alone.
    if (uusi.Valittu && *uusi.Valittu >= 1 && *uusi.Valittu <= sizeOf(rivit))
        puu.setCurrentItem(rivit[*uusi.Valittu - 1]);
}

} // namespace

void frmNavigointi::Tallenna_puiden_tila(Kielen_tilatietue& tila) const
{
    // The history and search trees are not recorded; their rows come from the tab's history and
    // the current hits.
    tila.Sisällyspuun_tila = Ota_tila(*m_puut.at(Paneelin_sivu::Sisällys));
    tila.Kokoelmapuun_tila = Ota_tila(*m_puut.at(Paneelin_sivu::Kokoelma));
    tila.Muistilappupuun_tila = Ota_tila(*m_puut.at(Paneelin_sivu::Muistilaput));
}

void frmNavigointi::Palauta_puiden_tila()
{
    const Kielen_tilatietue& tila = m_ikkuna.Tila().tila;
    // The record goes by position, not by key, so the trees must be filled before this is called.
    Anna_tila(*m_puut[Paneelin_sivu::Sisällys], tila.Sisällyspuun_tila);
    Anna_tila(*m_puut[Paneelin_sivu::Kokoelma], tila.Kokoelmapuun_tila);
    Anna_tila(*m_puut[Paneelin_sivu::Muistilaput], tila.Muistilappupuun_tila);
    // The section shown stays the one selected in the contents.
    Seuraa_avattua();
}

void frmNavigointi::Täytä_sisällys(Numerointikierros kierros)
{
    QTreeWidget& puu = *m_puut[Paneelin_sivu::Sisällys];
    const Kielen_tilatietue& tila = m_ikkuna.Tila().tila;
    const Kirja& kirja = m_ikkuna.Kirja();
    std::vector<Puurivi> rivit = kirja.Sisällyspuun_rivit(tila.Kohteet_näkyvissä, tila.Numerointi_näkyvissä);
    // Aina numbers the rows whether or not numbers are shown, Numeroiden_ollessa only while they
    // are shown; any other round leaves the rows as the book gave them.
    if (kierros == Numerointikierros::Aina ||
        (kierros == Numerointikierros::Numeroiden_ollessa && tila.Numerointi_näkyvissä))
        kirja.Numeroi(rivit, tila.Numerointi_näkyvissä);
    puu.clear();
    std::vector<QTreeWidgetItem*> tehdyt;
    for (const Puurivi& rivi : rivit)
        Lisää_rivi(puu, rivi, tehdyt);
    // Opened only once all rows are in place: the itemExpanded handler gives the open book only to
    // a row that already has children.
    for (QTreeWidgetItem* kohde : tehdyt)
        if (m_avatut_sisällöt.contains(kohde->data(0, Avain).toString()))
            kohde->setExpanded(true);
    Seuraa_avattua();
}

void frmNavigointi::Täytä_historia()
{
    QTreeWidget& puu = *m_puut[Paneelin_sivu::Historia];
    const Kirja& kirja = m_ikkuna.Kirja();
    const Välilehden_historia& historia = m_ikkuna.Historia();
    puu.clear();
    std::vector<QTreeWidgetItem*> tehdyt;
    const std::vector<Puurivi> rivit = historia.Rivit(kirja, m_ikkuna.Tila().tila.Numerointi_näkyvissä);
    for (int i = 0; i < sizeOf(rivit); ++i)
        Lisää_rivi(puu, rivit[i], tehdyt)->setData(0, Indeksi, i);
    // The history may have no current place, or one beyond the rows made; then nothing is
    // selected.
    if (const auto valittu = historia.Valittu(kirja); valittu && *valittu < sizeOf(tehdyt)) {
        puu.setCurrentItem(tehdyt[*valittu]);
        puu.scrollToItem(tehdyt[*valittu]);
    }
}

void frmNavigointi::Täytä_haku()
{
    QTreeWidget& puu = *m_puut[Paneelin_sivu::Etsi];
    puu.clear();
    // Has to go together with puu.clear(): the map points to the section rows just deleted, and
    // Lisää_osumat would hang new hits under them.
    m_osumien_pykälät.clear();
    // A section's hits stand flat; the whole book's are grouped under their sections.
    puu.setRootIsDecorated(m_kirjan_tulokset);
    Lisää_osumat(0);
}

void frmNavigointi::Lisää_osumat(int alku)
{
    QTreeWidget& puu = *m_puut[Paneelin_sivu::Etsi];
    const Kirja& kirja = m_ikkuna.Kirja();
    const bool numerointi = m_ikkuna.Tila().tila.Numerointi_näkyvissä;
    // Starting at alku lets newly found hits be added below the rows already there; Täytä_haku
    // passes 0 after clearing.
    for (int i = alku; i < sizeOf(m_osumat); ++i) {
        const Hakuosuma& osuma = m_osumat[i];
        QTreeWidgetItem* isä = nullptr;
        if (m_kirjan_tulokset) {
            // The first hit of a section finds a null pointer here and makes the row; later hits
            // reuse it even when other sections came between. Hits in 3.2, 4.1 and 3.2 give two
            // section rows, the first with two hits.
            auto& solmu = m_osumien_pykälät[osuma.Pykälä];
            if (!solmu) {
                solmu = new QTreeWidgetItem(&puu);
                const Aiheindeksi::Aihe aihe{osuma.Pykälä, kirja.Anna_kohteen_nimi(osuma.Pykälä)};
                solmu->setText(
                    0, Pykälän_nimike(aihe, kirja.Anna_pykälän_indeksi(osuma.Pykälä), numerointi, Nimikemuoto::Luku));
                solmu->setData(0, Avain, "key" + osuma.Pykälä);
                // -1 tells a section's row from a hit, whose position starts at 0. Avaa_osuma
                // relies on this and on the three letters of "key" before the number.
                solmu->setData(0, Indeksi, -1);
                if (m_kuvakkeet)
                    solmu->setIcon(0, m_kuvakkeet("kiinni"));
            }
            isä = solmu;
        }
        auto* rivi = isä ? new QTreeWidgetItem(isä) : new QTreeWidgetItem(&puu);
        rivi->setText(0, osuma.Pätkä);
        // The position in the whole m_osumat, not within the section, so hits may be appended but
        // not reordered while these rows stand.
        rivi->setData(0, Indeksi, i);
        if (isä && m_kuvakkeet)
            rivi->setIcon(0, m_kuvakkeet("salama"));
    }
}

void frmNavigointi::Täytä_kokoelma()
{
    QTreeWidget& puu = *m_puut[Paneelin_sivu::Kokoelma];
    std::vector<QTreeWidgetItem*> tehdyt;
    {
        // The rows as they are made are no renaming.
        const QSignalBlocker hiljaa(puu);
        puu.clear();
        Oma_kokoelma kokoelma(m_ikkuna.Tila().tila.Kokoelmalista, m_ilmoitukset);
        const auto& lista = m_ikkuna.Tila().tila.Kokoelmalista;
        for (const Puurivi& rivi : kokoelma.Rivit()) {
            QTreeWidgetItem* kohde = Lisää_rivi(puu, rivi, tehdyt);
            kohde->setFlags(kohde->flags() | Qt::ItemIsEditable);
            // Ties the row to its node in the saved list by key, as the order of the rows need not
            // be that of the list. A key that is not found gives the list's length.
            const auto solmu = std::ranges::find(lista, rivi.Avain, &Kokoelman_solmu::Avain);
            kohde->setData(0, Indeksi, int(solmu - lista.begin()));
        }
    }
    // Opened where the signals are heard, so that an open heading shows an open book.
    for (QTreeWidgetItem* kohde : tehdyt)
        if (m_avatut_kokoelmat.contains(kohde->data(0, Avain).toString()))
            kohde->setExpanded(true);
}

QString frmNavigointi::Valittu_sisällysavain() const
{
    const QTreeWidgetItem* valittu = m_puut.at(Paneelin_sivu::Sisällys)->currentItem();
    return valittu ? valittu->data(0, Avain).toString() : QString();
}

void frmNavigointi::Seuraa_avattua()
{
    // The contents follow the section shown, whichever way it was opened.
    QTreeWidget& puu = *m_puut[Paneelin_sivu::Sisällys];
    const Näkymätila& näkymä = m_ikkuna.Näkymä();
    // These must equal the keys of the contents rows. Section 3.2 is looked for as "key3.2".
    const QString avain = näkymä.Sisällysnäkymä ? "sisällysluettelo"
                          : näkymä.Kuvanäkymä   ? "kuva"
                                                : "key" + näkymä.Pykälä;
    // A heading of the section that the history stands on is chosen itself, while the targets show.
    QString paikka;
    if (näkymä.Pykälä_auki()) {
        const Välilehden_historia& historia = m_ikkuna.Historia();
        const std::vector<Puurivi> rivit = historia.Rivit(m_ikkuna.Kirja(), false);
        const std::optional<int> valittu = historia.Valittu(m_ikkuna.Kirja());
        // The '#' in the comparison keeps 3.2 from matching a place in 3.21. What follows a '|' is
        // cut off, so "key3.2#Place|x" is looked for as "key3.2#Place".
        if (valittu && *valittu < sizeOf(rivit) && rivit[*valittu].Avain.startsWith(avain + u'#'))
            paikka = rivit[*valittu].Avain.section(u'|', 0, 0);
    }
    const auto rivi = [&puu](const QString& haettu) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator i(&puu); *i; ++i)
            if ((*i)->data(0, Avain).toString() == haettu)
                return *i;
        return nullptr;
    };
    QTreeWidgetItem* löytyi = paikka.isEmpty() ? nullptr : rivi(paikka);
    // The heading has no row while targets are hidden, so the section's own row is taken. If that
    // is missing too, the old selection stays.
    if (!löytyi)
        löytyi = rivi(avain);
    if (löytyi) {
        // Selecting from code sends no itemClicked, so following the window does not open the
        // section again.
        puu.setCurrentItem(löytyi);
        puu.scrollToItem(löytyi);
    }
    Täytä_historia();
    if (m_sivu == Paneelin_sivu::Muistilaput)
        Täytä_muistilaput(); // the section shown may have made its notes
}

// -- opening -----------------------------------------------------------------------------------------------------

void frmNavigointi::Avaa_sisällöstä(QTreeWidgetItem* rivi)
{
    if (!rivi)
        return;
    const Avattava kohde = Lue_solmun_avain(rivi->data(0, Avain).toString(), m_ikkuna.Kirja());
    switch (kohde.laji) {
    case Avattava::Laji::Sisällys:
        m_ikkuna.Näytä_sisällys();
        break;
    case Avattava::Laji::Kuva:
        m_ikkuna.Näytä_kuva();
        break;
    case Avattava::Laji::Pykälä:
        if (!kohde.Numero.isEmpty())
            m_ikkuna.Avaa_pykälä(kohde.Numero, kohde.Ankkuri);
        break;
    case Avattava::Laji::Ei_mitään:
        break;
    }
}

void frmNavigointi::Siirry_pykälään(QTreeWidgetItem* rivi)
{
    if (!rivi)
        return;
    const QString numero = Kokoelman_pykälä(rivi->data(0, Avain).toString(), true);
    if (!numero.isEmpty())
        m_ikkuna.Avaa_pykälä(numero);
}

QString frmNavigointi::Pykälän_nimi(const QString& numero) const
{
    const Kirja& kirja = m_ikkuna.Kirja();
    const Aiheindeksi::Aihe aihe{numero, kirja.Anna_kohteen_nimi(numero)};
    const bool numerointi = m_ikkuna.Tila().tila.Numerointi_näkyvissä;
    // The "." that a chapter's number gets is for display; the title and index are looked up without it.
    if (!numerointi)
        return aihe.Otsikko;
    // With index 7, number "3" is shown as "3. Title  § 7"; a number that already ends in "." gets
    // no second one.
    const QString näkyvä = numero.endsWith(u'.') ? numero : numero + u'.';
    return näkyvä + u' ' + aihe.Otsikko + "  § " + QString::number(kirja.Anna_pykälän_indeksi(numero));
}

void frmNavigointi::Avaa_osuma(QTreeWidgetItem* rivi)
{
    if (!rivi)
        return;
    const int i = rivi->data(0, Indeksi).toInt();
    if (m_kirjan_tulokset) {
        if (i < 0) {
            // A section's row opens that section and keeps the search page up.
            m_ikkuna.Avaa_pykälä(rivi->data(0, Avain).toString().mid(3));
            Näytä_sivu(Paneelin_sivu::Etsi);
            return;
        }
        if (i >= sizeOf(m_osumat))
            return;
        // A copy, so that the place and word stay usable whatever opening the section does to
        // m_osumat.
        const Hakuosuma osuma = m_osumat[i];
        // A section already shown is not opened again. If opening fails, nothing is selected, as
        // the offset would fall in another text.
        if (!m_ikkuna.Näkymä().Pykälä_auki() || m_ikkuna.Näkymä().Pykälä != osuma.Pykälä)
            if (!m_ikkuna.Avaa_pykälä(osuma.Pykälä))
                return;
        // Kohta counts from the start of the section: a hit at 120 in the book's text, in a
        // section starting at 100, has 20. A four-letter word then selects 20 to 24.
        m_ikkuna.Valitse(int(osuma.Kohta), int(osuma.Sana.size()));
        m_puut[Paneelin_sivu::Etsi]->setCurrentItem(rivi);
        return;
    }
    if (i < 0 || i >= sizeOf(m_osumat))
        return;
    const Hakuosuma osuma = m_osumat[i];
    // Hits from a single section carry no number of their own, so the section searched is compared
    // through m_haettu_pykälä. The user may have moved on since, and is asked before being taken
    // back.
    if (m_ikkuna.Näkymä().Pykälä != m_haettu_pykälä || !m_ikkuna.Näkymä().Pykälä_auki()) {
        const QString kysymys = Lataa_resurssiteksti(Resurssiteksti::Etsintä_pykälästä) + " \n" +
                                Pykälän_nimi(m_haettu_pykälä) + "\n\n" +
                                Lataa_resurssiteksti(Resurssiteksti::Siirrytäänkö_pykälään);
        if (m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Virhe), kysymys, Viestikuvake::Virhe,
                                       Viestipainikkeet::Kyllä_Ei) != Viestin_vastaus::OK)
            return;
        if (!m_ikkuna.Avaa_pykälä(m_haettu_pykälä))
            return;
    }
    m_ikkuna.Valitse(int(osuma.Kohta), int(osuma.Sana.size()));
}

frmNavigointi::Kuvakkeet Puun_kuvakkeet(Lukijan_paketit& paketit)
{
    // Copies of the returned function share this cache. paketit is held by reference and must
    // outlive them all.
    auto välimuisti = std::make_shared<std::map<QString, QIcon>>();
    return [&paketit, välimuisti](const QString& nimi) {
        // The empty icon goes in before loading is tried, so a picture that is missing or fails
        // with FileError is not looked for again. Name "auki" is read from "puu_auki.png".
        auto [kohta, uusi] = välimuisti->try_emplace(nimi);
        if (!uusi)
            return kohta->second;
        // Quietly: a tree without an icon still works, and the pupil need not hear of it.
        const QString polku = paketit.Paketin_polku(Paketin_tyyppi::Yhteinen);
        try {
            if (!polku.isEmpty() && fileExists(polku)) {
                const QString jäsen = "puu_" + nimi + ".png";
                kohta->second = QIcon(QPixmap::fromImage(decodePicture(Ohjelmapaketti(polku).member(jäsen), jäsen)));
            }
        } catch (const FileError&) {
            kohta->second = QIcon();
        }
        return kohta->second;
    };
}

} // namespace orvi
