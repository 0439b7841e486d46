/*
 * Reads info texts that carry inline look codes, and shortens them to a width. Parsing turns a
 * text into stretches that each have one look; measuring and stripping codes both build on that,
 * so codes and limit marks count for no width. Shortening works on the raw text, measures it again
 * after each cut, and leaves the font to the caller's measuring function.
 */
#include "framework/toolbar/info_text.h"

#include <utility>

namespace orvi {

namespace {

constexpr int Koodin_pituus = 5;
constexpr QChar Raja = u'¤';
/// With no more room than this the marked part is left out and the tail is shortened instead.
constexpr int Pienin_keskiosa = 16;

constexpr std::pair<char16_t, QRgb> Merkkivärit[] = {
    {u'n', 0xFFFFFF}, {u'N', 0xC0C0C0}, {u'k', 0xFFFF00}, {u'K', 0xFFFF00}, {u'p', 0xFF8080}, {u'P', 0xFF0000},
    {u'v', 0x80FF80}, {u'V', 0x008000}, {u's', 0xC0C0FF}, {u'S', 0x0000FF}, {u'c', 0x80FFFF}, {u'C', 0x00C0C0},
    {u'm', 0xFFC0FF}, {u'M', 0xC000C0}, {u'o', 0xFFC080}, {u'O', 0xFF8000},
};

// Needs all five characters of the code. A letter missing from the table keeps the colour in
// force, but the three flags are set anyway, and a character other than "0" turns its flag on.
void Käytä_koodia(const QString& koodi, Infojakso& ulkoasu)
{
    for (const auto& [kirjain, väri] : Merkkivärit) {
        if (koodi[1] == kirjain)
            ulkoasu.Väri = QColor(väri);
    }
    ulkoasu.Lihavoitu = koodi[2] != u'0';
    ulkoasu.Kursivoitu = koodi[3] != u'0';
    ulkoasu.Alleviivattu = koodi[4] != u'0';
}

/// Drops the last character, or the whole code that the text ends in.
void Lyhennä(QString& teksti)
{
    qsizetype viimeinen = 0;
    // Steps over a code as one unit, so the cut cannot leave half a code behind. In "ab#K100" the
    // units start at 0, 1 and 2, and the text becomes "ab".
    for (qsizetype i = 0; i < teksti.size(); i += teksti[i] == u'#' ? Koodin_pituus : 1)
        viimeinen = i;
    teksti.truncate(viimeinen);
}

} // namespace

QString Muodosta_koodietuliite(QChar kirjain, int tyyli)
{
    // Style 5 is 101 in binary, so the letter K gives "#K101", bold and underlined. Outside 0 to 7
    // the flags are left out.
    const QString liput = tyyli >= 0 && tyyli <= 7 ? QString::number(tyyli, 2).rightJustified(3, u'0') : QString();
    return QString("#") + kirjain + liput;
}

Inforivi Jäsennä_infoteksti(const QString& teksti)
{
    Inforivi rivi;
    Infojakso ulkoasu;
    for (QString loppu = QString(teksti).remove(Raja); !loppu.isEmpty();) {
        if (loppu.startsWith(u'#')) {
            // A code cut short by the end of the text is filled up with zeros, so "#K" reads as
            // "#K000".
            const QString koodi = loppu.leftJustified(Koodin_pituus, u'0', true);
            if (koodi[1] == u'@')
                rivi.Merkkivalo = true;
            else
                Käytä_koodia(koodi, ulkoasu);
            loppu.remove(0, Koodin_pituus);
        } else {
            // The look is carried from round to round, so it holds until the next code changes it.
            ulkoasu.Teksti = loppu.section(u'#', 0, 0);
            rivi.Jaksot.push_back(ulkoasu);
            loppu.remove(0, ulkoasu.Teksti.size());
        }
    }
    return rivi;
}

QString Poista_muotoilukoodit(const QString& teksti)
{
    QString pelkkä;
    for (const auto& jakso : Jäsennä_infoteksti(teksti).Jaksot)
        pelkkä += jakso.Teksti;
    return pelkkä;
}

int Laske_tekstin_leveys(const QString& teksti, const Jakson_mittaaja& mittaa)
{
    int leveys = 0;
    for (const auto& jakso : Jäsennä_infoteksti(teksti).Jaksot)
        leveys += mittaa(jakso);
    return leveys;
}

QString Sovita_infoteksti(const QString& teksti, int tila, const Jakson_mittaaja& mittaa)
{
    // The parts are measured together, because a code in one part sets the look of the next.
    const auto leveys = [&](const QString& osa) { return Laske_tekstin_leveys(osa, mittaa); };
    if (leveys(teksti) <= tila)
        return QString(teksti).remove(Raja);

    const bool rajattu = teksti.contains(Raja);
    const QString alku = rajattu ? teksti.section(Raja, 0, 0) : QString();
    // "a¤b¤c" splits into head a, middle b and tail c. Without marks the whole text is the middle.
    QString keskiosa = rajattu ? teksti.section(Raja, 1, 1) : teksti;
    QString loppu = teksti.section(Raja, 2);
    // With 200 pixels of room and 190 taken by head and tail, only 10 are left for the middle, so
    // it is dropped; head and tail then fit and are returned without dots.
    if (!loppu.isEmpty() && tila - leveys(alku + loppu) <= Pienin_keskiosa) {
        keskiosa = std::exchange(loppu, {});
        if (leveys(alku + keskiosa) <= tila)
            return alku + keskiosa;
    }
    // The uncut text is known not to fit, so one unit goes before the first measurement. The loop
    // ends at the latest when the middle is empty.
    do
        Lyhennä(keskiosa);
    while (!keskiosa.isEmpty() && leveys(alku + keskiosa + "..." + loppu) > tila);
    return alku + keskiosa + "..." + loppu;
}

} // namespace orvi
