/*
 * Builds and paints the start screen of a grade. The constructor creates all the buttons once and
 * forwards their events as signals carrying a section or grade number. Näytä stores the data and
 * fits the background, after which Rakenna places and dresses the buttons and lays out the section
 * list; a resize repeats this with the stored data. The buttons draw themselves as child widgets,
 * while paintEvent draws the background, the box and the list from the layout Rakenna left behind.
 */
#include "programs/mettiset/menu/start_page.h"

#include "platform/ui/colours.h"

#include "programs/mettiset/menu/numbered_ball.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"

#include <QPainter>

#include <algorithm>

namespace orvi {

namespace {
const QColor Luokan_kehys_valittu(0x3E, 0x8E, 0x4F);
/// The picture of a grade's name is stretched over the face inside the frame: the frame, at most its usual 100
/// twips, narrows so that the face keeps the picture's shape on a low button too, as a scaled screen has.
double Luokan_kehyksen_leveys(QSize kuva, QSize nappi)
{
    constexpr double Tavallinen_kehys = 100, Ohuin_kehys = 15;
    // Also keeps the division below from a zero when the picture is square, and covers a picture
    // that is empty.
    if (kuva.isEmpty() || kuva.width() <= kuva.height())
        return Tavallinen_kehys;
    const double muoto = double(kuva.width()) / kuva.height();
    // Solves (width - 2f) / (height - 2f) = shape for the frame f. A picture four times as wide as
    // high on a button of 161 by 48 gives (192 - 161) / 6, about 5 pixels.
    const double pikseleinä = (muoto * nappi.height() - nappi.width()) / (2 * (muoto - 1));
    return std::clamp(toTwips(1) * pikseleinä, Ohuin_kehys, Tavallinen_kehys);
}
} // namespace

Aloitussivu::Aloitussivu(Kuvanlataaja lataaja, QWidget* parent, TextMeasurer mittaa)
    : QWidget(parent), m_lataaja(std::move(lataaja)), m_mittaa(std::move(mittaa))
{
    // Made for the largest number of sections and hidden until Rakenna needs them. The unique_ptrs
    // own the buttons although they have a parent: members are destroyed before the QWidget base,
    // so the buttons are gone before it deletes its remaining children.
    for (int k = 1; k <= Jaksoja_enintään; ++k) {
        auto& nappi = m_jaksot.emplace_back(std::make_unique<Näppäin>(m_lataaja, this, m_mittaa));
        nappi->Aseta_näppäimistö(true);
        m_yhteydet.push_back(nappi->MouseUp.connect([this, k](const Hiiren_tila&) { Jakso_valittu(k); }));
        m_yhteydet.push_back(nappi->MouseMove.connect([this, k](const Hiiren_tila&) { Osoitin_jaksolla(k); }));
        nappi->hide();
    }
    for (int g = 1; g <= Luokkia; ++g) {
        auto& nappi = m_luokat.emplace_back(std::make_unique<Näppäin>(m_lataaja, this, m_mittaa));
        nappi->Aseta_näppäimistö(true);
        m_yhteydet.push_back(nappi->Click.connect([this, g] { Luokka_valittu(g); }));
    }
}

void Aloitussivu::Näytä(Aloitussivun_tiedot tiedot, const std::function<void(int)>& edistyminen)
{
    m_tiedot = std::move(tiedot);
    m_tausta.Sovita(m_lataaja, {"lkuv.kiz", 0, QStringLiteral("L%1.jpg").arg(m_tiedot.luokka), 1}, size());
    Rakenna(edistyminen);
}

void Aloitussivu::resizeEvent(QResizeEvent*)
{
    // The picture chosen in Näytä stays and only its size changes. No progress is reported for a
    // resize.
    m_tausta.Sovita(m_lataaja, size());
    Rakenna();
}

void Aloitussivu::Rakenna(const std::function<void(int)>& edistyminen)
{
    const int s = roundToEven(height() / 10.0);
    const Asettelupisteet paikat = Skaalaa_asettelu(m_tiedot.paikat, size());
    for (int k = 1; k <= Jaksoja_enintään; ++k) {
        Näppäin& nappi = Jaksonappi(k);
        // The grade shown before may have had more sections, whose buttons must disappear.
        if (k > m_tiedot.jaksot.Jaksoja) {
            nappi.hide();
            continue;
        }
        const QPointF keski(paikat[k - 1].x, paikat[k - 1].y);
        // The layout gives centres, so half the side is taken off: at a height of 600 the side is
        // 60 and the corner lies 30 up and left of the point.
        nappi.setGeometry(roundToEven(keski.x() - s / 2.0), roundToEven(keski.y() - s / 2.0), s, s);
        auto& o = nappi.Muokkaa();
        nappi.Hae_yläkuva({"paitau.kiz", 1, {}, 1});
        o.TopPicture = true;
        o.BallTextColor = QColor(0x80, 0x80, 0x80);
        nappi.Aseta_kehyksen_leveys(80);
        nappi.Aseta_kehyksen_väri(QColor(0, 0, 255));
        nappi.Aseta_kehyksen_tyyli(0);
        nappi.Aseta_kehyksen_pyöristys(100);
        nappi.Aseta_pallon_leveys(roundToEven(s * 0.7 * twipsPerPixel));
        // The ball's width must be set before this, as the centring reads it back from the model.
        // The same width serves for the vertical place.
        nappi.Aseta_pallon_vasen(
            roundToEven(nappi.Yläkuvan_leveys() / 2.0 - nappi.Malli().Ominaisuudet().BallWidth / 2.0));
        nappi.Aseta_pallon_ylä(
            roundToEven(nappi.Yläkuvan_korkeus() / 2.0 - nappi.Malli().Ominaisuudet().BallWidth / 2.0));
        Näytä_numeropallo(nappi, k);
        o.ProgressBarVisible = false;
        // A section won with all twenty done wears its trophy instead.
        if (k <= int(m_tiedot.tulokset.size()))
            if (const auto pokaali = Jakson_pokaali(m_tiedot.tulokset[k - 1])) {
                // Has to follow Näytä_numeropallo, which makes the ball visible; earlier, the
                // number would cover the trophy. The results may be fewer than the sections, and a
                // section without them keeps its number.
                nappi.Hae_yläkuva({"pokaali.kiz", 0, *pokaali, 1});
                nappi.Aseta_pallon_näkyvyys(false);
            }
        nappi.Päivitä_yläkuva();
        nappi.show();
        if (edistyminen)
            edistyminen((k + 4) * 10);
    }

    const Luokkanappien_asettelu sarake = Asettele_luokkanapit(width(), height());
    for (int g = 1; g <= Luokkia; ++g) {
        Näppäin& nappi = Luokkanappi(g);
        nappi.setGeometry(sarake.napit[g - 1]);
        // A grade is not an error: a quiet frame, and the program's green round the grade chosen.
        const bool valittu = g == m_tiedot.valittu_luokka;
        nappi.Aseta_kehyksen_väri(valittu ? Luokan_kehys_valittu : Tyyni_kehys);
        // The unlit faces are members 2 to 7 and the lit ones 8 to 13, in grade order.
        const Kuvalähde kuva{"Lbtns.ozz", valittu ? g + 7 : g + 1, {}, 1};
        // Depends on the button's new size, so the geometry is set first.
        nappi.Aseta_kehyksen_leveys(Luokan_kehyksen_leveys(m_lataaja(kuva).size(), nappi.size()));
        nappi.Muokkaa().TopPicture = true;
        nappi.Hae_yläkuva(kuva);
        nappi.Päivitä_yläkuva();
        nappi.show();
    }
    m_selite = sarake.selite;
    QStringList otsikot;
    for (int k = 0; k < m_tiedot.jaksot.Jaksoja; ++k)
        otsikot << m_tiedot.jaksot.Jaksot[k];
    // Measured with the same function as the buttons were given; the box goes in as twips because
    // the list's positions are twips.
    m_luettelo =
        Asettele_jaksoluettelo(otsikot, QSizeF(toTwips(m_selite.width()), toTwips(m_selite.height())), m_mittaa);
    update();
}

void Aloitussivu::paintEvent(QPaintEvent*)
{
    QPainter piirtäjä(this);
    m_tausta.Piirrä(piirtäjä, {});
    piirtäjä.fillRect(m_selite, QColor(0xFF, 0xFF, 0xE0));
    // Set before the move of the origin, since the clip is read in the painter's current
    // coordinates. It cuts off a list that is too tall even at the smallest size.
    piirtäjä.setClipRect(m_selite);
    piirtäjä.translate(m_selite.topLeft());
    piirtäjä.setFont(sansFont(m_luettelo.koko));
    piirtäjä.setPen(inkColour);
    const auto kirjoita = [&](QPointF twipit, const QString& teksti) {
        // The rectangle is only a starting corner, far larger than a word, so that Qt neither
        // wraps nor shifts what the layout has already placed.
        piirtäjä.drawText(QRect(toPixels(twipit.x()), toPixels(twipit.y()), 100'000, 100'000),
                          Qt::AlignLeft | Qt::AlignTop, teksti);
    };
    for (std::size_t k = 0; k < m_luettelo.jaksot.size(); ++k) {
        const auto& jakso = m_luettelo.jaksot[k];
        kirjoita(jakso.numero, QStringLiteral(" %1)").arg(k + 1));
        for (const auto& [sana, paikka] : jakso.sanat)
            kirjoita(paikka, sana);
    }
}

} // namespace orvi
