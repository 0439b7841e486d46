#include "framework/signin/pupil_record.h"

#include "platform/base/files.h"
#include "platform/base/record.h"

#include <QFileInfo>

namespace orvi {
namespace {
const RecordFormat muoto{"OOPP"};
}

double Oppilastiedosto::Pura_tulos(int numero, int osa) const
{
    const auto tulos = Harjoitustulokset.find(numero);
    return tulos == Harjoitustulokset.end() || osa < 0 || osa > 3 ? 0 : tulos->second[osa];
}

int Oppilastiedosto::Suoritukset(int numero) const
{
    return Suorituskerrat.contains(numero) ? Suorituskerrat.at(numero) : 0;
}

Oppilastiedosto Lue_oppilastiedosto(const QString& polku)
{
    return readRecord<Oppilastiedosto>(muoto, readFile(polku), polku);
}

void Tallenna_oppilastiedosto(const QString& polku, const Oppilastiedosto& tiedot)
{
    Luo_kansiopolku(QFileInfo(polku).path());
    saveFile(polku, writeRecord(muoto, tiedot));
}

} // namespace orvi
