#include "programs/mettiset/report_windows.h"

#include "platform/ui/printing.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>

namespace orvi {
namespace {

constexpr double Korkeus_näytöstä = 0.9;
constexpr double Leveys_korkeudesta = 0.707; // a portrait sheet
constexpr QSizeF A4(11907, 16840);
constexpr PageSetup Sisällön_sivu{{12038.4, 17107.2}, {1152, 576, 576, 576}};
constexpr double Sisällön_pistekoko = 18;

QSize Pystysivu(QSize näyttö)
{
    const int korkeus = qRound(näyttö.height() * Korkeus_näytöstä);
    return {qRound(korkeus * Leveys_korkeudesta), korkeus};
}

} // namespace

frmTodistus::frmTodistus(QImage tausta, Todistus todistus, bool tulostus, TellFailure ilmoita, const Palkkikuvat& kuvat,
                         QWidget* parent)
    : Pienikkuna(" Kunniakirja", kuvat, parent), m_tausta(std::move(tausta)), m_todistus(std::move(todistus)),
      m_ilmoita(std::move(ilmoita))
{
    Teksti().hide();
    if (tulostus)
        Nauha().Lisää(Kuvake::Tulostus, "Tulosta", [this] { Tulosta(); });
    setFixedSize(Pystysivu(Näytön_koko()));
}

void frmTodistus::Asettele(QRect alue)
{
    // The page keeps the sheet's proportions in the middle of the room.
    const QSize koko = A4.toSize().scaled(alue.size(), Qt::KeepAspectRatio);
    m_sivu = QRect(alue.center() - QPoint(koko.width() / 2, koko.height() / 2), koko);
    update();
}

void frmTodistus::paintEvent(QPaintEvent* event)
{
    Pienikkuna::paintEvent(event);
    // The painter fills its whole device, so the page is painted apart and set in its place.
    QImage sivu(m_sivu.size() * devicePixelRatio(), QImage::Format_RGB32);
    sivu.setDevicePixelRatio(devicePixelRatio());
    sivu.fill(Qt::white);
    {
        QPainter piirtäjä(&sivu);
        Piirrä_todistus(piirtäjä, m_sivu.size(), m_tausta, m_todistus);
    }
    QPainter(this).drawImage(m_sivu.topLeft(), sivu);
}

void frmTodistus::Tulosta()
{
    PrintJob työ(windowTitle().trimmed());
    const QSize sivu = (A4 / twipsPerDocumentPixel).toSize();
    työ.add(
        1, A4, [this, sivu](QPainter& piirtäjä, int) { Piirrä_todistus(piirtäjä, sivu, m_tausta, m_todistus); },
        PrintJob::Copies::Chosen);
    print(this, työ, PageChoice::All, m_ilmoita);
}

frmOhjelmaInfo::frmOhjelmaInfo(const QByteArray& rtf, bool tulostus, TellFailure ilmoita, const Palkkikuvat& kuvat,
                               QWidget* parent)
    : Pienikkuna(" Ohjelman sisältö", kuvat, parent), m_ilmoita(std::move(ilmoita))
{
    Teksti().setPage(Sisällön_sivu);
    Teksti().setRtf(rtf);
    QTextCharFormat koko;
    koko.setFontPointSize(Sisällön_pistekoko);
    QTextCursor kaikki(&Teksti().document());
    kaikki.select(QTextCursor::Document);
    kaikki.mergeCharFormat(koko);
    Teksti().scrollToTop(0);
    if (tulostus)
        Nauha().Lisää(Kuvake::Tulostus, "Tulosta", [this] { Tulosta(); });
    setFixedSize(Pystysivu(Näytön_koko()));
}

void frmOhjelmaInfo::Asettele(QRect alue)
{
    // Room is left for the scroll bar, so that its coming does not change the zoom.
    const int leveys = alue.width() - Teksti().verticalScrollBar()->sizeHint().width();
    Teksti().setGeometry(alue);
    Teksti().setZoom(std::max(10, qFloor(100 * leveys * twipsPerDocumentPixel / Sisällön_sivu.size.width())));
}

void frmOhjelmaInfo::Tulosta()
{
    // One job of every page, counted at the margins at which they print.
    PrintJob työ(windowTitle().trimmed());
    työ.add(Teksti().document(), Sisällön_sivu);
    print(this, työ, PageChoice::Range, m_ilmoita);
}

} // namespace orvi
