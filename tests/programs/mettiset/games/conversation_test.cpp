/*
 * Checks how an exercise's rows become a conversation and how a typed reply is judged against a
 * turn. Lue_puhujat takes the two names from the free text, and Lue_keskustelu uses such names to
 * tell who speaks each row and to strip them from the lines. Tuomitse_vastaus then compares a
 * reply with the line and the accepted wordings, and may change the turn it is given.
 */
#include "programs/mettiset/games/conversation.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// merkki decides the row's part: 1 begins a turn, and 0 adds an option to the turn before it.
Harjoituskohde Rivi(int merkki, const QString& teksti, int ääni, const QString& ohje = {},
                    std::vector<Hyväksytty_vaihtoehto> hyväksytyt = {})
{
    Harjoituskohde kohde;
    kohde.Osat.push_back({.Sana = teksti, .Selite = ohje, .Ääninumero = ääni});
    kohde.Kuvanumero = merkki;
    kohde.Vaihtoehdot = std::move(hyväksytyt);
    return kohde;
}

TEST(Lue_puhujat, takes_the_names_before_each_colon_with_their_spaces)
{
    EXPECT_EQ(Lue_puhujat("Liisa:1Matti:2"), (std::pair<QString, QString>("Liisa", "Matti")));
    // What stands between the first colon and the second name, here "1 2", belongs to neither
    // name.
    EXPECT_EQ(Lue_puhujat(" Liisa täti:1 2Ääpeli:2"), (std::pair<QString, QString>(" Liisa täti", "Ääpeli")));
}

TEST(Lue_keskustelu, tells_turns_options_and_narration_apart)
{
    Harjoitustietue harjoitus;
    harjoitus.Vapaa_teksti = "Matti:1Mattila:2";
    // The row before the first turn is dropped, the empty row uses up no option, and a fourth
    // option is left out. One name begins with the other, so a speaker is known only by the whole
    // name and its colon.
    harjoitus.Harjoituskohteet = {
        Rivi(0, "Matti: ennen ensimmäistä vuoroa", 1),
        Rivi(1, "Oli aamu.", 2),
        Rivi(1, "Mattila: Huomenta!", 3, " Tervehdi. ", {{"mattila: Hyvää huomenta!", 30}}),
        Rivi(0, "MATTI: Hei!", 4),
        Rivi(0, "Moi!", 5),
        Harjoituskohde{},
        Rivi(0, "Terve!", 6),
        Rivi(0, "Neljäs vaihtoehto", 7),
        Rivi(1, "Matti: Huomenta.", 8),
        Rivi(1, "MATTI: Hei.", 9),
    };
    const auto keskustelu = Lue_keskustelu(harjoitus);
    ASSERT_EQ(keskustelu.Vuorot.size(), 4u);
    // Narration is not counted: of the four turns, only Mattila's and the first of Matti's have a
    // speaker.
    EXPECT_EQ(keskustelu.Puhujavuoroja(), 2);

    EXPECT_EQ(keskustelu.Vuorot[0].Puhuja, 0);
    EXPECT_EQ(keskustelu.Vuorot[0].Repliikki, "Oli aamu.");
    EXPECT_EQ(keskustelu.Vuorot[0].Vaihtoehdot[0].Teksti, "");

    const auto& mattila = keskustelu.Vuorot[1];
    EXPECT_EQ(mattila.Puhuja, 2);
    EXPECT_EQ(mattila.Repliikki, "Huomenta!");
    EXPECT_EQ(mattila.Ohje, "Tervehdi.");
    EXPECT_EQ(mattila.Ääni, 3);
    // Unlike finding the speaker, stripping a name ignores case, both here and for the option
    // "MATTI: Hei!".
    EXPECT_EQ(mattila.Hyväksytyt[0].Teksti, "Hyvää huomenta!");
    EXPECT_EQ(mattila.Vaihtoehdot, (std::array<Vastausvaihtoehto, 3>{{{"Hei!", 4}, {"Moi!", 5}, {"Terve!", 6}}}));

    EXPECT_EQ(keskustelu.Vuorot[2].Puhuja, 1);
    EXPECT_EQ(keskustelu.Vuorot[2].Repliikki, "Huomenta.");
    // Finding the speaker heeds letter case.
    EXPECT_EQ(keskustelu.Vuorot[3].Puhuja, 0);
    EXPECT_EQ(keskustelu.Vuorot[3].Repliikki, "MATTI: Hei.");
}

TEST(Tuomitse_vastaus, forgives_punctuation_spacing_apostrophes_and_the_name_but_not_case)
{
    Keskustelu keskustelu{.Puhujan1_nimi = "Liisa", .Puhujan2_nimi = "Matti"};
    struct Tapaus {
        const char* vastaus;
        bool oikein;
    };
    const Tapaus tapaukset[] = {
        {"Mennään  tänään, puistoon!", true}, {"  matti: Mennään tänään puistoon ", true},
        {"Mennään tänään puistoon?*", true},  {"mennään tänään puistoon", false},
        {"Mennään puistoon", false},
    };
    for (const auto& tapaus : tapaukset) {
        // Each case gets a new turn, since judging can rewrite the one it is given.
        Keskusteluvuoro vuoro{.Puhuja = 2, .Repliikki = "Mennään tänään puistoon."};
        EXPECT_EQ(Tuomitse_vastaus(keskustelu, vuoro, tapaus.vastaus).oikein, tapaus.oikein) << tapaus.vastaus;
    }

    Keskusteluvuoro vuoro{.Puhuja = 2, .Repliikki = "Mennään tänään puistoon."};
    const auto väärin = Tuomitse_vastaus(keskustelu, vuoro, "Mennään puistoon");
    EXPECT_TRUE(väärin.teksti.contains(u'*'));
    // luokat has one entry for each character of the marked text, stars included.
    EXPECT_EQ(väärin.teksti.size(), väärin.luokat.size());
}

TEST(Tuomitse_vastaus, an_accepted_wording_becomes_the_line_and_odd_content_can_still_be_typed)
{
    Keskustelu keskustelu{.Puhujan1_nimi = "Liisa", .Puhujan2_nimi = "Matti"};
    // The empty accepted wording must not stop the search before the second one.
    Keskusteluvuoro vuoro{
        .Puhuja = 1, .Repliikki = "Minä  olen Liisa.", .Ääni = 4, .Hyväksytyt = {{"", 0}, {"Olen Liisa´n sisko.", 12}}};
    const auto sisko = Tuomitse_vastaus(keskustelu, vuoro, "Olen Liisa'n sisko");
    EXPECT_TRUE(sisko.oikein);
    // The text shown is the stored wording with its own apostrophe and full stop, not what was
    // typed, and the turn's clip changes from 4 to that wording's 12.
    EXPECT_EQ(sisko.teksti, "Olen Liisa´n sisko.");
    EXPECT_EQ(vuoro.Ääni, 12);

    Keskusteluvuoro kaksoisväli{.Puhuja = 1, .Repliikki = "Minä  olen Liisa."};
    EXPECT_TRUE(Tuomitse_vastaus(keskustelu, kaksoisväli, "Minä olen Liisa").oikein);
}

} // namespace
} // namespace orvi
