/*
 * Reads pictures, texts and sounds out of the edition's package files. A read takes the same road
 * each time: Paketin_polku picks the file, Tarkista_tiedostopolku tells the pupil when it is
 * absent, Avaa gives the kept tables, and one member is taken by its number, counted from 1.
 * FileError is caught on the way, so callers of the reading methods see an empty result instead.
 * The reads share the map of opened packages and the flag that silences the box about missing
 * pictures, and no lock guards either; only the decoding is handed to another thread.
 */
#include "reader/services/packages.h"

#include "platform/base/beside.h"

#include "framework/content/edition.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/base/package.h"
#include "platform/base/text.h"
#include "platform/ui/pictures.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"

#include <QDir>
#include <QFileInfo>

namespace orvi {
namespace {

// An empty result stands for "no such package": the readers test for it before the file check, so
// an unknown folder or an unfit name ends quietly, without a message box.
QString Polku_kansiossa(const QString& kansio, const QString& nimi)
{
    if (kansio.isEmpty() || !isPlainName(nimi))
        return {};
    return pathIn(kansio, nimi);
}

} // namespace

// Callers only have to stop on false, since the box has been shown by then. The file name fills
// the place "|1" of the text.
bool Tarkista_tiedostopolku(const QString& polku, Lukijan_ilmoitukset& ilmoitukset, const QString& nimen_lähde)
{
    if (fileExists(polku))
        return true;
    const QFileInfo tieto(polku);
    const QString lähde = nimen_lähde.isEmpty()
                              ? QString()
                              : "\n\nNimi on luettu tiedostosta: \n" + QDir::toNativeSeparators(nimen_lähde);
    ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Paketin_virhe),
                             Lataa_resurssiteksti(Resurssiteksti::Tiedostoa_ei_löytynyt, tieto.fileName()) +
                                 "\n\nPolku: \n" + QDir::toNativeSeparators(tieto.absolutePath()) + lähde,
                             Viestikuvake::Huomio, Viestipainikkeet::OK);
    return false;
}

// The prefixes are matched with their case, so "wp12" passes through unchanged. For "WP12" the two
// letters are cut off, 12 is read and padded to four digits.
QString Kuvan_jäsennimi(const QString& nimi)
{
    if (!nimi.startsWith("WP") && !nimi.startsWith("JV"))
        return nimi;
    return zeroPadded(leadingInt(nimi.sliced(2)), 4);
}

Lukijan_paketit::Lukijan_paketit(Painoksen_kansiot kansiot, Lukijan_ilmoitukset& ilmoitukset)
    : m_kansiot(std::move(kansiot)), m_ilmoitukset(ilmoitukset)
{
}

// The reference points into the map's entry. It holds until a later call for the same path finds
// the file changed, so use it at once and don't store it.
const Ohjelmapaketti& Lukijan_paketit::Avaa(const QString& polku)
{
    // A skin's pass reads some twenty members of the same packages; a package written anew is read anew.
    const QFileInfo tieto(polku);
    // A first request inserts an entry without a package, which the null test below then fills.
    Avattu& avattu = m_avatut[polku];
    if (!avattu.paketti || avattu.koko != tieto.size() || avattu.muutettu != tieto.lastModified()) {
        // The entry is cleared before the file is read. If the constructor throws, no outdated
        // tables remain, and the null pointer makes the next call try again; size and time are
        // noted only after success.
        avattu = {};
        avattu.paketti = std::make_unique<Ohjelmapaketti>(polku);
        avattu.koko = tieto.size();
        avattu.muutettu = tieto.lastModified();
    }
    return *avattu.paketti;
}

QString Lukijan_paketit::Paketin_polku(Paketin_tyyppi tyyppi, bool kuville) const
{
    const Painos* painos = m_kansiot.painos;
    if (!painos)
        return {};
    // For an edition in another language, Yhteinen gives "BCommon.ozz" when pictures are wanted
    // and "BFinCommon.ozz" when text is. The two Finnish ones use "BFinCommon.ozz" for both.
    const bool suomi = painos->Kieli == "suomi" || painos->Kieli == "suomikir";
    switch (tyyppi) {
    case Paketin_tyyppi::Olemus:
        return Polku_kansiossa(m_kansiot.Olemuskansio, Olemuksen_nimi);
    case Paketin_tyyppi::Yhteinen:
        return Polku_kansiossa(m_kansiot.Kuvat, suomi || !kuville ? "BFinCommon.ozz" : "BCommon.ozz");
    case Paketin_tyyppi::Kirjautuminen:
        return Polku_kansiossa(m_kansiot.Kuvat, "BLogin." + painos->Koodi);
    case Paketin_tyyppi::JV:
        return Polku_kansiossa(m_kansiot.Kuvat, "bjv" + painos->Pääte);
    case Paketin_tyyppi::WP:
        return Polku_kansiossa(m_kansiot.Kuvat, "bwp" + painos->Pääte);
    case Paketin_tyyppi::Haku:
        return Polku_kansiossa(m_kansiot.Tekstit, "search" + painos->Pääte);
    case Paketin_tyyppi::Tiedot:
        return Polku_kansiossa(m_kansiot.Tekstit, "info" + painos->Pääte);
    case Paketin_tyyppi::Äänet:
        return Polku_kansiossa(m_kansiot.Äänet, "bsound" + painos->Pääte);
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return {};
}

QString Lukijan_paketit::Nimen_lähde(Paketin_tyyppi tyyppi) const
{
    return tyyppi == Paketin_tyyppi::Olemus ? Olemuksen_lähde : QString();
}

std::optional<QByteArray> Lukijan_paketit::Pura_kuva_paketista(Paketin_tyyppi tyyppi, const QString& nimi, int numero)
{
    const QString polku = Paketin_polku(tyyppi, true);
    if (polku.isEmpty() || !Tarkista_tiedostopolku(polku, m_ilmoitukset, Nimen_lähde(tyyppi)))
        return std::nullopt;
    try {
        const Ohjelmapaketti& paketti = Avaa(polku);
        // A given name overrides the number. An unknown name becomes 0, which fails the range test
        // below and so is told like a bad number.
        if (!nimi.isEmpty())
            numero = paketti.find(Kuvan_jäsennimi(nimi)).value_or(0);
        if (numero < 1 || numero > paketti.count()) {
            if (m_ilmoita_puuttuvat) {
                const QFileInfo tieto(polku);
                const QString teksti = "Kuvanlatausvirhe paketista: \r\n" + tieto.fileName() + "\r\n(" +
                                       QDir::toNativeSeparators(tieto.path() + '/') +
                                       ")\r\nNäytetäänkö muita kuvanlatausvirheitä?";
                // One "Ei" silences the box for all packages of this object, and nothing in the
                // class turns it on again. The picture is still reported as absent through the
                // return value.
                if (m_ilmoitukset.Näytä_viesti("Virhe!", teksti, Viestikuvake::Huomio, Viestipainikkeet::Kyllä_Ei) ==
                    Viestin_vastaus::Ei)
                    m_ilmoita_puuttuvat = false;
            }
            return std::nullopt;
        }
        return paketti.member(numero);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

QImage Lukijan_paketit::Pura_kuva(Paketin_tyyppi tyyppi, const QString& nimi, int numero)
{
    const auto tavut = Pura_kuva_paketista(tyyppi, nimi, numero);
    if (!tavut)
        return {};
    try {
        return decodePicture(*tavut, Paketin_polku(tyyppi, true) + ":" + nimi);
    } catch (const FileError&) {
        return {};
    }
}

// The member is read before the thread starts, because reading uses the unlocked map and may open
// a message box. The thread gets only the bytes and a name.
std::shared_future<QImage> Lukijan_paketit::Pura_kuva_taustalla(Paketin_tyyppi tyyppi, const QString& nimi)
{
    return Pura_taustalla(Pura_kuva_paketista(tyyppi, nimi), Paketin_polku(tyyppi, true) + ":" + nimi);
}

std::shared_future<QImage> Pura_taustalla(std::optional<QByteArray> tavut, const QString& nimi)
{
    // The job captures nothing and is given its data as arguments, so it doesn't depend on the
    // Lukijan_paketit object. FileError is caught inside it, which leaves a null picture in the
    // future instead of an exception.
    return beside(
               [](const std::optional<QByteArray>& tavut, const QString& nimi) {
                   if (!tavut)
                       return QImage();
                   try {
                       return decodePicture(*tavut, nimi);
                   } catch (const FileError&) {
                       return QImage();
                   }
               },
               std::move(tavut), nimi)
        .share();
}

QString Lukijan_paketit::Lue_paketin_tiedosto(Paketin_tyyppi tyyppi, const QString& nimi, int numero)
{
    const QString polku = Paketin_polku(tyyppi, false);
    if (polku.isEmpty() || !Tarkista_tiedostopolku(polku, m_ilmoitukset, Nimen_lähde(tyyppi)))
        return {};
    try {
        const Ohjelmapaketti& paketti = Avaa(polku);
        // Unlike the picture road, an unknown name falls back to the given number: with 3 passed,
        // member 3 is read, while the default 0 ends in an empty text.
        if (!nimi.isEmpty())
            numero = paketti.find(nimi).value_or(numero);
        if (numero < 1 || numero > paketti.count())
            return {};
        return decode(paketti.member(numero));
    } catch (const FileError&) {
        return {};
    }
}

// A number outside the package gives nothing and shows no box; an absent package file is still
// told.
std::optional<QByteArray> Lukijan_paketit::Äänen_tavut(int numero)
{
    const QString polku = Paketin_polku(Paketin_tyyppi::Äänet);
    if (polku.isEmpty() || !Tarkista_tiedostopolku(polku, m_ilmoitukset))
        return std::nullopt;
    try {
        const Ohjelmapaketti& paketti = Avaa(polku);
        if (numero < 1 || numero > paketti.count())
            return std::nullopt;
        return paketti.member(numero);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

} // namespace orvi
