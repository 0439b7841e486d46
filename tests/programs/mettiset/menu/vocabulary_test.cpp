/*
 * Covers the vocabulary from its files to a generated word test. Word records and topic rows are
 * written and read back, with damaged input refused by a FileError. The fixture then holds a
 * vocabulary with a hyphenated and a plain word list. Kokoa_sanalista picks words from one of them
 * according to the chosen topics, and Generoi_harjoitus shuffles such a list into an exercise, or
 * returns nothing when there are too few words.
 */
#include "programs/mettiset/menu/vocabulary.h"

#include "platform/base/error.h"

#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// A sub-topic's code follows from its place: 15 times the group's index plus its position from 1,
// so the second group's first is 16 and the third's are 31 and 32. The groups themselves have 15
// and 30, but the first has 1 and not 0. Words refer to sub-topics by these codes.
const std::vector<Aihepiiri> aihepiirit = {
    {" ja muut eläimet", "Lemmikit", {{"", "Koirat", 2}, {" ja hiiret", "Kissat", 3}}, 1},
    {"", "Ruoka", {{"", "Hedelmät", 16}}, 15},
    {"", "Koulu", {{"", "Välineet", 31}, {"", "Luokka", 32}}, 30},
};

TEST(Sanasto, records_are_fifty_bytes_and_a_short_rest_is_ignored)
{
    const std::vector<Sanastotietue> sanasto = {{"koira", 12, 3, ' ', {2}}, {"äiti", 0, 4, ' ', {}}};
    QByteArray tavut = Kirjoita_sanasto(sanasto, "sanasto2.dic");
    ASSERT_EQ(tavut.size(), 100);
    EXPECT_EQ(tavut.mid(29, 3), QByteArray(" \x02\xFF", 3)) << "the unused character, the code, the end of the codes";
    // 49 bytes are one short of a record, so they must add no third word and raise no error.
    tavut += QByteArray(49, 'x');
    EXPECT_EQ(Lue_sanasto(tavut), sanasto);
    // 26 characters are more than a record can hold; the writer throws instead of cutting the
    // word.
    EXPECT_THROW(Kirjoita_sanasto({{QString(26, u'a'), 0, 0, ' ', {}}}, "sanasto2.dic"), FileError);
}

TEST(Aihepiirit, number_groups_by_fifteen_and_their_sub_topics_after_them)
{
    const QStringList rivit = Aihepiirien_rivit(aihepiirit);
    EXPECT_EQ(rivit[0], "* Lemmikit ja muut eläimet");
    // The rows carry no codes, so reading has to number the groups and sub-topics again by their
    // order.
    EXPECT_EQ(Lue_aihepiirit(rivit, "AP3.SAL"), aihepiirit);
    // A sub-topic row with no main topic before it has no group to belong to.
    EXPECT_THROW(Lue_aihepiirit({"- Koirat", ""}, "AP3.SAL"), FileError);
}

class Sanakoe : public testing::Test {
protected:
    // The hyphenated list comes first, then the plain one. They differ on purpose: "ilman", which
    // has no topic, is only in the plain list. The fixture is built anew for each test, so choices
    // made in one do not reach the next.
    mSanasto sanasto{{{"koi-ra", 1, 1, ' ', {2}},
                      {"kis-sa", 2, 2, ' ', {3}},
                      {"o-me-na", 3, 3, ' ', {16}},
                      {"ky-nä", 4, 4, ' ', {31, 3}}},
                     {{"koira", 1, 1, ' ', {2}},
                      {"kissa", 2, 2, ' ', {3, 2}},
                      {"omena", 3, 3, ' ', {16}},
                      {"kynä", 4, 4, ' ', {31}},
                      {"ilman", 5, 5, ' ', {}}},
                     aihepiirit};

    QStringList Sanat() const
    {
        QStringList sanat;
        for (const auto& sana : sanasto.Kokoa_sanalista())
            sanat << sana.Sana;
        return sanat;
    }
};

TEST_F(Sanakoe, takes_the_whole_vocabulary_or_the_words_of_the_chosen_sub_topics_once)
{
    EXPECT_EQ(Sanat(), QStringList({"koira", "kissa", "omena", "kynä", "ilman"}));
    sanasto.Tavuviivat_käytössä = true;
    EXPECT_EQ(Sanat(), QStringList({"koi-ra", "kis-sa", "o-me-na", "ky-nä"}));
    sanasto.Tavuviivat_käytössä = false;
    // The main topic is chosen by its index in the list, the sub-topics by their codes.
    sanasto.Valittu_pääaihepiiri = 0;
    sanasto.Valitut_ala_aihepiirit = {2, 3};
    EXPECT_EQ(Sanat(), QStringList({"koira", "kissa"})) << "a word with two chosen sub-topics comes once";
}

TEST_F(Sanakoe, rows_come_in_a_new_order_and_one_word_starts_no_test)
{
    // The words end up in the order of their draws: 0.1 for "kissa", 0.5 for "omena" and 0.9 for
    // "koira".
    ScriptedRandom draws({0.9, 0.1, 0.5});
    const auto lista = std::vector<Sanalistan_sana>{{"koira", 1, 7}, {"kissa", 2, 8}, {"omena", 3, 9}};
    const auto harjoitus = mSanasto::Generoi_harjoitus(lista, draws);
    ASSERT_TRUE(harjoitus);
    EXPECT_EQ(harjoitus->Otsikko, "Generoitu harjoitus");
    ASSERT_EQ(harjoitus->Harjoituskohteet.size(), 3u);
    // 0 goes to place 2, 1 to place 0 and 2 to place 1.
    EXPECT_EQ(harjoitus->Harjoituskohteet[0].Osat.at(0).Sana, "kissa");
    EXPECT_EQ(harjoitus->Harjoituskohteet[1].Osat.at(0).Sana, "omena");
    EXPECT_EQ(harjoitus->Harjoituskohteet[2].Osat.at(0).Sana, "koira");
    // The picture and sound numbers must travel with their word: "koira" came first with 1 and 7
    // and still has them in the last place.
    EXPECT_EQ(harjoitus->Harjoituskohteet[2].Osat.at(0).Ääninumero, 7);
    EXPECT_EQ(harjoitus->Harjoituskohteet[2].Kuvanumero, 1);

    sanasto.Valittu_pääaihepiiri = 1;
    // Only "omena" has code 16, so the list holds a single word. No test comes of it, and none of
    // an empty list, whatever the random numbers are.
    sanasto.Valitut_ala_aihepiirit = {16};
    Random random(1);
    EXPECT_FALSE(mSanasto::Generoi_harjoitus(sanasto.Kokoa_sanalista(), random));
    EXPECT_FALSE(mSanasto::Generoi_harjoitus({}, random));
}

} // namespace
} // namespace orvi
