#include "framework/content/gap_record.h"

#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/base/record.h"

namespace orvi {

namespace {

constexpr RecordFormat Aukkotehtävätiedosto{"OTHT"};

/// A bound for positions in the book text, which another file holds.
constexpr int Pisin_kirjateksti = 1 << 24;
/// A hint box is raised by at most this many twips, as in the 16-bit fields of the other formats.
constexpr int Suurin_nosto = 0x7fff;

/// The exercise adds and subtracts the positions and widths of its file, so the reader refuses any that lies outside
/// the text. The text has no more characters than its RTF has bytes, which bounds it before it is parsed.
void Tarkista_kohdat(const Aukkotehtävätietue& tehtävä, const QString& polku)
{
    const int pituus = static_cast<int>(std::min<qsizetype>(tehtävä.Asiakirja.size(), Pisin_kirjateksti));
    const auto tarkista = [&](int arvo, int pienin, int Suurin, const QString& mikä) {
        if (arvo < pienin || arvo > Suurin)
            throw FileError::damaged(polku, QString("%1 %2 is outside the text").arg(mikä).arg(arvo));
    };
    for (const Tehtäväkohta& kohta : tehtävä.Tehtäväkohdat) {
        for (const int leveys :
             {kohta.Muotoilu_ennen, kohta.Muotoilu_jälkeen, kohta.Konteksti_ennen, kohta.Konteksti_jälkeen})
            tarkista(leveys, 0, pituus, "a width round a gap");
        tarkista(kohta.Vihjeen_nosto, -Suurin_nosto, Suurin_nosto, "the raise of a hint");
    }
    const auto tarkista_segmentit = [&](const auto& segmentit) {
        for (const auto& segmentti : segmentit) {
            tarkista(segmentti.Alku, 0, pituus, "a segment's start");
            tarkista(segmentti.Loppu, -1, pituus, "a segment's end");
        }
    };
    tarkista_segmentit(tehtävä.Tekstin_äänisegmentit.Lauseet);
    tarkista_segmentit(tehtävä.Tekstin_äänisegmentit.Kappaleet);
    tarkista_segmentit(tehtävä.Tekstin_äänisegmentit.Aihealueet);
    tarkista_segmentit(tehtävä.Lähdejaksot);
    for (const Lähdejakso& jakso : tehtävä.Lähdejaksot) {
        for (const Lähdeosa& osa : jakso.Osat) {
            tarkista(osa.Alku, 0, Pisin_kirjateksti, "a passage's start in the book text");
            tarkista(osa.Pituus, -1, Pisin_kirjateksti, "a passage's length in the book text");
        }
    }
}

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
    Tarkista_kohdat(tehtävä, polku);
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
