#include "reader/mainwindow/book_window.h"

#include "platform/richtext/fields.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/printing.h"
#include "platform/ui/units.h"
#include "reader/content/printing.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvi {

Kirjaikkuna::Kirjaikkuna(const Lukumon_asetukset& asetukset, Kirja kirja, Lukijan_ilmoitukset& ilmoitukset,
                         AudioOutput& kaiuttimet)
    : m_asetukset(asetukset), m_kirja(std::move(kirja)), m_ilmoitukset(ilmoitukset),
      m_paketit(asetukset.Kansiot(), ilmoitukset), m_tila(ilmoitukset, m_kello),
      m_lataus(asetukset.Anna_tiedostopolku("teksti"), m_kirja, m_paketit, m_tila, m_välilehdet, ilmoitukset,
               m_paketit.Pura_kuva(Paketin_tyyppi::Yhteinen, "end.wmf")),
      m_soitin(kaiuttimet, m_kello), m_äänilinkit(m_paketit, m_soitin, ilmoitukset, asetukset.Äänet_käytössä),
      m_sisällys(new QTreeWidget(this)), m_teksti(new TextView(this))
{
    setWindowTitle(asetukset.painos ? asetukset.painos->Otsikko : QString("Lukumo"));
    auto* asettelu = new QHBoxLayout(this);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->addWidget(m_sisällys, 1);
    auto* oikea = new QVBoxLayout;
    auto* työkalut = new QHBoxLayout;
    auto* tulosta = new QToolButton(this);
    tulosta->setText("Tulosta");
    tulosta->setToolTip("Tulostus");
    tulosta->setObjectName("Tulosta");
    työkalut->addWidget(tulosta);
    työkalut->addStretch(1);
    oikea->addLayout(työkalut);
    oikea->addWidget(m_teksti, 1);
    asettelu->addLayout(oikea, 3);
    QObject::connect(tulosta, &QToolButton::clicked, this, [this] { Tulosta_pykälä(); });
    m_sisällys->header()->hide();
    m_teksti->setMode(TextView::Mode::Select);
    m_teksti->setPaper(Qt::white);
    m_sivu.size = {11850.3, 16839.9};
    m_sivu.margins = {1134, 567, 567, 1417.5};
    m_teksti->setPage(m_sivu);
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
    if (!Tarkista_tiedostopolku(m_asetukset.Anna_tiedostopolku("teksti"), m_ilmoitukset) ||
        m_lataus.Lataa_pykälä(m_teksti->document(), kohde.Tiedostoavain, true) != mPykälän_lataus::Tulos::Ladattu)
        return;
    std::vector<TextView::Highlight> korostukset;
    for (const Värityskorostus& k : m_lataus.Korostukset())
        korostukset.push_back({k.Alku, k.Loppu, k.Väri, {}});
    m_teksti->setHighlights(std::move(korostukset));
    m_teksti->scrollToTop(0);
    if (!kohde.Ankkuri.isEmpty()) {
        const QTextCursor löytö = m_teksti->document().find(kohde.Ankkuri);
        if (!löytö.isNull())
            m_teksti->scrollToTop(löytö.selectionStart());
    }
}

void Kirjaikkuna::Tulosta_pykälä()
{
    if (!Tulostus_sallittu(m_välilehdet.Näkymä(), m_ohjattu_tila, m_tulostus_sallittu) || m_lataus.Käynnissä())
        return;
    const Pykälän_merkinnät* merkinnät = m_lataus.Merkinnät();
    PrintJob työ(windowTitle());
    Lisää_pykälä_tulosteeseen(työ, m_teksti->document(), m_sivu, m_lataus.Korostukset(),
                              merkinnät ? merkinnät->Muistilaput : std::vector<Muistilappu_tietue>{});
    const int kohta = m_teksti->verticalScrollBar()->value();
    print(this, työ, PageChoice::Range);
    m_teksti->verticalScrollBar()->setValue(kohta);
}

void Kirjaikkuna::Kenttää_napsautettu(const QString& data)
{
    if (data.trimmed().startsWith(u'*')) {
        m_äänilinkit.Napsautettu(m_lataus.Äänilinkit(m_välilehdet.Aktiivinen_TX), data);
        return;
    }
    if (data == Loppumerkin_kenttä)
        return;
    Avaa("key" + data.section(u';', 0, 0));
}

} // namespace orvi
