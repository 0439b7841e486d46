/*
 * Reads and writes exercise records in one format, and derives the part marks and the topic key
 * used with them.
 */
#include "framework/content/exercise_record.h"

#include "platform/base/files.h"
#include "platform/base/record.h"

namespace orvi {
namespace {
const RecordFormat muoto{"OEAT"};
}

QString Osan_merkki(int osa)
{
    return u'(' + QString::number(osa) + u')';
}

QString Harjoitustietue::Aiheavain(const Harjoituskohde& kohde) const
{
    // Only the front topic of each list counts: an item whose first `Viite` is empty falls back to
    // the exercise's, even if its second topic has one.
    for (const auto* aiheet : {&kohde.Kielioppiaiheet, &Kielioppiaiheet})
        if (!aiheet->empty() && !aiheet->front().Viite.isEmpty())
            return aiheet->front().Viite;
    return {};
}

Harjoitustietue Lue_harjoitus(const QString& polku)
{
    return readRecord<Harjoitustietue>(muoto, readFile(polku), polku);
}

QByteArray Kirjoita_harjoitus(const Harjoitustietue& harjoitus)
{
    return writeRecord(muoto, harjoitus);
}

} // namespace orvi
