/*
 * Reads and writes enciphered text files as lists of lines and words the messages for files that
 * fail to open. Reading deciphers, decodes and splits; writing runs the same steps backwards. The
 * disc list is built on the same reader.
 */
#include "framework/content/program_file.h"

#include "platform/base/cipher.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <QDir>
#include <QFileInfo>

namespace orvi {

QStringList Lue_ohjelmatiedosto(const QString& polku)
{
    return Pilko_merkkijono(decode(PuraTekstinSalaus(polku)), Rivinvaihto);
}

QByteArray Kirjoita_ohjelmatiedosto(const QStringList& rivit)
{
    // join puts a break only between lines, so the last one gets its own here. Writing "a" and "b"
    // therefore reads back as "a", "b" and an empty piece.
    return SalaaTeksti(encode(QString(rivit.join(Rivinvaihto) + Rivinvaihto)));
}

QString Ohjelmatiedoston_virheteksti(const FileError& virhe)
{
    // An error that brings its own message replaces the general wording altogether.
    if (!virhe.ownMessage.isEmpty())
        return virhe.ownMessage;
    const QFileInfo tiedosto(virhe.path());
    const QString kansio = QDir::toNativeSeparators(tiedosto.path());
    const QString selitys =
        virhe.kind() == FileError::Kind::Missing
            ? "Ohjelman avauksessa tapahtui virhe!\n\nTietokoneesi kansiosta " + kansio +
                  " puuttuu tiedosto: " + tiedosto.fileName()
            : "Ohjelmatiedoston avauksessa tapahtui virhe!\n\nTiedosto " + tiedosto.fileName() +
                  " voi olla varattu tai vioittunut. Jos tiedosto on vioittunut, kopioi se CD-levyltä kansioon: " +
                  kansio;
    return selitys + ".\n\nOhjelman suoritus lopetetaan.";
}

QString Harjoitustiedoston_virheteksti(const FileError& virhe)
{
    const QString nimi = QFileInfo(virhe.path()).fileName();
    const QString syy = virhe.kind() == FileError::Kind::Missing
                            ? "Harjoituksen tiedosto " + nimi + " puuttuu."
                            : "Harjoituksen tiedosto " + nimi + " on vioittunut tai sitä ei voi lukea.";
    return "Tehtävää ei saada ladattua!\n\n" + syy + " Valitse toinen harjoitus ja kerro asiasta opettajalle.";
}

std::vector<int> Lue_pak_tiedosto(const QString& polku)
{
    std::vector<int> levyt;
    // Skipping blank lines also drops the empty piece after the last CR LF, which would otherwise
    // add a disc number.
    for (const QString& rivi : Lue_ohjelmatiedosto(polku))
        if (!rivi.trimmed().isEmpty())
            levyt.push_back(leadingInt(rivi));
    return levyt;
}

} // namespace orvi
