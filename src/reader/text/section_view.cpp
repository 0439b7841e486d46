/*
 * Shows a section's text inside a frame, scrolls it and answers its links, menus, pen and keys.
 * The hidden Qt scroll bar holds the real position in pixels; `m_vieritys` reads and sets it in
 * twips through the `Vieritettävä` methods, and the view's `scrolled` and `relaid` signals keep
 * the thumb and the gap at the top up to date. Held arrows and keys share one repeating step.
 * Links and menu choices go to `m_ohjaus`, which opens sections, while the pen, when on, takes the
 * mouse before anything else.
 */
#include "reader/text/section_view.h"

#include "platform/base/numbers.h"
#include "platform/richtext/document.h"
#include "platform/ui/dialogs.h"
#include "reader/content/book.h"
#include "reader/content/book_control.h"
#include "reader/content/tabs.h"
#include "reader/content/terms.h"
#include "reader/services/resource_texts.h"
#include "reader/services/state_file.h"
#include "reader/text/tip.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

namespace orvi {
namespace {

constexpr int Twippiä_pikselissä = 15;
/// A target lands this far below the top of the view, so that the line above it shows too.
constexpr qint32 Kohteen_väli = 700;
// A held arrow thus takes up to 20 steps of 200 twips a second.
constexpr int Toistoväli_ms = 50;

/// The frame of a section text: the text fills it, less the gap above it.
class Tekstikehys : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> Koko_muuttui;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        if (Koko_muuttui)
            Koko_muuttui();
    }
};

} // namespace

// Gives the character position where the place begins, or nothing. A place known to `findPlace`
// wins, then a whole paragraph equal to the name apart from outer spaces, then the first match in
// running text. The case of letters counts in the last two.
std::optional<int> Paikan_kohta(const QTextDocument& dokumentti, const QString& paikka)
{
    if (const std::optional<int> kohta = findPlace(dokumentti, paikka))
        return kohta;
    // A section's places are its headings: the paragraph that reads the name, or else the name where it first
    // stands as written.
    for (QTextBlock kappale = dokumentti.begin(); kappale.isValid(); kappale = kappale.next())
        if (kappale.text().trimmed() == paikka.trimmed())
            return kappale.position();
    const QTextCursor löytö = dokumentti.find(paikka, 0, QTextDocument::FindCaseSensitively);
    if (löytö.isNull())
        return std::nullopt;
    return löytö.selectionStart();
}

Pykälänäkymä::Pykälänäkymä(Kirjan_ohjaus& ohjaus, Tussi& tussi, Clock& kello, QWidget* isä)
    : TextView(nullptr), m_ohjaus(ohjaus), m_tussi(tussi), m_toisto(kello,
                                                                    [this] {
                                                                        // The step decides whether the hold lives: once it
                                                                        // answers false, or there is none, the timer stops.
                                                                        if (!m_askel || !m_askel())
                                                                            Lopeta_toisto();
                                                                    }),
      m_kehys(new Tekstikehys(isä))
{
    // The base class is built before the frame exists, so it starts without a parent and is put in
    // the frame only here. From then on the frame owns the view.
    setParent(m_kehys);
    setObjectName("Pykälän teksti");
    static_cast<Tekstikehys*>(m_kehys)->Koko_muuttui = [this] { Siirrä_kehyksessä(); };
    // The bars are only hidden. Their values still hold the scroll position, and the vertical one
    // is read and set throughout this class.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setMode(Mode::Display);
    m_napsautus = fieldClicked.connect([this](const Field& kenttä) { Napsautettu(kenttä); });
    m_kohdalla = fieldHovered.connect([this](const std::optional<Field>& kenttä) { Kohdalla(kenttä); });
    m_vieritetty = scrolled.connect([this] {
        // The gap comes first: it changes the view's height and with it the largest scroll place,
        // which the thumb is then measured against.
        Siirrä_kehyksessä();
        m_vieritys.Teksti_vierityi();
    });
    m_aseteltu = relaid.connect([this] { Mittaa(); });
}

Pykälänäkymä::~Pykälänäkymä() = default;

qint32 Pykälänäkymä::Vierityskohta() const
{
    return verticalScrollBar()->value() * Twippiä_pikselissä;
}

void Pykälänäkymä::Aseta_vierityskohta(qint32 kohta)
{
    // Whole pixels only, so a place read back can differ from the one set: 200 twips becomes 13
    // pixels, which reads as 195. Qt keeps the value within the bar's range at both ends.
    verticalScrollBar()->setValue(roundToEven(double(kohta) / Twippiä_pikselissä));
}

qint32 Pykälänäkymä::Suurin_vierityskohta() const
{
    return verticalScrollBar()->maximum() * Twippiä_pikselissä;
}

void Pykälänäkymä::Aseta_raide(qint32 raide)
{
    // Kept because the text is measured again, with the same track, each time it is laid out anew.
    m_raide = raide;
    Mittaa();
}

void Pykälänäkymä::Mittaa()
{
    // The range is the whole text's height, not the view's scroll maximum: at the thumb's end the last
    // screenful is in view.
    m_vieritys.Asettele(m_raide, contentSize().height() * Twippiä_pikselissä);
}

void Pykälänäkymä::Siirrä_kehyksessä()
{
    // At the top the gap of 200 twips is 13 pixels; scrolled to 195 twips it rounds to none. The
    // view loses the gap from its height, so its lower edge stays on the frame's.
    const int väli = roundToEven(double(Tekstin_yläväli(Vierityskohta())) / Twippiä_pikselissä);
    // The gap pushes the view down inside its frame, which keeps its bottom in sight.
    setGeometry(0, väli, m_kehys->width(), std::max(m_kehys->height() - väli, 0));
}

void Pykälänäkymä::Aloita_toisto(std::function<bool()> askel)
{
    // The first step runs at once, so a short click moves the text without waiting for the timer.
    // The timer starts only if that step says there is more to do. A new hold replaces the one
    // before.
    m_askel = std::move(askel);
    if (m_askel())
        m_toisto.startRepeating(Toistoväli_ms);
    else
        Lopeta_toisto();
}

void Pykälänäkymä::Lopeta_toisto()
{
    m_toisto.stop();
    m_askel = nullptr;
}

void Pykälänäkymä::Siirry_paikkaan(const QString& paikka)
{
    const std::optional<int> kohta = Paikan_kohta(document(), paikka);
    if (!kohta)
        return;
    m_vieritys.Palkin_päivitys_estetty = false;
    const double ylä = positionRect(*kohta).top() + verticalScrollBar()->value();
    Aseta_vierityskohta(roundToEven(ylä * Twippiä_pikselissä) - Kohteen_väli);
}

void Pykälänäkymä::Napsautettu(const Field& kenttä)
{
    // With the pen on, a click belongs to the marking and opens no link.
    if (m_tussi.Kynätila())
        return;
    const Linkki linkki = Luokittele_linkki(kenttä.kind, kenttä.data);
    switch (linkki.laji) {
    case Linkki::Laji::Loppumerkki:
        Loppumerkin_valikko(false, QCursor::pos());
        return;
    case Linkki::Laji::Monilinkki:
        Monilinkki(linkki.Pykälät);
        return;
    case Linkki::Laji::Hyppy:
        // A jump stays in the open section and changes only the place.
        m_ohjaus.Avaa_pykälä(m_ohjaus.Näkymä().Pykälä, linkki.Paikka);
        return;
    case Linkki::Laji::Ääni:
        // With no `Äänet_käytössä` set, sounds count as on. The link's data is passed on as it
        // stands.
        if (Äänilinkki && (!Äänet_käytössä || Äänet_käytössä()))
            Äänilinkki(kenttä.data);
        return;
    case Linkki::Laji::Paikka:
        m_ohjaus.Avaa_pykälä(linkki.Pykälä, linkki.Paikka);
        return;
    case Linkki::Laji::Pykälä:
        m_ohjaus.Avaa_pykälä(linkki.Pykälä);
        return;
    }
}

void Pykälänäkymä::Monilinkki(const QStringList& pykälät)
{
    std::vector<MenuEntry> rivit;
    for (const Monilinkin_rivi& rivi :
         Monilinkkivalikko(pykälät, m_ohjaus.Kirja(), m_ohjaus.Tila().tila.Numerointi_näkyvissä)) {
        MenuEntry valinta{rivi.Teksti, {}};
        // The section is copied into the action, as the row itself is gone when the loop moves on.
        if (!rivi.Pykälä.isEmpty())
            valinta.action = [this, pykälä = rivi.Pykälä] { m_ohjaus.Avaa_pykälä(pykälä); };
        else
            valinta.enabled = false; // the heading does nothing, and the keys step past it to the first section
        rivit.push_back(std::move(valinta));
    }
    showPopupMenu(this, QCursor::pos(), rivit);
}

// One menu for two uses: a click on the end mark, and a right click, which sets `termeineen` and
// may add the terms under the pointer.
void Pykälänäkymä::Loppumerkin_valikko(bool termeineen, QPoint kohta)
{
    const Kirja& kirja = m_ohjaus.Kirja();
    const QString avoin = m_ohjaus.Näkymä().Pykälä;
    const bool kohteet = m_ohjaus.Tila().tila.Kohteet_näkyvissä;
    const std::vector<Puurivi> rivit = kirja.Sisällyspuun_rivit(kohteet, false);
    // Stays empty when the open section has no row in the tree, for instance one filtered out;
    // both section steps are then offered only as far as a row is known.
    std::optional<int> valittu;
    for (int i = 0; i < int(rivit.size()); ++i)
        if (rivit[i].Avain == "key" + avoin)
            valittu = i;
    const std::optional<int> seuraava = Seuraava_pykälä(rivit, valittu);
    const std::optional<int> edellinen = Edellinen_pykälä(rivit, valittu);
    // From a right click the last section of the table has no next one; from the end mark, the tree's last row.
    const bool seuraava_sallittu = termeineen ? kirja.Anna_pykälän_indeksi(avoin) != kirja.Pykälät().Määrä()
                                              : valittu && *valittu + 1 < int(rivit.size());
    std::optional<int> historiassa;
    int historian_rivejä = 0;
    if (Historia) {
        // The index and the number of rows settle both directions: at index 2 of 3 rows one can go
        // back but not forward.
        historiassa = Historia().Valittu(kirja);
        historian_rivejä = int(Historia().Rivit(kirja, false).size());
    }
    // The index points into this very list, so the action carries its own copy. The row's key
    // loses its first three characters and whatever follows `#`: `key12#3` opens section 12.
    const auto avaa_rivi = [this, rivit](std::optional<int> rivi) {
        if (rivi)
            m_ohjaus.Avaa_pykälä(rivit[*rivi].Avain.sliced(3).section(u'#', 0, 0));
    };

    std::vector<MenuEntry> valikko;
    if (termeineen && m_termit && m_termit->Käytössä()) {
        const QString termipykälä = kirja.Anna_pykälän_numero(m_termit->Avain);
        // The pointer is turned from screen to text area coordinates first. The word search is
        // given the character's index plus one, and a place with no character counts as the first
        // one.
        const int merkki = characterAt(mapFromGlobal(kohta) - viewport()->pos());
        const QString sana = Anna_sana_kohdasta(documentText(document()), std::max(merkki, 0) + 1);
        MenuEntry termit{"&Termit", {}};
        termit.children.push_back(
            {"&Siirry termit-pykälän alkuun", [this, termipykälä] { m_ohjaus.Avaa_pykälä(termipykälä); }});
        // With no word under the pointer no terms are looked up, and the submenu has only the way
        // to the start of the terms section.
        const QStringList vastaavat = sana.isEmpty() ? QStringList() : m_termit->Hae_vastaavat_termit(sana);
        if (!vastaavat.isEmpty())
            termit.children.push_back({"-", {}});
        for (const QString& termi : vastaavat)
            termit.children.push_back(
                {termi, [this, termipykälä, termi] { m_ohjaus.Avaa_pykälä(termipykälä, termi); }});
        valikko.push_back(std::move(termit));
        valikko.push_back({"-", {}});
    }
    valikko.push_back({"&Taaksepäin", [this] { m_ohjaus.Taakse(); }, {}, historiassa && *historiassa > 0});
    valikko.push_back(
        {"&Eteenpäin", [this] { m_ohjaus.Eteen(); }, {}, historiassa && *historiassa + 1 < historian_rivejä});
    valikko.push_back({"-", {}});
    // Rows 0 to 2 do not offer this step, even when `Edellinen_pykälä` finds a row.
    valikko.push_back({"&Edellinen pykälä",
                       [avaa_rivi, edellinen] { avaa_rivi(edellinen); },
                       {},
                       valittu && *valittu >= 3 && edellinen.has_value()});
    valikko.push_back(
        {"&Seuraava pykälä", [avaa_rivi, seuraava] { avaa_rivi(seuraava); }, {}, seuraava_sallittu && seuraava});
    valikko.push_back({"-", {}});
    valikko.push_back({"Siirry pykälän &alkuun", [this] { m_vieritys.Siirrä_TX(0); }});
    valikko.push_back({"Sisällys&luettelo", [this] { m_ohjaus.Näytä_sisällys(); }});
    showPopupMenu(this, kohta, valikko);
}

void Pykälänäkymä::Aseta_osoitin(Osoitin osoitin)
{
    viewport()->setCursor(osoitin == Osoitin::Linkki ? Qt::PointingHandCursor
                          : osoitin == Osoitin::Ääni ? Qt::WhatsThisCursor
                                                     : Qt::ArrowCursor);
}

void Pykälänäkymä::Kohdalla(const std::optional<Field>& kenttä)
{
    if (!kenttä) {
        Aseta_osoitin(Osoitin::Nuoli);
        return;
    }
    // The cursor is set before the pen is checked, since the pen has a say in its shape; the tips
    // are then left out while the pen is on.
    Aseta_osoitin(Kentän_osoitin(kenttä->data, m_tussi.Kynätila(), !Äänet_käytössä || Äänet_käytössä()));
    if (m_tussi.Kynätila())
        return;
    const std::optional<Vihje> vihje =
        Kentän_vihje(kenttä->kind, kenttä->data, m_ohjaus.Kirja(), m_ohjaus.Tila().tila.Numerointi_näkyvissä);
    if (vihje)
        Näytä_vihje(*vihje);
}

void Pykälänäkymä::Näytä_vihje(const Vihje& vihje)
{
    // The whole text decides: two links whose targets begin alike still get their own tips.
    if (vihje == m_vihje)
        return;
    // Remembered because hovering can report the same field again, and the tip should not be shown
    // anew each time.
    m_vihje = vihje;
    Näytä_värivihje(viewport(), QCursor::pos(), vihje);
}

void Pykälänäkymä::leaveEvent(QEvent* tapahtuma)
{
    // Forgotten on leaving, so that coming back to the same link shows its tip again.
    m_vihje = {};
    Näytä_värivihje(viewport(), {}, {});
    TextView::leaveEvent(tapahtuma);
}

void Pykälänäkymä::mousePressEvent(QMouseEvent* tapahtuma)
{
    // Only makes a drag to the collection possible; it begins with the first move while the button
    // is down. Without a `Kokoelma_näkyvissä` callback, or with the collection hidden, the mouse
    // works in the text as usual.
    m_kokoelmaan_vetäminen = tapahtuma->button() == Qt::LeftButton && Kokoelma_näkyvissä && Kokoelma_näkyvissä();
    if (m_tussi.Kynätila()) {
        if (tapahtuma->button() == Qt::LeftButton)
            m_tussi.Paina(characterAt(tapahtuma->pos()));
        return;
    }
    // The right button stops here, so the base class never sees it.
    if (tapahtuma->button() == Qt::RightButton) {
        Loppumerkin_valikko(true, tapahtuma->globalPosition().toPoint());
        return;
    }
    TextView::mousePressEvent(tapahtuma);
}

void Pykälänäkymä::mouseMoveEvent(QMouseEvent* tapahtuma)
{
    const bool vasen = tapahtuma->buttons().testFlag(Qt::LeftButton);
    if (m_tussi.Kynätila()) {
        Aseta_osoitin(Osoitin::Nuoli);
        if (!vasen)
            return;
        const std::vector<Rgb> värit = Kynän_värit ? Kynän_värit() : std::vector<Rgb>{};
        // With no list of colours set, or a colour that is not in it, this is false; the pen is
        // still told of the move and decides what comes of it.
        const bool kelpaa = std::ranges::find(värit, m_tussi.Väri()) != värit.end();
        const int pituus = int(documentText(document()).size());
        if (const std::optional<Väritys> väritys = m_tussi.Liiku(characterAt(tapahtuma->pos()), pituus, kelpaa);
            väritys && Väritetty)
            Väritetty(*väritys);
        return;
    }
    // The flag is cleared before the drag, because `exec` returns only when the drag is over and
    // the button's release may not reach this view. One press thus starts one drag at most.
    if (vasen && std::exchange(m_kokoelmaan_vetäminen, false)) {
        auto* veto = new QDrag(this);
        auto* tiedot = new QMimeData;
        tiedot->setData(Pykälän_raahaus, m_ohjaus.Näkymä().Pykälä.toUtf8());
        veto->setMimeData(tiedot);
        veto->exec(Qt::CopyAction);
        return;
    }
    TextView::mouseMoveEvent(tapahtuma);
}

void Pykälänäkymä::mouseReleaseEvent(QMouseEvent* tapahtuma)
{
    m_kokoelmaan_vetäminen = false;
    if (m_tussi.Kynätila()) {
        // The pen is asked only about the left button, and its end is told only when `Päästä`
        // answers true.
        if (tapahtuma->button() == Qt::LeftButton && m_tussi.Päästä() && Kynä_päättyi)
            Kynä_päättyi();
        return;
    }
    TextView::mouseReleaseEvent(tapahtuma);
}

void Pykälänäkymä::keyPressEvent(QKeyEvent* tapahtuma)
{
    // Control must be the only modifier. The two shortcuts are used up here even when there is no
    // navigation window.
    const bool ctrl = tapahtuma->modifiers() == Qt::ControlModifier;
    if (ctrl && (tapahtuma->key() == Qt::Key_E || tapahtuma->key() == Qt::Key_S)) {
        if (m_navigointi) {
            if (!m_navigointi->Näkyvissä())
                m_navigointi->Näytä(true);
            if (tapahtuma->key() == Qt::Key_E)
                m_navigointi->Kohdista_hakuun();
            else
                m_navigointi->Aktivoi_sivu(1);
        }
        return;
    }
    using N = Tekstin_vieritys::Näppäin;
    switch (tapahtuma->key()) {
    // Going back waits for the key's release; the press is swallowed so that the base class does
    // not act on it.
    case Qt::Key_Backspace:
        return;
    case Qt::Key_Down:
    case Qt::Key_Up:
        // A held key repeats its press; the one hold runs until the key is let go.
        if (!tapahtuma->isAutoRepeat() && m_ohjaus.Näkymä().Pykälä_auki()) {
            const bool alas = tapahtuma->key() == Qt::Key_Down;
            Aloita_toisto([this, alas] { return alas ? m_vieritys.Alas_askel() : m_vieritys.Ylös_askel(); });
        }
        return;
    case Qt::Key_PageDown:
        m_vieritys.Näppäin_alas(N::Sivu_alas);
        return;
    case Qt::Key_PageUp:
        m_vieritys.Näppäin_alas(N::Sivu_ylös);
        return;
    case Qt::Key_Home:
        m_vieritys.Näppäin_alas(N::Alkuun);
        return;
    case Qt::Key_End:
        m_vieritys.Näppäin_alas(N::Loppuun);
        return;
    default:
        TextView::keyPressEvent(tapahtuma);
    }
}

void Pykälänäkymä::keyReleaseEvent(QKeyEvent* tapahtuma)
{
    // A held key sends releases between its repeats. Acting on them would end the scrolling at the
    // first repeat, and a held Backspace would go back many times.
    if (tapahtuma->isAutoRepeat())
        return;
    switch (tapahtuma->key()) {
    case Qt::Key_Backspace:
        m_ohjaus.Taakse();
        if (m_navigointi)
            m_navigointi->Kohdista_historiaan();
        return;
    case Qt::Key_Down:
    case Qt::Key_Up:
        Lopeta_toisto();
        return;
    default:
        TextView::keyReleaseEvent(tapahtuma);
    }
}

} // namespace orvi
