#include "framework/content/gap_record.h"

#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/base/record.h"

namespace orvi {

namespace {

constexpr RecordFormat Aukkotehtävätiedosto{"OTHT"};

} // namespace

QString Tehtäväkohta::Tyypin_vihje(Aukkotyyppi tyyppi) const
{
    if (tyyppi <= Aukkotyyppi::Aukko2)
        return Vihje.trimmed();
    if (tyyppi <= Aukkotyyppi::Cloze3)
        return Vihjetekstit[static_cast<size_t>(tyyppi) - static_cast<size_t>(Aukkotyyppi::Cloze1)].trimmed();
    return {};
}

QString Aukkotehtävän_nimi(const QString& tuotekoodi, int numero)
{
    return tuotekoodi + zeroPadded(numero, 3) + ".tht";
}

Aukkotehtävätietue Lue_aukkotehtävä(const QString& polku)
{
    auto tehtävä = readRecord<Aukkotehtävätietue>(Aukkotehtävätiedosto, readFile(polku), polku);
    for (Tehtäväkohta& kohta : tehtävä.Tehtäväkohdat)
        for (Vastaus& vastaus : kohta.Vastaukset)
            if (vastaus.Teksti == "\r\n")
                vastaus.Teksti = "\n";
    return tehtävä;
}

QByteArray Kirjoita_aukkotehtävä(const Aukkotehtävätietue& tehtävä)
{
    return writeRecord(Aukkotehtävätiedosto, tehtävä);
}

QString Lisätekstin_nimi(const QString& tuotekoodi, int numero)
{
    return tuotekoodi + zeroPadded(numero, 3) + ".rht";
}

QByteArray Lue_lisäteksti(const QString& polku)
{
    return PuraTekstinSalaus(polku);
}

QByteArray Kirjoita_lisäteksti(const QByteArray& rtf)
{
    return SalaaTeksti(rtf);
}

} // namespace orvi
