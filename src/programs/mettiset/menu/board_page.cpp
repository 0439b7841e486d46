#include "programs/mettiset/menu/board_page.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"

#include <QPainter>

namespace orvi {

namespace {

const QColor Vihreä(0, 192, 0);
const QColor Punainen(255, 0, 0);

} // namespace

Jaksovalikko::Jaksovalikko(Kuvanlataaja lataaja, QWidget* parent, TextMeasurer mittaa)
    : QWidget(parent), m_lataaja(std::move(lataaja))
{
    for (int k = 1; k <= Kohtia_jaksossa; ++k) {
        auto& nappi = m_napit.emplace_back(std::make_unique<Näppäin>(m_lataaja, this, mittaa));
        m_yhteydet.push_back(nappi->MouseUp.connect([this, k](const Hiiren_tila&) { Harjoitus_valittu(k); }));
        m_yhteydet.push_back(nappi->MouseMove.connect([this, k](const Hiiren_tila&) { Osoitin_harjoituksella(k); }));
    }
}

void Jaksovalikko::Näytä(const Jakson_tulokset& tulokset, int ensimmäinen_numero)
{
    m_tulokset = tulokset;
    m_ensimmäinen = ensimmäinen_numero;
    m_kirja = m_lataaja({"Suomi.kiz", 0, "kirja1.jpg", 1});
    for (int k = 1; k <= Kohtia_jaksossa; ++k)
        Pukeudu(k);
    update();
}

void Jaksovalikko::Pukeudu(int k)
{
    Näppäin& nappi = Nappi(k);
    const int W = m_asettelu.nappi.width(), H = m_asettelu.nappi.height();
    const int tulos = m_tulokset[k - 1];
    const int kuva = Tehtyjen_kuvat(m_tulokset, m_ensimmäinen)[k - 1];
    nappi.setGeometry(m_asettelu.napit[k - 1]);

    auto& o = nappi.Muokkaa();
    o.ProgressBarVisible = false;
    nappi.Aseta_FrameRounding(40);
    nappi.Aseta_frameWidth(W * 0.05 * twipsPerPixel);
    o.BallTextColor = Qt::black;
    nappi.Aseta_BallWidth(roundToEven(twipsPerPixel * W * 0.2));
    nappi.Aseta_BallLeft(roundToEven(twipsPerPixel * W * 0.66));
    nappi.Aseta_BallTop(roundToEven(H * twipsPerPixel * 0.03));
    o.BallText = QString::number(k);
    o.BallTextFontSize = float(nappi.BallFontMax(o.BallText));
    o.BallPicture = true;
    nappi.HaePalloKuva({"muu.kiz", 0, "nt02.jpg", 1});
    nappi.Aseta_ballVisible(true);
    nappi.RefreshBall();

    o.TopPicture = true;
    if (kuva == 0) {
        nappi.HaeTopKuva({"paitau.kiz", 1, {}, 1});
    } else {
        nappi.HaeTopKuva({"jvpkuvat.zad", kuva, {}, 1});
        o.ProgressBarDirection = 1;
        nappi.Aseta_frameStyle(0);
        nappi.Aseta_ProgressBarValue(tulos);
        o.ProgressBarVisible = true;
    }
    nappi.Aseta_ToolTipTeksti(QStringLiteral("Harjoitus %1").arg(k));
    nappi.Aseta_frameColor(tulos != 0 ? Vihreä : Punainen);
    nappi.RefreshTopPicture(false);
    nappi.show();
}

void Jaksovalikko::resizeEvent(QResizeEvent*)
{
    m_asettelu = Asettele_jaksovalikko(size());
    for (int k = 1; k <= Kohtia_jaksossa; ++k)
        Pukeudu(k);
}

void Jaksovalikko::paintEvent(QPaintEvent*)
{
    QPainter piirtäjä(this);
    if (!m_kirja.isNull())
        piirtäjä.drawImage(rect(), m_kirja);
    else
        piirtäjä.fillRect(rect(), QColor(0xFA, 0xF7, 0xF0));
    const auto punainen = Punainen_polku(m_tulokset);
    for (int k = 2; k <= Kohtia_jaksossa; ++k) {
        piirtäjä.setPen(QPen(punainen[k - 1] ? Punainen : Vihreä, m_asettelu.viivan_leveys));
        piirtäjä.drawLine(m_asettelu.Polun_osa(k));
    }
}

} // namespace orvi
