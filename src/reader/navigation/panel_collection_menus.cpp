/*
 * Connects the collection tree to the pupil's state and builds the popup menus of the panel's
 * pages. A drop, a rename or a menu action first changes the list in the window's state, and the
 * tree is then rebuilt from that list. Rows refer to list nodes by the index in their Indeksi
 * data, so a tree left standing after a change could point at the wrong nodes. The menus are made
 * afresh at each call, which is how their ticks and enabled entries follow the current state.
 */
#include "reader/navigation/navigation_panel.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "reader/content/book.h"
#include "reader/content/collection.h"
#include "reader/content/tabs.h"
#include "reader/navigation/panel_roles.h"
#include "reader/services/messages.h"
#include "reader/services/notes.h"
#include "reader/services/resource_texts.h"
#include "reader/services/state_file.h"

#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>

namespace orvi {

using namespace paneeli;

namespace {

/// Names in the collection are typed in place, at most 50 characters.
class Nimeävä_delegaatti : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class chooses the editor, and only a line edit gets the length limit; an editor of
    // another kind is returned as it is.
    QWidget* createEditor(QWidget* isä, const QStyleOptionViewItem& asetukset, const QModelIndex& kohta) const override
    {
        QWidget* muokkain = QStyledItemDelegate::createEditor(isä, asetukset, kohta);
        if (auto* rivi = qobject_cast<QLineEdit*>(muokkain))
            rivi->setMaxLength(Kokoelman_otsikon_pituus);
        return muokkain;
    }
};

} // namespace

void frmNavigointi::Kytke_kokoelma()
{
    // Renamed in place, and sections are dropped on it from the text.
    Navigointipuu& kokoelma = *m_puut[Paneelin_sivu::Kokoelma];
    // The viewport is the widget that receives the drag events, so it has to accept drops as well.
    // DropOnly keeps the tree's own rows from being dragged.
    kokoelma.setAcceptDrops(true);
    kokoelma.viewport()->setAcceptDrops(true);
    kokoelma.setDragDropMode(QAbstractItemView::DropOnly);
    // The tree's constructor turned editing off. A click on the selected row or the edit key
    // starts it here, while a double click stays free for opening the section.
    kokoelma.setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // A view does not own its delegate, so the tree is made its parent and deletes it.
    kokoelma.setItemDelegate(new Nimeävä_delegaatti(&kokoelma));
    QObject::connect(&kokoelma, &QTreeWidget::itemDoubleClicked, this,
                     [this](QTreeWidgetItem* rivi) { Siirry_pykälään(rivi); });
    // This signal comes for every change to a row, its icon included, so the handler has to tell a
    // new name from the rest.
    QObject::connect(&kokoelma, &QTreeWidget::itemChanged, this,
                     [this](QTreeWidgetItem* rivi) { Kokoelma_nimetty(rivi); });
    kokoelma.Vihje = [this](QTreeWidgetItem* rivi, QColor&, QColor&) -> QString {
        const QString avain = rivi->data(0, Avain).toString();
        // A colon in the key marks a heading, which has no section to describe; other keys give a
        // section number for the tip.
        if (avain.contains(u':'))
            return "Otsikko";
        const QString numero = Kokoelman_pykälä(avain, true);
        const Kirja& kirja = m_ikkuna.Kirja();
        return Pykälävihje(numero, kirja.Anna_kohteen_nimi(numero), kirja.Anna_pykälän_indeksi(numero),
                           m_ikkuna.Tila().tila.Numerointi_näkyvissä);
    };
    kokoelma.Pudotus = [this](QTreeWidgetItem* kohde, const QString& numero) { Lisää_kokoelmaan(kohde, numero); };
    kokoelma.Valikko = [this](QPoint kohta) { showPopupMenu(this, kohta, Kokoelmavalikko()); };
    Kytke_kirjan_kuvakkeet(kokoelma, &m_avatut_kokoelmat);
}

// -- the collection ----------------------------------------------------------------------------------------------

void frmNavigointi::Lisää_kokoelmaan(QTreeWidgetItem* kohde, const QString& numero)
{
    const Kirja& kirja = m_ikkuna.Kirja();
    // An index below 1 means that the number is not taken as a section of this book, and nothing
    // is added.
    if (kirja.Anna_pykälän_indeksi(numero) < 1)
        return;
    auto& lista = m_ikkuna.Tila().tila.Kokoelmalista;
    QTreeWidget& puu = *m_puut[Paneelin_sivu::Kokoelma];
    // A drop on empty space counts as a drop on the first top-level row. Only an empty tree leaves
    // the target unset.
    if (!kohde && puu.topLevelItemCount() > 0)
        kohde = puu.topLevelItem(0);
    std::optional<int> valittu;
    if (kohde)
        valittu = kohde->data(0, Indeksi).toInt();
    const Aiheindeksi::Aihe aihe{numero, kirja.Anna_kohteen_nimi(numero)};
    const QString teksti = Pykälän_nimike(aihe, kirja.Anna_pykälän_indeksi(numero),
                                          m_ikkuna.Tila().tila.Numerointi_näkyvissä, Nimikemuoto::Luku);
    Oma_kokoelma kokoelma(lista, m_ilmoitukset);
    const std::optional<int> otsikko = kokoelma.Lisää_kokoelmaan(valittu, numero, teksti);
    // The heading that received the section is remembered as open before the rebuild. The index is
    // checked against the list as it stands after the addition.
    if (otsikko && *otsikko < sizeOf(lista))
        m_avatut_kokoelmat.insert(lista[*otsikko].Avain);
    Täytä_kokoelma();
}

void frmNavigointi::Kokoelma_nimetty(QTreeWidgetItem* rivi)
{
    auto& lista = m_ikkuna.Tila().tila.Kokoelmalista;
    const int solmu = rivi->data(0, Indeksi).toInt();
    const QString nimi = rivi->text(0);
    // With five nodes only the indexes 0 to 4 pass, and the text must differ from the list's.
    if (solmu < 0 || solmu >= sizeOf(lista) || nimi == lista[solmu].Teksti)
        return; // an icon changed, not the name
    // A name of exactly the maximum length brings no message. The message does not end the
    // renaming, which goes on below.
    if (nimi.size() > Kokoelman_otsikon_pituus)
        m_ilmoitukset.Näytä_viesti(
            Lataa_resurssiteksti(Resurssiteksti::Liikaa_merkkejä),
            Lataa_resurssiteksti(Resurssiteksti::Enimmäispituus, QString::number(Kokoelman_otsikon_pituus)),
            Viestikuvake::Tieto, Viestipainikkeet::OK);
    // The open state is stored by key, and naming may change the key. The old one is therefore
    // removed first, and the key that the node has afterwards is put in if the node was open.
    const bool avattu = m_avatut_kokoelmat.erase(lista[solmu].Avain) > 0;
    // The rebuild below follows a refused name too, so the row shows again what the list holds.
    if (Nimeä_kokoelman_solmu(lista, solmu, nimi) == Nimeäminen::Varattu)
        m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Otsikkoa_ei_voi_luoda),
                                   Lataa_resurssiteksti(Resurssiteksti::Otsikko_on_jo), Viestikuvake::Huomio,
                                   Viestipainikkeet::OK);
    if (avattu)
        m_avatut_kokoelmat.insert(lista[solmu].Avain);
    // Rebuilding leaves the signal handler first: the edited row is deleted.
    QTimer::singleShot(0, this, [this] { Täytä_kokoelma(); });
}

// -- menus -------------------------------------------------------------------------------------------------------

namespace {

void Kaikki_auki(QTreeWidget& puu, bool auki)
{
    WaitCursor odota;
    if (auki)
        puu.expandAll();
    else
        puu.collapseAll();
    // Folding moves the rows, so the current one, or else the first, is brought back into view. An
    // empty tree has neither and is not scrolled.
    if (QTreeWidgetItem* valittu = puu.currentItem() ? puu.currentItem() : puu.topLevelItem(0))
        puu.scrollToItem(valittu);
}

MenuEntry Viiva()
{
    return {"-", {}};
}

} // namespace

std::vector<MenuEntry> frmNavigointi::Sivun_valikko()
{
    switch (m_sivu) {
    case Paneelin_sivu::Sisällys:
        return Sisällysvalikko(false);
    case Paneelin_sivu::Etsi:
        return Hakuvalikko();
    case Paneelin_sivu::Kokoelma:
        return Kokoelmavalikko();
    case Paneelin_sivu::Muistilaput:
        return Muistilappuvalikko();
    case Paneelin_sivu::Historia:
        return Sisällysvalikko(true);
    }
    // Reached only by a value outside the cases above, which gets an empty menu.
    return {};
}

void frmNavigointi::Vaihda_numerointi()
{
    // A reference, so the switch is written straight into the pupil's state before the trees read
    // it.
    bool& numerointi = m_ikkuna.Tila().tila.Numerointi_näkyvissä;
    numerointi = !numerointi;
    // Aina relabels the rows also when the numbering has just gone off, so that the numbers
    // disappear.
    Päivitä_puut(Numerointikierros::Aina);
}

void frmNavigointi::Vaihda_kohteet()
{
    bool& kohteet = m_ikkuna.Tila().tila.Kohteet_näkyvissä;
    // The choice is stored before the check for targets, so it is kept even when this book has
    // none to show.
    kohteet = !kohteet;
    if (m_ikkuna.Kirja().Kohteet().empty())
        return; // a book without targets keeps its contents as they are
    // Shown, the targets come with their builder's texts; hidden, the rows keep the numbering's.
    Täytä_sisällys(kohteet ? Numerointikierros::Ei : Numerointikierros::Numeroiden_ollessa);
}

std::vector<MenuEntry> frmNavigointi::Sisällysvalikko(bool historialle)
{
    const Kielen_tilatietue& tila = m_ikkuna.Tila().tila;
    std::vector<MenuEntry> valikko{{.caption = "Näytä &numerointi",
                                    .action = [this] { Vaihda_numerointi(); },
                                    .checked = tila.Numerointi_näkyvissä}};
    // The history takes only the numbering entry; the targets and the folding below act on the
    // contents tree.
    if (historialle)
        return valikko;
    valikko.push_back(
        {.caption = "Näytä &kohteet", .action = [this] { Vaihda_kohteet(); }, .checked = tila.Kohteet_näkyvissä});
    valikko.push_back(Viiva());
    valikko.push_back({"&Pienennä kaikki", [this] { Kaikki_auki(*m_puut[Paneelin_sivu::Sisällys], false); }});
    valikko.push_back({"&Laajenna kaikki", [this] { Kaikki_auki(*m_puut[Paneelin_sivu::Sisällys], true); }});
    return valikko;
}

std::vector<MenuEntry> frmNavigointi::Hakuvalikko()
{
    // Caption and action share this one value: if the search ends while the menu is open, the
    // entry still does what it says. Stopping is possible whatever the box holds, but starting
    // needs a query that is more than blanks.
    const bool käynnissä = Haku_käynnissä();
    return {
        {.caption = käynnissä ? Lataa_resurssiteksti(Resurssiteksti::Keskeytä_etsintä) : "&Etsi",
         .action = [this, käynnissä] { käynnissä ? Keskeytä_haku() : Btn_Etsi_Click(); },
         .enabled = käynnissä || !trimBlanks(m_hakulaatikko->text()).isEmpty()},
        Viiva(),
        {.caption = "Näytä &numerointi",
         .action =
             [this] {
                 Vaihda_numerointi();
                 // Shows the search page again once the trees have been updated.
                 Näytä_sivu(Paneelin_sivu::Etsi);
             },
         .checked = m_ikkuna.Tila().tila.Numerointi_näkyvissä},
        {"&Pienennä kaikki", [this] { Kaikki_auki(*m_puut[Paneelin_sivu::Etsi], false); }},
        {"&Laajenna kaikki", [this] { Kaikki_auki(*m_puut[Paneelin_sivu::Etsi], true); }},
    };
}

std::vector<MenuEntry> frmNavigointi::Kokoelmavalikko()
{
    auto& lista = m_ikkuna.Tila().tila.Kokoelmalista;
    // The folding actions capture this reference. It names the tree itself and not a local, so it
    // stays valid after the method returns.
    QTreeWidget& puu = *m_puut[Paneelin_sivu::Kokoelma];
    // The entries act on the current row, so the first one is chosen when there is none.
    if (!puu.currentItem() && puu.topLevelItemCount() > 0)
        puu.setCurrentItem(puu.topLevelItem(0));
    // The actions keep this row pointer and its index, so the menu has to be used before the tree
    // is next rebuilt.
    QTreeWidgetItem* valittu = puu.currentItem();
    const std::optional<int> solmu = valittu ? std::optional(valittu->data(0, Indeksi).toInt()) : std::nullopt;
    // The type needs its namespace here, because inside the class the plain name means this
    // method.
    const orvi::Kokoelmavalikko käytössä = Näytä_kokoelmavalikko(lista, solmu, m_ikkuna.Näkymä().Pykälä_auki());
    auto kokoelma = [this] { return Oma_kokoelma(m_ikkuna.Tila().tila.Kokoelmalista, m_ilmoitukset); };
    return {
        {"Luo &otsikko",
         [this, kokoelma] {
             Oma_kokoelma k = kokoelma();
             // The limit is checked before anything is created, so a full collection gets the
             // message and keeps its list and tree.
             if (k.Onko_kokoelma_täynnä()) {
                 m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Otsikkoa_ei_voi_luoda),
                                            Lataa_resurssiteksti(Resurssiteksti::Otsikoita_enintään,
                                                                 QString::number(Kokoelman_otsikoita_enintään)),
                                            Viestikuvake::Tieto, Viestipainikkeet::OK);
                 return;
             }
             k.Luo_otsikko();
             Täytä_kokoelma();
         }},
        {.caption = "Poista o&tsikko",
         .action =
             [this, kokoelma, solmu] {
                 // Without a row the index passed is -1, which matches no node.
                 kokoelma().Poista_otsikko(solmu.value_or(-1));
                 Täytä_kokoelma();
             },
         .enabled = käytössä.Poista_otsikko},
        Viiva(),
        {.caption = "&Lisää kokoelmaan",
         .action = [this, valittu] { Lisää_kokoelmaan(valittu, m_ikkuna.Näkymä().Pykälä); },
         .enabled = käytössä.Lisää},
        {.caption = "&Poista kokoelmasta",
         .action =
             [this, kokoelma, solmu] {
                 kokoelma().Poista_kokoelmasta(solmu.value_or(-1));
                 Täytä_kokoelma();
             },
         .enabled = käytössä.Poista_kappale},
        Viiva(),
        {.caption = "&Siirry pykälään",
         .action = [this, valittu] { Siirry_pykälään(valittu); },
         .enabled = käytössä.Siirry},
        {.caption = "Nimeä &uudelleen",
         .action =
             [this, valittu] {
                 QTreeWidget& puu = *m_puut[Paneelin_sivu::Kokoelma];
                 // The editor opens inside the row, and the finished name comes back through
                 // itemChanged to Kokoelma_nimetty.
                 puu.setFocus();
                 puu.editItem(valittu);
             },
         .enabled = käytössä.Nimeä_uudelleen},
        Viiva(),
        {.caption = "Pienennä &kaikki",
         .action = [&puu] { puu.collapseAll(); },
         .enabled = käytössä.Pienennä_ja_laajenna},
        {.caption = "Laajenna k&aikki",
         .action = [&puu] { puu.expandAll(); },
         .enabled = käytössä.Pienennä_ja_laajenna},
    };
}

void frmNavigointi::Poista_muistilappuja(Poisto poisto)
{
    QTreeWidgetItem* valittu = m_puut[Paneelin_sivu::Muistilaput]->currentItem();
    const auto avain = valittu ? Lue_muistilapun_avain(valittu->data(0, Avain).toString()) : std::nullopt;
    // Each kind of deletion, even that of all notes, starts from a current row whose key can be
    // read.
    if (!avain)
        return;
    // The question names the section as the chapters do, with one space after its number.
    const QString nimi = Pykälän_nimike(m_ikkuna.Kirja().Pykälät()[avain->pykälä], avain->pykälä,
                                        m_ikkuna.Tila().tila.Numerointi_näkyvissä, Nimikemuoto::Luku);
    const Viestikuvake kuvake = poisto == Poisto::Yksi ? Viestikuvake::Kysymys : Viestikuvake::Huomio;
    // Only the OK answer goes on; any other leaves the notes untouched.
    if (m_ilmoitukset.Näytä_viesti(Poiston_otsikko(poisto), Poiston_kysymys(poisto, nimi), kuvake,
                                   Viestipainikkeet::Kyllä_Ei) != Viestin_vastaus::OK)
        return;
    // The state changes first, because the window and the note tree are both brought up to date
    // after it.
    Poista_muistilaput(m_ikkuna.Tila().tila, poisto, avain->pykälä, avain->lappu);
    m_ikkuna.Muistilaput_muuttuneet();
    Täytä_muistilaput();
}

std::vector<MenuEntry> frmNavigointi::Muistilappuvalikko()
{
    QTreeWidget& puu = *m_puut[Paneelin_sivu::Muistilaput];
    QTreeWidgetItem* valittu = puu.currentItem();
    const auto avain = valittu ? Lue_muistilapun_avain(valittu->data(0, Avain).toString()) : std::nullopt;
    // The key alone decides which entries are enabled; with no current row it is empty.
    const orvi::Muistilappuvalikko käytössä = Näytä_muistilappuvalikko(avain);
    return {
        {.caption = "Poista muistilappu",
         .action = [this] { Poista_muistilappuja(Poisto::Yksi); },
         .enabled = käytössä.Poista},
        {.caption = "Poista muistilaput tästä pykälästä",
         .action = [this] { Poista_muistilappuja(Poisto::Pykälän); },
         .enabled = käytössä.Poista_pykälästä},
        {.caption = "Poista KAIKKI muistilaput",
         .action = [this] { Poista_muistilappuja(Poisto::Kaikki); },
         .enabled = käytössä.Poista_kaikki},
        Viiva(),
        {.caption = "Näytä &numerointi",
         .action = [this] { Vaihda_numerointi(); },
         .checked = m_ikkuna.Tila().tila.Numerointi_näkyvissä},
        Viiva(),
        {.caption = "Pienennä &kaikki",
         .action = [&puu] { Kaikki_auki(puu, false); },
         .enabled = käytössä.Pienennä_ja_laajenna},
        {.caption = "Laajenna k&aikki",
         .action = [&puu] { Kaikki_auki(puu, true); },
         .enabled = käytössä.Pienennä_ja_laajenna},
    };
}

} // namespace orvi
