/*
 * Works on the words of a label by measuring growing pieces of text. Etsi_rivinvaihtokohta turns a
 * point into a line number and hands over to Sana_rivillä, which replays the wrapping word by word
 * to find the one at that x. Rivitä_teksti counts lines in the same greedy way, but first lowers
 * the font size for words too wide on their own.
 */
#include "framework/exercise/words.h"

#include "platform/base/text.h"
#include "platform/ui/units.h"

namespace orvi {

QString Poista_loppumerkki(QString teksti)
{
    if (!teksti.isEmpty() && QStringView(u"?!.,").contains(teksti.back()))
        teksti.chop(1);
    return teksti;
}

QString Poista_alkusana(const QString& teksti, const QStringList& alkusanat, qsizetype pituus)
{
    const QString siisti = trimBlanks(teksti);
    const qsizetype väli = siisti.indexOf(u' ');
    // A lone word is kept even if it is listed, as no blank follows it; "en tiedä" has its blank
    // at 2, so the rest starts at 3.
    const bool poistetaan = väli > 0 && alkusanat.contains(siisti.left(väli), Qt::CaseInsensitive);
    return siisti.mid(poistetaan ? väli + 1 : 0, pituus);
}

std::optional<Osoitettu_sana> Sana_rivillä(const QStringList& sanat, int rivi, int x, int leveys, const QFont& fontti,
                                           const TextMeasurer& mittaa)
{
    QString alku;
    for (int i = 0; i < sanat.size(); ++i) {
        alku = alku.isEmpty() ? sanat[i] : alku + u' ' + sanat[i];
        if (rivi > 0 && mittaa(alku, fontti, 0).width() >= leveys) {
            alku = sanat[i];
            --rivi;
        }
        // The first word whose right edge reaches x wins, so the blank between two words counts to
        // the later one.
        if (rivi == 0 && mittaa(alku, fontti, 0).width() >= x)
            return Osoitettu_sana{Poista_loppumerkki(sanat[i]), i};
    }
    return std::nullopt;
}

std::optional<Osoitettu_sana> Etsi_rivinvaihtokohta(QPoint kohta, const QString& teksti, QSize koko,
                                                    const QFont& fontti, const TextMeasurer& mittaa)
{
    const QString siisti = trimBlanks(teksti);
    const QStringList sanat = Pilko_merkkijono(siisti, " ");
    if (sanat.size() < 2)
        return std::nullopt;
    const bool rivittyy = mittaa(siisti, fontti, 0).width() > koko.width();
    // In a wrapped label 40 high, y = 20 is still on the first line and y = 21 on the second.
    const int rivi = rivittyy && kohta.y() > roundToEven(koko.height() / 2.0) ? 1 : 0;
    return Sana_rivillä(sanat, rivi, kohta.x(), koko.width(), fontti, mittaa);
}

Rivitys Rivitä_teksti(const QString& teksti, int leveys, QFont fontti, const TextMeasurer& mittaa)
{
    const QStringList sanat = Pilko_merkkijono(teksti, " ");
    const auto mahtuu = [&](const QString& rivi) { return mittaa(rivi, fontti, 0).width() <= leveys; };
    for (const QString& sana : sanat) {
        // The lambda sees the font by reference, so later words are measured at the size already
        // lowered.
        if (!mahtuu(sana))
            fontti.setPointSize(std::min(fontti.pointSize(), Sovita_fonttikoko(sana, fontti, toTwips(leveys), 0,
                                                                               Pienin_fonttikoko, 48, mittaa)));
    }

    Rivitys rivitys{1, fontti.pointSize()};
    QString rivi = sanat.front();
    for (const QString& sana : sanat.mid(1)) {
        rivi += u' ' + sana;
        if (!mahtuu(rivi)) {
            rivi = sana;
            ++rivitys.Rivejä;
        }
    }
    return rivitys;
}

} // namespace orvi
