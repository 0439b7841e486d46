/*
 * Computes, in twips, where the speakers, answer boxes and scroll bar of a dictation lie and how
 * far one scroll step moves. Asettele_sanelu first splits the height into rows, then derives the
 * column width, takes the scroll bar's share from it, and only then fits the font, which depends
 * on both the width and the row height. The rectangles are stored unscrolled, and
 * Skrollaa_teksti_näkyviin tests them against a scroll position. At least one row is required.
 */
#include "exercises/dictation/layout.h"

#include "framework/exercise/words.h"
#include "platform/ui/units.h"

#include <algorithm>

namespace orvi {

namespace {

constexpr double Kaiutinkaistan_osuus = 0.1;
constexpr int Kaiuttimen_reunus = 150;
constexpr int Riviväli = 50;
constexpr int Laatikon_reunus = 400;
constexpr int Laatikon_väljyys = 120;
constexpr int Vierityspalkin_leveys = 255;
constexpr int Rivejä_vierittämättä = 13;
constexpr int Rivejä_sivulla = 9;

/// The vertical rhythm of the screen rows.
struct Rivijako {
    int piilossa = 0; ///< rows below the visible ones
    int sivu = 0;     ///< the side of a speaker, and the height of a row
    int yläreunus = 0;

    double Yläreuna(int näyttörivi) const { return yläreunus + Riviväli + (sivu + Riviväli) * näyttörivi; }
};

// More than 13 rows switch to a page of 9, so 14 rows show 9 and hide 5, while 13 rows all show.
// The row height comes from the width of the speaker band and shrinks when the visible rows and
// their gaps would not fit the work area.
Rivijako Jaa_rivit(int näyttörivejä, QSize koko)
{
    const int näkyvissä = näyttörivejä > Rivejä_vierittämättä ? Rivejä_sivulla : näyttörivejä;
    int sivu = roundToEven(koko.width() * Kaiutinkaistan_osuus - 2 * Kaiuttimen_reunus);
    const int mahtuva = roundToEven(double(koko.height() - Riviväli - Riviväli * näkyvissä) / näkyvissä);
    if (sivu > mahtuva)
        sivu = roundToEven(mahtuva * 0.98);
    return {näyttörivejä - näkyvissä, sivu,
            roundToEven((koko.height() - Riviväli - (sivu + Riviväli) * näkyvissä) / 2.0)};
}

/// A step is nearly two rows, and the last step reaches the last row.
void Mitoita_vieritys(Saneluasettelu& asettelu, const Rivijako& jako)
{
    // At least 14 - 9 = 5 rows are hidden here, which gives int(3.125) = 3 steps. A single hidden
    // row would give 0 steps and a division by zero below, so the two row limits must stay apart.
    const auto askelia = float(jako.piilossa / 1.6);
    const bool pitkä_vieritysaskel = float(roundToEven(askelia)) > askelia;
    asettelu.Vierityksen_maksimi = int(askelia);
    // With 6 hidden rows of height 900 there are 3 steps: 6 * 950 / 3 = 1900 beats 2 * 900, and
    // three steps cover exactly the hidden 5700.
    asettelu.Vieritysaskel = std::max(jako.sivu * (pitkä_vieritysaskel ? 2 : 1.8),
                                      double(jako.piilossa) * (jako.sivu + Riviväli) / asettelu.Vierityksen_maksimi);
}

// The models are compared at one fixed size, before the real font is known. The first one wins a
// tie.
QString Levein_malli(const Sanelutehtävä& tehtävä, const TextMeasurer& mittaa)
{
    const QFont fontti = sansFont(8.25, true);
    const auto leveys = [&](const Sanelurivi& rivi) { return mittaa(rivi.Malli, fontti, 0).width(); };
    return std::ranges::max_element(tehtävä.Sanelurivit, {}, leveys)->Malli;
}

struct Kirjasin {
    int koko = 0;
    int laatikon_korkeus = 0;
};

/// The font in which the widest model fits a box with room to spare, and the height of a box for that font.
Kirjasin Sovita_kirjasin(const QString& malli, int leveys, int sivu, int vara, bool kaiuttimet,
                         const TextMeasurer& mittaa)
{
    const auto sovita = [&](const QString& teksti, double leveysraja, double korkeusraja, int Suurin) {
        return Sovita_fonttikoko(teksti, sansFont(Pienin_fonttikoko, true), roundToEven(leveysraja),
                                 roundToEven(korkeusraja), Pienin_fonttikoko, Suurin, mittaa);
    };
    const auto korkeus = [&](int koko) { return toTwips(mittaa(malli, sansFont(koko, true), 0).height()); };
    const auto laatikko = [&](int koko) { return std::min(korkeus(koko) + Laatikon_väljyys, sivu); };

    if (!kaiuttimet) {
        // The five extra letters reserve width beyond the widest model.
        const int koko = sovita("ÄyXXX" + malli, leveys, sivu - Laatikon_väljyys, 72);
        return {koko, laatikko(koko)};
    }
    // The text height of this first fit, less a tenth, is the room for the two fits below. The
    // font has to fit 0.9 of that room, while the box height follows from a looser fit with the
    // full room and a smaller cut in width.
    const double tila = 0.9 * korkeus(sovita(malli, 0, sivu + 1, 49));
    return {sovita(malli, leveys - vara, 0.9 * tila, 60), laatikko(sovita(malli, leveys - vara / 5.0, tila, 60))};
}

} // namespace

int Saneluasettelu::Skrollaa_teksti_näkyviin(int rivi, int nykyinen) const
{
    // The second loop runs last, so the top edge wins when a row cannot show whole. With a panel
    // of 10000, steps of 1900 and a row ending at 11000, position 0 gives 11050 and position 1
    // gives 9150, so 1 is returned.
    const QRectF& alue = Rivit[rivi].Kaiutin;
    while (nykyinen < Vierityksen_maksimi && alue.bottom() + Riviväli - nykyinen * Vieritysaskel > Paneeli.height())
        ++nykyinen;
    while (nykyinen > 0 && alue.top() - Riviväli - nykyinen * Vieritysaskel < 0)
        --nykyinen;
    return nykyinen;
}

Saneluasettelu Asettele_sanelu(const Sanelutehtävä& tehtävä, QSize koko, bool kaiuttimet, const TextMeasurer& mittaa)
{
    const int rivejä = sizeOf(tehtävä.Sanelurivit);
    const int sarakkeita = tehtävä.Laji == Sanelun_laji::Sanat ? 2 : 1;
    // The division rounds up: 27 words in two columns make 14 screen rows.
    const Rivijako jako = Jaa_rivit((rivejä + sarakkeita - 1) / sarakkeita, koko);
    const double kaista = kaiuttimet ? koko.width() * Kaiutinkaistan_osuus : 0;

    Saneluasettelu asettelu{.Paneeli = QRectF(kaista, 0, koko.width() - sarakkeita * kaista, koko.height())};
    const double sarake = asettelu.Paneeli.width() / sarakkeita;
    double leveys = sarake - 2 * Laatikon_reunus;
    if (jako.piilossa > 0) {
        // The bar stands between two columns, and to the right of one.
        const double siirto = sarakkeita == 1 ? Vierityspalkin_leveys : 0;
        const double keskikohta = kaista + sarake - (sarakkeita == 1 ? (Laatikon_reunus + siirto) / 2 : 0);
        leveys -= siirto;
        asettelu.Skrolli = QRectF(keskikohta - Vierityspalkin_leveys, Riviväli, 2 * Vierityspalkin_leveys,
                                  koko.height() - 2 * Riviväli);
        Mitoita_vieritys(asettelu, jako);
    }

    const Kirjasin kirjasin = Sovita_kirjasin(Levein_malli(tehtävä, mittaa), roundToEven(leveys), jako.sivu,
                                              koko.width() / twipsPerPixel, kaiuttimet, mittaa);
    asettelu.Fonttikoko = kirjasin.koko;
    for (int rivi = 0; rivi < rivejä; ++rivi) {
        const bool oikealla = rivi % sarakkeita == 1;
        const double ylä = jako.Yläreuna(rivi / sarakkeita);
        const double kaiuttimen_vasen = (oikealla ? asettelu.Paneeli.right() : 0) + (kaista - jako.sivu) / 2;
        // Without speakers the rectangle still keeps its top and height, because
        // Skrollaa_teksti_näkyviin reads the row's extent from it.
        asettelu.Rivit.push_back(
            {.Kaiutin = QRectF(kaiuttimen_vasen, ylä, kaiuttimet ? jako.sivu : 0, jako.sivu),
             .Teksti = QRectF(kaista + (oikealla ? sarake : 0) + Laatikon_reunus,
                              ylä + (jako.sivu - kirjasin.laatikon_korkeus) / 2.0, leveys, kirjasin.laatikon_korkeus)});
    }
    return asettelu;
}

} // namespace orvi
