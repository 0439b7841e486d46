/*
 * Cuts words and contexts out of exercise text. A looked-up word is found from separator to
 * separator, cleaned by `Puhdista`, and located again in the text. A gap's context is grown
 * outwards from the gap by one stop test, run first backwards and then forwards.
 */
#include "exercises/gapfill/engine/words.h"

namespace orvi {

namespace {

constexpr int Pisin_hakusana = 20;
constexpr int Yhteyden_välit = 3;

bool Kirjain(QChar merkki, const QString& lisäkirjaimet = {})
{
    static const QString& kirjaimet = *new QString("abcçdefghijklmnopqrsßtuvwxyüzåäöABCÇDEFGHIJKLMNOPQRSßTUVWXYÜZÅÄÖ");
    return kirjaimet.contains(merkki) || lisäkirjaimet.contains(merkki);
}

/// Takes out the separators, but leaves a compound its hyphens.
QString Puhdista(QString sana, const Sanaerottimet& erottimet)
{
    for (const QChar erotin : erottimet.Merkit) {
        // Spaces stay inside the word, as only its ends are trimmed below.
        if (erotin != ' ' && erotin != '-')
            sana.remove(erotin);
    }
    const qsizetype viiva = sana.indexOf('-');
    if (viiva >= 0 && erottimet.Merkit.contains('-')) {
        // The first hyphen decides for all: "linja-auto" keeps it, "-talo" becomes "talo".
        const bool yhdyssana = viiva > 0 && viiva + 1 < sana.size() &&
                               Kirjain(sana[viiva - 1], erottimet.Lisäkirjaimet) &&
                               Kirjain(sana[viiva + 1], erottimet.Lisäkirjaimet);
        if (!yhdyssana)
            sana.remove('-');
    }
    return sana.trimmed();
}

} // namespace

Tekstin_sana Hae_sana_kohdasta(const QString& teksti, int kohta, const Sanaerottimet& erottimet)
{
    if (kohta < 1 || kohta > teksti.size())
        return {};
    // The character before `kohta` is never tested itself, which is how a separator joins both its
    // neighbours. With a comma as separator, "on,talo" at 3 gives the stretch 0 to 7 and the word
    // "ontalo", which is not in the text as such, so the range stays empty.
    const auto erotin = [&](int i) { return erottimet.Merkit.contains(teksti[i]); };
    int alku = kohta - 1;
    while (alku > 0 && !erotin(alku - 1))
        --alku;
    int loppu = kohta;
    while (loppu < teksti.size() && !erotin(loppu))
        ++loppu;

    const QString jakso = teksti.mid(alku, loppu - alku);
    const QString sana = Puhdista(jakso, erottimet);
    const int siirtymä = static_cast<int>(jakso.indexOf(sana));
    if (sana.isEmpty() || siirtymä < 0)
        return {sana, {}};
    return {sana, {alku + siirtymä, alku + siirtymä + static_cast<int>(sana.size())}};
}

QString Termin_hakusana(const QString& sana)
{
    return sana.size() == 1 && !Kirjain(sana[0]) ? QString() : sana.left(Pisin_hakusana);
}

Lauseyhteys Muodosta_aukon_lauseyhteys(const Aukkoteksti& teksti, int aukko, const QString& mallivastaus)
{
    const QString koko = teksti.Teksti();
    const Aukkotietue& tietue = teksti.Aukko(aukko);
    const QString lopettimet = mallivastaus == "/" ? "\n" : ".!?\n";
    int välejä = 0;
    const auto pysäyttää = [&](int kohta) {
        if (koko[kohta] == ' ')
            ++välejä;
        const int toinen = teksti.Hae_aukko_kohdasta(kohta + 1, true);
        return lopettimet.contains(koko[kohta]) || välejä == Yhteyden_välit ||
               (toinen != 0 && toinen != aukko && !teksti.Aukko(toinen).Ratkaistu);
    };

    int alku = tietue.Aukon_alku;
    while (alku > 0 && !pysäyttää(alku - 1))
        --alku;
    // `pysäyttää` counts blanks across calls, so the count must start afresh for the other
    // direction.
    välejä = 0;
    // The character right after the gap is taken untested, and the stopping one is included below,
    // so a closing full stop is shown.
    int viimeinen = tietue.Aukon_loppu + 1;
    while (viimeinen < koko.size() && !pysäyttää(viimeinen))
        ++viimeinen;

    QString jälkeen = koko.mid(tietue.Aukon_loppu, viimeinen - tietue.Aukon_loppu + 1);
    if (tietue.Korjaa_alkukirjain && Päättää_virkkeen(mallivastaus)) {
        if (const std::optional<int> kirjain = Seuraava_alkukirjain(jälkeen, 0))
            jälkeen[*kirjain] = jälkeen[*kirjain].toUpper();
    }
    return {". . . " + koko.mid(alku, tietue.Aukon_alku - alku), jälkeen + " . . ."};
}

std::optional<int> Seuraava_alkukirjain(const QString& teksti, int kohta)
{
    // A letter is what has two cases, so blanks and digits are passed over: " 3 hän" gives 3.
    for (; kohta < teksti.size() && teksti[kohta] != '"'; ++kohta) {
        if (teksti[kohta].toUpper() != teksti[kohta].toLower())
            return kohta;
    }
    return {};
}

bool Päättää_virkkeen(const QString& merkki)
{
    return QString(".!?:").contains(merkki);
}

} // namespace orvi
