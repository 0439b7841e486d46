/*
 * Shows a text and a picture on the pages of an open book, with play and stop buttons and a slider
 * under the picture. Näytä takes the content and ends in Asettele, which computes each place from
 * the widget's size and also runs at every resize; paintEvent then draws the book and the picture
 * into the area Asettele stored. The widget plays nothing itself: the buttons only send signals,
 * and the owner moves the slider through Kohta().
 */
#include "programs/mettiset/info_flash.h"

#include "platform/base/numbers.h"
#include "platform/richtext/document.h"

#include <QPainter>
#include <QTextCursor>

namespace orvi {
namespace {

constexpr PageSetup Sivu{{12038.4, 17107.2}, {1152, 576, 576, 576}};
constexpr double Pistekoko = 28;

} // namespace

Tietoiskusivu::Tietoiskusivu(Kuvanlataaja lataaja, QWidget* parent, const TextMeasurer& mittaa)
    : QWidget(parent), m_lataaja(std::move(lataaja)), m_teksti(this), m_soita(m_lataaja, this, mittaa),
      m_pysäytä(m_lataaja, this, mittaa), m_kohta(Qt::Horizontal, this)
{
    m_teksti.setMode(TextView::Mode::Display);
    m_teksti.setPage(Sivu);
    m_kohta.setMinimum(0);
    // The slider stands at 0 after Näytä while sentences count from 1, so 0 is raised to 1.
    m_yhteydet.push_back(
        m_soita.MouseUp.connect([this](const Hiiren_tila&) { Soitto_pyydetty(std::max(1, m_kohta.value())); }));
    m_yhteydet.push_back(m_pysäytä.MouseUp.connect([this](const Hiiren_tila&) { Pysäytys_pyydetty(); }));
    for (auto [nappi, kuva] : {std::pair{&m_soita, "play.jpg"}, {&m_pysäytä, "stop.jpg"}}) {
        nappi->Hae_yläkuva({"muu.kiz", 0, kuva, 1});
        nappi->Muokkaa().TopPicture = true;
        nappi->Aseta_kehyksen_leveys(0);
    }
}

void Tietoiskusivu::Näytä(const QByteArray& rtf, const QImage& kuva, int lauseita, const QString& soita_vihje,
                          const QString& pysäytä_vihje)
{
    m_kirja = m_lataaja({"Suomi.kiz", 0, "kirja2.jpg", 1});
    m_kuva = kuva;
    m_teksti.setRtf(rtf);
    QTextCursor kaikki(&m_teksti.document());
    kaikki.select(QTextCursor::Document);
    QTextCharFormat muoto;
    muoto.setFontPointSize(Pistekoko);
    muoto.setFontFamilies({"Arial"});
    // Merging replaces just the font family and size; bold, colours and other marks of the RTF
    // stay.
    kaikki.mergeCharFormat(muoto);
    // The text always begins with an empty line.
    if (!m_teksti.document().isEmpty() && m_teksti.document().characterAt(0) != QChar::ParagraphSeparator)
        QTextCursor(&m_teksti.document()).insertBlock();
    m_teksti.scrollToTop(0);
    m_kohta.setMaximum(lauseita);
    m_kohta.setValue(0);
    m_kohta.setVisible(lauseita > 0);
    m_soita.Aseta_vihjeteksti(soita_vihje);
    m_pysäytä.Aseta_vihjeteksti(pysäytä_vihje);
    Asettele();
}

void Tietoiskusivu::resizeEvent(QResizeEvent*)
{
    Asettele();
}

void Tietoiskusivu::Asettele()
{
    const int W = width(), H = height();
    const QRect kehys(roundToEven(0.128 * W), roundToEven(0.09 * H), roundToEven(0.744 * W), roundToEven(0.82 * H));
    const int w = kehys.width(), h = kehys.height();
    const auto paikka = [&](double x, double y, double leveys, double korkeus) {
        return QRect(kehys.left() + roundToEven(x * w), kehys.top() + roundToEven(y * h), roundToEven(leveys * w),
                     roundToEven(korkeus * h));
    };
    m_teksti.setGeometry(paikka(0.03, 0, 0.46, 0.9));
    // Rounded down so that the page does not come out wider than the view, with 10 percent as the
    // floor for a tiny widget.
    m_teksti.setZoom(std::max(10, qFloor(100 * m_teksti.width() * twipsPerDocumentPixel / Sivu.size.width())));
    m_kuva_alue = paikka(0.56, 0.03, 0.41, 0.74);
    const QRect soitin = paikka(0.56, 0.8, 0.41, 0.12);
    // A player strip 98 pixels high gives buttons of 78 and gaps of 10.
    const int s = roundToEven(0.8 * soitin.height());
    const int väli = roundToEven(0.1 * soitin.height());
    m_soita.setGeometry(soitin.left() + väli, soitin.top() + väli, s, s);
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 here and below.
    m_pysäytä.setGeometry(m_soita.geometry().right() + 1 + väli, soitin.top() + väli, s, s);
    // With this width the slider's last pixel lies one gap short of the strip's right edge.
    m_kohta.setGeometry(m_pysäytä.geometry().right() + 1 + 2 * väli, soitin.top() + väli,
                        soitin.right() - m_pysäytä.geometry().right() - 3 * väli, s);
    for (Näppäin* nappi : {&m_soita, &m_pysäytä})
        nappi->Päivitä_yläkuva();
    update();
}

void Tietoiskusivu::paintEvent(QPaintEvent*)
{
    // The book is the ground and must be drawn first. Both images are stretched to their
    // rectangles without keeping their proportions.
    QPainter piirtäjä(this);
    if (!m_kirja.isNull())
        piirtäjä.drawImage(rect(), m_kirja);
    if (!m_kuva.isNull()) {
        piirtäjä.setRenderHint(QPainter::SmoothPixmapTransform);
        piirtäjä.drawImage(m_kuva_alue, m_kuva);
    }
}

} // namespace orvi
