/*
 * Drives the menu's state, a screen plus the state of the word-test page, through back and close,
 * and checks both the outcome returned and the state left behind, because the next step starts
 * from that state.
 */
#include "programs/mettiset/menu/menu_flow.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

using Näkymä = Valikon_kulku::Näkymä;
using Sivu = Valikon_kulku::Sanakoesivu;
using Seuraus = Valikon_kulku::Seuraus;

TEST(Valikon_kulku, back_steps_up_one_screen_at_a_time)
{
    struct Tapaus {
        Näkymä näkymä;
        Sivu sivu;
        bool kirjautuminen;
        Seuraus seuraus;
        Näkymä sitten;
        Sivu sivu_sitten;
    };
    // An open word-test page takes the step back first, even when the login flag is true. The flag
    // decides on the start screen with the page shut: true gives the popup, false the exit.
    const Tapaus tapaukset[] = {
        {Näkymä::Aloitus, Sivu::Aiheluettelo, true, Seuraus::Aloitusruudut, Näkymä::Aloitus, Sivu::Aloitusruudut},
        {Näkymä::Aloitus, Sivu::Aloitusruudut, true, Seuraus::Sulje_sanakoesivu, Näkymä::Aloitus, Sivu::Kiinni},
        {Näkymä::Aloitus, Sivu::Kiinni, true, Seuraus::Ponnahdusvalikko, Näkymä::Aloitus, Sivu::Kiinni},
        {Näkymä::Aloitus, Sivu::Kiinni, false, Seuraus::Lopeta, Näkymä::Aloitus, Sivu::Kiinni},
        {Näkymä::Jakso, Sivu::Kiinni, true, Seuraus::Aloitusnäkymä, Näkymä::Aloitus, Sivu::Kiinni},
        {Näkymä::Tietoisku, Sivu::Kiinni, false, Seuraus::Jaksovalikko, Näkymä::Jakso, Sivu::Kiinni},
    };
    for (const Tapaus& t : tapaukset) {
        Valikon_kulku kulku{t.näkymä, t.sivu};
        EXPECT_EQ(kulku.Palaa(t.kirjautuminen), t.seuraus) << int(t.näkymä) << "/" << int(t.sivu);
        EXPECT_EQ(kulku.näkymä, t.sitten);
        EXPECT_EQ(kulku.sanakoesivu, t.sivu_sitten);
    }
}

TEST(Valikon_kulku, the_close_ends_on_the_start_screen_once_the_word_test_page_has_closed)
{
    Valikon_kulku kulku{Näkymä::Aloitus, Sivu::Aloitusruudut};
    // Both calls go to the same object: the first leaves the page shut, so the second finds
    // nothing more to close. Palaa(true) from that state would give the popup instead.
    EXPECT_EQ(kulku.Sulje(true), Seuraus::Sulje_sanakoesivu);
    // Grade 2 and section 8 stay chosen, but the page is shut: the close exits, with no popup.
    EXPECT_EQ(kulku.Sulje(true), Seuraus::Lopeta);
    Valikon_kulku jakso{Näkymä::Jakso, Sivu::Kiinni};
    EXPECT_EQ(jakso.Sulje(false), Seuraus::Aloitusnäkymä);
}

} // namespace
} // namespace orvi
