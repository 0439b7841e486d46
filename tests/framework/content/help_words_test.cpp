#include "framework/content/help_words.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(HelpWords, AnInstructionSaysALineThatItHoldsOrMostlyRepeats)
{
    const struct {
        const char* ohje;
        const char* rivi;
        bool sanoo;
    } tapaukset[] = {
        // The line word for word, with other spacing.
        {"Kuuntele sana ja napsauta sen kuvaa.  Jos napsautat väärää kuvaa, sana kysytään myöhemmin uudelleen.",
         "Jos napsautat väärää kuvaa, sana kysytään myöhemmin uudelleen.", true},
        // The same in other words: seven of the line's eight telling words.
        {"Katso kuvaa. Vedä jokainen sanakortti oikean numeron päälle.",
         "Katso isoa kuvaa. Vedä sanakortti oikean numeron päälle.", true},
        {"Kuuntele lause ja kirjoita se. Muista iso alkukirjain.", "Kuuntele lause. Kirjoita se ja paina Enter.", true},
        // What the instruction leaves out.
        {"Kuuntele lause ja kirjoita se. Muista iso alkukirjain.", "Kun olet kirjoittanut lauseen, paina Enter.",
         false},
        {"Kuuntele sana ja kirjoita se.", "Kuuntele tarkasti. Kirjoita kuulemasi ja paina Enter.", false},
        // Half of the words is not most of them, and a line of two telling words is too short to judge.
        {"Vedä kortti.", "Vedä kortti kuvan päälle.", false},
        {"Paina Enter, kun olet valmis.", "Paina Enter", true},
        {"Paina nappia.", "Paina Enter.", false},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(Ohje_sanoo_jo(t.ohje, t.rivi), t.sanoo) << t.ohje << " / " << t.rivi;
}

} // namespace
} // namespace orvi
