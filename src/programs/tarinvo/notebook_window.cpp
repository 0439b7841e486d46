/*
 * Runs the notebook dialog, where a text is picked in the tree on one tab and edited on the other.
 * Selecting a line loads its text into the one editor, and m_näytetty remembers which text that
 * is. Changes are written back when the user returns to the menu tab, follows a link or closes the
 * window, provided that the document is marked modified. A link to an exercise does not start it
 * here: the window closes and leaves the number for its caller to read.
 */
#include "programs/tarinvo/notebook_window.h"

#include "framework/assessment/help.h"
#include "framework/toolbar/button_strip.h"
#include "framework/toolbar/toolbar.h"
#include "platform/base/cipher.h"
#include "platform/base/text.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/dialogs.h"
#include "programs/tarinvo/format_bar.h"
#include "programs/tarinvo/notebook_editor.h"
#include "programs/tarinvo/notebook_export.h"
#include "programs/tarinvo/notebook_tree.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

namespace orvi {
namespace {

constexpr QSize Oletuskoko(800, 600);
constexpr int Reunus = 8;

} // namespace

// A screen no wider than the default size is used whole. Otherwise the window is centred: on a
// screen of 1920 by 1080 the spare room is 1120 by 480, so the window starts 560 to the right of
// the screen's corner and 240 below it.
QRect Vihkoikkunan_oletuspaikka(const QRect& näyttö)
{
    if (näyttö.width() <= Oletuskoko.width())
        return näyttö;
    const QSize vara = näyttö.size() - Oletuskoko;
    return {näyttö.topLeft() + QPoint(vara.width() / 2, vara.height() / 2), Oletuskoko};
}

// The format bar takes the editor by reference and the tree takes the database from m_palvelut, so
// the order in which the header declares these members matters.
frmTekstivihko::frmTekstivihko(mVihko& vihko, const Harjoitusympäristö& ympäristö, QWidget* parent)
    : QDialog(parent, closeOnlyDialog), m_vihko(vihko), m_ympäristö(ympäristö), m_palvelut(ympäristö.palvelut),
      m_välilehdet(new QTabWidget), m_puu(new Vihkopuu(vihko, m_palvelut.tietokanta)), m_editori(new Vihkoeditori),
      m_muotoilu(new Muotoilupalkki(*m_editori))
{
    setWindowTitle("Tekstivihko");
    m_välilehdet->addTab(Luo_valikkolehti(), "Tekstivihkon valikko");
    m_välilehdet->addTab(Luo_tekstilehti(), "Valittu teksti");
    m_välilehdet->tabBar()->setToolTip("Siirry vihkon valikon ja valitun tekstin välillä");

    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(0, Reunus, 0, 0);
    asettelu->setSpacing(0);
    asettelu->addWidget(m_välilehdet);
    asettelu->addWidget(Luo_painikepalkki());
    setGeometry(vihko.Vihkoikkunan_paikka.value_or(Vihkoikkunan_oletuspaikka(screen()->geometry())));

    m_puu->Täytä_vihkon_puu();
    m_puu->setFocus();
    // Called directly because the tree's signals are connected only on the next line. The tabs and
    // the text buttons must exist by now, since this sets their state.
    Rivi_valittu();
    Kytke_tapahtumat();
}

QWidget* frmTekstivihko::Luo_valikkolehti()
{
    auto* lehti = new QWidget;
    auto* asettelu = new QVBoxLayout(lehti);
    asettelu->setContentsMargins(Reunus, Reunus, Reunus, Reunus);
    asettelu->addWidget(m_puu);
    return lehti;
}

QWidget* frmTekstivihko::Luo_tekstilehti()
{
    m_muotoilu->Lisää_lista(Luo_zoomauslista());

    auto* lehti = new QWidget;
    auto* asettelu = new QVBoxLayout(lehti);
    asettelu->setContentsMargins(Reunus, Reunus, Reunus, Reunus);
    asettelu->addWidget(m_muotoilu);
    asettelu->addWidget(m_editori);
    return lehti;
}

QComboBox* frmTekstivihko::Luo_zoomauslista()
{
    auto* lista = new QComboBox;
    lista->setObjectName("cbZoom");
    lista->setToolTip("Zoomaa tekstiä");
    for (const int prosentti : {25, 50, 60, 70, 80, 90, 100, 110, 125, 150, 200})
        lista->addItem(QString::number(prosentti) + u'%', prosentti);
    lista->setMaxVisibleItems(lista->count());
    // A stored zoom that is not in the list gives index -1 and an empty box, while the editor
    // still gets the stored value.
    lista->setCurrentIndex(lista->findData(m_vihko.Vihkon_zoomaus));
    m_editori->setZoom(m_vihko.Vihkon_zoomaus);
    // The activated signal comes from the user's choice and not from setCurrentIndex(), so setting
    // up the list does not write to the notebook.
    connect(lista, &QComboBox::activated, this, [this, lista] {
        m_vihko.Vihkon_zoomaus = lista->currentData().toInt();
        m_editori->setZoom(m_vihko.Vihkon_zoomaus);
    });
    return lista;
}

QWidget* frmTekstivihko::Luo_painikepalkki()
{
    auto* nauha = new Painikenauha(m_ympäristö.palkki.Kuvat(), this, Painikenauha::Reunus::Lista);
    nauha->Lisää(Kuvake::Palaa, "Poistu tekstivihkosta", [this] { accept(); });
    nauha->Lisää_väli(0.05);
    nauha->Lisää(Kuvake::NäytönOhje, "Tekstivihkon käyttöohjeita", [this] { m_ympäristö.apu.Näytä_vihkon_ohje(); });
    nauha->Lisää_väli(0.1);
    m_tekstipainikkeet = {
        nauha->Lisää(Kuvake::Tallenna, "Tallenna valittu teksti erilliseen tiedostoon",
                     [this] { Tallenna_teksti_tiedostoon(this, m_editori->document(), m_palvelut); }),
        nauha->Lisää(Kuvake::Tulostus, "Tulosta valittu teksti",
                     [this] { Tulosta_teksti(this, m_editori->document(), m_palvelut); }),
        nauha->Lisää(Kuvake::Poistu, "Poista valittu teksti", [this] { Poista_valittu_teksti(); }),
    };
    return nauha;
}

void frmTekstivihko::Kytke_tapahtumat()
{
    // Renaming a text or typing in the tree marks the page in the editor as changed too, so that
    // Tallenna_näytetty_teksti() does not pass it over.
    const auto merkitse_muuttuneeksi = [this] { m_editori->document().setModified(); };
    m_yhteydet = {
        m_puu->Rivi_valittu.connect([this] { Rivi_valittu(); }),
        m_puu->Rivi_avattu.connect([this] { Avaa_valittu_teksti(); }),
        m_puu->Teksti_nimetty.connect(merkitse_muuttuneeksi),
        m_puu->Merkki_näppäilty.connect(merkitse_muuttuneeksi),
        m_editori->Linkkiä_napsautettu.connect([this](Otsikon_linkki linkki) { Seuraa_linkkiä(linkki); }),
    };
    connect(m_välilehdet, &QTabWidget::currentChanged, this, &frmTekstivihko::Välilehti_vaihtui);
}

// QDialog brings both accept() and reject() here, so the page is saved and the window's place
// remembered whichever way the dialog closes.
void frmTekstivihko::done(int tulos)
{
    if (m_näytetty && m_editori->document().isModified())
        Tallenna_näytetty_teksti();
    else
        m_vihko.Tallenna_vihko(); // another try, if an earlier save failed
    m_vihko.Vihkoikkunan_paikka = geometry();
    QDialog::done(tulos);
}

void frmTekstivihko::Rivi_valittu()
{
    const std::optional<int> numero = m_puu->Valittu_teksti();
    // A click on the text already shown does not load it again, so the page stays in the editor as
    // it is.
    const bool näkyy = numero && (numero == m_näytetty || Näytä_teksti(*numero));
    m_välilehdet->setTabEnabled(Valittu_teksti, näkyy);
    Näytä_tekstipainikkeet(näkyy);
}

void frmTekstivihko::Avaa_valittu_teksti()
{
    // The tab is disabled when the selected line is not a text, so opening a group or a detail
    // line does nothing.
    if (m_välilehdet->isTabEnabled(Valittu_teksti))
        m_välilehdet->setCurrentIndex(Valittu_teksti);
}

void frmTekstivihko::Välilehti_vaihtui(int välilehti)
{
    Näytä_tekstipainikkeet(välilehti == Valittu_teksti);
    if (välilehti == Valittu_teksti) {
        m_editori->setFocus();
    } else {
        m_puu->setFocus();
        // Saving also refreshes the text's line in the tree, which has just come into view.
        Tallenna_näytetty_teksti();
    }
}

void frmTekstivihko::Näytä_tekstipainikkeet(bool näkyvissä)
{
    for (QAbstractButton* painike : m_tekstipainikkeet)
        painike->setVisible(näkyvissä);
}

/// False when the text was unreadable and has been deleted.
bool frmTekstivihko::Näytä_teksti(int numero)
{
    // The number must be that of the line selected in the tree, because an unreadable page is
    // removed through Poista_valittu_teksti(), which goes by the selection. A text not yet in RTF
    // is composed from the template and its details; one in RTF is loaded with its stored cursor
    // position.
    const Vihkoteksti teksti = m_vihko.Teksti(numero);
    m_näytetty = numero;
    if (!teksti.RTF_muoto) {
        m_editori->Kokoa(Lue_pohja(), Anna_sivun_tiedot(teksti));
    } else if (!m_editori->Lataa(encode(teksti.Teksti), teksti.Kohdistin)) {
        m_palvelut.Ilmoita_virhe(
            {.title = "Virhe", .text = "Vihkon sivulla on virhe ja sivu poistetaan vihkosta!", .doing = "Tekstivihko"});
        Poista_valittu_teksti();
        return false;
    }
    m_muotoilu->Päivitä();
    return true;
}

QByteArray frmTekstivihko::Lue_pohja() const
{
    try {
        return PuraTekstinSalaus(m_palvelut.asetukset.Tehtäväpolku(Vihkopohja));
    } catch (const FileError&) {
        return {}; // The text is then shown without a heading.
    }
}

Sivun_tiedot frmTekstivihko::Anna_sivun_tiedot(const Vihkoteksti& teksti) const
{
    // The lines keep the order of Linkit(), since Seuraa_linkkiä() finds a clicked link by its
    // place in that list.
    QStringList linkkirivit;
    for (const QString& linkki : teksti.Linkit())
        linkkirivit << Linkkirivi(linkki, m_palvelut.aiheindeksi);
    const QString tänään = QLocale().toString(m_palvelut.clock.now().date(), QLocale::ShortFormat);
    return {.Harjoitus = Harjoituksen_nimike(m_palvelut.tietokanta, teksti.Harjoitusnumero),
            .Linkkirivit = linkkirivit,
            .Nimi_ja_päiväys = m_vihko.Omistaja() + u' ' + tänään,
            .Otsikko = teksti.Otsikko,
            .Teksti = teksti.Teksti};
}

void frmTekstivihko::Tallenna_näytetty_teksti()
{
    QTextDocument& sivu = m_editori->document();
    if (!m_näytetty || !sivu.isModified())
        return;
    // With the flag cleared, another call before the next change returns at once.
    sivu.setModified(false);
    m_vihko.Aseta_teksti(*m_näytetty, writeRtf(sivu, Vihkon_sivu), m_editori->Otsikon_loppu());
    m_puu->Päivitä_teksti(*m_näytetty);
}

void frmTekstivihko::Poista_valittu_teksti()
{
    const std::optional<int> numero = m_puu->Valittu_teksti();
    if (!numero)
        return;
    // This must come before the tab changes: Välilehti_vaihtui() saves the shown text, and a
    // number left here would make it write to a text that has just been deleted.
    m_näytetty.reset();
    m_vihko.Poista_teksti(*numero);
    m_puu->Täytä_vihkon_puu();
    m_välilehdet->setCurrentIndex(Valikko);
    // The tree has been built anew, so the tab and the buttons are set again from whatever line is
    // now selected.
    Rivi_valittu();
}

void frmTekstivihko::Seuraa_linkkiä(Otsikon_linkki linkki)
{
    Tallenna_näytetty_teksti();
    // A link can be followed only while a text is shown, as value() throws on an empty number. A
    // link without a place in the textbook leads to the exercise. Otherwise the place is an index:
    // with two links 0 and 1 open a section, and 2 is ignored.
    const Vihkoteksti teksti = m_vihko.Teksti(m_näytetty.value());
    if (!linkki.Oppikirjan_kohta)
        Siirry_harjoitukseen(teksti.Harjoitusnumero);
    else if (const QStringList kohdat = teksti.Linkit(); *linkki.Oppikirjan_kohta < kohdat.size())
        Avaa_oppikirjan_kohta(kohdat[*linkki.Oppikirjan_kohta]);
}

void frmTekstivihko::Siirry_harjoitukseen(int numero)
{
    const Tietokantarivi* harjoitus = m_palvelut.tietokanta.Etsi(numero);
    if (!harjoitus)
        return;
    const QString& taso = harjoitus->Tasokoodi;
    // An exercise without a level code passes at any level; one with a code must have it in the
    // current level filter.
    if (!taso.isEmpty() && !Onko_sana_listassa(taso, m_palvelut.asetukset.Valinnat().Tasosuodatin()))
        return showInformation(
            "Harjoitusta ei voida käynnistää",
            "Tällä hetkellä käyttämäsi ohjelman taso ei sisällä harjoitusta, jota yrität käynnistää.");
    if (m_palvelut.harjoitus.Harjoitus_käynnissä)
        return showInformation("Virhe",
                               "Ei voida siirtyä harjoitukseen: vain yksi harjoitus voi olla auki kerrallaan.");
    // Set only after the checks have passed, so a refusal leaves the window open and no exercise
    // waiting.
    m_käynnistettävä = numero;
    accept();
}

void frmTekstivihko::Avaa_oppikirjan_kohta(const QString& kohta)
{
    // The window closes so that the reader comes to the front.
    const auto komento = kohta.isEmpty() ? Oppikirjakomento::Sisällys : Oppikirjakomento::Avaa;
    // If the command is not delivered, the window stays open. An empty section asks for the table
    // of contents.
    if (m_palvelut.oppikirja.Lähetä_oppikirjalle(komento, kohta))
        accept();
}

} // namespace orvi
