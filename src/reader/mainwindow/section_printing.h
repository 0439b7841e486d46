#pragma once

#include "platform/richtext/document.h"
#include "platform/ui/failure.h"
#include "reader/content/loading.h"
#include "reader/content/section_document.h"
#include "reader/services/state_record.h"

#include <QString>

#include <vector>

class QWidget;

namespace orvi {

class TextView;

/// The book window's printing: the book's page, on which the tabs' texts are laid out too, and the print button's
/// job, the section of a tab with its highlights, then its notes, in each copy.
class Pykälän_tulostus {
public:
    const PageSetup& Sivu() const { return m_sivu; }

    /// Asks in the print dialog over `isä` and prints `teksti`'s section under the title `otsikko`; the text stays
    /// where it was scrolled. A print that fails is handed to `kerro`.
    void Tulosta(QWidget* isä, TextView& teksti, const QString& otsikko,
                 const std::vector<Värityskorostus>& korostukset, const std::vector<Muistilappu_tietue>& laput,
                 const TellFailure& kerro) const;

private:
    PageSetup m_sivu = Kirjan_sivu;
};

} // namespace orvi
