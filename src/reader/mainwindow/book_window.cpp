#include "reader/mainwindow/book_window.h"

#include "platform/richtext/fields.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/units.h"
#include "reader/content/section_document.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>

namespace orvi {

Kirjaikkuna::Kirjaikkuna(const Lukumon_asetukset& asetukset, Kirja kirja, Lukijan_ilmoitukset& ilmoitukset)
    : m_asetukset(asetukset), m_kirja(std::move(kirja)), m_ilmoitukset(ilmoitukset),
      m_paketit(asetukset.Kansiot(), ilmoitukset), m_sisällys(new QTreeWidget(this)), m_teksti(new TextView(this))
{
    setWindowTitle(asetukset.painos ? asetukset.painos->Otsikko : QString("Lukumo"));
    auto* asettelu = new QHBoxLayout(this);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->addWidget(m_sisällys, 1);
    asettelu->addWidget(m_teksti, 3);
    m_sisällys->header()->hide();
    m_teksti->setMode(TextView::Mode::Select);
    m_teksti->setPaper(Qt::white);
    PageSetup sivu;
    sivu.size = {11850.3, 16839.9};
    sivu.margins = {1134, 567, 567, 1417.5};
    m_teksti->setPage(sivu);
    m_loppumerkki = m_paketit.Pura_kuva(Paketin_tyyppi::Yhteinen, "end.wmf");
    Täytä_sisällys();
    QObject::connect(m_sisällys, &QTreeWidget::itemClicked, this,
                     [this](QTreeWidgetItem* rivi) { Avaa(rivi->data(0, Qt::UserRole).toString()); });
    m_kytkentä = m_teksti->fieldClicked.connect([this](const Field& kenttä) { Kenttää_napsautettu(kenttä.data); });
}

void Kirjaikkuna::Täytä_sisällys()
{
    std::vector<Puurivi> rivit = m_kirja.Sisällyspuun_rivit(true, true);
    m_kirja.Numeroi(rivit, true);
    std::vector<QTreeWidgetItem*> solmut;
    for (const Puurivi& rivi : rivit) {
        auto* solmu = rivi.isä < 0 ? new QTreeWidgetItem(m_sisällys) : new QTreeWidgetItem(solmut[rivi.isä]);
        solmu->setText(0, rivi.Teksti);
        solmu->setData(0, Qt::UserRole, rivi.Avain);
        if (rivi.sininen)
            solmu->setForeground(0, Qt::blue);
        solmut.push_back(solmu);
    }
}

void Kirjaikkuna::Avaa(const QString& avain)
{
    const Avattava kohde = Lue_solmun_avain(avain, m_kirja);
    if (kohde.laji == Avattava::Laji::Pykälä)
        Lataa_pykälä(kohde);
    else if (kohde.laji != Avattava::Laji::Ei_mitään)
        m_teksti->document().clear();
    for (QTreeWidgetItemIterator rivi(m_sisällys); *rivi; ++rivi)
        if ((*rivi)->data(0, Qt::UserRole).toString() == avain)
            m_sisällys->setCurrentItem(*rivi);
}

void Kirjaikkuna::Lataa_pykälä(const Avattava& kohde)
{
    const QString tiedosto = m_asetukset.Anna_tiedostopolku("teksti");
    if (kohde.Tiedostoavain.isEmpty() || !Tarkista_tiedostopolku(tiedosto, m_ilmoitukset))
        return;
    const auto rtf = Lue_pykäläteksti(tiedosto, Avaimen_jäsen(kohde.Tiedostoavain));
    if (!rtf) {
        m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(502), Lataa_resurssiteksti(503), Viestikuvake::Huomio,
                                   Viestipainikkeet::OK);
        return;
    }
    const Koottu_pykälä koottu = Rakenna_pykälä(m_teksti->document(), *rtf, m_paketit, m_loppumerkki);
    m_äänilinkit = koottu.tagit.Äänilinkit;
    m_välilehdet.Näkymä() = {false, false, kohde.Numero};
    m_välilehdet.Historia().Lisää_historiaan(kohde.Ankkuri.isEmpty() ? kohde.Numero
                                                                     : kohde.Numero + u'#' + kohde.Ankkuri);
    m_teksti->scrollToTop(0);
    if (!kohde.Ankkuri.isEmpty()) {
        const QTextCursor löytö = m_teksti->document().find(kohde.Ankkuri);
        if (!löytö.isNull())
            m_teksti->scrollToTop(löytö.selectionStart());
    }
    for (const QString& virhe : koottu.virheet)
        m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(502), virhe, Viestikuvake::Huomio, Viestipainikkeet::OK);
}

void Kirjaikkuna::Kenttää_napsautettu(const QString& data)
{
    if (data.startsWith(u'*')) {
        const auto linkki = Etsi_äänilinkki(m_äänilinkit, data);
        if (linkki && linkki->Ääninumero < 1)
            m_ilmoitukset.Näytä_viesti("Virhe!", "Ääninumero puuttuu!", Viestikuvake::Virhe, Viestipainikkeet::OK);
        return;
    }
    if (data == Loppumerkin_kenttä)
        return;
    Avaa("key" + data.section(u';', 0, 0));
}

} // namespace orvi
