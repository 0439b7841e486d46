#include "reader/mainwindow/section_printing.h"

#include "platform/richtext/text_view.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printing.h"
#include "reader/content/printing.h"

#include <QScrollBar>

namespace orvi {

void Pykälän_tulostus::Tulosta(QWidget* isä, TextView& teksti, const QString& otsikko,
                               const std::vector<Värityskorostus>& korostukset,
                               const std::vector<Muistilappu_tietue>& laput) const
{
    PrintJob työ(otsikko);
    Lisää_pykälä_tulosteeseen(työ, teksti.document(), m_sivu, korostukset, laput);
    const int kohta = teksti.verticalScrollBar()->value();
    // The reader keeps no log of its own: a failed print is told as it is.
    print(isä, työ, PageChoice::Range, [](const Failure& virhe) { showError(virhe.title, virhe.text); });
    teksti.verticalScrollBar()->setValue(kohta);
}

} // namespace orvi
