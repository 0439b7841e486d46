#include "exercises/gapfill/window/side_panel.h"

#include "platform/base/beside.h"
#include "platform/ui/colours.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <vector>

namespace orvi {

namespace {

constexpr double Taustan_vaalennus = 0.2;
constexpr double Pienin_fonttikoko = 8;
/// A size computed as whole, such as 12 points zoomed by 1.25, can come out a hair below it.
constexpr double Koon_pyöristys = 1e-6;
constexpr double Kulma = 6;

} // namespace

double Sovita_fontin_koko(const QStringList& tekstit, int leveys, double Suurin, bool lihavoitu)
{
    const QString sanat_riveinä = tekstit.join(' ').replace(' ', '\n');
    // Whole sizes from the largest down to the smallest, which is taken whether it fits or not. The largest comes of
    // the text's zoom, and a size between whole ones would load a font of its own at each zoom, where the whole ones
    // are loaded while the menu waits.
    std::vector<double> koot;
    for (double koko = std::max(std::floor(Suurin + Koon_pyöristys), Pienin_fonttikoko); koko >= Pienin_fonttikoko;
         --koko)
        koot.push_back(koko);
    // The first that fits, found by halving, as a smaller size is never wider: each size measured loads a font of its
    // own, which costs more than the measuring.
    std::size_t alku = 0;
    std::size_t loppu = koot.size() - 1;
    while (alku < loppu) {
        const std::size_t keski = (alku + loppu) / 2;
        if (measureText(sanat_riveinä, sansFont(koot[keski], lihavoitu)).width() > leveys)
            alku = keski + 1;
        else
            loppu = keski;
    }
    return koot[alku];
}

Sivupaneeli::Sivupaneeli(Aukko_ohjain& ohjain, const Aukkonäkymä& teksti, QWidget* parent)
    : QWidget(parent), m_ohjain(ohjain), m_harjoitus(ohjain.Harjoitus()), m_teksti(teksti)
{
    setObjectName("fC");
    setMouseTracking(true);
}

void Sivupaneeli::Aseta_tausta(QImage kuva)
{
    m_taustakuva = std::move(kuva);
    m_tausta = {};
    m_tulossa = {};
    m_tulevan_koko = {};
}

void Sivupaneeli::Valmistele_tausta()
{
    const qreal suhde = qGuiApp->devicePixelRatio();
    const QSize koko = size() * suhde;
    if (m_taustakuva.isNull() || koko.isEmpty() || koko == m_tulevan_koko)
        return;
    m_tulevan_koko = koko;
    m_tulossa = beside(
        [](QImage kuva, QSize koko) {
            Säädä_vaaleutta(kuva, 0, 1, Taustan_vaalennus);
            return kuva.scaled(koko, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        },
        m_taustakuva, koko);
}

std::optional<Sivupaneeli::Lappu> Sivupaneeli::Lappu_kohdassa(QPoint piste) const
{
    for (const Lappu& lappu : Laput())
        if (lappu.Alue.contains(piste))
            return lappu;
    return {};
}

void Sivupaneeli::Piirrä_tausta(QPainter& painter)
{
    Valmistele_tausta();
    if (m_tulossa.valid()) {
        m_tausta = QPixmap::fromImage(m_tulossa.get());
        m_tausta.setDevicePixelRatio(qGuiApp->devicePixelRatio());
    }
    painter.fillRect(rect(), paperColour);
    painter.drawPixmap(0, 0, m_tausta);
}

Sivupaneeli::Ilme Sivupaneeli::Lapun_ilme(const Lappu& lappu) const
{
    const Aukkovärit& värit = m_harjoitus.Ajo().Värit;
    return {.Teksti = lappu.Teksti,
            .Koko = lappu.Alue.size(),
            .Fontti = lappu.Fontti,
            .Väri = lappu.Väärä     ? värit.Väärä_väri
                    : lappu.Valittu ? värit.Valinnan_väri
                                    : inkColour,
            .Korostettu = lappu.Väärä || lappu.Valittu,
            .Tasaus = m_harjoitus.Kuvaus().Sijoittelu() ? Qt::AlignCenter : Qt::AlignVCenter};
}

void Sivupaneeli::Piirrä_ilme(QPainter& painter, QRect alue, const Ilme& ilme)
{
    painter.setPen(ilme.Korostettu ? QPen(ilme.Väri, 1.5) : QPen(QColor(0, 0, 0, 40)));
    painter.setBrush(QColor(255, 255, 255, ilme.Korostettu ? 255 : 215));
    painter.drawRoundedRect(QRectF(alue).adjusted(0.5, 0.5, -0.5, -0.5), Kulma, Kulma);
    painter.setPen(ilme.Väri);
    painter.setFont(ilme.Fontti);
    painter.drawText(alue - Lapun_reunat, int(ilme.Tasaus) | Qt::TextWordWrap | Qt::TextDontClip, ilme.Teksti);
}

void Sivupaneeli::Piirrä(QPainter& painter, const Lappu& lappu) const
{
    const Ilme ilme = Lapun_ilme(lappu);
    const auto valmis = std::ranges::find(m_ilmeet, ilme, &std::pair<Ilme, QImage>::first);
    if (valmis != m_ilmeet.end())
        painter.drawImage(lappu.Alue.topLeft(), valmis->second);
    else
        Piirrä_ilme(painter, lappu.Alue, ilme);
}

void Sivupaneeli::Valmistele_laput()
{
    if (m_tulevat_ilmeet.valid())
        return;
    std::vector<Ilme> ilmeet;
    for (const Lappu& lappu : Laput())
        ilmeet.push_back(Lapun_ilme(lappu));
    // Each on a see-through picture of its own, which gives over the background what drawing it there gives.
    m_tulevat_ilmeet = beside(
        [](const std::vector<Ilme>& ilmeet, qreal suhde) {
            std::vector<std::pair<Ilme, QImage>> kuvat;
            for (const Ilme& ilme : ilmeet) {
                QImage kuva((QSizeF(ilme.Koko) * suhde).toSize(), QImage::Format_ARGB32_Premultiplied);
                kuva.setDevicePixelRatio(suhde);
                kuva.fill(Qt::transparent);
                QPainter painter(&kuva);
                painter.setRenderHint(QPainter::Antialiasing);
                Piirrä_ilme(painter, QRect({}, ilme.Koko), ilme);
                kuvat.emplace_back(ilme, std::move(kuva));
            }
            return kuvat;
        },
        std::move(ilmeet), devicePixelRatioF());
}

void Sivupaneeli::showEvent(QShowEvent*)
{
    // The window manager maps the window meanwhile.
    Valmistele_laput();
}

void Sivupaneeli::paintEvent(QPaintEvent*)
{
    if (m_tulevat_ilmeet.valid())
        m_ilmeet = m_tulevat_ilmeet.get();
    QPainter painter(this);
    Piirrä_tausta(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Lappu& lappu : Laput())
        Piirrä(painter, lappu);
}

void Sivupaneeli::mousePressEvent(QMouseEvent* event)
{
    const std::optional<Lappu> lappu = Lappu_kohdassa(event->pos());
    m_viimeksi_painettu = lappu ? std::optional(lappu->Numero) : std::nullopt;
    if (event->buttons() == Qt::RightButton) {
        Oikea_painettu(lappu ? Puhuttavaksi(lappu->Numero) : std::nullopt, event->globalPosition().toPoint());
    } else if (event->button() == Qt::LeftButton && lappu) {
        m_painettu = Raahattavaksi(*lappu);
        m_painalluskohta = event->pos();
        Paina(lappu->Numero);
        Muuttui();
    }
}

void Sivupaneeli::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first press may have moved the labels, and brought another one under the pointer.
    const std::optional<int> ensimmäinen = m_viimeksi_painettu;
    if (event->button() == Qt::LeftButton && ensimmäinen && Kaksoisnapsauta(*ensimmäinen))
        Muuttui();
    else
        mousePressEvent(event);
}

void Sivupaneeli::mouseMoveEvent(QMouseEvent* event)
{
    if (m_painettu) {
        m_raahataan |= (event->pos() - m_painalluskohta).manhattanLength() >= QApplication::startDragDistance();
        if (m_raahataan)
            Raahataan(*m_painettu, event->globalPosition().toPoint());
        return;
    }
    const std::optional<Lappu> lappu = Lappu_kohdassa(event->pos());
    setCursor(lappu ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Osoitettu(lappu ? Viestit(lappu->Numero) : Osoitusviestit{});
}

void Sivupaneeli::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_painettu.reset();
    if (std::exchange(m_raahataan, false))
        Pudotettu(event->globalPosition().toPoint());
}

} // namespace orvi
