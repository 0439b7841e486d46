/*
 * Turns the command line and the sign-in switch into one record of how the program is to start.
 * `Päätä_käynnistys` first sets the values of a start without a command line, then lets a given
 * one overwrite them, so the order of its two blocks matters.
 */
#include "reader/start/start_plan.h"

#include "platform/base/text.h"

namespace orvi {
namespace {

/// A command line that only picks the edition, as a shortcut for one edition has it, starts like no command line.
bool Vain_painos(const QString& komentorivi)
{
    // "kieli=x|" gives true, since empty parts are skipped; "kieli=x|muu=1" gives false, and so
    // does an empty line, which has no `kieli`.
    bool painos = false;
    for (const QString& osa : komentorivi.split(u'|')) {
        const QString avain = lower(osa.section(u'=', 0, 0).trimmed());
        if (avain == u"kieli")
            painos = true;
        else if (!osa.trimmed().isEmpty())
            return false;
    }
    return painos;
}

} // namespace

QString Käynnistyksen_kieli(const Komentoriviasetukset& komentorivi)
{
    return komentorivi.kieli.isEmpty() ? QStringLiteral("suomikir") : komentorivi.kieli;
}

Käynnistystapa Päätä_käynnistys(const QString& annettu, bool kirjautuminen_pois)
{
    const QString komentorivi = Vain_painos(annettu) ? QString() : annettu;
    Käynnistystapa tapa;
    tapa.komentorivi = Lue_komentorivi(QString());
    if (komentorivi.trimmed().isEmpty() && kirjautuminen_pois) {
        tapa.komentorivi.dialogi = true;
        tapa.komentorivi.visible = true;
        tapa.Ohjattu_tila = true;
        tapa.Suora_käynnistys = true;
        tapa.Käyttäjätiedot_käytössä = false;
        tapa.Oletusnäkymä = true;
    }
    // Tested untrimmed, unlike above: a line of blanks with sign-in off passes both blocks, and
    // this one sets `Suora_käynnistys` back to false.
    if (!komentorivi.isEmpty()) {
        tapa.Komentorivi_annettu = true;
        tapa.komentorivi = Lue_komentorivi(komentorivi);
        tapa.Ohjattu_tila = true;
        tapa.Suora_käynnistys = false;
        tapa.Alkukuva = tapa.komentorivi.dialogi;
        tapa.Lue_salasanarivi = !tapa.komentorivi.käyttäjä.isEmpty() && !tapa.komentorivi.salasana;
        if (tapa.komentorivi.käyttäjä.isEmpty()) {
            tapa.Käyttäjätiedot_käytössä = false;
            tapa.Oletusnäkymä = true;
        }
    }
    // Read from the line as given, since a line with `kieli` alone was replaced by an empty one
    // above.
    tapa.komentorivi.kieli = Lue_komentorivi(annettu).kieli;
    tapa.Ensimmäinen_tilateksti =
        tapa.Ohjattu_tila ? Resurssiteksti::Ohjatun_tilarivi : Resurssiteksti::Kirjautumisen_tilarivi;
    return tapa;
}

} // namespace orvi
