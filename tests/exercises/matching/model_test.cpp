/*
 * Checks matching without a window: how records become sentences with blanks, how pairs are
 * judged, and how rows and fonts are sized. item() builds a record, load() turns records into
 * matching items, exercise() puts them in a model, and layOut() measures that model on a character
 * grid. The fixed word order and the grid make exact indices and sizes possible.
 */
#include "exercises/matching/layout.h"
#include "support/grid_measurer.h"

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::ElementsAre;
using enum Yhdistely::Tila;

/// Leaves a shuffled list as it was, so that word i belongs to sentence i.
struct NoShuffle : Random {
    NoShuffle() : Random(0) {}
    // A draw just below 1 picks the last candidate: with 8 words, 0.999 * 8 = 7.992 gives index 7.
    double next() override { return 0.999; }
};

// Word i fills the marker numbered i + 1, so "Me (1) jo (2)." with "olemme" and "syöneet" gives
// the full sentence "Me olemme jo syöneet.". Aukkolause keeps its markers for the loader to
// replace.
Harjoituskohde item(const QString& marked, const QStringList& words)
{
    Harjoituskohde record{.Lause = marked, .Aukkolause = marked};
    for (const QString& word : words) {
        record.Osat.push_back({word});
        record.Lause.replace(QString("(%1)").arg(record.Osat.size()), word);
    }
    return record;
}

// value() throws if the loader refuses the exercise. An empty list of items is not refused, which
// the layout test of an empty exercise relies on.
std::vector<Yhdistelykohde> load(std::vector<Harjoituskohde> items, Ohjelma program = Ohjelma::Kielivo,
                                 Kohdejoukko set = Kohdejoukko::Harjoitus)
{
    return Lataa_yhdistelytehtävä({.Tyyppi = "Yhdistely", .Harjoituskohteet = std::move(items)}, set,
                                  Valitse_yhdistelysäännöt(program))
        .value();
}

Yhdistely exercise(std::vector<Harjoituskohde> items)
{
    NoShuffle random;
    return {load(std::move(items)), random};
}

// The area is 15360 units wide for 1024 pixels, so one pixel is 15 units. This is the factor 15 in
// the heights expected below.
Yhdistelyasettelu layOut(const Yhdistely& model, Ohjelma program = Ohjelma::Kielivo)
{
    return Asettele_harjoitus(model, {15360, 9000}, 1024, Valitse_yhdistelysäännöt(program), measureOnGrid);
}

TEST(MatchingItems, MarkersBecomeBlanksAndALabel)
{
    // Neighbouring markers such as "(1) (2)" share one blank, and a marker without a part, like
    // "(3)", stays in the text as it is.
    const struct {
        QString marked;
        QStringList words;
        QString shown, label;
    } cases[] = {
        {"(1) on kaunis.", {"Talo"}, "_____ on kaunis.", "Talo"},
        {"Eilen (1) (2) kauppaan.", {"minä", "menin"}, "Eilen _____ kauppaan.", " minä menin"},
        {"Me (1) jo (2).", {"olemme", "syöneet"}, "Me _____ jo _____.", "olemme syöneet"},
        {"(1) ja (1) (3)", {"yksi", "kaksi"}, "_____ ja _____ (3)", "kaksi"},
        {"Nyt (1) sataa.", {"ei"}, "Nyt __ sataa.", "ei"},
    };
    for (const auto& c : cases) {
        const Yhdistelykohde loaded = load({item(c.marked, c.words)}).at(0);
        EXPECT_EQ(loaded.Aukkolause, c.shown);
        EXPECT_EQ(loaded.Vastausteksti, c.label);
    }

    // Length alone does not decide on the short blank: "me" and "te" both have two letters, yet
    // "te" gets the long one, and in Mettiset "me" does too.
    const auto mixed = load({item("(1)", {"me"}), item("(1)", {"minä"}), item("(1)", {"te"})});
    EXPECT_EQ(mixed[0].Aukkolause, "__");
    EXPECT_EQ(mixed[2].Aukkolause, "_____");
    EXPECT_EQ(load({item("(1)", {"me"})}, Ohjelma::Mettiset)[0].Aukkolause, "_____");
}

TEST(MatchingItems, EachSetTakesItsOwnSolvableItems)
{
    // The first item carries no flag and belongs to both sets. The last has no parts to match, so
    // it is dropped from both.
    std::vector items{item("(1)", {"both"}), item("(1)", {"test"}), item("(1)", {"practice"}), item("no parts", {})};
    items[1].Vain_testissä = items[2].Vain_harjoittelussa = true;
    const auto answer = [](const char* text) { return testing::Field(&Yhdistelykohde::Vastausteksti, text); };
    EXPECT_THAT(load(items), ElementsAre(answer("both"), answer("practice")));
    EXPECT_THAT(load(items, Ohjelma::Kielivo, Kohdejoukko::Testi), ElementsAre(answer("both"), answer("test")));
    EXPECT_FALSE(Lataa_yhdistelytehtävä({.Tyyppi = "sanelu"}, Kohdejoukko::Harjoitus, {}));
}

// The expected word and sentence are what stays selected after the wrong pair. Aiming at a
// sentence keeps the word, aiming at a word keeps the sentence, and joining the selected two keeps
// both.
TEST(MatchingModel, EachTriggerKeepsItsOwnSelectionAfterAWrongPair)
{
    const struct {
        std::function<std::optional<Yhdistely::Tuomio>(Yhdistely&)> trigger;
        std::optional<int> word, sentence;
    } cases[] = {
        {[](Yhdistely& model) { return model.Yhdistä_valitut(); }, 1, 0},
        {[](Yhdistely& model) { return model.Yhdistä_lauseeseen(0); }, 1, std::nullopt},
        {[](Yhdistely& model) { return model.Yhdistä_sanaan(1); }, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        Yhdistely model = exercise({item("(1)", {"yksi"}), item("(1)", {"kaksi"})});
        // With nothing selected there is no verdict at all, which differs from a verdict of wrong
        // and adds no wrong answer.
        EXPECT_FALSE(c.trigger(model));
        model.Paina_lausetta(0);
        model.Paina_sanaa(1);
        EXPECT_FALSE(c.trigger(model).value().oikein);
        EXPECT_EQ(model.Valittu_sana(), c.word);
        EXPECT_EQ(model.Valittu_lause(), c.sentence);
        EXPECT_EQ(model.Sanan_tila(1), Väärin);
        EXPECT_EQ(model.Lauseen_tila(0), Väärin);
        EXPECT_EQ(model.Väärät_vastaukset(), 1);
    }
}

TEST(MatchingModel, TwinAnswersFitEitherSentenceAndTheAidsFindAnOpenWord)
{
    Yhdistely model = exercise({item("(1) tulee.", {"Hän"}), item("Missä (1) on?", {"hän"})});
    EXPECT_FALSE(model.Sanaston_maksaja());
    // The answers differ only in their capital letter, so word 0 also fits sentence 1, which then
    // shows its own spelling.
    model.Aloita_raahaus(0);
    EXPECT_EQ(model.Yhdistä_lauseeseen(1).value().lause, 1);
    EXPECT_EQ(model.Lauseen_teksti(1), "Missä hän on?");
    // The aid takes the word that is still open and selects it: the pairing with sentence 0 below
    // succeeds without another click on a word.
    EXPECT_EQ(model.Valitse_autettava(), 1);
    EXPECT_EQ(model.Sanan_tila(1), Tavallinen);

    // Sentence 1 is solved already, so the attempt is not judged and the selection survives it.
    EXPECT_FALSE(model.Yhdistä_lauseeseen(1));
    EXPECT_TRUE(model.Yhdistä_lauseeseen(0).value().oikein);
    EXPECT_TRUE(model.Valmis());
    EXPECT_FALSE(model.Valitse_autettava());
    EXPECT_FALSE(model.Sanaston_maksaja());
}

TEST(MatchingLayout, EightRowsOnASmallScreen)
{
    const auto layout = layOut(exercise(std::vector(8, item("Minä (1) kotona.", {"olen"}))));
    EXPECT_EQ(layout.Kuvan_koko, 864);
    EXPECT_EQ(layout.Rivit[0].Kehys, QRectF(104, 248, 1064, 1064));
    // Rows are 864 + 174 = 1038 apart, so the eighth frame ends at 248 + 7 * 1038 + 1064 = 8578,
    // within the height of 9000.
    EXPECT_EQ(layout.Rivit[1].Kehys.top(), 248 + 864 + 174);
    EXPECT_EQ(layout.Lauseen_fonttikoko, 22); // the first size whose line is at most 690 high
    // Centred on the frame: 450 + 660 / 2 and 248 + 1064 / 2 are both 780.
    EXPECT_EQ(layout.Rivit[0].Lause, QRectF(1374, 450, 8808, 660));
    EXPECT_EQ(layout.Sanan_fonttikoko, 21);
    EXPECT_EQ(layout.Rivit[0].Sana.left(), 1374 + 8808 + 204);
}

TEST(MatchingLayout, LongTextsWrapAndNothingShrinksForEver)
{
    Yhdistely model = exercise({item(QString("sana ").repeated(12) + "loppu, (1)", {"on ollut aika pitkään"})});
    auto layout = layOut(model);
    EXPECT_EQ(layout.Lauseen_fonttikoko, 19);
    // The 72 characters need three lines: 8808 units are 587 pixels, which hold 30 characters of
    // 19 pixels. Each line is 38 pixels high.
    EXPECT_EQ(layout.Rivit[0].Lause.height(), 3 * 38 * 15);
    EXPECT_EQ(layout.Sanan_fonttikoko, 20);
    EXPECT_EQ(layout.Rivit[0].Sana.size(), QSizeF(3943, 2 * 40 * 15));
    model.Paina_lausetta(0);
    EXPECT_EQ(Anna_Sana(model, layout, {5, 5}, {}, measureOnGrid).Osoitetun_sanan_indeksi, 0);
    // The text is 114 pixels high, so a point at 500 lies below it and counts as the last line,
    // which starts with "loppu". The comma is left out.
    EXPECT_EQ(Anna_Sana(model, layout, {5, 500}, {}, measureOnGrid).Sana, "loppu");

    layout = layOut(model, Ohjelma::Mettiset);
    EXPECT_EQ(layout.Lauseen_fonttikoko, 13); // two lines of 45 characters
    EXPECT_EQ(layout.Rivit[0].Sana.height(), 2 * 12 * 15);

    layout = layOut(exercise({item(QString("sana ").repeated(200) + "(1)", {QString("ja ").repeated(200)})}));
    // Texts this long fit at no size, so shrinking stops at 8.
    EXPECT_EQ(layout.Lauseen_fonttikoko, 8);
    EXPECT_EQ(layout.Sanan_fonttikoko, 8);
    EXPECT_FALSE(layOut(exercise({})).Kaistojen_raja);
}

TEST(MatchingLayout, ALabelIsLookedUpWordByWordUnlessItHasALeadingWord)
{
    Yhdistely model = exercise({item("Minä (1) (2).", {"en", "tiedä"})});
    const auto layout = layOut(model);
    model.Paina_sanaa(0);
    // Four character widths in is the "i" of "tiedä", since "en " takes up the first three.
    const QPoint secondWord(4 * layout.Sanan_fonttikoko, 0);
    EXPECT_EQ(Anna_Sana(model, layout, secondWord, {}, measureOnGrid).Sana, "tiedä");
    // The leading word is matched without regard to case, and the whole label is then looked up
    // wherever the point is.
    EXPECT_EQ(Anna_Sana(model, layout, secondWord, {"EN"}, measureOnGrid).Sana, "en tiedä");
}

} // namespace
} // namespace orvi
