/*
 * Reads and writes the Finnish word list and the translation files, in which each text is a
 * length-prefixed field of encoded and then enciphered bytes. A table begins with its array
 * bounds, and the readers size their vectors from these before they fill in the fields. Readers
 * and writers must go through the fields in the same order, since nothing in the data names them.
 */
#include "framework/content/wordbook_files.h"

#include "platform/base/binary.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"

#include <QFile>

namespace orvi {
namespace {

constexpr int Pituuskentän_koko = 2;

QString Lue_teksti(BinaryReader& lukija, CodePage koodisivu = CodePage::Western)
{
    return decode(PuraSalaus(lukija.bytes()), koodisivu);
}

void Kirjoita_teksti(BinaryWriter& kirjoittaja, const QString& teksti, CodePage koodisivu = CodePage::Western)
{
    kirjoittaja.bytes(SalaaTeksti(encode(teksti, koodisivu)));
}

/// The element count of a table whose elements have this many fields.
int Lue_taulukon_koko(BinaryReader& lukija, int kenttiä)
{
    // Even an empty field takes its two-byte length, so an element of four fields fills at least 8
    // bytes, the smallest size handed to the reader here.
    const ArrayBounds rajat = lukija.array(kenttiä * Pituuskentän_koko);
    if (rajat.lowerBound != 0)
        lukija.fail("taulukko ei ala nollasta");
    return rajat.count;
}

} // namespace

std::vector<Sanatietue> Lue_sanalista(const QString& polku)
{
    BinaryReader lukija(readFile(polku), polku);
    std::vector<Sanatietue> sanat(Lue_taulukon_koko(lukija, 4));
    for (Sanatietue& sana : sanat)
        for (QString* kenttä : {&sana.Sanamuoto, &sana.Perusmuoto, &sana.Sanaluokka, &sana.Varattu})
            *kenttä = Lue_teksti(lukija);
    return sanat;
}

Kielitietue Lue_kielitiedosto(const QString& polku)
{
    BinaryReader lukija(readFile(polku), polku);
    // Braces evaluate from left to right, so the name is read before the character set. The set
    // must be known before the translations and notes, whose code page depends on it.
    Kielitietue kieli{Lue_teksti(lukija), lukija.int16()};
    kieli.Sanat.resize(Lue_taulukon_koko(lukija, 4));
    for (Käännöstietue& sana : kieli.Sanat) {
        sana.Perusmuoto = Lue_teksti(lukija);
        for (int jäljellä = Lue_taulukon_koko(lukija, 1); jäljellä > 0; --jäljellä)
            sana.Käännökset.append(Lue_teksti(lukija, kieli.Koodisivu()));
        sana.Varattu = Lue_teksti(lukija);
        sana.Huomautus = Lue_teksti(lukija, kieli.Koodisivu());
    }
    return kieli;
}

QString Lue_kielen_nimi(const QString& polku)
{
    // Opens the file itself instead of loading it whole: 2 bytes of length and up to 10 of name
    // make 12 bytes, enough for the first field.
    QFile tiedosto(locate(polku));
    openForReading(tiedosto);
    BinaryReader lukija(tiedosto.read(Pituuskentän_koko + Kielen_nimen_enimmäispituus), polku);
    return Lue_teksti(lukija);
}

QByteArray Kirjoita_sanalista(const std::vector<Sanatietue>& sanat)
{
    BinaryWriter kirjoittaja;
    kirjoittaja.array({sizeOf(sanat)});
    for (const Sanatietue& sana : sanat)
        for (const QString& kenttä : {sana.Sanamuoto, sana.Perusmuoto, sana.Sanaluokka, sana.Varattu})
            Kirjoita_teksti(kirjoittaja, kenttä);
    return kirjoittaja.data();
}

QByteArray Kirjoita_kielitiedosto(const Kielitietue& kieli)
{
    BinaryWriter kirjoittaja;
    Kirjoita_teksti(kirjoittaja, kieli.Nimi);
    kirjoittaja.int16(kieli.Merkistö);
    kirjoittaja.array({sizeOf(kieli.Sanat)});
    for (const Käännöstietue& sana : kieli.Sanat) {
        Kirjoita_teksti(kirjoittaja, sana.Perusmuoto);
        kirjoittaja.array({sizeOf(sana.Käännökset)});
        for (const QString& käännös : sana.Käännökset)
            Kirjoita_teksti(kirjoittaja, käännös, kieli.Koodisivu());
        Kirjoita_teksti(kirjoittaja, sana.Varattu);
        Kirjoita_teksti(kirjoittaja, sana.Huomautus, kieli.Koodisivu());
    }
    return kirjoittaja.data();
}

} // namespace orvi
