/*
 * Drives the tab buttons through one fixture that wires three real button widgets to a shared tab
 * state, book and reader state. One test reads the tooltips built from that state, the other
 * requests tab changes and then checks which button is selected. The selection is read after
 * Päivitä, so state changes come first and the refresh second.
 */
#include "reader/content/book.h"
#include "reader/content/tabs.h"
#include "reader/mainwindow/skinned_area.h"
#include "reader/mainwindow/tab_buttons.h"
#include "reader/services/panel_state.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// The three tab buttons over a small book, tab 2 on section 2.1 and tab 3 on the picture.
struct TabButtons : testing::Test {
    Kirja kirja{Aiheindeksi("1 Johdanto\n1.1 Aluksi\n2 Verbit\n2.1 Taivutus\n"), "Su"};
    Kielen_tilatietue tila;
    Välilehdet välilehdet;
    Olemusalue tausta{nullptr, "Tausta"};
    // Built from the three members above it, so it must stay declared after them: members are
    // constructed in declaration order.
    Välilehtinapit napit{välilehdet, kirja, tila};
    std::array<Olemusnappi*, 3> nappi{};

    TabButtons()
    {
        for (int n = 1; n <= 3; ++n) {
            nappi[n - 1] = new Olemusnappi(&tausta, QString("Pic_Tab%1").arg(n));
            napit.Aseta_nappi(n, nappi[n - 1]);
        }
        välilehdet.Näkymätilat[1] = {.Sisällysnäkymä = false, .Kuvanäkymä = false, .Pykälä = "2.1"};
        välilehdet.Näkymätilat[2] = {.Sisällysnäkymä = false, .Kuvanäkymä = true, .Pykälä = {}};
    }

    std::vector<bool> Valitut() const { return {nappi[0]->Valittu(), nappi[1]->Valittu(), nappi[2]->Valittu()}; }
};

TEST_F(TabButtons, EachTipTellsWhatItsTabShows)
{
    napit.Päivitä();
    const struct {
        int n;
        const char* loppu;
    } tapaukset[] = {{1, "  [sisällysluettelo]"}, {2, "  [2.1 Taivutus  § 4]"}, {3, "  [kuva]"}};
    for (const auto& t : tapaukset)
        EXPECT_EQ(nappi[t.n - 1]->toolTip(), Anna_työkaluvihje(QString("Pic_Tab%1").arg(t.n)) + t.loppu) << t.n;
    // With numbering off, both "2.1" and "§ 4" go from the tip. The § number is the section's
    // place in the index, where 2.1 is the fourth line.
    tila.Numerointi_näkyvissä = false;
    EXPECT_EQ(napit.Vihje(2), Anna_työkaluvihje("Pic_Tab2") + "  [Taivutus]") << "without the numbering";
}

TEST_F(TabButtons, AClickChoosesAnotherTabAndTheButtonsFollow)
{
    napit.Päivitä();
    EXPECT_EQ(Valitut(), (std::vector{true, false, false}));
    // 0 and 4 lie outside the buttons' range 1 to 3, and 1 is already active, so none of them
    // counts as a change.
    for (int n : {0, 1, 4})
        EXPECT_FALSE(napit.Valitse(n)) << n;
    EXPECT_EQ(välilehdet.Aktiivinen_TX, 0);
    // Buttons count from 1 but Aktiivinen_TX from 0, so choosing 3 stores 2.
    EXPECT_TRUE(napit.Valitse(3));
    EXPECT_EQ(välilehdet.Aktiivinen_TX, 2);
    napit.Päivitä();
    EXPECT_EQ(Valitut(), (std::vector{false, false, true}));
}

} // namespace
} // namespace orvi
