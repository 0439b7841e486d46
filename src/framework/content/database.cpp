/*
 * Keeps a workbook's rows in their given order beside a hash from exercise number to position,
 * built once in the constructor, and reads and writes the rows as one record.
 */
#include "framework/content/database.h"

#include "platform/base/files.h"
#include "platform/base/record.h"

namespace orvi {
namespace {
const RecordFormat muoto{"OHKT"};
}

Harjoitustietokanta::Harjoitustietokanta(std::vector<Tietokantarivi> rivit, Sama_numero sama)
    : m_rivit(std::move(rivit))
{
    // The row written last wins.
    for (int i = 1; i <= Määrä(); ++i) {
        // With three rows `Ensimmäinen` visits positions 3, 2, 1, so the first of two equal
        // numbers overwrites the later one; `Viimeinen` visits 1, 2, 3.
        const int paikka = sama == Sama_numero::Viimeinen ? i : Määrä() + 1 - i;
        m_paikat[m_rivit[paikka - 1].Numero] = paikka;
    }
}

int Harjoitustietokanta::Suurin_numero() const
{
    return m_rivit.empty() ? 0 : std::ranges::max_element(m_rivit, {}, &Tietokantarivi::Numero)->Numero;
}

const Tietokantarivi* Harjoitustietokanta::Paikassa(int paikka) const
{
    // Position 0, which `Harjoitusindeksi` gives for an unknown number, fails this test, so `Etsi`
    // returns null for it.
    return paikka >= 1 && paikka <= Määrä() ? &m_rivit[paikka - 1] : nullptr;
}

Harjoitustietokanta Lataa_harjoitustietokanta(const QString& polku)
{
    return Harjoitustietokanta(readRecord<std::vector<Tietokantarivi>>(muoto, readFile(polku), polku));
}

QByteArray Kirjoita_harjoitustietokanta(const Harjoitustietokanta& tietokanta)
{
    return writeRecord(muoto, tietokanta.Tietokantarivit());
}

} // namespace orvi
