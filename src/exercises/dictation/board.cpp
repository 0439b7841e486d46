/*
 * Shows the rows of a dictation: the answer boxes are child widgets, while their tiles, the
 * speakers and the frames are painted here beneath them. Luo_kohtien_kontrollit makes the boxes
 * and Näytä then supplies the layout and pictures, which placing, scrolling and painting read by
 * row number. Edits in a box go to the exercise, clicks and Enter to the listener. The scroll
 * bar's value is the one source of the vertical offset, so boxes and speakers move together.
 */
#include "exercises/dictation/board.h"

#include "platform/ui/colours.h"

#include "framework/exercise/comparison.h"
#include "platform/ui/units.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvi {

namespace {

// Kuvan_koko and Piirrä_rivi both use this margin, so the picture's size and its place agree.
constexpr int Kuvan_reunus = 6;
constexpr int Kehyksen_leveys = 3;
constexpr double Kulman_pyöristys = 8;
constexpr QColor kehyksen_väri(0xFF, 0xE0, 0xC0);
constexpr QColor kehyksen_reuna(0xD9, 0x7B, 0x1E);
const QColor laatan_reuna = withAlpha(inkColour, 70);

QColor Oikea_väri()
{
    return mLausetarkastus::Väri(mLausetarkastus::Merkkiluokka::Oikein);
}

void Piirrä_laatta(QPainter& painter, const QRect& alue, const QColor& pohja, const QColor& reuna)
{
    painter.setPen(reuna);
    painter.setBrush(pohja);
    // The half pixel puts the centre of the one-pixel pen on the middle of a pixel, so the
    // smoothed line stays sharp and inside the area.
    painter.drawRoundedRect(QRectF(alue).adjusted(0.5, 0.5, -0.5, -0.5), Kulman_pyöristys, Kulman_pyöristys);
}

void Piirrä_kehys(QPainter& painter, const QRect& alue, const QColor& väri)
{
    painter.setPen(QPen(kehyksen_reuna, 2));
    painter.setBrush(väri);
    // The radius grows with the rectangle, 8 + 3 = 11, so that the frame's corners run parallel to
    // those of the tile inside.
    painter.drawRoundedRect(alue.adjusted(-Kehyksen_leveys, -Kehyksen_leveys, Kehyksen_leveys, Kehyksen_leveys),
                            Kulman_pyöristys + Kehyksen_leveys, Kulman_pyöristys + Kehyksen_leveys);
}

} // namespace

Sanelutaulu::Sanelutaulu(Kuuntelija& kuuntelija, const Sanelusäännöt& säännöt, QWidget* parent)
    : QWidget(parent), m_kuuntelija(kuuntelija), m_säännöt(säännöt), m_skrolli(new QScrollBar(Qt::Vertical, this))
{
    setObjectName("Paneeli");
    // Without tracking, moves would arrive only while a button is held, and pointing at a speaker
    // would go unnoticed.
    setMouseTracking(true);
    m_skrolli->setContextMenuPolicy(Qt::PreventContextMenu);
    m_skrolli->setPageStep(4);
    connect(m_skrolli, &QScrollBar::valueChanged, this, [this] { Sijoita_laatikot(); });
}

void Sanelutaulu::Luo_kohtien_kontrollit(Sanelu& harjoitus)
{
    setEnabled(false);
    m_yhteydet.clear();
    m_laatikot.clear();
    m_korostettu.reset();
    // The old boxes are gone by now, so a valueChanged raised here finds none to place.
    m_skrolli->setValue(0);
    m_harjoitus = &harjoitus;
    for (int rivi = 0; rivi < harjoitus.Sanelurivien_määrä(); ++rivi)
        Lisää_laatikko(rivi);
}

void Sanelutaulu::Lisää_laatikko(int rivi)
{
    const int pituus = m_harjoitus->Tehtävä().Vastauksen_enimmäispituus();
    // The vector owns the box although the board is its Qt parent: members are destroyed before
    // the QWidget base, so the box has left its parent by the time that deletes its children.
    auto& laatikko = *m_laatikot.emplace_back(std::make_unique<Vastauslaatikko>(m_säännöt, pituus, m_kirjaimet, this));
    // A verdict's text does not come this way, as the box blocks its signals while writing it.
    m_yhteydet.push_back(laatikko.Muokattu.connect([this, rivi] {
        m_harjoitus->Muokkaa(rivi, Teksti(rivi).toPlainText());
        if (Teksti(rivi).hasFocus())
            Vieritä_näkyviin(rivi);
    }));
    m_yhteydet.push_back(laatikko.Enter_painettu.connect([this] { m_kuuntelija.Enter_painettu(); }));
    m_yhteydet.push_back(laatikko.Sarkain_painettu.connect([this](int suunta) { m_harjoitus->Siirry(suunta); }));
    m_yhteydet.push_back(laatikko.Painettu.connect([this, rivi](Qt::MouseButton painike, QPoint kohta) {
        m_kuuntelija.Laatikkoa_painettu(rivi, painike, kohta);
    }));
    m_yhteydet.push_back(laatikko.Osoitettu.connect([this, rivi] { m_kuuntelija.Osoitettu(rivi); }));
    laatikko.show();
}

void Sanelutaulu::Näytä(Ulkoasu ulkoasu)
{
    // Stored before the scroll bar is touched: a smaller maximum can lower the value, and
    // valueChanged then places the boxes by this layout.
    m_ulkoasu = std::move(ulkoasu);
    m_skrolli->setMaximum(m_ulkoasu.asettelu.Vierityksen_maksimi);
    m_skrolli->setGeometry(toPixels(m_ulkoasu.asettelu.Skrolli));
    m_skrolli->setVisible(m_skrolli->maximum() > 0);
    Sijoita_laatikot();
}

void Sanelutaulu::Sijoita_laatikot()
{
    const QFont fontti = sansFont(m_ulkoasu.asettelu.Fonttikoko, true);
    for (int rivi = 0; rivi < sizeOf(m_laatikot); ++rivi)
        Teksti(rivi).Sijoita(Vieritetty(m_ulkoasu.asettelu.Rivit[rivi].Teksti), fontti);
    // The speakers are no widgets and follow the scrolling only through a repaint.
    update();
}

QRect Sanelutaulu::Vieritetty(const QRectF& alue) const
{
    // The offset is rounded once for the whole scroll, not per step, so every row moves by the
    // same amount.
    return toPixels(alue).translated(0, -toPixels(m_skrolli->value() * m_ulkoasu.asettelu.Vieritysaskel));
}

QSize Sanelutaulu::Kuvan_koko(const Saneluasettelu& asettelu)
{
    // The first row's speaker stands for all, so the layout needs at least one row. A width of 60
    // pixels leaves 60 - 2 * 6 = 48.
    const int sivu = std::max(1, toPixels(asettelu.Rivit.front().Kaiutin.width()) - 2 * Kuvan_reunus);
    return {sivu, sivu};
}

void Sanelutaulu::Korosta(std::optional<int> rivi)
{
    m_korostettu = rivi;
    if (rivi) {
        Vieritä_näkyviin(*rivi);
        Teksti(*rivi).setFocus();
    } else {
        // Moves the keyboard away from the box that had it.
        setFocus();
    }
    update();
}

void Sanelutaulu::Vieritä_näkyviin(int rivi)
{
    m_skrolli->setValue(m_ulkoasu.asettelu.Skrollaa_teksti_näkyviin(rivi, m_skrolli->value()));
}

void Sanelutaulu::Näytä_tuomio(int rivi, const Sanelutuomio& tuomio)
{
    // The box has no background of its own, so white letters show against the coloured tile that
    // Piirrä_rivi paints under a solved row.
    if (tuomio.Oikein())
        Teksti(rivi).Lukitse(tuomio.Teksti, m_säännöt.Oikea_vihreällä_pohjalla ? QColor(Qt::white) : Oikea_väri());
    else
        Teksti(rivi).Tulosta_Palaute_Näytölle(tuomio.Teksti, tuomio.Värit);
    update();
}

void Sanelutaulu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_ulkoasu.tausta);
    painter.setRenderHint(QPainter::Antialiasing);
    // Between Luo_kohtien_kontrollit and Näytä the boxes and the layout may differ in number.
    for (int rivi = 0; rivi < std::min(sizeOf(m_laatikot), sizeOf(m_ulkoasu.asettelu.Rivit)); ++rivi) {
        if (rivi != m_korostettu)
            Piirrä_rivi(painter, rivi);
    }
    // The frames reach the neighbouring rows, so they come last.
    if (m_korostettu)
        Piirrä_rivi(painter, *m_korostettu);
}

void Sanelutaulu::Piirrä_rivi(QPainter& painter, int rivi) const
{
    const bool ratkaistu = m_harjoitus->Ratkaistu(rivi);
    const bool korostettu = rivi == m_korostettu;
    const QRect laatikko = Teksti(rivi).geometry();
    if (korostettu)
        Piirrä_kehys(painter, laatikko, kehyksen_väri);
    // A solved row keeps its own edge even when framed; an unsolved framed one takes the frame's
    // colour, so its edge melts into the frame.
    Piirrä_laatta(painter, laatikko, ratkaistu && m_säännöt.Oikea_vihreällä_pohjalla ? Oikea_väri() : QColor(Qt::white),
                  ratkaistu ? Oikea_väri() : (korostettu ? kehyksen_väri : laatan_reuna));
    // Without speakers the pictures are not read, so kuvat needs an entry for each row only when
    // there are speakers.
    if (!m_säännöt.Kaiuttimet)
        return;

    if (korostettu)
        Piirrä_kehys(painter, Kaiutin(rivi), Qt::white);
    else
        Piirrä_laatta(painter, Kaiutin(rivi), Qt::white, laatan_reuna);
    const QPixmap& kuva = m_ulkoasu.kuvat[rivi];
    painter.drawPixmap(Kaiutin(rivi).topLeft() + QPoint(Kuvan_reunus, Kuvan_reunus),
                       ratkaistu && !kuva.isNull() ? kuva : m_ulkoasu.kuulokkeet);
}

std::optional<int> Sanelutaulu::Kaiutin_kohdassa(QPoint kohta) const
{
    for (int rivi = 0; m_säännöt.Kaiuttimet && rivi < sizeOf(m_laatikot); ++rivi) {
        if (Kaiutin(rivi).contains(kohta))
            return rivi;
    }
    return std::nullopt;
}

void Sanelutaulu::mousePressEvent(QMouseEvent* event)
{
    if (const auto rivi = Kaiutin_kohdassa(event->pos()))
        m_kuuntelija.Kaiutinta_painettu(*rivi, event->button(), event->globalPosition().toPoint());
}

void Sanelutaulu::mouseMoveEvent(QMouseEvent* event)
{
    // The boxes accept their own moves, so a pointer over one is not reported here as being on the
    // background.
    const auto rivi = Kaiutin_kohdassa(event->pos());
    setCursor(rivi ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_kuuntelija.Osoitettu(rivi);
}

/// A notch of the wheel is one step, as a step is long.
void Sanelutaulu::wheelEvent(QWheelEvent* event)
{
    // Fine wheels send parts of a notch, which add up here: three turns of 50 make 150, one step
    // of 120 with 30 kept. Division and remainder both round towards zero, so -150 likewise gives
    // one step the other way and keeps -30.
    m_rullattu += event->angleDelta().y();
    m_skrolli->setValue(m_skrolli->value() - m_rullattu / QWheelEvent::DefaultDeltasPerStep);
    m_rullattu %= QWheelEvent::DefaultDeltasPerStep;
}

} // namespace orvi
