/*
 * Builds the search page and runs its two kinds of search, both started by Btn_Etsi_Click. The
 * open section is searched at once; the whole book goes through m_kirjahaku, a step at each timer
 * tick in Kirjahaun_askel, which adds the new hits to m_osumat and the tree. Meanwhile the options
 * are disabled, the progress bar takes the field's place and an application-wide event filter
 * listens for Escape. A search that finishes and one that is stopped both end in Haku_päättyi,
 * which undoes all of this.
 */
#include "reader/navigation/navigation_panel.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/richtext/document.h"
#include "platform/richtext/text_view.h"
#include "reader/content/book.h"
#include "reader/content/tabs.h"
#include "reader/navigation/caps_lock.h"
#include "reader/navigation/option_box.h"
#include "reader/navigation/panel_roles.h"
#include "reader/navigation/search_words.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"
#include "reader/services/state_file.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace orvi {
namespace {

using namespace paneeli;
constexpr qsizetype Haun_viipale = 200'000; ///< characters a timer tick
/// Hits a timer tick at most: their rows are the most of a step's work, and a frame has room for this many.
constexpr int Viipaleen_osumat = 500;

} // namespace

// -- the search page --------------------------------------------------------------------------------------------

void frmNavigointi::Rakenna_hakusivu()
{
    m_hakulaatikko = new QLineEdit(this);
    m_hakulaatikko->setObjectName("TB_Etsi");
    m_hakulaatikko->setMaxLength(Hakulaatikon_pituus);
    m_hakulaatikko->setFont(Paneelin_fontti(8));
    m_hakulaatikko->installEventFilter(this);
    // textEdited comes only from the user's typing, not from setText, so replacing the text here
    // does not call this again. setText moves the cursor to the end, so its place is kept and put
    // back.
    QObject::connect(m_hakulaatikko, &QLineEdit::textEdited, this, [this](const QString& teksti) {
        const QString tavallinen = Korvaa_lainausmerkit(teksti);
        if (tavallinen != teksti) {
            const int kohta = m_hakulaatikko->cursorPosition();
            m_hakulaatikko->setText(tavallinen);
            m_hakulaatikko->setCursorPosition(kohta);
        }
    });
    QObject::connect(m_hakulaatikko, &QLineEdit::returnPressed, this, [this] { Btn_Etsi_Click(); });

    m_edistyminen = new QProgressBar(this);
    m_edistyminen->setTextVisible(false);
    m_edistyminen->hide();

    struct Valinta {
        QString ruutu, nimike, teksti;
        std::function<void()> napsautus;
    };
    const std::vector<Valinta> valinnat = {
        {"Pic_Tab_Kirjainkoko", "lblSamaKirjainkoko", "Sama kirjainkoko", [this] { Vaihda_kirjainkoko(); }},
        {"Pic_Tab_VainKokoSanat", "lblKokonaisetSanat", "Vain kokonaiset sanat", [this] { Vaihda_kokonaiset_sanat(); }},
        {"Pic_Tab_MistäHaetaan1", "lblVainTästäPykälästä", "Vain tästä pykälästä", [this] { Valitse_laajuus(false); }},
        {"Pic_Tab_MistäHaetaan2", "lblKokoKirjasta", "Koko kirjasta", [this] { Valitse_laajuus(true); }},
    };
    for (const Valinta& v : valinnat) {
        // The panel as parent owns the box and the label. The maps hold plain pointers for finding
        // them by name.
        auto* ruutu = new Valintaruutu(this, v.napsautus);
        ruutu->setObjectName(v.ruutu);
        m_ruudut[v.ruutu] = ruutu;
        auto* nimike = new QLabel(v.teksti, this);
        nimike->setObjectName(v.nimike);
        nimike->setFont(Paneelin_fontti(8));
        nimike->setCursor(Qt::PointingHandCursor);
        nimike->installEventFilter(this);
        // Names the box that this label belongs to; eventFilter reads it to pass the label's
        // clicks on.
        nimike->setProperty("ruutu", v.ruutu);
        m_nimikkeet[v.nimike] = nimike;
    }
}

// Serves the search field, the option labels and, during a book search, the whole application.
// Returning true ends the event there, so its own receiver never sees it.
bool frmNavigointi::eventFilter(QObject* kohde, QEvent* event)
{
    // While the whole book is searched, Escape stops it in whichever window the keyboard is.
    if (Haku_käynnissä() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Keskeytä_haku();
        return true;
    }
    if (kohde == m_hakulaatikko && event->type() == QEvent::KeyPress) {
        auto* näppäin = static_cast<QKeyEvent*>(event);
        if (näppäin->modifiers().testFlag(Qt::ControlModifier) &&
            (näppäin->key() == Qt::Key_S || näppäin->key() == Qt::Key_C)) {
            QChar merkki = u'ß';
            if (näppäin->key() == Qt::Key_C) {
                // Shift and Caps Lock cancel each other out: either one alone gives the capital,
                // both or neither the small letter.
                const bool iso = näppäin->modifiers().testFlag(Qt::ShiftModifier) != CapsLock(*näppäin);
                merkki = iso ? u'Ç' : u'ç';
            }
            // Selected text is about to be replaced, so it does not count: a full field of 40
            // characters with 3 selected has 37 and takes the letter. With no room the key is
            // still consumed, so Ctrl+C never copies from this field.
            if (m_hakulaatikko->text().size() - m_hakulaatikko->selectedText().size() < Hakulaatikon_pituus)
                m_hakulaatikko->insert(merkki);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const QString ruutu = kohde->property("ruutu").toString();
        // During a book search objects of every kind pass through here, so the property and the
        // map are checked before the cast to a widget. The map check also keeps the lookup below
        // from adding an empty entry.
        if (!ruutu.isEmpty() && m_ruudut.contains(ruutu) && static_cast<QWidget*>(kohde)->isEnabled()) {
            auto* hiiri = static_cast<QMouseEvent*>(event);
            // The box gets a release of its own at (0, 0), a point inside it wherever on the label
            // the click landed.
            QMouseEvent välitetty(QEvent::MouseButtonRelease, QPointF(0, 0), hiiri->globalPosition(), hiiri->button(),
                                  hiiri->buttons(), hiiri->modifiers());
            QApplication::sendEvent(m_ruudut[ruutu], &välitetty);
            return true;
        }
    }
    return QWidget::eventFilter(kohde, event);
}

void frmNavigointi::Kytke_haku()
{
    // Results open by a double click; the whole book is searched a step at a time between the window's events.
    Navigointipuu& haku = *m_puut[Paneelin_sivu::Etsi];
    QObject::connect(&haku, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* rivi) { Avaa_osuma(rivi); });
    haku.Valikko = [this](QPoint kohta) { showPopupMenu(this, kohta, Hakuvalikko()); };
    // An interval of zero fires each time the event loop has dealt with what was waiting, so the
    // search moves on without blocking input.
    m_hakuajastin.setInterval(0);
    QObject::connect(&m_hakuajastin, &QTimer::timeout, this, [this] { Kirjahaun_askel(); });
    Kytke_kirjan_kuvakkeet(haku, nullptr);
}

// -- searching ---------------------------------------------------------------------------------------------------

void frmNavigointi::Valitse_laajuus(bool koko_kirjasta)
{
    // m_ehdot holds the choice that a search reads, and the boxes only mirror it. Setting both
    // keeps exactly one of the pair chosen, and each needs a repaint because `valittu` is a plain
    // field.
    m_ehdot.Koko_kirjasta = koko_kirjasta;
    m_ruudut["Pic_Tab_MistäHaetaan1"]->valittu = !koko_kirjasta;
    m_ruudut["Pic_Tab_MistäHaetaan2"]->valittu = koko_kirjasta;
    m_ruudut["Pic_Tab_MistäHaetaan1"]->update();
    m_ruudut["Pic_Tab_MistäHaetaan2"]->update();
}

void frmNavigointi::Vaihda_kirjainkoko()
{
    m_ehdot.Sama_kirjainkoko = !m_ehdot.Sama_kirjainkoko;
    m_ruudut["Pic_Tab_Kirjainkoko"]->valittu = m_ehdot.Sama_kirjainkoko;
    m_ruudut["Pic_Tab_Kirjainkoko"]->update();
}

void frmNavigointi::Vaihda_kokonaiset_sanat()
{
    m_ehdot.Kokonaiset_sanat = !m_ehdot.Kokonaiset_sanat;
    m_ruudut["Pic_Tab_VainKokoSanat"]->valittu = m_ehdot.Kokonaiset_sanat;
    m_ruudut["Pic_Tab_VainKokoSanat"]->update();
}

// The labels are disabled with their boxes because eventFilter passes on clicks only from an
// enabled label.
void frmNavigointi::Aseta_valinnat_käyttöön(bool käytössä)
{
    for (auto& [nimi, ruutu] : m_ruudut)
        ruutu->setEnabled(käytössä);
    for (auto& [nimi, nimike] : m_nimikkeet)
        nimike->setEnabled(käytössä);
}

void frmNavigointi::Aseta_koko_kirja(std::optional<Koko_kirja> kirja)
{
    // A running search was built from the book that is about to be replaced, so it ends first.
    // Without a book, a later search of the whole book only shows a message.
    Keskeytä_haku();
    m_koko_kirja = std::move(kirja);
}

void frmNavigointi::Etsi(const QString& teksti, bool koko_kirjasta)
{
    Keskeytä_haku(); // a search that was running ends first, keeping what it found
    // Text set from code skips the textEdited handler, so the quotation marks are replaced and the
    // length cut here.
    m_hakulaatikko->setText(Korvaa_lainausmerkit(teksti).left(Hakulaatikon_pituus));
    // The scope has to be chosen before the click, which reads it from m_ehdot.
    Valitse_laajuus(koko_kirjasta);
    Btn_Etsi_Click();
}

void frmNavigointi::Btn_Etsi_Click()
{
    // Enter or a second click during a book search does nothing, and neither does a blank field.
    if (Haku_käynnissä() || trimBlanks(m_hakulaatikko->text()).isEmpty())
        return;
    const QString laatikko = m_hakulaatikko->text();
    if (!m_ehdot.Koko_kirjasta) {
        TextView* teksti = m_ikkuna.Aktiivinen_teksti();
        if (!m_ikkuna.Näkymä().Pykälä_auki() || !teksti) {
            m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Toimintoa_ei_voi_suorittaa),
                                       Lataa_resurssiteksti(Resurssiteksti::Siirry_ensin_pykälään), Viestikuvake::Tieto,
                                       Viestipainikkeet::OK);
            return;
        }
        const QStringList sanat = Hakusanat(laatikko, false);
        m_kirjan_tulokset = false;
        m_haettu = true;
        // Records which section the hits belong to; a book search clears it.
        m_haettu_pykälä = m_ikkuna.Näkymä().Pykälä;
        m_osumat = Etsi_pykälästä(Hakuteksti(documentText(teksti->document())), sanat, m_ehdot);
        // The tree is filled even when nothing was found, so old results are gone before the
        // message appears.
        Täytä_haku();
        if (m_osumat.empty())
            m_ilmoitukset.Näytä_viesti("Etsi", Ei_löytynyt(sanat), Viestikuvake::Tieto, Viestipainikkeet::OK);
        return;
    }
    if (!m_koko_kirja) {
        m_ilmoitukset.Näytä_viesti(
            "Virhe!", "Etsintää ei voi suorittaa koko kirjasta, koska koko kirjan lukeminen ei ole onnistunut!",
            Viestikuvake::Huomio, Viestipainikkeet::OK);
        return;
    }
    m_kirjan_tulokset = true;
    m_haettu = true;
    m_haettu_pykälä.clear();
    // The old hits and their rows go before the first step, since the steps only add to what is
    // there.
    m_osumat.clear();
    Täytä_haku();
    m_kirjahaku = std::make_unique<Kirjahaku>(*m_koko_kirja, Hakusanat(laatikko, true), m_ehdot);
    Aseta_valinnat_käyttöön(false);
    m_edistyminen->setRange(0, int(m_koko_kirja->Teksti.size()));
    m_edistyminen->setValue(0);
    m_edistyminen->setGeometry(m_hakulaatikko->geometry());
    // The search can start while another page is shown; the field, the bar and the title are then
    // left as they are.
    if (m_sivu == Paneelin_sivu::Etsi) {
        m_hakulaatikko->hide();
        m_edistyminen->show();
        Aseta_otsikko(Haun_otsikko(m_kirjahaku->Nykyinen_sana()));
    }
    qApp->installEventFilter(this);
    // Started before the first step on purpose: if that step already finishes the search,
    // Haku_päättyi stops the timer. The other way round it would be left ticking with nothing to
    // search.
    m_hakuajastin.start();
    // The first hits come with the click's own frame; the rest follow a step at a time.
    Kirjahaun_askel();
}

void frmNavigointi::Kirjahaun_askel()
{
    if (!m_kirjahaku)
        return;
    // Löydetyt holds all hits so far, so the count from before the step marks where the new ones
    // begin. With 500 before and 730 after, the 230 from index 500 on are added to m_osumat and
    // then to the tree.
    const int ennen = m_kirjahaku->Määrä();
    const bool kesken = m_kirjahaku->Jatka(Haun_viipale, Viipaleen_osumat);
    const std::vector<Hakuosuma>& löydetyt = m_kirjahaku->Löydetyt();
    m_osumat.insert(m_osumat.end(), löydetyt.begin() + ennen, löydetyt.end());
    Lisää_osumat(ennen);
    m_edistyminen->setValue(int(m_kirjahaku->Edistyminen()));
    if (kesken) {
        if (m_sivu == Paneelin_sivu::Etsi)
            Aseta_otsikko(Haun_otsikko(m_kirjahaku->Nykyinen_sana()));
        return;
    }
    Haku_päättyi(false);
}

void frmNavigointi::Keskeytä_haku()
{
    // Does nothing when no search is running, so callers need not ask first.
    if (Haku_käynnissä())
        Haku_päättyi(true);
}

void frmNavigointi::Haku_päättyi(bool keskeytetty)
{
    m_hakuajastin.stop();
    qApp->removeEventFilter(this);
    // The words are copied out because the message at the end needs them after the search object
    // is gone.
    const QStringList sanat = m_kirjahaku->Sanat();
    m_kirjahaku.reset(); // its hits are in the tree already, each step's as it came
    Aseta_valinnat_käyttöön(true);
    m_edistyminen->hide();
    m_hakulaatikko->setVisible(m_sivu == Paneelin_sivu::Etsi);
    // A search that finishes behind another page leaves that page's title alone. A stopped one
    // restores the title of whichever page is open.
    if (m_sivu == Paneelin_sivu::Etsi || keskeytetty)
        Aseta_otsikko(Navigointisivut()[int(m_sivu) - 1].Otsikko);
    // Shown last, when the options, the field and the title are back to normal. A stopped search
    // says nothing, since it did not look through everything.
    if (!keskeytetty && m_osumat.empty())
        m_ilmoitukset.Näytä_viesti("Etsi", Ei_löytynyt(sanat), Viestikuvake::Tieto, Viestipainikkeet::OK);
}

} // namespace orvi
