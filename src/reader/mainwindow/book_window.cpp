/*
 * Builds the book window and joins its parts: the contents tree, the section's text, the notes,
 * the pen, the recording and the printing. Clicks in the tree, steps through the history and calls
 * by number all become an Avattava and meet in Lataa_pykälä, which loads the text and then puts
 * highlights, notes and scroll position in place. The pupil's marks live in m_tila; an edit to the
 * highlights changes them there, saves them and then draws them anew. The child widgets report
 * back through callbacks set in the constructor, which look up the active tab at the time of the
 * call.
 */
#include "reader/mainwindow/book_window.h"

#include "platform/audio/devices.h"
#include "platform/richtext/fields.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/printing.h"
#include "platform/ui/units.h"
#include "reader/content/printing.h"
#include "reader/services/messages.h"
#include "reader/services/highlights.h"
#include "reader/services/resource_texts.h"
#include "reader/text/note_layer.h"
#include "reader/text/note_widget.h"
#include "reader/text/scrollbar.h"
#include "reader/text/section_view.h"
#include "reader/text/recording_panel.h"
#include "reader/text/tool_box.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvi {

// Members are built in the order the header declares them, whatever the order of this list. That
// order matters: m_lataus uses the book, packages, state and tabs, m_teksti uses the pen and the
// clock, and m_muistilaput comes last because it works on the text and the state. The settings,
// the messages and the speakers are used by reference and must outlive the window.
Kirjaikkuna::Kirjaikkuna(const Lukumon_asetukset& asetukset, orvi::Kirja kirja, Lukijan_ilmoitukset& ilmoitukset,
                         AudioOutput& kaiuttimet)
    : m_asetukset(asetukset), m_kirja(std::move(kirja)), m_ilmoitukset(ilmoitukset),
      m_paketit(asetukset.Kansiot(), ilmoitukset), m_tila(ilmoitukset, m_kello),
      m_lataus(asetukset.Anna_tiedostopolku("teksti"), m_kirja, m_paketit, m_tila, m_välilehdet, ilmoitukset,
               m_paketit.Pura_kuva(Paketin_tyyppi::Yhteinen, "end.wmf")),
      m_soitin(kaiuttimet, m_kello), m_äänilinkit(m_paketit, m_soitin, ilmoitukset, asetukset.Äänet_käytössä),
      m_sisällys(new QTreeWidget(this)), m_teksti(new Pykälänäkymä(*this, m_tussi, m_kello, this)),
      m_palkki(new Vierityspalkki(this)), m_työkalut(new Työkalulaatikko(m_tussi, this)),
      m_mikrofoni(makeSystemAudioInput()),
      m_äänitys(std::make_unique<Lukijan_äänitys>(*m_mikrofoni, kaiuttimet, m_soitin, ilmoitukset)),
      m_äänityspaneeli(new Äänityspaneeli(*m_äänitys, m_kello, asetukset.Äänet_käytössä, this)),
      m_muistilaput(std::make_unique<Muistilappukerros>(*m_teksti, m_tila, ilmoitukset))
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
    auto* työkalunappi = new QToolButton(this);
    työkalunappi->setText("Työkalut");
    työkalunappi->setToolTip(Lataa_resurssiteksti(1016));
    työkalunappi->setObjectName("Työkalunappi");
    työkalut->addWidget(työkalunappi);
    QObject::connect(työkalunappi, &QToolButton::clicked, this, [this, työkalunappi] {
        // The toolbox works on a section, so the button does nothing in the contents and picture
        // views.
        if (!Näkymä().Pykälä_auki())
            return;
        // The box is placed under its button only when it is about to open; a click that closes it
        // leaves it where it is. Both have the window as parent, so the button's geometry can be
        // used as it stands.
        if (!m_työkalut->isVisible())
            m_työkalut->move(työkalunappi->geometry().bottomLeft() + QPoint(0, 4));
        m_työkalut->Avaa_tai_sulje();
    });
    for (int tyyppi = 0; tyyppi < 4; ++tyyppi) {
        auto* valitsin = new Muistilappuvalitsin(this, tyyppi);
        valitsin->Pudotettu = [this](int laji, QPoint kohta) {
            const QPoint paikka = m_teksti->viewport()->mapFromGlobal(kohta);
            // The swatch reports a global point; a note let go outside the visible text is not
            // made.
            if (m_teksti->viewport()->rect().contains(paikka))
                Lisää_muistilappu(laji, paikka);
        };
        työkalut->addWidget(valitsin);
    }
    työkalut->addStretch(1);
    oikea->addLayout(työkalut);
    auto* tekstirivi = new QHBoxLayout;
    tekstirivi->addWidget(m_teksti->Kehys(), 1);
    m_palkki->setFixedWidth(16);
    tekstirivi->addWidget(m_palkki);
    oikea->addLayout(tekstirivi, 1);
    asettelu->addLayout(oikea, 3);
    auto* äänitysnappi = new QToolButton(this);
    äänitysnappi->setText("Äänitys");
    äänitysnappi->setToolTip(Lataa_resurssiteksti(1030));
    // Position 2 puts the button after the print and tools buttons and before the note swatches,
    // though it is created after them.
    työkalut->insertWidget(2, äänitysnappi);
    QObject::connect(äänitysnappi, &QToolButton::clicked, this, [this, äänitysnappi] {
        // The pen is put away before recording, as it is before printing.
        m_työkalut->Irrota_kynä();
        if (!m_äänityspaneeli->isVisible())
            m_äänityspaneeli->move(äänitysnappi->geometry().bottomLeft() + QPoint(0, 4));
        m_äänityspaneeli->Avaa_tai_sulje();
    });
    // The panel's sound switch governs the sounds behind the text's links too.
    m_äänityspaneeli->Äänet_muuttuivat = [this](bool päällä) { m_äänilinkit.Aseta_äänet_käytössä(päällä); };
    m_äänityspaneeli->Tila_muuttui = [this, tulosta, työkalunappi](Äänitin::Tila tila) {
        // Recording rests the window's other buttons; playing takes no input at all until it has ended, while
        // the window goes on painting.
        for (QWidget* nappi : {static_cast<QWidget*>(tulosta), static_cast<QWidget*>(työkalunappi),
                               static_cast<QWidget*>(m_sisällys)})
            nappi->setEnabled(tila == Äänitin::Tila::Lepää);
        setEnabled(tila != Äänitin::Tila::Soittaa);
    };
    QObject::connect(tulosta, &QToolButton::clicked, this, [this] {
        m_työkalut->Irrota_kynä();
        Tulosta_pykälä();
    });
    // The notes are hidden while the pen is in use and come back when it is put away.
    m_työkalut->Kynätila_muuttui = [this](bool kynätila) { m_muistilaput->Piilota(kynätila); };
    // A note dragged from the toolbox follows the same rule as one from the swatches above.
    m_työkalut->Lappu_pudotettu = [this](int tyyppi, QPoint kohta) {
        const QPoint paikka = m_teksti->viewport()->mapFromGlobal(kohta);
        if (m_teksti->viewport()->rect().contains(paikka))
            Lisää_muistilappu(tyyppi, paikka);
    };
    m_työkalut->Värityksiä_on = [this] {
        const int pykälä = m_kirja.Anna_pykälän_indeksi(Näkymä().Pykälä);
        // The const overload gives a pointer that may be null, so asking leaves the record alone;
        // the other overload gives a reference to edit through.
        const auto* merkinnät = std::as_const(m_tila.tila).Merkinnät(pykälä);
        return pykälä >= 1 && merkinnät && !merkinnät->Väritykset.empty();
    };
    m_työkalut->Poista_väritykset = [this] { Poista_väritykset(); };
    m_teksti->Kynän_värit = [this] { return m_työkalut->Värit(); };
    m_teksti->Kynä_päättyi = [this] { m_työkalut->Kynä_päättyi(); };
    m_sisällys->header()->hide();
    m_teksti->setPaper(Qt::white);
    m_sivu.size = {11850.3, 16839.9};
    m_sivu.margins = {1134, 567, 567, 1417.5};
    // Tulosta_pykälä prints with this same page setup, so a change to it affects both screen and
    // paper.
    m_teksti->setPage(m_sivu);
    m_teksti->Historia = [this]() -> const Välilehden_historia& { return m_välilehdet.Historia(); };
    m_teksti->Äänilinkki = [this](const QString& data) {
        // The link is looked up among those of the active tab's section, not of the whole book.
        m_äänilinkit.Napsautettu(m_lataus.Äänilinkit(m_välilehdet.Aktiivinen_TX), data);
    };
    m_teksti->Äänet_käytössä = [this] { return m_äänilinkit.Äänet_käytössä(); };
    m_teksti->Väritetty = [this](const Väritys& väritys) { Väritetty(väritys); };
    m_palkki->Palvele(m_teksti);
    Täytä_sisällys();
    QObject::connect(m_sisällys, &QTreeWidget::itemClicked, this,
                     [this](QTreeWidgetItem* rivi) { Avaa(rivi->data(0, Qt::UserRole).toString()); });
    // Notes have places in the text, so they must be set out again whenever it scrolls or its
    // layout changes.
    m_vieritys = m_teksti->scrolled.connect([this] { m_muistilaput->Asettele(); });
    m_asettelu = m_teksti->relaid.connect([this] { m_muistilaput->Asettele(); });
}

void Kirjaikkuna::Aseta_mikrofoni(AudioInput& mikrofoni)
{
    m_äänitys->Aseta_mikrofoni(mikrofoni);
}

void Kirjaikkuna::Täytä_sisällys()
{
    std::vector<Puurivi> rivit = m_kirja.Sisällyspuun_rivit(true, true);
    m_kirja.Numeroi(rivit, true);
    std::vector<QTreeWidgetItem*> solmut;
    // A row names its parent by its index in the same list, so parents must come before their
    // children. Every row adds one node to solmut, which keeps the two numberings equal: a row
    // with isä 2 hangs under solmut[2]. A negative isä makes a top-level row.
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
    // The former pupil's place is dropped first, so that it does not stay bound when there is no
    // profile or no edition.
    m_tila.Unohda_paikka();
    if (profiili && m_asetukset.painos) {
        m_tila.Aseta_paikka(m_asetukset.Käyttäjäkansio, m_asetukset.Käyttäjäkansio_käytössä, *profiili,
                            *m_asetukset.painos);
        m_tila.Lue_kielen_tila();
    }
    // This comes after the state is read, or the stored skin would replace the one just chosen.
    // Without a chosen package the record keeps its own skin.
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
        Näytä_sisällys();
    // Selects the row for callers other than the tree as well. Setting the current row does not
    // send itemClicked, so the section is not opened a second time.
    for (QTreeWidgetItemIterator rivi(m_sisällys); *rivi; ++rivi)
        if ((*rivi)->data(0, Qt::UserRole).toString() == avain)
            m_sisällys->setCurrentItem(*rivi);
}

bool Kirjaikkuna::Lataa_pykälä(const Avattava& kohde, bool historiaan)
{
    // A note still being typed belongs to the section now shown, so it is saved before the text is
    // replaced.
    m_muistilaput->Tallenna();
    // The loader gets the history flag only for a visit without a heading; one with a heading is
    // entered below as "3.1#Heading", so that a visit does not leave two entries. On failure the
    // view's highlights and notes are not touched here.
    if (!Tarkista_tiedostopolku(m_asetukset.Anna_tiedostopolku("teksti"), m_ilmoitukset) ||
        m_lataus.Lataa_pykälä(m_teksti->document(), kohde.Tiedostoavain, historiaan && kohde.Ankkuri.isEmpty()) !=
            mPykälän_lataus::Tulos::Ladattu)
        return false;
    Näytä_korostukset();
    m_teksti->scrollToTop(0);
    m_teksti->Mittaa();
    m_muistilaput->Näytä(m_kirja.Anna_pykälän_indeksi(Näkymä().Pykälä));
    if (!kohde.Ankkuri.isEmpty()) {
        // Comes after the scroll to the top, which would otherwise undo the jump.
        m_teksti->Siirry_paikkaan(kohde.Ankkuri);
        if (historiaan)
            m_välilehdet.Historia().Lisää_historiaan(kohde.Numero + u'#' + kohde.Ankkuri);
    }
    // Called last, and only on success, when the text, highlights and notes are all in place.
    Pykälä_avattu();
    return true;
}

void Kirjaikkuna::Näytä_korostukset()
{
    // Hands over the full set each time, replacing what the view had, so a removed highlight
    // disappears without being named.
    std::vector<TextView::Highlight> korostukset;
    for (const Värityskorostus& k : m_lataus.Korostukset())
        korostukset.push_back({k.Alku, k.Loppu, k.Väri, {}});
    m_teksti->setHighlights(std::move(korostukset));
}

void Kirjaikkuna::Poista_väritykset()
{
    // Any answer but OK leaves the highlights as they are.
    if (m_ilmoitukset.Näytä_viesti("Poista väritykset", "Haluatko varmasti poistaa KAIKKI väritykset?",
                                   Viestikuvake::Huomio, Viestipainikkeet::Kyllä_Ei) != Vastaus::OK)
        return;
    const int pykälä = m_kirja.Anna_pykälän_indeksi(Näkymä().Pykälä);
    // Sections are counted from 1; a lower index means that no section is open and there is no
    // record to edit.
    if (pykälä < 1)
        return;
    // Only the open section's highlights go; its notes stay.
    m_tila.tila.Merkinnät(pykälä).Väritykset.clear();
    m_tila.Tallenna_kielen_tila();
    Näytä_korostukset();
}

void Kirjaikkuna::Väritetty(const Väritys& väritys)
{
    const int pykälä = m_kirja.Anna_pykälän_indeksi(Näkymä().Pykälä);
    if (pykälä < 1)
        return;
    auto& väritykset = m_tila.tila.Merkinnät(pykälä).Väritykset;
    // The new highlight is merged with those already there rather than appended, and the result
    // replaces the list before it is saved.
    väritykset = Yhdistä_väritys(väritykset, väritys);
    m_tila.Tallenna_kielen_tila();
    Näytä_korostukset();
}

bool Kirjaikkuna::Avaa_pykälä(const QString& numero, const QString& paikka)
{
    // The prefix gives the bare number the form of a tree key, which the parser expects.
    Avattava kohde = Lue_solmun_avain("key" + numero, m_kirja);
    // An empty file key means that the book has no such section; the view then stays as it was.
    if (kohde.laji != Avattava::Laji::Pykälä || kohde.Tiedostoavain.isEmpty())
        return false;
    // Set directly instead of through the key, where a bar in the heading would cut it short.
    kohde.Ankkuri = paikka;
    return Lataa_pykälä(kohde);
}

void Kirjaikkuna::Näytä_sisällys()
{
    // Index 0 stands for no section, so no notes remain over the emptied text.
    m_muistilaput->Näytä(0);
    m_teksti->document().clear();
    // The defaults of Näkymätila are the contents view with no section number. The tab's history
    // is kept.
    m_välilehdet.Näkymä() = {};
}

void Kirjaikkuna::Näytä_kuva()
{
    // Clears the text, the notes and the section number; both flags must then be changed, because
    // the reset leaves the contents view on.
    Näytä_sisällys();
    m_välilehdet.Näkymä().Kuvanäkymä = true;
    m_välilehdet.Näkymä().Sisällysnäkymä = false;
}

void Kirjaikkuna::Taakse()
{
    if (const std::optional<QString> merkintä = m_välilehdet.Historia().Taakse(m_kirja)) {
        Avattava kohde = Lue_solmun_avain("key" + *merkintä, m_kirja);
        // The step has already moved the history's position. Entering the page again would put the
        // position at the end and could drop slots ahead, so nothing is recorded.
        Lataa_pykälä(kohde, false);
    }
}

void Kirjaikkuna::Eteen()
{
    if (const std::optional<QString> merkintä = m_välilehdet.Historia().Eteen(m_kirja)) {
        Avattava kohde = Lue_solmun_avain("key" + *merkintä, m_kirja);
        // As in Taakse, the visit is not recorded, which keeps the remaining way forward.
        Lataa_pykälä(kohde, false);
    }
}

TextView* Kirjaikkuna::Aktiivinen_teksti()
{
    // Null in the contents and picture views, so callers must test it.
    return Näkymä().Pykälä_auki() ? m_teksti : nullptr;
}

void Kirjaikkuna::Valitse(int alku, int pituus)
{
    m_teksti->setTextCursor(selectRange(m_teksti->document(), alku, alku + pituus));
    m_teksti->ensureVisible(alku);
}

void Kirjaikkuna::Vieritä(qint32 ylä)
{
    // The height is given for a zoom of 100: at 150, a ylä of 1000 scrolls to 1500.
    m_teksti->Aseta_vierityskohta(ylä * m_teksti->zoom() / 100);
}

void Kirjaikkuna::Muistilaput_muuttuneet()
{
    // Shows the notes of the open section again from the state, after they have been changed
    // elsewhere.
    m_muistilaput->Näytä(m_kirja.Anna_pykälän_indeksi(Näkymä().Pykälä));
}

void Kirjaikkuna::Näytä_muistilappu(const QString& numero, int lappu)
{
    // The section is loaded only if it is not the one shown, which spares a reload and a history
    // entry.
    if (Näkymä().Pykälä != numero && !Avaa_pykälä(numero))
        return;
    const int pykälä = m_kirja.Anna_pykälän_indeksi(numero);
    const auto* merkinnät = std::as_const(m_tila.tila).Merkinnät(pykälä);
    // Notes are numbered from 1, so note 1 is Muistilaput[0]; a number outside the list, or a
    // section without marks, scrolls nowhere.
    if (!merkinnät || lappu < 1 || lappu > int(merkinnät->Muistilaput.size()))
        return;
    // Stops a little above the note: a Ylä of 2000 gives 1500, before the zoom is applied.
    Vieritä(merkinnät->Muistilaput[lappu - 1].Ylä - 500);
}

void Kirjaikkuna::Tulosta_pykälä()
{
    // Nothing is printed while a section is still loading, as the text and its marks might not
    // belong together yet.
    if (!Tulostus_sallittu(m_välilehdet.Näkymä(), m_ohjattu_tila, m_tulostus_sallittu) || m_lataus.Käynnissä())
        return;
    const Pykälän_merkinnät* merkinnät = m_lataus.Merkinnät();
    PrintJob työ(windowTitle());
    Lisää_pykälä_tulosteeseen(työ, m_teksti->document(), m_sivu, m_lataus.Korostukset(),
                              merkinnät ? merkinnät->Muistilaput : std::vector<Muistilappu_tietue>{});
    // The scroll position is put back afterwards, so printing does not lose the reader's place.
    const int kohta = m_teksti->verticalScrollBar()->value();
    print(this, työ, PageChoice::Range);
    m_teksti->verticalScrollBar()->setValue(kohta);
}

Kirjaikkuna::~Kirjaikkuna()
{
    // The note layer goes first, while the text view and the state it works on still exist.
    m_muistilaput.reset();
    // The panel uses m_äänitys, which is destroyed with the members, before QWidget deletes its
    // children. Left to QWidget, the panel would outlive the recorder it refers to.
    delete m_äänityspaneeli;
}

void Kirjaikkuna::Lisää_muistilappu(int tyyppi, QPoint kohta)
{
    m_muistilaput->Lisää(tyyppi, kohta);
}

} // namespace orvi
