#pragma once

#include "platform/richtext/document.h"
#include "reader/content/loading.h"
#include "reader/content/tabs.h"
#include "reader/services/state_record.h"

#include <QTextDocument>

#include <vector>

namespace orvi {

class PrintJob;

/// A section can be printed when a tab shows one; a reader that a workbook steers needs its leave.
bool Tulostus_sallittu(const Näkymätila& näkymä, bool ohjattu_tila, bool tulostus_sallittu);

/// The notes page that follows a section in print: "MUISTILAPUT", then each note's number and text in its kind's
/// colour. A note left as it came, blank or with its starting text, is not listed, so the numbers count the pupil's
/// own; without any, the page is empty.
void Kirjoita_muistilaput_tulosteeseen(QTextDocument& dokumentti, const std::vector<Muistilappu_tietue>& laput);

/// The page on which each forced page break of the text falls, so that the n-th ends page n: when the text before a
/// break runs onto the next page, the bottom margin is lowered a millimetre at a time, while it is above a
/// centimetre, until that text fits; when it never does, the margin is put back. A lowered margin holds for the rest
/// of the text.
PageSetup Sovita_sivunvaihdot(const QTextDocument& dokumentti, PageSetup sivu);

/// A section as its tab shows it, painted with the pupil's highlights, for the chosen pages of each copy; its
/// notes page follows every copy whole. The pages break where the book's page breaks say, and the section's
/// heading picture heads the notes pages too.
void Lisää_pykälä_tulosteeseen(PrintJob& työ, const QTextDocument& pykälä, const PageSetup& sivu,
                               const std::vector<Värityskorostus>& korostukset,
                               const std::vector<Muistilappu_tietue>& laput);

} // namespace orvi
