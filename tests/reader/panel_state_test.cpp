/*
 * Checks that a tree's open nodes and selection come back from a flat saved state, and that
 * tooltips go by exact, case-sensitive name.
 */
#include "reader/services/panel_state.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(PanelState, TreesComeBackByNodeIndex)
{
    Puun_näkymä neljäkymmentä{std::vector<bool>(40), 12};
    neljäkymmentä.Auki[2] = neljäkymmentä.Auki[6] = true;
    const auto tila = Ota_puun_tila(neljäkymmentä);
    // Entry 0 carries the selection, so node n is entry n + 1: 40 nodes make 41 entries.
    ASSERT_EQ(tila.size(), 41u);
    EXPECT_EQ(tila[0].Valittu, 12);
    EXPECT_TRUE(tila[3].Auki && tila[7].Auki);
    EXPECT_EQ(std::ranges::count(tila, true, &Puun_solmutila::Auki), 2);

    // Node 3 starts open here and ends closed, so the state wins; entries past the thirtieth node
    // are dropped.
    const Puun_näkymä kolmekymmentä = Palauta_puun_tila(tila, {std::vector<bool>(30, true), std::nullopt});
    EXPECT_TRUE(kolmekymmentä.Auki[2] && kolmekymmentä.Auki[6] && !kolmekymmentä.Auki[3]);
    EXPECT_EQ(kolmekymmentä.Valittu, 12);
    const Puun_näkymä kymmenen = Palauta_puun_tila(tila, {std::vector<bool>(10), 4});
    EXPECT_EQ(kymmenen.Valittu, std::nullopt) << "past the end selects nothing";
    EXPECT_EQ(Palauta_puun_tila({}, kymmenen), kymmenen) << "an empty state changes nothing";
}

TEST(PanelState, TooltipsByTheControlsExactName)
{
    EXPECT_EQ(Anna_työkaluvihje("Pic_Nappi2"), "Tulostus");
    EXPECT_EQ(Anna_työkaluvihje("Pic_Tab_Nappi4"), "Muistilaput");
    EXPECT_EQ(Anna_työkaluvihje("pic_nappi2"), "");
}

} // namespace
} // namespace orvi
