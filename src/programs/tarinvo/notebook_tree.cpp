/*
 * Builds the tree from the notebook's menu: a bold line for a group, a line for a text under it,
 * and the text's details below that. The notebook holds the data and the tree copies it, with
 * m_tekstit leading from a text's number to its line. A title edited in place comes back through
 * Nimeä(), goes to the notebook and is then read again by Päivitä_teksti(). Selecting and opening
 * a line are passed on as queued signals.
 */
#include "programs/tarinvo/notebook_tree.h"

#include "programs/tarinvo/icons.h"
#include "programs/tarinvo/notebook_page.h"

#include <QKeyEvent>

namespace orvi {
namespace {

constexpr int Tekstinumeron_rooli = Qt::UserRole;
constexpr int Lisätietoja = 3;
constexpr QColor Tyhjän_ryhmän_väri(180, 180, 180);
constexpr QSize Rivin_koko(0, 26);

QTreeWidgetItem* Uusi_rivi(const QString& teksti, const QIcon& kuvake)
{
    auto* rivi = new QTreeWidgetItem({teksti});
    rivi->setIcon(0, kuvake);
    rivi->setSizeHint(0, Rivin_koko);
    return rivi;
}

} // namespace

Vihkopuu::Vihkopuu(mVihko& vihko, const Harjoitustietokanta& tietokanta)
    : m_vihko(vihko), m_tietokanta(tietokanta), m_paperi(Paperin_kuvake(palette().link().color())),
      m_papereita(Paperipinon_kuvake(palette().link().color()))
{
    setHeaderHidden(true);
    setExpandsOnDoubleClick(false);
    setEditTriggers(SelectedClicked | EditKeyPressed);
    setToolTip("Siirry valitsemaasi tekstiin kaksoisnapsauttamalla sitä");
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { Lähetä_myöhemmin(Rivi_valittu); });
    connect(this, &QTreeWidget::itemClicked, this, [this] { Lähetä_myöhemmin(Rivi_valittu); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { Lähetä_myöhemmin(Rivi_avattu); });
    connect(this, &QTreeWidget::itemChanged, this, &Vihkopuu::Nimeä);
}

void Vihkopuu::Lähetä_myöhemmin(const Signal<>& viesti)
{
    // The signal is captured by reference, so it must live as long as the tree, as the tree's own
    // members do. Qt drops the queued call if the tree is destroyed first.
    QMetaObject::invokeMethod(
        this, [&viesti] { viesti(); }, Qt::QueuedConnection);
}

void Vihkopuu::Täytä_vihkon_puu()
{
    const std::vector<Vihkon_valikkoryhmä> valikko = m_vihko.Muodosta_vihkon_valikko();
    // The map holds bare pointers to lines that clear() deletes, so the two are emptied together.
    m_tekstit.clear();
    clear();
    for (const Vihkon_valikkoryhmä& ryhmä : valikko)
        Lisää_ryhmä(ryhmä);
}

void Vihkopuu::Lisää_ryhmä(const Vihkon_valikkoryhmä& ryhmä)
{
    QTreeWidgetItem* rivi = Uusi_rivi(ryhmä.Nimi, m_papereita);
    QFont lihava = font();
    lihava.setBold(true);
    rivi->setFont(0, lihava);
    for (const int numero : ryhmä.Kohdat)
        Lisää_teksti(*rivi, numero);
    // The placeholder carries no text number, so Tekstinumero() gives nothing for it and it cannot
    // be opened as a text.
    if (ryhmä.Kohdat.empty()) {
        rivi->addChild(Uusi_rivi("Ei tekstejä", {}));
        rivi->child(0)->setForeground(0, Tyhjän_ryhmän_väri);
    }
    addTopLevelItem(rivi);
    rivi->setExpanded(true);
}

void Vihkopuu::Lisää_teksti(QTreeWidgetItem& ryhmä, int numero)
{
    QTreeWidgetItem* rivi = Uusi_rivi({}, m_paperi);
    rivi->setData(0, Tekstinumeron_rooli, numero);
    rivi->setFlags(rivi->flags() | Qt::ItemIsEditable);
    // Päivitä_teksti() writes to children 0 to 2 without a check, so they must exist before it is
    // called.
    for (int i = 0; i < Lisätietoja; ++i)
        rivi->addChild(Uusi_rivi({}, m_paperi));
    ryhmä.addChild(rivi);
    m_tekstit[numero] = rivi;
    Päivitä_teksti(numero);
}

void Vihkopuu::Päivitä_teksti(int numero)
{
    // Without the blocker setText() would emit itemChanged, which calls Nimeä(), which calls this
    // method again without end.
    const QSignalBlocker ei_nimeämistä(this);
    const Vihkoteksti teksti = m_vihko.Teksti(numero);
    QTreeWidgetItem& rivi = *m_tekstit.at(numero);
    rivi.setText(0, teksti.Otsikko);
    rivi.child(0)->setText(0, "Luotu: " + teksti.Luotu);
    rivi.child(1)->setText(0, "Muokattu viimeksi: " + teksti.Muokattu);
    rivi.child(2)->setText(0, "Pohjautuu harjoitukseen: " + Harjoituksen_nimike(m_tietokanta, teksti.Harjoitusnumero));
}

void Vihkopuu::Nimeä(QTreeWidgetItem* rivi)
{
    const std::optional<int> numero = Tekstinumero(rivi);
    if (!numero)
        return;
    // A title of nothing but spaces is not stored, and the update below puts the notebook's title
    // back on the line.
    if (const QString otsikko = rivi->text(0); !otsikko.trimmed().isEmpty()) {
        m_vihko.Aseta_otsikko(*numero, otsikko);
        Teksti_nimetty();
    }
    Päivitä_teksti(*numero);
}

std::optional<int> Vihkopuu::Tekstinumero(const QTreeWidgetItem* rivi)
{
    const QVariant numero = rivi ? rivi->data(0, Tekstinumeron_rooli) : QVariant();
    return numero.isValid() ? std::optional(numero.toInt()) : std::nullopt;
}

void Vihkopuu::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty())
        Merkki_näppäilty();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // While a title is being edited, Enter goes to the base class and does not open the text.
    if (enter && state() != EditingState)
        Lähetä_myöhemmin(Rivi_avattu);
    else
        QTreeWidget::keyPressEvent(event);
}

} // namespace orvi
