/*
 * Prints one section with its highlights and notes through the print dialog; the job is filled
 * before the dialog opens.
 */
#include "reader/mainwindow/section_printing.h"

#include "platform/richtext/text_view.h"
#include "platform/ui/printing.h"
#include "reader/content/printing.h"

#include <QScrollBar>

namespace orvi {

void Pykälän_tulostus::Tulosta(QWidget* isä, TextView& teksti, const QString& otsikko,
                               const std::vector<Värityskorostus>& korostukset,
                               const std::vector<Muistilappu_tietue>& laput, const TellFailure& kerro) const
{
    PrintJob työ(otsikko);
    Lisää_pykälä_tulosteeseen(työ, teksti.document(), m_sivu, korostukset, laput);
    // The position is read before print and set again whether the print was made, cancelled or
    // failed.
    const int kohta = teksti.verticalScrollBar()->value();
    print(isä, työ, PageChoice::Range, kerro);
    teksti.verticalScrollBar()->setValue(kohta);
}

} // namespace orvi
