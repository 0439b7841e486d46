/*
 * Computes in twips where the pictures and words of a board stand and how large their text can be.
 * Text is measured through the mittaa argument, whose sizes are in pixels and are multiplied by
 * twipsPerPixel where they meet twips. The word list and the font size depend on each other:
 * Asettele_sanalista gives the column width and row height that limit the size, and neither of
 * them depends on the word height passed in. The functions keep no state, so the same input gives
 * the same layout.
 */
#include "programs/mettiset/reading/picture_words_layout.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"
#include "programs/mettiset/reading/picture_words.h"
#include "programs/mettiset/shared/areas.h"

namespace orvi {

namespace {

// In twips: the gap between words, columns and word-test pictures, and also the smallest margin
// above and below the word tests' grid.
constexpr int Sanojen_väli = 100;

/// The widest text, the first of equals.
QString Levein(const QStringList& tekstit, const TextMeasurer& mittaa)
{
    // The texts are ranked at one fixed size, 12; the callers then fit only the winner to its
    // space.
    const QFont fontti = sansFont(12);
    QString levein;
    int leveys = -1;
    for (const QString& teksti : tekstit)
        if (const int w = mittaa(teksti, fontti, 0).width(); w > leveys) {
            levein = teksti;
            leveys = w;
        }
    return levein;
}

} // namespace

Sanalista Asettele_sanalista(QRect alue, int kohtia, int sanan_korkeus)
{
    Sanalista lista;
    lista.sarakkeet = Sanasarakkeita(kohtia);
    const double leveys = alue.width();
    lista.sarakkeen_leveys = lista.sarakkeet == 1   ? alue.width()
                             : lista.sarakkeet == 2 ? roundToEven(leveys / 2 - 100)
                                                    : roundToEven(leveys / 3 - 200);
    const int soluja = kohtia + 1;
    // Rounded up, so a part-filled last row counts: 10 pictures give 11 cells in 2 columns, hence
    // 6 rows.
    const int rivejä = (soluja + lista.sarakkeet - 1) / lista.sarakkeet;
    // The height left after the gaps, shared by the rows. Words no higher than this keep the whole
    // list inside the area, though the cells below are stacked by the actual word height.
    lista.rivin_korkeus = roundToEven(double(alue.height() - (rivejä - 1) * Sanojen_väli) / rivejä);
    for (int k = 0; k < soluja; ++k) {
        const int sarake = k % lista.sarakkeet, rivi = k / lista.sarakkeet;
        lista.solut.push_back({alue.x() + (lista.sarakkeen_leveys + Sanojen_väli) * sarake,
                               alue.y() + (sanan_korkeus + Sanojen_väli) * rivi, lista.sarakkeen_leveys,
                               sanan_korkeus});
    }
    // Each line runs in the middle of a gap: in an area 6000 wide with two columns, the columns
    // are 2900 wide, the second starts at 3000 and the line is at 2950.
    for (int viiva = 1; viiva < lista.sarakkeet; ++viiva)
        lista.viivat.push_back(alue.x() + viiva * (lista.sarakkeen_leveys + Sanojen_väli) - Sanojen_väli / 2);
    return lista;
}

int Sanalistan_fonttikoko(const QStringList& sanat, int sarakkeen_leveys, int rivin_korkeus, const TextMeasurer& mittaa)
{
    // Going down from the largest size, the first that fits every word is the answer. An empty
    // list fits at once and gives 30.
    for (int koko = 30; koko >= 8; --koko) {
        const QFont fontti = sansFont(koko);
        const bool mahtuu = std::all_of(sanat.begin(), sanat.end(), [&](const QString& sana) {
            const QSize mitat = mittaa(sana, fontti, 0) * twipsPerPixel;
            return mitat.width() <= sarakkeen_leveys && mitat.height() <= rivin_korkeus;
        });
        if (mahtuu)
            return koko;
    }
    return 8;
}

Kuvatekstien_mitat Mitoita_kuvatekstit(const QStringList& sanat, int kuvan_koko, const TextMeasurer& mittaa)
{
    const QString levein = Levein(sanat, mittaa);
    Kuvatekstien_mitat mitat;
    mitat.koko = Sovita_fonttikoko("  " + levein, sansFont(12), kuvan_koko, kuvan_koko, 8, 31, mittaa);
    // The height is taken in bold, although the size was fitted with the plain font; the 60 twips
    // are the extra room.
    mitat.korkeus = mittaa(levein, sansFont(mitat.koko, true), 0).height() * twipsPerPixel + 60;
    return mitat;
}

int Sanakokeen_fonttikoko(const QStringList& tekstit, int leveys, int korkeus, const TextMeasurer& mittaa)
{
    return Sovita_fonttikoko(Levein(tekstit, mittaa) + "  ", sansFont(12), leveys, korkeus, 7, 31, mittaa);
}

std::vector<int> Kuuntelussa_piilotettavat(const std::vector<QRect>& kuvat)
{
    // The maximum and minimum below need at least one picture.
    if (kuvat.empty())
        return {};
    const int oikein = std::ranges::max(kuvat, {}, &QRect::left).left();
    const int ylin = std::ranges::min(kuvat, {}, &QRect::top).top();
    std::vector<int> piiloon;
    // Starts from 1, so picture 0 is never hidden. With four pictures in a single row, 1 and 2 are
    // returned.
    for (int i = 1; i < sizeOf(kuvat); ++i)
        if (kuvat[i].left() < oikein && kuvat[i].top() == ylin)
            piiloon.push_back(i);
    return piiloon;
}

QRect Kuuntelunapin_alue(QRect sanat)
{
    const int leveys = sanat.width() / 4, korkeus = sanat.height() / 5;
    // Centred between y = 0 and the top of the word area: with that top at 3000 and a button 1000
    // high, y is 1000.
    return {sanat.x() + (sanat.width() - leveys) / 2, (sanat.y() - korkeus) / 2, leveys, korkeus};
}

std::vector<QRect> Asettele_sanakoe(int kuvia, int leveys, int korkeus)
{
    const Sanakoeruudukko ruudukko = Sanakokeen_ruudukko(kuvia);
    // The squares fill their rows' height on a wide screen: a margin at the top and the bottom keeps the first and
    // the last row clear of the bars above and below the board.
    const int reuna = std::max(Sanojen_väli, roundToEven(korkeus / 40.0));
    const double rivin_korkeus = double(korkeus - 2 * reuna) / ruudukko.rivit;
    std::vector<QRect> kuvat;
    for (int rivi = 0; rivi < ruudukko.rivit; ++rivi) {
        const std::vector<QRect> ruudut =
            Jaa_alue_ruutuihin(ruudukko.sarakkeet, leveys, roundToEven(rivin_korkeus), Sanojen_väli, 0, true);
        // Each row is laid out alike and moved down; its offset is rounded from the exact product,
        // so rounding errors do not add up. The last row can stay part-filled: 7 pictures in a 3 x
        // 3 grid leave one there.
        for (int sarake = 0; sarake < ruudukko.sarakkeet && sizeOf(kuvat) < kuvia; ++sarake)
            kuvat.push_back(ruudut[sarake].translated(0, reuna + roundToEven(rivi * rivin_korkeus)));
    }
    return kuvat;
}

} // namespace orvi
