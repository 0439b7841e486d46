/*
 * Runs the pupil's collection against a plain vector of nodes and a message double that plays back
 * prepared answers. The vector is shared: the tests fill it directly, the collection edits it in
 * place, and a parent is named by key rather than by position. Questions and messages land in one
 * record in the order they appear, so an index into that record also checks the order of the
 * dialogue.
 */
#include "reader/content/collection.h"

#include "recorded_messages.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// Answers the name question from a list, then cancels.
struct Nimeävät_ilmoitukset : Kirjatut_ilmoitukset {
    std::deque<QString> nimet;
    QStringList ehdotukset;
    QString Kysy_teksti(const QString& otsikko, const QString& kehote, const QString& oletus) override
    {
        // The base call only records the question, since its result is dropped. The recorded
        // questions are why the messages in the tests below sit at odd indexes.
        Kirjatut_ilmoitukset::Kysy_teksti(otsikko, kehote, oletus);
        ehdotukset << oletus;
        // With no names left the null string counts as a cancel, so a test that queues too few
        // names ends the dialogue and does not hang in it.
        if (nimet.empty())
            return {};
        QString nimi = nimet.front();
        nimet.pop_front();
        return nimi;
    }
};

TEST(Collection, AnEmptyCollectionAsksForAHeadingFirst)
{
    std::vector<Kokoelman_solmu> lista;
    Nimeävät_ilmoitukset ilmoitukset;
    Oma_kokoelma kokoelma(lista, ilmoitukset);
    EXPECT_EQ(kokoelma.Lisää_kokoelmaan(std::nullopt, "1.2", "1.2 Faabeli  § 3"), std::nullopt) << "cancelled";
    EXPECT_TRUE(lista.empty());

    ilmoitukset.nimet = {"Otsikko 1"};
    // The heading is created first and the section goes under it. The result 0 is the heading's
    // place, while the entry itself lands at 1.
    EXPECT_EQ(kokoelma.Lisää_kokoelmaan(std::nullopt, "1.2", "1.2 Faabeli  § 3"), 0);
    const std::vector<Kokoelman_solmu> odotettu{
        {"Otsikko 1", false, "otsikko:Otsikko 1", ""},
        {"1.2 Faabeli  § 3", true, "key1.2|Otsikko 1", "otsikko:Otsikko 1"},
    };
    EXPECT_EQ(lista, odotettu);
    EXPECT_EQ(ilmoitukset.ehdotukset, QStringList({"Otsikko 1", "Otsikko 1"}));

    // Row 1 is an entry, not a heading, so it stands for the heading above it, and the duplicate
    // is found there.
    kokoelma.Lisää_kokoelmaan(1, "1.2", "toinen");
    EXPECT_EQ(lista.size(), 2u);
    EXPECT_EQ(ilmoitukset.näytetyt.last(), "Virhe!: Tämä pykälä on jo lisätty valitsemasi otsikon alle.");
    EXPECT_EQ(kokoelma.Lisää_kokoelmaan(1, "", "x"), std::nullopt) << "no section open";

    const std::vector<Puurivi> rivit{{"otsikko:Otsikko 1", "Otsikko 1", "kiinni", -1},
                                     {"key1.2|Otsikko 1", "1.2 Faabeli  § 3", "kiinni", 0}};
    EXPECT_EQ(kokoelma.Rivit(), rivit);
}

TEST(Collection, NamesAreShortAndNewAndHeadingsAtMostFifteen)
{
    std::vector<Kokoelman_solmu> lista;
    Nimeävät_ilmoitukset ilmoitukset;
    Oma_kokoelma kokoelma(lista, ilmoitukset);
    // 51 characters are too many, "Otsikko 1" is taken, and 50 just fit. A refused name leads to a
    // new question with the same suggestion, "Otsikko 2", the first number free between 1 and 3.
    ilmoitukset.nimet = {QString(51, u'x'), "Otsikko 1", QString(50, u'y')};
    lista.push_back({"Otsikko 1", false, "otsikko:Otsikko 1", ""});
    lista.push_back({"Otsikko 3", false, "otsikko:Otsikko 3", ""});
    EXPECT_EQ(kokoelma.Luo_otsikko(), 2);
    EXPECT_EQ(ilmoitukset.ehdotukset, QStringList({"Otsikko 2", "Otsikko 2", "Otsikko 2"}));
    EXPECT_EQ(ilmoitukset.näytetyt[1], "Liikaa merkkejä!: Maksimipituus on 50 merkkiä.");
    EXPECT_EQ(ilmoitukset.näytetyt[3],
              "Virhe!: Kokoelmasta löytyy jo otsikko, jolla on antamasi nimi.\r\n\r\nNimeä otsikko uudestaan.");

    // Three headings exist here, so the check sees 3 to 14 of them and the last push makes 15.
    for (int n = 4; n <= 15; ++n) {
        EXPECT_FALSE(kokoelma.Onko_kokoelma_täynnä());
        lista.push_back({"h", false, "otsikko:" + QString::number(n), ""});
    }
    EXPECT_TRUE(kokoelma.Onko_kokoelma_täynnä());
}

TEST(Collection, DeletionsAskAndTakeTheEntriesAlong)
{
    std::vector<Kokoelman_solmu> lista{
        {"A", false, "otsikko:A", ""},      {"B", false, "otsikko:B", ""},      {"x", true, "key1|A", "otsikko:A"},
        {"y", true, "key2|A", "otsikko:A"}, {"z", true, "key1|B", "otsikko:B"},
    };
    Kirjatut_ilmoitukset ilmoitukset;
    Oma_kokoelma kokoelma(lista, ilmoitukset);
    EXPECT_EQ(Näytä_kokoelmavalikko(lista, 0, false),
              (Kokoelmavalikko{.Poista_otsikko = true, .Nimeä_uudelleen = true, .Pienennä_ja_laajenna = true}));
    EXPECT_EQ(Näytä_kokoelmavalikko(lista, 4, true), (Kokoelmavalikko{true, true, false, true, true, true}));
    EXPECT_EQ(Näytä_kokoelmavalikko({}, std::nullopt, true), Kokoelmavalikko{.Lisää = true});

    kokoelma.Poista_otsikko(0);
    EXPECT_EQ(lista.size(), 5u) << "closed without an answer";
    EXPECT_EQ(ilmoitukset.näytetyt[0],
              "Poista otsikko: Haluatko varmasti poistaa valitun otsikon sekä sen alle sijoitetut 2 pykälää?");
    // Heading A takes x and y along: five rows minus three leave B and z, so z moves to index 1.
    ilmoitukset.vastaukset = {Viestin_vastaus::OK};
    kokoelma.Poista_otsikko(0);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[1].Teksti, "z");
    ilmoitukset.vastaukset = {Viestin_vastaus::Ei, Viestin_vastaus::OK};
    kokoelma.Poista_kokoelmasta(1);
    EXPECT_EQ(lista.size(), 2u);
    kokoelma.Poista_kokoelmasta(1);
    EXPECT_EQ(lista.size(), 1u);
    EXPECT_EQ(ilmoitukset.näytetyt.last(),
              "Poista pykälä: Haluatko varmasti poistaa valitun pykälän?\r\n\r\nValittu pykälä: z");
}

} // namespace
} // namespace orvi
