#include "reader/mainwindow/book_window.h"

#include "platform/richtext/fields.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/printing.h"
#include "platform/ui/units.h"
#include "reader/content/printing.h"
#include "reader/mainwindow/note_widget.h"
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
    for (int tyyppi = 0; tyyppi < 4; ++tyyppi) {
        auto* valitsin = new Muistilappuvalitsin(this, tyyppi);
        valitsin->Pudotettu = [this](int laji, QPoint kohta) {
            const QPoint paikka = m_teksti->viewport()->mapFromGlobal(kohta);
            if (m_teksti->viewport()->rect().contains(paikka))
                Lisää_muistilappu(laji, paikka);
        };
        työkalut->addWidget(valitsin);
    }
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
    m_vieritys = m_teksti->scrolled.connect([this] { Asettele_muistilaput(); });
    m_asettelu = m_teksti->relaid.connect([this] { Asettele_muistilaput(); });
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

void Kirjaikkuna::Kirjaudu(const Profiilitietue* profiili, const Olemusvalitsin::Valinta& olemus)
{
    m_tila.Unohda_paikka();
    if (profiili && m_asetukset.painos) {
        m_tila.Aseta_paikka(m_asetukset.Käyttäjäkansio, m_asetukset.Käyttäjäkansio_käytössä, *profiili,
                            *m_asetukset.painos);
        m_tila.Lue_kielen_tila();
    }
    if (!olemus.paketti.isEmpty()) {
        m_tila.tila.Olemuksen_otsikko = olemus.nimi;
        m_tila.tila.Olemuksen_nimi = olemus.paketti;
        m_paketit.Olemuksen_nimi = olemus.paketti;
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
    Näytä_muistilaput();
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

void Kirjaikkuna::Näytä_muistilaput()
{
    for (Muistilappu_ikkuna* ikkuna : std::exchange(m_lappuikkunat, {}))
        delete ikkuna;
    m_muistilaput.reset();
    const int pykälä = m_kirja.Anna_pykälän_indeksi(m_välilehdet.Näkymä().Pykälä);
    if (pykälä < 1)
        return;
    m_muistilaput.emplace(m_tila.tila, pykälä);
    for (int paikka : m_muistilaput->Paikat()) {
        const Muistilappu_tietue& lappu = m_muistilaput->Lappu(paikka);
        auto* ikkuna = new Muistilappu_ikkuna(m_teksti->viewport(), paikka, lappu.Tyyppi, lappu.Teksti, lappu.Auki);
        ikkuna->Teksti_muuttui = [this, paikka](const QString& teksti) { m_muistilaput->Aseta_teksti(paikka, teksti); };
        ikkuna->Auki_muuttui = [this, paikka](bool auki) {
            m_muistilaput->Aseta_auki(paikka, auki);
            Asettele_muistilaput();
            Muistilaput_muuttuneet();
        };
        ikkuna->Siirretty = [this, paikka, ikkuna](QPoint kohta) {
            const QPoint alku = m_teksti->positionRect(0).topLeft().toPoint();
            const QRect ruutu = Muistilapun_ruutu(paikka);
            const QRect laatikko((kohta.x() - alku.x()) * 15, (kohta.y() - alku.y()) * 15, ruutu.width() * 15,
                                 ruutu.height() * 15);
            m_muistilaput->Aseta_laatikko(paikka, laatikko, m_teksti->zoom());
            ikkuna->move(kohta);
            Muistilaput_muuttuneet();
        };
        ikkuna->Kohdistus_lähti = [this] { Muistilaput_muuttuneet(); };
        ikkuna->show();
        m_lappuikkunat.push_back(ikkuna);
    }
    Asettele_muistilaput();
}

QRect Kirjaikkuna::Muistilapun_ruutu(int paikka) const
{
    const QRectF twipit = m_muistilaput->Laatikko(paikka, m_teksti->zoom());
    const QPointF alku = m_teksti->positionRect(0).topLeft();
    return QRectF(alku + twipit.topLeft() / 15, twipit.size() / 15).toRect();
}

void Kirjaikkuna::Asettele_muistilaput()
{
    if (!m_muistilaput)
        return;
    for (Muistilappu_ikkuna* ikkuna : m_lappuikkunat) {
        QRect ruutu = Muistilapun_ruutu(ikkuna->Paikka());
        if (!ikkuna->Auki())
            ruutu.setSize({Muistilappu_ikkuna::Kuvakkeen_koko, Muistilappu_ikkuna::Kuvakkeen_koko});
        else
            ruutu.setHeight(ruutu.height() + Muistilappu_ikkuna::Kuvakkeen_koko);
        ikkuna->setGeometry(ruutu);
    }
}

Kirjaikkuna::~Kirjaikkuna()
{
    Muistilaput_muuttuneet();
}

void Kirjaikkuna::Muistilaput_muuttuneet()
{
    if (m_muistilaput && m_muistilaput->muutettu && m_tila.Tallenna_kielen_tila())
        m_muistilaput->muutettu = false;
}

void Kirjaikkuna::Lisää_muistilappu(int tyyppi, QPoint kohta)
{
    if (!m_muistilaput)
        return;
    const QPoint alku = m_teksti->positionRect(0).topLeft().toPoint();
    const std::optional<int> paikka =
        m_muistilaput->Lisää((kohta - alku) * 15, tyyppi, m_teksti->zoom(), m_teksti->viewport()->size());
    if (!paikka) {
        m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(702), Lataa_resurssiteksti(701, "10"), Viestikuvake::Huomio,
                                   Viestipainikkeet::OK);
        return;
    }
    Muistilaput_muuttuneet();
    Näytä_muistilaput();
    for (Muistilappu_ikkuna* ikkuna : m_lappuikkunat)
        if (ikkuna->Paikka() == *paikka)
            ikkuna->Valitse_teksti();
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
