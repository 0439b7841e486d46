/*
 * Shows the topics of the word tests as clickable picture tiles and turns clicks into calls on the
 * shared choice object. The page builds its main-topic tiles once; opening one hides them and
 * creates a fresh set of sub-topic tiles on a panel. Marks live in the choice object, not in the
 * tiles, so colours are read back from it after a change. The geometry comes from two free
 * functions that know only counts and sizes, and one layout routine applies it after a resize or a
 * change of view.
 */
#include "programs/mettiset/topic_picker.h"

#include "platform/base/numbers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"
#include "platform/ui/units.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvi {
namespace {

// Green marks both a chosen sub-topic and the main topic that is in use or open; the light red
// stands for everything else.
const QColor Valittu(0, 0x80, 0);
const QColor Valitsematon(0xFF, 0x80, 0x80);

/// The picker's last group is a dummy that is never shown.
int Näytettäviä(const std::vector<Aihepiiri>& aihepiirit)
{
    // Five groups give four tiles; the max keeps an empty list at 0 instead of -1.
    return std::max(0, sizeOf(aihepiirit) - 1);
}

// Runs again at each layout, after the button has got its new geometry. The font size is worked
// out and stored before the caption is centred and the picture refreshed.
void Pue_tekstinapiksi(Näppäin& nappi, const QString& teksti)
{
    auto& o = nappi.Muokkaa();
    nappi.Aseta_kehyksen_väri(Tyyni_kehys);
    nappi.Hae_yläkuva({"pin.kiz", 2, {}, 1});
    o.TopPicture = true;
    o.toptext = teksti;
    o.toptextFontSize = nappi.Ylätekstin_suurin_fonttikoko(teksti, 8, 40);
    nappi.Keskitä_yläteksti();
    nappi.Päivitä_yläkuva();
}

/// The size at which the widest caption fits its width and a line its height; at least 8.
void Sovita_tekstit(const std::vector<std::unique_ptr<Aiheruutu>>& ruudut, int leveys, int korkeus,
                    const TextMeasurer& mittaa)
{
    // 51 is the upper limit; each caption can only pull the common size down. Captions fitting at
    // 30, 18 and 24 all end up at 18, so the tiles look alike.
    int koko = 51;
    for (const auto& ruutu : ruudut)
        koko =
            std::min(koko, Sovita_fonttikoko(ruutu->Teksti(), sansFont(8), roundToEven(0.98 * leveys * twipsPerPixel),
                                             korkeus * twipsPerPixel, 8, 51, mittaa));
    // A second pass is needed because the common size is known only when every caption has been
    // measured.
    for (const auto& ruutu : ruudut)
        ruutu->Aseta_fonttikoko(koko);
}

/// The member of "AihePics.ozz" that a topic's name gives; 0 draws nothing.
int Kuvan_numero(const QString& nimi)
{
    // Text that is not a number gives 0, so "12" asks for picture 12 and "abc" for none.
    return nimi.trimmed().toInt();
}

} // namespace

Aiheruutu::Aiheruutu(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Without tracking, Qt reports moves only while a mouse button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
}

// Signals on every move and not just on entry, so a listener has to bear repeats.
void Aiheruutu::mouseMoveEvent(QMouseEvent* event)
{
    Osoitin_päällä();
    event->accept();
}

// The caption height decides where paintEvent splits the tile, so it has to agree with the height
// given in setGeometry for the picture to stay square.
void Aiheruutu::Aseta(const QImage& kuva, const QString& teksti, int tekstin_korkeus)
{
    m_kuva = kuva;
    m_teksti = teksti;
    m_tekstin_korkeus = tekstin_korkeus;
    update();
}

void Aiheruutu::Aseta_värit(const QColor& tausta, const QColor& teksti)
{
    m_tausta = tausta;
    m_väri = teksti;
    update();
}

void Aiheruutu::Aseta_fonttikoko(int koko)
{
    m_koko = koko;
    update();
}

void Aiheruutu::paintEvent(QPaintEvent*)
{
    QPainter piirtäjä(this);
    const QRect kuva(0, 0, width(), height() - m_tekstin_korkeus);
    // QRect::bottom() is the last row inside, hence the + 1. A tile 253 high with a caption of 40
    // has its picture in rows 0 to 212 and its caption from row 213.
    const QRect teksti(0, kuva.bottom() + 1, width(), m_tekstin_korkeus);
    piirtäjä.fillRect(kuva, Qt::white);
    // A missing picture leaves the white square, and the caption is still drawn.
    if (!m_kuva.isNull()) {
        piirtäjä.setRenderHint(QPainter::SmoothPixmapTransform);
        piirtäjä.drawImage(kuva, m_kuva);
    }
    piirtäjä.fillRect(teksti, m_tausta);
    piirtäjä.setPen(m_väri);
    piirtäjä.setFont(sansFont(m_koko));
    piirtäjä.drawText(teksti, Qt::AlignCenter, m_teksti);
}

void Aiheruutu::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the tile cancels the click, as with an ordinary button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Vapautettu();
}

std::vector<QRect> Pääaiheiden_paikat(int aiheita, int leveys, int korkeus)
{
    const int W = leveys, H = korkeus;
    const int t = roundToEven(H / 20.0);
    // The smaller of a width limit and a height limit wins. On a page of 1600 by 800, t is 40; the
    // width allows 254, the height (800 - 120 - 40) / 3 = 213, so s is 213.
    const int s = std::min(roundToEven(W / 6.3), (H - 3 * t - 4 * roundToEven(t / 4.0)) / 3);
    // The same page gives g = 748 / 5, rounded to 150, and d = 41 / 4, rounded to 10. The topic
    // with index 5 then lies in column 1 of row 1, at x 150 + 363 = 513 and y 10 + 263 = 273.
    const int g = roundToEven((W - 4 * s) / 5.0), d = roundToEven((H - 3 * (t + s)) / 4.0);
    std::vector<QRect> paikat;
    paikat.reserve(static_cast<size_t>(std::max(aiheita, 0)));
    for (int aihe = 0; aihe < aiheita; ++aihe)
        paikat.emplace_back(g + (aihe % 4) * (s + g), d + (aihe / 4) * (s + t + d), s, s + t);
    return paikat;
}

std::vector<QRect> Ala_aiheiden_paikat(int aiheita, int leveys, int käyttökorkeus, int yläreuna)
{
    std::vector<QRect> paikat;
    if (aiheita <= 0)
        return paikat;
    const int U = käyttökorkeus;
    // Twelve make six to a row, so the width sets the size: six times 0.16 leaves 4 % for the
    // seven gaps. Ten make five to a row and get a smaller square than the other counts.
    const int s = aiheita == 12   ? roundToEven(0.16 * leveys)
                  : aiheita == 10 ? roundToEven(U / 3.5)
                                  : roundToEven(U / 3.0);
    const int t = roundToEven(s / 5.0);
    const int d = roundToEven((U - 2 * t - 2 * s) / 3.0);
    // Three lie two over one, five and seven with the longer row under; one or two stand in a single row.
    const int ensimmäinen = aiheita <= 2 ? aiheita : aiheita == 3 ? 2 : aiheita / 2;
    const int toinen = aiheita - ensimmäinen;
    const int k = std::max(ensimmäinen, toinen);
    // The longer row sets the gap for both. Five topics in a width of 1000 with U = 600 give s =
    // 200 and k = 3, so g = 400 / 4 = 100.
    const int g = roundToEven(double(leveys - k * s) / (k + 1));
    const int y1 = yläreuna + d, y2 = y1 + s + t + d;
    // The shorter row lies in the middle.
    const auto alku = [&](int rivissä) {
        // In the same example the row of two starts at (1000 - 400 - 100) / 2 = 250, the row of
        // three at 100.
        return rivissä == k ? g : roundToEven((leveys - rivissä * s - (rivissä - 1) * g) / 2.0);
    };
    for (int j = 0; j < ensimmäinen; ++j)
        paikat.emplace_back(alku(ensimmäinen) + j * (s + g), y1, s, s);
    // With one or two topics this row is empty and nothing is added.
    for (int j = 0; j < toinen; ++j)
        paikat.emplace_back(alku(toinen) + j * (s + g), y2, s, s);
    return paikat;
}

// Keeps references to the choice and the topic list, so both must outlive the page. The number of
// main tiles is fixed here, and the list must not get shorter afterwards, since the layout looks
// topics up by tile index.
Aihepiirisivu::Aihepiirisivu(Kuvanlataaja lataaja, Aihevalinta& valinta, const std::vector<Aihepiiri>& aihepiirit,
                             QWidget* parent, const TextMeasurer& mittaa)
    : QWidget(parent), m_lataaja(std::move(lataaja)), m_mittaa(mittaa), m_valinta(valinta), m_aihepiirit(aihepiirit),
      m_otsikko(this, mittaa), m_hyväksy(m_lataaja, this, mittaa)
{
    for (int aihe = 0; aihe < Näytettäviä(aihepiirit); ++aihe) {
        auto& ruutu = m_pääaiheet.emplace_back(std::make_unique<Aiheruutu>(this));
        ruutu->Aseta_värit(Valitsematon, Qt::black);
        m_yhteydet.push_back(ruutu->Osoitin_päällä.connect([this] { Osoitin_aiheella(false); }));
        m_yhteydet.push_back(ruutu->Vapautettu.connect([this, aihe] {
            if (!Alaluettelo_auki())
                Avaa_pääaihepiiri(aihe);
        }));
    }
    m_yhteydet.push_back(m_otsikko.ButtonMouseUp.connect([this](const Hiiren_tila&) {
        // The choice is settled before the list is shown, because the list asks it which topic to
        // paint green. The signal comes last, so listeners find the page already back in its main
        // view.
        m_valinta.Peru();
        Näytä_pääaihepiirit();
        Valinta_peruttu();
    }));
    m_yhteydet.push_back(m_hyväksy.MouseUp.connect([this](const Hiiren_tila&) {
        // A refused choice leaves the panel open with its marks, and the pupil can go on choosing.
        if (!m_valinta.Hyväksy())
            return showInformation("Aihepiirit", Ei_ala_aihepiirejä);
        Näytä_pääaihepiirit();
        Valinta_hyväksytty();
    }));
    m_otsikko.setToolTippi("Palaa aihepiirivalikkoon");
    Näytä_pääaihepiirit();
}

void Aihepiirisivu::Näytä_pääaihepiirit()
{
    // Hidden before Asettele runs, which takes a visible caption bar to mean that the panel is
    // open.
    m_otsikko.hide();
    m_hyväksy.hide();
    // The connections go before the tiles whose signals they listen to. As the tiles are destroyed
    // here, this must not be called from a sub-topic tile's own signal.
    m_merkkien_yhteydet.clear();
    m_merkit.clear();
    // The main topic whose choice the word tests use stays green.
    const std::optional<int> käytössä = m_valinta.Käytössä();
    for (int i = 0; i < sizeOf(m_pääaiheet); ++i) {
        // An empty optional equals no index, so with no topic in use every tile gets the unchosen
        // colours.
        m_pääaiheet[i]->Aseta_värit(i == käytössä ? Valittu : Valitsematon, i == käytössä ? Qt::white : Qt::black);
        m_pääaiheet[i]->show();
    }
    Asettele();
}

void Aihepiirisivu::Avaa_pääaihepiiri(int aihe)
{
    // Opened first, because the colouring and the layout below both ask the choice about the open
    // topic.
    m_valinta.Avaa_pääaihepiiri(aihe);
    // The panel covers the list, the open topic's caption green under it.
    for (int i = 0; i < sizeOf(m_pääaiheet); ++i) {
        m_pääaiheet[i]->Aseta_värit(i == aihe ? Valittu : Valitsematon, i == aihe ? Qt::white : Qt::black);
        m_pääaiheet[i]->hide();
    }
    const auto& ala_aiheet = m_aihepiirit.at(aihe).Ala_aihepiirit;
    m_merkkien_yhteydet.clear();
    m_merkit.clear();
    // Every sub-topic gets a tile here; the last one is not left out as it is among the main
    // topics.
    for (int ala = 0; ala < sizeOf(ala_aiheet); ++ala) {
        auto& ruutu = m_merkit.emplace_back(std::make_unique<Aiheruutu>(this));
        ruutu->setToolTip(m_ala_aiheiden_vihje);
        m_merkkien_yhteydet.push_back(ruutu->Osoitin_päällä.connect([this] { Osoitin_aiheella(true); }));
        m_merkkien_yhteydet.push_back(ruutu->Vapautettu.connect([this, ala] {
            m_valinta.Vaihda_merkintä(ala);
            Väritä_ala_aihe(ala);
        }));
        // Marks the choice already holds show as soon as the panel opens.
        Väritä_ala_aihe(ala);
        ruutu->show();
    }
    m_otsikko.setCaptionText("Pääaihepiiri: " + m_aihepiirit.at(aihe).Teksti + " - Vihreät ovat valittuja aihepiirejä");
    m_otsikko.show();
    m_hyväksy.show();
    Asettele();
    Pääaihepiiri_avattu(aihe);
    // The line that offered to open the topic would go on offering it over the open sub-topics.
    Osoitin_aiheella(true);
}

void Aihepiirisivu::Aseta_vihjeet(const QString& pääaiheet, const QString& ala_aiheet)
{
    for (auto& ruutu : m_pääaiheet)
        ruutu->setToolTip(pääaiheet);
    // Kept because sub-topic tiles are made anew at each opening and take their tooltip from here.
    m_ala_aiheiden_vihje = ala_aiheet;
    for (auto& ruutu : m_merkit)
        ruutu->setToolTip(ala_aiheet);
}

void Aihepiirisivu::Väritä_ala_aihe(int ala)
{
    // Reads the mark back instead of flipping the colour, so the tile shows what the choice really
    // holds.
    const bool valittu = m_valinta.Merkitty(ala);
    m_merkit.at(ala)->Aseta_värit(valittu ? Valittu : Valitsematon, valittu ? Qt::white : Qt::black);
}

void Aihepiirisivu::resizeEvent(QResizeEvent*)
{
    Asettele();
}

QRect Aihepiirisivu::Alaluettelo() const
{
    // A page of 1000 by 600 gives a panel at (10, 6), 980 wide and 588 high.
    return QRect(roundToEven(0.01 * width()), roundToEven(0.01 * height()), roundToEven(0.98 * width()),
                 roundToEven(0.98 * height()));
}

void Aihepiirisivu::Asettele()
{
    // The main topics in rows of four: room for twelve.
    const auto pääaiheet = Pääaiheiden_paikat(sizeOf(m_pääaiheet), width(), height());
    // Must stay the same formula as in Pääaiheiden_paikat, whose rectangles include this caption
    // height.
    const int t = roundToEven(height() / 20.0);
    for (int aihe = 0; aihe < sizeOf(m_pääaiheet); ++aihe) {
        const Aihepiiri& ryhmä = m_aihepiirit.at(aihe);
        m_pääaiheet[aihe]->setGeometry(pääaiheet[aihe]);
        m_pääaiheet[aihe]->Aseta(m_lataaja({"AihePics.ozz", Kuvan_numero(ryhmä.Nimi), {}, 1}), ryhmä.Teksti.trimmed(),
                                 t);
    }
    if (!pääaiheet.empty())
        Sovita_tekstit(m_pääaiheet, pääaiheet.front().width(), t, m_mittaa);

    // The open topic's panel covers the list; its caption bar on top and the accept button at the foot.
    const QRect lista = Alaluettelo();
    const int palkki = std::max(roundToEven(0.03 * lista.height()), 24);
    m_otsikko.setGeometry(lista.left(), lista.top(), lista.width(), palkki);
    const int napin_korkeus = roundToEven(0.08 * lista.height());
    // A panel 980 high has a bar of 29 and a button of 78, which leaves 980 - 29 - 117 = 834 for
    // the pictures.
    const int käyttö = lista.height() - palkki - roundToEven(1.5 * napin_korkeus);
    m_hyväksy.setGeometry(lista.left() + roundToEven(0.4 * lista.width()),
                          lista.bottom() - roundToEven(1.25 * napin_korkeus), roundToEven(0.2 * lista.width()),
                          napin_korkeus);
    Pue_tekstinapiksi(m_hyväksy, "Hyväksy");
    if (const auto avoin = m_valinta.Avoin(); avoin && Alaluettelo_auki()) {
        const auto& ala_aiheet = m_aihepiirit.at(*avoin).Ala_aihepiirit;
        const auto paikat = Ala_aiheiden_paikat(sizeOf(m_merkit), lista.width(), käyttö, palkki);
        for (int ala = 0; ala < sizeOf(m_merkit) && ala < sizeOf(ala_aiheet); ++ala) {
            const QRect& kuva = paikat[ala];
            // The positions cover only the square, so the caption's fifth is added here;
            // Ala_aiheiden_paikat leaves the same fifth free between its rows.
            const int teksti = roundToEven(kuva.height() / 5.0);
            m_merkit[ala]->setGeometry(lista.left() + kuva.left(), lista.top() + kuva.top(), kuva.width(),
                                       kuva.height() + teksti);
            m_merkit[ala]->Aseta(m_lataaja({"AihePics.ozz", Kuvan_numero(ala_aiheet[ala].Nimi), {}, 1}),
                                 ala_aiheet[ala].Teksti.trimmed(), teksti);
        }
        // front() on an empty vector is undefined, and a topic may have no sub-topics.
        if (!paikat.empty())
            Sovita_tekstit(m_merkit, paikat.front().width(), roundToEven(paikat.front().height() / 5.0), m_mittaa);
        for (auto& ruutu : m_merkit)
            ruutu->raise();
        // Raised after the tiles, so the bar and the button stay on top where they overlap.
        m_otsikko.raise();
        m_hyväksy.raise();
    }
    update();
}

void Aihepiirisivu::paintEvent(QPaintEvent*)
{
    QPainter piirtäjä(this);
    // Paints a plain colour when the picture cannot be had, so the background is never left bare.
    const auto laatta = [&](int numero, const QRect& alue) {
        const QImage kuva = m_lataaja({"pin.kiz", numero, {}, 1});
        if (kuva.isNull())
            piirtäjä.fillRect(alue, QColor(0xE8, 0xF4, 0xE0));
        else
            drawTiled(piirtäjä, alue, QPixmap::fromImage(kuva));
    };
    laatta(22, rect());
    // The panel is only painted on the page, not a widget of its own, and must follow the page's
    // tiling to lie over it.
    if (Alaluettelo_auki())
        laatta(10, Alaluettelo());
}

} // namespace orvi
