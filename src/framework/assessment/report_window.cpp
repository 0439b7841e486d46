/*
 * Shows the report in a window of fixed size, laid out as the same page that goes to the printer,
 * so screen and paper break lines alike. The print button is added on request.
 */
#include "framework/assessment/report_window.h"

#include "platform/ui/printing.h"

#include <QScrollBar>

namespace orvi {

namespace {

constexpr double Korkeus_näytöstä = 0.9;
constexpr double Leveys_korkeudesta = 0.9;
constexpr double Zoom_korkeudesta = 0.011; // percent a twip
constexpr PageSetup Sivu{{11907, 15309}, {1134, 567, 1134, 567}};

} // namespace

frmRaportti::frmRaportti(bool TulostusPainike, TellFailure ilmoita, const Palkkikuvat& kuvat, QWidget* parent)
    : Pienikkuna("Tilanneraportti", kuvat, parent), m_ilmoita(std::move(ilmoita))
{
    Teksti().setPage(Sivu);
    if (TulostusPainike)
        Nauha().Lisää(Kuvake::Tulostus, "Tulosta", [this] { Tulosta(); });
    // Both sides follow the screen's height: 1080 gives a window 972 high and 875 wide.
    const double korkeus = Näytön_koko().height() * Korkeus_näytöstä;
    setFixedSize(qRound(korkeus * Leveys_korkeudesta), qRound(korkeus));
}

void frmRaportti::Asettele(QRect alue)
{
    // Room is left for the scroll bar, so that its coming does not change the zoom.
    const int leveys = alue.width() - Teksti().verticalScrollBar()->sizeHint().width();
    const double leveydestä = 100 * leveys * twipsPerDocumentPixel / Sivu.size.width();
    Teksti().setGeometry(alue);
    // The smaller zoom wins, and rounding down keeps the page from growing wider than the room
    // beside the scroll bar.
    Teksti().setZoom(qFloor(std::min(height() * twipsPerDocumentPixel * Zoom_korkeudesta, leveydestä)));
}

void frmRaportti::Tulosta()
{
    PrintJob työ(windowTitle());
    työ.add(Teksti().document(), Sivu);
    print(this, työ, PageChoice::Range, m_ilmoita);
}

} // namespace orvi
