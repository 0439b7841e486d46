#include "framework/toolbar/button_strip.h"

#include "framework/toolbar/layout.h"

#include <QHBoxLayout>
#include <QPainter>

namespace orvi {

namespace {

constexpr int Koko_väli = 100;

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
    setFixedHeight(Painikerivin_korkeus + int(reunus));
    m_rivi->setContentsMargins(Päädyn_leveys, int(reunus), Päädyn_leveys, 0);
    m_rivi->setSpacing(0);
    m_rivi->addStretch(Koko_väli);
}

QAbstractButton* Painikenauha::Lisää(Kuvake kuvake, const QString& vihje, std::function<void()> toiminto)
{
    auto* painike = new Kuvapainike(m_kuvat, kuvake);
    painike->setText(vihje);
    painike->setToolTip(vihje);
    connect(painike, &QAbstractButton::clicked, this, std::move(toiminto));
    m_rivi->insertWidget(m_rivi->count() - 1, painike);
    return painike;
}

void Painikenauha::Lisää_väli(double osuus)
{
    const int väli = qRound(osuus * Koko_väli);
    const int viimeinen = m_rivi->count() - 1;
    m_rivi->setStretch(viimeinen, std::max(0, m_rivi->stretch(viimeinen) - väli));
    m_rivi->insertStretch(viimeinen, väli);
}

void Painikenauha::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_reunus == Reunus::Lista)
        m_kuvat.Venytä(painter, Solu::Erotin, 0, 0, width());
    m_kuvat.Piirrä_rivin_pohja(painter, int(m_reunus), width());
    if (m_reunus == Reunus::Viiva) {
        painter.fillRect(0, 0, width(), 1, Qt::black);
        painter.fillRect(0, 1, width(), 1, Qt::white);
    }
}

} // namespace orvi
