/*
 * Computes pure geometry for the exercise view: the split into text and side panel, the text's
 * zoom and page width, and the places of hint boxes and side hints. Nothing is kept between calls,
 * so each result depends on the arguments alone. The panel width from Jaa_paneelit is meant for
 * the zoom functions, which convert pixels to twips before comparing them with the page.
 */
#include "exercises/gapfill/engine/layout.h"

#include "platform/base/numbers.h"
#include "platform/richtext/document.h"

#include <algorithm>
#include <cmath>

namespace orvi {

namespace {

constexpr double Vasen_väli = 0.5; ///< per cent of the window's width, like the shares below
constexpr int Käytettävä_osuus = 99;
constexpr int Kapean_osuus = 20;
constexpr int Kirjan_osuus = 40;
constexpr int Vierityspalkin_osuus = 2;

/// How much of a gap's line may have scrolled out above the view before its label goes too.
constexpr double Yläreunan_vara = 20;

} // namespace

Paneelit Jaa_paneelit(const QRect& alue, Paneelijako sivu, bool teksti_vasemmalla)
{
    const int sivun_osuus = sivu == Paneelijako::Kirja ? Kirjan_osuus : sivu == Paneelijako::Kapea ? Kapean_osuus : 0;
    // Both edges are rounded from the window's width, rather than the width of the band, so
    // neighbouring bands share an edge without a gap or overlap. With a width of 1000 and a narrow
    // panel on the right, the text runs from 5 to 795 and the panel from 795 to 995.
    const auto kaista = [&](double alku, double osuus) {
        const int vasen = roundToEven((Vasen_väli + alku) * alue.width() / 100);
        const int oikea = roundToEven((Vasen_väli + alku + osuus) * alue.width() / 100);
        return QRect(alue.left() + vasen, alue.top(), oikea - vasen, alue.height());
    };
    const int tekstin_osuus = Käytettävä_osuus - sivun_osuus;
    const int paneeli = roundToEven((tekstin_osuus - Vierityspalkin_osuus) * alue.width() / 100.0);
    if (teksti_vasemmalla)
        return {kaista(0, tekstin_osuus), kaista(tekstin_osuus, sivun_osuus), paneeli};
    return {kaista(sivun_osuus, tekstin_osuus), kaista(0, sivun_osuus), paneeli};
}

int Tekstin_zoomi(int paneelin_leveys, int näkymän_leveys, double vasen_reunus, double vähennys)
{
    const double paneeli = paneelin_leveys * twipsPerDocumentPixel;
    // Fits the column between the two margins to the panel; `vähennys` is then taken off in
    // percentage points. The cap in `mahtuu` counts the left margin in, because the lines start
    // after it.
    const double palstan_mukaan = std::floor(100 * paneeli / (Aukkosivu.width() - vasen_reunus - Aukkosivun_reunus));
    // Only the lines must fit: the right margin of the page may go past the view.
    const auto mahtuu =
        static_cast<int>(100 * näkymän_leveys * twipsPerDocumentPixel / (Aukkosivu.width() - Aukkosivun_reunus));
    return std::min(roundToEven(palstan_mukaan - vähennys), mahtuu);
}

Tekstin_mitat Tekstin_mitat_näkymään(int paneelin_leveys, int näkymän_leveys, double vasen_reunus, double vähennys,
                                     int pienin_zoomi)
{
    const int zoomi = Tekstin_zoomi(paneelin_leveys, näkymän_leveys, vasen_reunus, vähennys);
    if (zoomi >= pienin_zoomi)
        return {zoomi, Aukkosivu.width()};
    // Solves the cap in Tekstin_zoomi for the page width: at 100 per cent, a view of 6000 twips
    // gives 6000 + 576 = 6576. The page is never made wider than the standard one.
    const double leveys = 100.0 * näkymän_leveys * twipsPerDocumentPixel / pienin_zoomi + Aukkosivun_reunus;
    return {pienin_zoomi, std::min(Aukkosivu.width(), std::floor(leveys))};
}

std::vector<QRectF> Sijoita_vastauskenttä(const std::vector<Vihjepaikka>& vihjeet, double leveys, double väli,
                                          bool keskelle)
{
    std::vector<QRectF> laatikot;
    for (const auto& [aukko, koko, nosto] : vihjeet) {
        const double vasen = keskelle ? aukko.center().x() - koko.width() / 2 : aukko.left();
        // A box wider than the view starts at 0, since the outer max wins over the right-hand
        // limit.
        laatikot.emplace_back(QPointF(std::max(0.0, std::min(vasen, leveys - koko.width())), aukko.bottom() - nosto),
                              koko);
    }
    // Only neighbours in the list are compared, so the hints must come in text order. Tops less
    // than a pixel apart count as one line.
    const auto samalla_rivillä = [&](size_t i) { return std::abs(laatikot[i - 1].top() - laatikot[i].top()) < 1; };
    // The earlier box gives way first; what that pushes past the edge comes back and takes the others along.
    for (size_t i = laatikot.size(); i-- > 1;)
        if (samalla_rivillä(i) && laatikot[i - 1].right() >= laatikot[i].left())
            laatikot[i - 1].moveRight(laatikot[i].left() - väli);
    // Second pass, left to right. Two boxes 40 wide at 10 and 15, with a spacing of 4, leave the
    // first pass at -29 and 15; here the first returns to 0 and pushes the second to 44.
    for (size_t i = 0; i < laatikot.size(); ++i) {
        const bool päällekkäin = i > 0 && samalla_rivillä(i) && laatikot[i - 1].right() >= laatikot[i].left();
        laatikot[i].moveLeft(päällekkäin ? laatikot[i - 1].right() + väli : std::max(0.0, laatikot[i].left()));
    }
    return laatikot;
}

std::vector<std::optional<double>> Sijoita_sivuvihjeet(const std::vector<Sivuryhmä>& ryhmät, double korkeus,
                                                       double väli)
{
    std::vector<std::optional<double>> yläreunat;
    double vapaa = -Yläreunan_vara;
    double ylitys = 0;
    for (const Sivuryhmä& ryhmä : ryhmät) {
        if (ryhmä.Aukon_yläreuna < -Yläreunan_vara || ryhmä.Aukon_yläreuna >= korkeus) {
            // An empty entry keeps the result in step with `ryhmät`, index by index.
            yläreunat.emplace_back();
            continue;
        }
        const double ylä = std::max(ryhmä.Aukon_yläreuna, vapaa);
        yläreunat.emplace_back(ylä);
        vapaa = ylä + ryhmä.Korkeus + väli;
        if (ryhmä.Aktiivinen)
            ylitys = std::max(0.0, vapaa - korkeus);
    }
    for (std::optional<double>& ylä : yläreunat)
        if (ylä)
            *ylä -= ylitys;
    return yläreunat;
}

} // namespace orvi
