/*
 * Lays picture buttons out from left to right and paints the ground beneath them from the skin.
 * Buttons and gaps are inserted before a stretch that stays last, so they gather at the left in
 * the order of the calls. Gaps get their width from the strip's own width at each resize, which
 * keeps them the same when buttons are hidden.
 */
#include "framework/toolbar/button_strip.h"

#include "framework/toolbar/layout.h"

#include <QHBoxLayout>
#include <QPainter>

namespace orvi {

namespace {

/// The part of the width that the gaps take no share of.
constexpr int Varattu_leveys = 164;

// Draws itself wholly from the skin, which it holds by reference and which must therefore outlive
// it. It takes no focus, so a click leaves the keyboard where it was.
class Kuvapainike : public QAbstractButton {
public:
    Kuvapainike(const Palkkikuvat& kuvat, Kuvake kuvake) : m_kuvat(kuvat), m_kuvake(kuvake)
    {
        setFixedSize(Painikkeen_leveys, Painikerivin_korkeus);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_kuvat.Piirrä_painike(painter, {}, m_kuvake, isDown());
    }

private:
    const Palkkikuvat& m_kuvat;
    Kuvake m_kuvake;
};

} // namespace

Painikenauha::Painikenauha(const Palkkikuvat& kuvat, QWidget* parent, Reunus reunus)
    : QWidget(parent), m_kuvat(kuvat), m_reunus(reunus), m_rivi(new QHBoxLayout(this))
{
    // The enum's value is also the trim's height in pixels: 53 + 2 = 55 for Viiva and 53 + 13 = 66
    // for Lista.
    setFixedHeight(Painikerivin_korkeus + int(reunus));
    m_rivi->setContentsMargins(Päädyn_leveys, int(reunus), Päädyn_leveys, 0);
    m_rivi->setSpacing(0);
    m_rivi->addStretch();
}

QAbstractButton* Painikenauha::Lisää(Kuvake kuvake, const QString& vihje, std::function<void()> toiminto)
{
    auto* painike = new Kuvapainike(m_kuvat, kuvake);
    painike->setText(vihje);
    painike->setToolTip(vihje);
    connect(painike, &QAbstractButton::clicked, this, std::move(toiminto));
    // The last item is the stretch, so count() - 1 is the place just before it.
    m_rivi->insertWidget(m_rivi->count() - 1, painike);
    return painike;
}

void Painikenauha::Lisää_väli(double osuus)
{
    // The gap has no width until the next resizeEvent, so gaps belong in the strip before it is
    // first shown.
    auto* väli = new QSpacerItem(0, 0);
    m_rivi->insertSpacerItem(m_rivi->count() - 1, väli);
    m_välit.emplace_back(väli, osuus);
}

void Painikenauha::resizeEvent(QResizeEvent*)
{
    // At a width of 780 a share of 0.5 gives (780 - 164) * 0.5 = 308 pixels. Below 164 the gaps
    // vanish.
    for (const auto& [väli, osuus] : m_välit)
        väli->changeSize(int(std::max(0, width() - Varattu_leveys) * osuus), 0, QSizePolicy::Fixed);
    // The layout does not notice changeSize by itself and would keep the old positions.
    m_rivi->invalidate();
}

void Painikenauha::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_reunus == Reunus::Lista)
        m_kuvat.Venytä(painter, Solu::Erotin, 0, 0, width());
    m_kuvat.Piirrä_rivin_pohja(painter, int(m_reunus), width());
    if (m_reunus == Reunus::Viiva) {
        // Black, then two white lines, the second over the bar's top row.
        painter.fillRect(0, 0, width(), 1, Qt::black);
        painter.fillRect(0, 1, width(), 2, Qt::white);
    }
}

} // namespace orvi
