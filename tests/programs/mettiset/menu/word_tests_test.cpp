/*
 * Checks the word tests without any window: which test a box stands for, how marked sub-topics
 * narrow the word list, and how a test is prepared from the words left. The fixture's topic choice
 * works on the same glossary that the tests read back, so an accepted choice shows in the
 * collected words and in whether a test can start.
 */
#include "programs/mettiset/menu/word_tests.h"

#include <QSet>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Sanakokeet, each_box_runs_its_own_variant_and_number)
{
    struct Tapaus {
        int laatikko;
        const char* otsikko;
        int sovellus, tyyppi, numero;
    };
    // Boxes count from 0 and titles from 1, but box 4 has no test, so from there on they agree:
    // box 3 is "Sanakoe 4" and box 5 "Sanakoe 5". The number in the title need not be the exercise
    // number: box 1 reads 202 and runs 209.
    for (const Tapaus& t : {Tapaus{0, "201. Sanakoe 1", 4, 15, 201}, Tapaus{1, "202. Sanakoe 2", 5, 12, 209},
                            Tapaus{3, "204. Sanakoe 4", 3, 12, 205}, Tapaus{5, "205. Sanakoe 5", 1, 3, 208},
                            Tapaus{8, "208. Sanakoe 8", 1, 13, 206}}) {
        const auto koe = Sanakoe_laatikossa(t.laatikko, false);
        ASSERT_TRUE(koe) << t.laatikko;
        EXPECT_EQ(koe->Otsikko, t.otsikko);
        EXPECT_EQ(koe->Sovellus, t.sovellus);
        EXPECT_EQ(koe->Tyyppi, t.tyyppi);
        EXPECT_EQ(koe->Harjoitusnumero, t.numero);
    }
    EXPECT_FALSE(Sanakoe_laatikossa(4, false)) << "the topic button's place";
    EXPECT_FALSE(Sanakoe_laatikossa(8, true)) << "no hidden words with hyphens";
    EXPECT_TRUE(Sanakoe_laatikossa(7, true));
}

class Aihevalinnan_testi : public testing::Test {
protected:
    // The number in each word's last braces matches one sub-topic: 2 for "koira", 3 for "kissa",
    // 16 for "kynä". Every sub-topic thus holds exactly one word, and the word list shows which
    // were applied.
    mSanasto sanasto{
        {},
        {{"koira", 1, 1, ' ', {2}}, {"kissa", 2, 2, ' ', {3}}, {"kynä", 3, 3, ' ', {16}}},
        {{"", "Eläimet", {{"", "Koirat", 2}, {"", "Kissat", 3}}, 1}, {"", "Koulu", {{"", "Välineet", 16}}, 15}}};
    // Built from the glossary, so it must stay declared after it: members are initialised in the
    // order of declaration.
    Aihevalinta valinta{sanasto};

    QStringList Sanat() const
    {
        QStringList sanat;
        for (const auto& sana : sanasto.Kokoa_sanalista())
            sanat << sana.Sana;
        return sanat;
    }
};

TEST_F(Aihevalinnan_testi, a_topic_applies_only_its_marked_sub_topics_and_none_is_refused)
{
    valinta.Avaa_pääaihepiiri(0);
    EXPECT_TRUE(valinta.Merkitty(0) && valinta.Merkitty(1)) << "sub-topics start chosen";
    valinta.Vaihda_merkintä(0);
    valinta.Vaihda_merkintä(1);
    EXPECT_FALSE(valinta.Hyväksy());
    EXPECT_EQ(Sanat().size(), 3) << "nothing applied yet";
    // Marks "Kissat" again, which alone leaves sub-topic 3 and so "kissa".
    valinta.Vaihda_merkintä(1);
    EXPECT_TRUE(valinta.Hyväksy());
    EXPECT_EQ(Sanat(), QStringList({"kissa"}));
}

TEST_F(Aihevalinnan_testi, the_close_square_keeps_the_earlier_choice_and_a_new_pupil_starts_afresh)
{
    valinta.Avaa_pääaihepiiri(1);
    ASSERT_TRUE(valinta.Hyväksy());
    valinta.Avaa_pääaihepiiri(0);
    valinta.Vaihda_merkintä(0);
    valinta.Peru();
    EXPECT_FALSE(valinta.Avoin());
    EXPECT_EQ(Sanat(), QStringList({"kynä"}));

    // Set on the glossary itself, to show that a new pupil resets the hyphens along with the
    // topics.
    sanasto.Tavuviivat_käytössä = true;
    valinta.Uusi_oppilas();
    EXPECT_FALSE(sanasto.Tavuviivat_käytössä);
    EXPECT_EQ(Sanat(), QStringList({"koira", "kissa", "kynä"}));
}

TEST_F(Aihevalinnan_testi, a_box_starts_its_test_on_the_words_in_a_new_order)
{
    Random random(3);
    const auto koe = Valmistele_sanakoe(1, sanasto, 11, random);
    ASSERT_TRUE(koe);
    EXPECT_EQ(koe->Tyyppinimi, "Kuvasana");
    EXPECT_EQ(koe->Arvot.Harjoituksen_numero, 209);
    // The 5 is box 1's Sovellus in the table above.
    EXPECT_EQ(koe->Arvot.Harjoituksen_alatyyppi, 5);
    EXPECT_EQ(koe->Arvot.Harjoituksen_nimi, "202. Sanakoe 2");
    EXPECT_TRUE(koe->Arvot.Kirjasarjasta_ladattu);
    EXPECT_EQ(koe->Arvot.Tietue.Harjoituskohteet.size(), 3u);

    // Over many starts the words come in more than one order.
    QSet<QString> järjestykset;
    // Three words have six possible orders; two different ones in twenty starts are enough.
    for (int kerta = 0; kerta < 20; ++kerta) {
        QString järjestys;
        const auto uusi = Valmistele_sanakoe(0, sanasto, 11, random);
        ASSERT_TRUE(uusi);
        for (const auto& kohde : uusi->Arvot.Tietue.Harjoituskohteet)
            järjestys += kohde.Osat.at(0).Sana + ' ';
        järjestykset.insert(järjestys);
    }
    EXPECT_GT(järjestykset.size(), 1);

    EXPECT_FALSE(Valmistele_sanakoe(4, sanasto, 11, random));
    // "Koulu" has a single sub-topic with one word, so box 0, which started above with three
    // words, is now refused.
    valinta.Avaa_pääaihepiiri(1);
    ASSERT_TRUE(valinta.Hyväksy());
    EXPECT_FALSE(Valmistele_sanakoe(0, sanasto, 11, random)) << "one word starts no test";
}

} // namespace
} // namespace orvi
