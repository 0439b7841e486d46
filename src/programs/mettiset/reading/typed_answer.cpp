/*
 * Cuts trailing white space off a typed answer; text of blanks alone becomes empty.
 */
#include "programs/mettiset/reading/typed_answer.h"

namespace orvi {

QString Kirjoitettu_alku(const QString& teksti)
{
    qsizetype loppu = teksti.size();
    while (loppu > 0 && teksti[loppu - 1].isSpace())
        --loppu;
    return teksti.left(loppu);
}

} // namespace orvi
