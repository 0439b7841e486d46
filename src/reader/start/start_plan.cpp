#include "reader/start/start_plan.h"

namespace orvi {

QString Käynnistyksen_kieli(const Komentoriviasetukset& komentorivi)
{
    return komentorivi.kieli.isEmpty() ? QStringLiteral("suomikir") : komentorivi.kieli;
}

Käynnistystapa Päätä_käynnistys(const QString& komentorivi, bool kirjautuminen_pois)
{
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
    tapa.Ensimmäinen_tilateksti = tapa.Ohjattu_tila ? 2030 : 2020;
    return tapa;
}

} // namespace orvi
