/*
 * Loads the list of terms, picks the word at a place in a text and finds the terms that match a
 * word. Lue_termit reads and deciphers the file and leaves the splitting to Pura_termit; a list
 * without a key counts as unusable. Anna_sana_kohdasta gives a word stripped of punctuation, the
 * form that Hae_vastaavat_termit compares without regard to case.
 */
#include "reader/content/terms.h"

#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "reader/services/messages.h"

#include <QDir>

namespace orvi {
namespace {

const QString& Erottimet()
{
    // The space must stay first, because Anna_sana_kohdasta skips the first character when it
    // strips the others. The string is never destroyed, so it can be used even while the program
    // exits.
    static const QString& erottimet = *new QString(QString::fromUtf8(" .!?,;:\n\r-\"()/\u00A0\t\u201C\u201D"));
    return erottimet;
}

bool Kirjain(QChar merkki)
{
    static const QString& kirjaimet =
        *new QString(QString::fromUtf8("abcçdefghijklmnopqrsßtuvwxyüzåäöABCÇDEFGHIJKLMNOPQRSßTUVWXYÜZÅÄÖ"));
    return kirjaimet.contains(merkki);
}

QString Väliviivat_pois_tarvittaessa(QString sana)
{
    const qsizetype h = sana.indexOf(u'-');
    if (h < 0)
        return sana;
    // The first hyphen decides for the whole word: "ab-cd" keeps its hyphen, while "-ab" becomes
    // "ab".
    const bool kirjainten_välissä = h > 0 && h < sana.size() - 1 && Kirjain(sana[h - 1]) && Kirjain(sana[h + 1]);
    return kirjainten_välissä ? sana : sana.remove(u'-');
}

} // namespace

QStringList Termilista::Hae_vastaavat_termit(const QString& sana) const
{
    const QString haku = lower(sana);
    for (const QString& termi : Termit)
        if (lower(termi) == haku)
            return {termi};
    QStringList osumat;
    const qsizetype n = haku.size();
    // For "kissat" and the terms "kissa" and "kissanpentu", six letters match nothing and five
    // match both. An empty word still gets one round, at length 0, which matches the first five
    // terms.
    for (qsizetype k = 0; k == 0 || k < n; ++k) {
        const qsizetype pituus = n - k;
        osumat.clear();
        for (const QString& termi : Termit) {
            if (termi.size() >= pituus && lower(termi.left(pituus)) == haku.left(pituus))
                osumat << termi;
            if (osumat.size() == 5)
                break;
        }
        if (!osumat.isEmpty() && !osumat.last().isEmpty())
            break;
    }
    return osumat;
}

Termilista Pura_termit(const QString& teksti)
{
    Termilista lista;
    QStringList rivit;
    for (const QString& rivi : teksti.split(Rivinvaihto))
        if (rivi.size() != 1)
            rivit << rivi;
    // The list can be empty here, as a text of one character loses its only line.
    if (rivit.isEmpty() || rivit[0].isEmpty())
        return lista;
    lista.Avain = rivit.takeFirst();
    lista.Termit = rivit;
    return lista;
}

Termilista Lue_termit(const QString& polku, Lukijan_ilmoitukset& ilmoitukset)
{
    const QString näytetty = QDir::toNativeSeparators(polku);
    QString virhe;
    try {
        const Termilista lista = Pura_termit(decode(PuraSalaus(readFile(polku))));
        // A file that can be read but has no key gets the same message as one that cannot be
        // opened.
        if (lista.Käytössä())
            return lista;
        virhe = "Tiedoston: \r\n" + näytetty + " avaaminen epäonnistui.";
    } catch (const FileError& e) {
        virhe = e.kind() == FileError::Kind::Missing ? "Tiedostoa: \r\n" + näytetty + " ei ole olemassa."
                                                     : "Tiedoston: \r\n" + näytetty + " avaaminen epäonnistui.";
    }
    ilmoitukset.Näytä_viesti("Virhe!", virhe + "\r\nOhjelmassa olevaa termit-toimintoa ei voi käyttää!",
                             Viestikuvake::Huomio, Viestipainikkeet::OK);
    return {};
}

QString Anna_sana_kohdasta(const QString& teksti, qsizetype kohta)
{
    // Character numbers count from 1 here, as the positions do.
    qsizetype loppu = teksti.size();
    qsizetype alku = 0;
    for (const QChar erotin : Erottimet()) {
        // The character at kohta itself is not tested, so a hyphen pointed at in "ab-cd" does not
        // split the word.
        const qsizetype seuraava = kohta < teksti.size() ? teksti.indexOf(erotin, kohta) : -1;
        if (seuraava >= 0 && seuraava + 1 < loppu)
            loppu = seuraava + 1;
        // For the first character the search would start at -1, which Qt takes as the end of the
        // text.
        if (kohta - 1 >= 1) {
            const qsizetype edellinen = teksti.lastIndexOf(erotin, kohta - 2);
            if (edellinen >= 0 && edellinen + 1 > alku)
                alku = edellinen + 1;
        }
    }
    if (alku == 0)
        alku = 1;
    // The range takes in the separators on both sides: in "the cat sat", kohta 6 gives alku 4 and
    // loppu 8, thus " cat ", and the trimming leaves "cat".
    QString sana = trimBlanks(teksti.mid(alku - 1, loppu - alku + 1));
    for (const QChar erotin : Erottimet().sliced(1))
        sana = erotin == u'-' ? Väliviivat_pois_tarvittaessa(sana) : sana.remove(erotin);
    return sana;
}

} // namespace orvi
