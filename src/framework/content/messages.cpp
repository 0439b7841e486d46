/*
 * Looks up a message's text or clip number in the table and converts the whole table from and to
 * bytes, both directions using the same record format so that written files can be read back.
 */
#include "framework/content/messages.h"

#include "platform/base/files.h"
#include "platform/base/record.h"

namespace orvi {
namespace {
const RecordFormat muoto{"OVST"};
}

QString Viestitaulu::Hae_viesti(int numero) const
{
    return Viestit.contains(numero) ? Viestit.at(numero).Teksti : QString();
}

int Viestitaulu::Hae_viestiääni(int numero) const
{
    return Viestit.contains(numero) ? Viestit.at(numero).Viestiääni : 0;
}

Viestitaulu Lataa_viestit(const QString& polku)
{
    return readRecord<Viestitaulu>(muoto, readFile(polku), polku);
}

QByteArray Kirjoita_viestit(const Viestitaulu& taulu)
{
    return writeRecord(muoto, taulu);
}

} // namespace orvi
