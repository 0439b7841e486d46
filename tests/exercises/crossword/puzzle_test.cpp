/*
 * Checks the crossword's logic without a window: generating and reading layouts, building the
 * grid, typing and judging, choosing picture slots and computing the view. Most tests make an
 * exercise from a word list with exercise(), turn its stored layout into a grid with grid(), and
 * drive a model on top of it. The four-word house() is the shared example, so its cells and word
 * indices recur throughout. The generator tests use fixed seeds and can thus be repeated exactly.
 */
#include "exercises/crossword/puzzle/generator.h"
#include "exercises/crossword/puzzle/model.h"
#include "exercises/crossword/puzzle/picture_slots.h"
#include "exercises/crossword/puzzle/stored_layout.h"
#include "exercises/crossword/window/layout.h"
#include "platform/base/numbers.h"
#include "support/grid_measurer.h"

#include <gmock/gmock.h>

namespace orvi {
namespace {

using enum Sanan_suunta;
using testing::ElementsAre;

// The generator test takes the first 10 and all 35 of these, so the list must not become shorter
// than its largest count.
const QStringList manyWords =
    QString("kissa koira hevonen lehmä lammas karhu kettu orava siili pöllö joutsen sammakko perhonen etana hirvi "
            "poro ilves ahma susi jänis myyrä saukko majava hylje kotka varis harakka tikka sorsa kurki ahven hauki "
            "lohi muikku kuha")
        .split(u' ');

/// Every word has a clue and a picture of its own.
Ristikkotehtävä exercise(const QStringList& words, const QString& layout = {})
{
    Ristikkotehtävä result{.Asettelu = layout};
    for (const QString& word : words) {
        // Numbers start from 1, since a picture number of 0 means that the word has no picture.
        // The clues differ because words with the same clue are treated as twins and given away.
        const int number = sizeOf(result.Ristikkosanat) + 1;
        const QString clue = QString::number(number);
        result.Ristikkosanat.push_back({.Sana = word, .Vihje = clue, .Näytettävä_vihje = clue, .Kuvanumero = number});
    }
    return result;
}

Ristikkoruudukko grid(const Ristikkotehtävä& stored, const Laadintasäännöt& rules = {})
{
    // The layout has to fit the words: value() throws when the reader returns nothing.
    return {stored, Lue_asettelu(stored).value(), rules};
}

///     T A L O
///     I . A .
///     E . S .
///     . . I S O
Ristikkotehtävä house()
{
    // In cells counted from zero, TALO and TIE start at (0, 0), LASI at (2, 0) and ISO at (2, 3).
    // The words have the indices 0 to 3 in this order.
    return exercise({"talo", "tie", "lasi", "iso"},
                    "0;TALO;0;1;1;0;0;0\n1;TIE;0;1;1;1;0;1\n2;LASI;0;3;1;1;0;2\n3;ISO;0;3;4;2;0;3\n");
}

void type(mIsoristikko& crossword, const QString& text)
{
    for (const QChar letter : text)
        crossword.Kirjoita(letter);
}

/// The runs of two or more letters that a reader of the filled grid would see.
QStringList readableWords(const Sijoitetut_sanat& layout)
{
    // A crossing is stored once, as both words have the same letter there. For house() the result
    // is TALO, ISO, TIE and LASI. Words laid side by side by mistake would add runs that are in no
    // word list.
    std::map<std::pair<int, int>, QChar> letters;
    for (const Sijoitettu_sana& word : layout) {
        for (int i = 0; i < word.Pituus(); ++i)
            letters[{word.Ruutu(i).x(), word.Ruutu(i).y()}] = word.Teksti[i];
    }
    QStringList words;
    for (const QPoint step : {QPoint(1, 0), QPoint(0, 1)}) {
        for (const auto& [cell, letter] : letters) {
            QString run;
            // The cell is copied into x and y, so the walk does not disturb the outer loop, and
            // the lookup inserts nothing because contains() has just found the key.
            for (auto [x, y] = cell; letters.contains({x, y}); x += step.x(), y += step.y())
                run += letters[{x, y}];
            // A run counts only from its first letter. Without this TALO would also be read as ALO
            // and LO.
            if (run.size() > 1 && !letters.contains({cell.first - step.x(), cell.second - step.y()}))
                words.append(run);
        }
    }
    return words;
}

TEST(CrosswordGenerator, LayoutsAreConnectedBoundedAndReadAsTheirWords)
{
    for (const int count : {10, 35}) {
        const auto words = exercise(manyWords.first(count)).Ristikkosanat;
        int successes = 0;
        for (quint32 seed = 1; seed <= 200; ++seed) {
            Random random(seed);
            const auto layout = Luo_ristikko(words, {}, random);
            // A seed may fail without failing the test; the count after the loop demands that more
            // than 150 of the 200 succeed.
            if (!layout)
                continue;
            ++successes;
            SCOPED_TRACE(seed);
            // At least 70 per cent of the words, in whole numbers: 7 of 10, and 25 of 35, since 24
            // would give only 240 against 245.
            ASSERT_GE(10 * sizeOf(*layout), 7 * count);
            ASSERT_TRUE(QRect(0, 0, 25, 23).contains(Sanojen_alue(*layout)));
            ASSERT_EQ(Sanojen_alue(*layout).topLeft(), QPoint(0, 0));
            QStringList placed;
            QList<QPoint> cells;
            for (const Sijoitettu_sana& word : *layout) {
                const auto own = word.Ruudut();
                // Each word after the first shares a cell with one placed before it, which makes
                // the whole layout connected.
                ASSERT_TRUE(cells.isEmpty() || std::ranges::find_first_of(own, cells) != own.end());
                cells.append({own.begin(), own.end()});
                placed.append(words[word.Listanumero].Sana);
            }
            // The words read from the grid must be exactly the placed ones, so no chance word may
            // arise between neighbours.
            ASSERT_THAT(readableWords(*layout), testing::UnorderedElementsAreArray(placed));
        }
        EXPECT_GT(successes, 150) << count;
    }
}

TEST(CrosswordGenerator, EachProgramHasItsRuleOfWhatIsEnough)
{
    const struct {
        // KISSA and koira have no letter in common in the same case, so only one of them can be
        // placed, which is too little for Kielivo but enough for the other two. The last two rows
        // fail everywhere: an empty list is a failure and not an empty layout.
        QStringList words;
        int kielivo, tarinvo, mettiset; ///< the words placed; 0 for a failure
    } cases[] = {
        {{"talo"}, 1, 1, 1},
        {{"KISSA", "koira"}, 0, 1, 1},
        {{"talo", "Talo"}, 0, 1, 1},
        {{"kala (eläin)", "lato"}, 2, 2, 2},
        {{"a", QString(25, u'a')}, 0, 0, 0},
        {{}, 0, 0, 0},
    };
    for (const auto& row : cases) {
        const auto placed = [&](Ohjelma program, quint32 seed) {
            // Each program gets a fresh generator from the same seed, so the three results do not
            // depend on the order of the calls.
            Random random(seed);
            const auto layout =
                Luo_ristikko(exercise(row.words).Ristikkosanat, Valitse_laadintasäännöt(program), random);
            return layout ? sizeOf(*layout) : 0;
        };
        for (quint32 seed = 1; seed <= 20; ++seed) {
            EXPECT_THAT((std::array{placed(Ohjelma::Kielivo, seed), placed(Ohjelma::Tarinvo, seed),
                                    placed(Ohjelma::Mettiset, seed)}),
                        ElementsAre(row.kielivo, row.tarinvo, row.mettiset))
                << row.words.join(u' ').toStdString() << ", seed " << seed;
        }
    }

    // An attempt that stops at 25 words is too little of a long list for all but Mettiset.
    const auto longList = exercise(manyWords + manyWords).Ristikkosanat;
    for (const Ohjelma program : {Ohjelma::Tarinvo, Ohjelma::Mettiset}) {
        Random random(1);
        EXPECT_EQ(Luo_ristikko(longList, Valitse_laadintasäännöt(program), random).has_value(),
                  program == Ohjelma::Mettiset);
    }
}

// Every attempt of a run draws from all the words: an attempt after a poor one would otherwise have none left, and
// Mettiset, which takes any layout, would give a pupil two of these eight pronouns.
TEST(CrosswordGenerator, AnotherAttemptFollowsAPoorOne)
{
    // Mettiset must give a layout for every seed, as value() would throw otherwise. The worst of
    // the 200 must still hold 6 of the 8 words, because 5 would give 50 against the required 56.
    const auto pronouns = exercise({"minä", "sinä", "hän", "me", "te", "he", "se", "ne"}).Ristikkosanat;
    int fewest = sizeOf(pronouns);
    for (quint32 seed = 1; seed <= 200; ++seed) {
        Random random(seed);
        fewest = std::min(fewest,
                          sizeOf(Luo_ristikko(pronouns, Valitse_laadintasäännöt(Ohjelma::Mettiset), random).value()));
    }
    EXPECT_GE(10 * fewest, 7 * sizeOf(pronouns));
}

TEST(CrosswordLayout, StoredLayoutsAreShiftedCheckedAndWrittenBack)
{
    // The word is matched without regard to case or surrounding spaces, and the unfinished last
    // line is dropped. Column 4 moves to 1 while row 5 stays. The final 1 refers to Talo, so iso
    // may remain unplaced.
    const auto layout = Lue_asettelu(exercise({"iso", "Talo"}, "0; talo ;0;4;5;1;0;1\nunfinished line")).value();
    ASSERT_EQ(layout.size(), 1u);
    EXPECT_EQ(Kirjoita_asettelu(layout), "0;TALO;0;1;5;1;0;1\n");

    // An empty layout, or one whose word is not in the exercise, gives no value. The damaged ones
    // below throw instead: an empty line, a missing field, a column that is no number, a list
    // index past the end, a word down from row 23 that would end on row 26, and a column 0.
    for (const char* mismatch : {"", "0;tuli;0;1;1;0;0;0\n"})
        EXPECT_FALSE(Lue_asettelu(exercise({"talo"}, mismatch))) << mismatch;
    for (const char* damaged : {"\n", "0;talo;0;1;1;0;0\n", "0;talo;0;x;1;0;0;0\n", "0;talo;0;1;1;0;0;1\n",
                                "0;talo;0;1;23;1;0;0\n", "0;talo;0;0;1;0;0;0\n"})
        EXPECT_THROW(grid(exercise({"talo"}, damaged)), Ristikkovirhe) << damaged;
}

TEST(CrosswordGrid, AlternativesAndTwinsGiveLettersAway)
{
    EXPECT_EQ(Muodosta_erotinkuvio("KISSA", {{"kassa"}, {"kisko"}}), "K*S*A");
    EXPECT_EQ(Muodosta_erotinkuvio("KISSA", {{"kassa"}, {"kasko"}}), "K*SSA");
    EXPECT_EQ(Muodosta_erotinkuvio("KISSA", {{"kis"}}), "KIS*A");

    Ristikkotehtävä twins = house();
    twins.Ristikkosanat[2].Vihje = twins.Ristikkosanat[0].Vihje;
    twins.Ristikkosanat[3].Vaihtoehdot = {{"ilo"}};
    mIsoristikko crossword(grid(twins));
    const Ristikkoruudukko& cells = crossword.Ruudukko();
    EXPECT_THAT((std::array{cells.Kirjoitettu(0), cells.Kirjoitettu(1), cells.Kirjoitettu(2), cells.Kirjoitettu(3)}),
                ElementsAre("TALO", "T", "LASI", "IS"));

    // The L is given twice over, and still the crossword ends with its last letter and no sooner.
    crossword.Siirry_avoimeen_sanaan(+1);
    type(crossword, "ie");
    crossword.Tarkista_valmiit_sanat();
    EXPECT_FALSE(crossword.Valmis());
    type(crossword, "o");
    crossword.Tarkista_valmiit_sanat();
    EXPECT_TRUE(crossword.Valmis());

    // A word without a single letter leaves nothing to solve and is refused.
    EXPECT_THROW(grid(exercise({"--"}, "0;--;0;1;1;0;0;0\n")), Ristikkovirhe);
}

TEST(CrosswordModel, AWordTypedWholeOverItsGivenLetterDoesNotShift)
{
    // TIE begins with the T of TALO, which its twin gives away, so the cursor enters it at the I.
    Ristikkotehtävä twins = house();
    twins.Ristikkosanat[2].Vihje = twins.Ristikkosanat[0].Vihje;
    // All three must solve TIE. A repeated T is swallowed in either case, since it would otherwise
    // land in the I's cell and push the rest one cell down.
    for (const char* typed : {"ie", "tie", "TIE"}) {
        SCOPED_TRACE(typed);
        mIsoristikko crossword(grid(twins));
        crossword.Siirry_avoimeen_sanaan(+1);
        ASSERT_EQ(crossword.Nykyinen_ruutu(), QPoint(0, 1));
        type(crossword, typed);
        crossword.Tarkista_valmiit_sanat();
        EXPECT_TRUE(crossword.Ratkaistu(1));
    }

    // Only right at the jump: a T typed into an open cell later is a letter.
    mIsoristikko crossword(grid(twins));
    crossword.Siirry_avoimeen_sanaan(+1);
    type(crossword, "x");
    // Going back to the same cell after a letter has been typed is no jump to a word, so the T is
    // written there and follows the given one.
    crossword.Valitse_ruutu({0, 1});
    type(crossword, "t");
    EXPECT_EQ(crossword.Ruudukko().Kirjoitettu(1), "TT");
}

TEST(CrosswordGrid, EachWordIsOneItemNumberedByColumnAndAGivenWordNone)
{
    const Ristikkoruudukko cells = grid(house());
    EXPECT_EQ(cells.Kohtien_aiheet().size(), 4);
    // TALO and TIE start in the first column, LASI and ISO in the third, so here the item numbers
    // run as the words do, one higher than their indices.
    for (const int word : {0, 1, 2, 3})
        EXPECT_EQ(cells.Sanan_kohta(word), word + 1);
    EXPECT_EQ(cells[QPoint(2, 0)].Vaakanumero, 1);
    EXPECT_EQ(cells[QPoint(2, 0)].Pystynumero, 3);

    const Ristikkoruudukko hyphen = grid(exercise({"ei-ko"}, "0;ei-ko;0;1;1;0;0;0\n"));
    EXPECT_EQ(hyphen.Sanan_kohta(0), 1);
    // The hyphen belongs to no item and counts as finished from the start, so the pupil never has
    // to type it.
    EXPECT_EQ(hyphen[QPoint(2, 0)].Vaakanumero, 0);
    EXPECT_TRUE(hyphen[QPoint(2, 0)].Valmis());
}

TEST(CrosswordModel, TheCheckJudgesWholeWordsAndFindsTheNextGap)
{
    using Verdict = mIsoristikko::Tuomio;
    mIsoristikko crossword(grid(house()));
    // Spaces only move the cursor, so there is nothing to judge and the check returns no value at
    // all.
    type(crossword, "  ");
    EXPECT_FALSE(crossword.Tarkista_valmiit_sanat());

    // A word with a wrong letter is one wrong answer, whatever its right letters; the crossing word that only a
    // right letter touched is not judged until it is whole.
    crossword.Sanan_alkuun();
    // Gives T, E, a gap and O, of which only the E is wrong. The verdict names item 1, which is
    // TALO, and the cursor returns to the first cell that still needs a letter.
    type(crossword, "te o");
    auto check = crossword.Tarkista_valmiit_sanat().value();
    EXPECT_THAT(check.tuomiot, ElementsAre(Verdict{1, false}));
    EXPECT_FALSE(check.puhuttava);
    EXPECT_EQ(crossword.Nykyinen_ruutu(), QPoint(1, 0));
    EXPECT_EQ(crossword.Väärät_vastaukset(), 1);

    type(crossword, "alx"); // the last letter is green already
    check = crossword.Tarkista_valmiit_sanat().value();
    EXPECT_THAT(check.tuomiot, ElementsAre(Verdict{1, true}));
    // This is the word index 0 of TALO, whose item number in the verdict is 1.
    EXPECT_EQ(check.puhuttava, 0);
    EXPECT_TRUE(crossword.Ratkaistu(0));
    EXPECT_EQ(crossword.Nykyinen_ruutu(), QPoint(0, 1));
    EXPECT_EQ(crossword.Oikeat_vastaukset(), 1);

    // Two words at one go are judged but not spoken, and the search passes over solved words.
    type(crossword, "ie");
    crossword.Valitse_sana(3);
    type(crossword, "iso");
    EXPECT_FALSE(crossword.Tarkista_valmiit_sanat()->puhuttava);
    EXPECT_EQ(crossword.Nykyinen_ruutu(), QPoint(2, 1));

    crossword.Pyyhi_edellinen();
    crossword.Pyyhi();
    EXPECT_EQ(crossword.Ruudukko().Kirjoitettu(2), "LI");
}

TEST(CrosswordModel, ACrossingIsEnteredAlongItsOpenWord)
{
    mIsoristikko crossword(grid(house()));
    // Both words are open at each of these crossings, and the one that begins there wins: LASI at
    // (2, 0), ISO at (2, 3). Once ISO is solved, the second answer changes to LASI.
    EXPECT_EQ(crossword.Valitse_suunta({2, 0}), Pysty);
    EXPECT_EQ(crossword.Valitse_suunta({2, 3}), Vaaka);
    crossword.Valitse_ruutu({0, 0});
    // Typing has to run down from this cell, or the letters would go into TALO and TIE would not
    // be solved.
    type(crossword, "tie");
    crossword.Valitse_sana(3);
    type(crossword, "iso");
    crossword.Tarkista_valmiit_sanat();
    EXPECT_EQ(crossword.Valitse_suunta({0, 0}), Vaaka);
    EXPECT_EQ(crossword.Valitse_suunta({2, 3}), Pysty);

    crossword.Valitse_ruutu({0, 2});
    // One cell to the right of the E there is no letter, so a plain move fails. The jump crosses
    // the gap to the S of LASI, and a second jump finds nothing further on the row and stays. The
    // step back then passes over the solved TIE to the A of TALO.
    EXPECT_FALSE(crossword.Liiku({1, 0}));
    crossword.Hyppää({1, 0});
    crossword.Hyppää({1, 0});
    EXPECT_EQ(crossword.Nykyinen_ruutu(), QPoint(2, 2));
    crossword.Siirry_avoimeen_sanaan(-1);
    EXPECT_EQ(crossword.Nykyinen_ruutu(), QPoint(1, 0));
}

TEST(CrosswordModel, StoredWordsMayTouchAndReachTheLastColumnAndRow)
{
    // The word se in column 1 keeps the reader from shifting the others to the left. YÖ ends in
    // (26, 23) with the last letter of ON right below it, and no word joins the two, so the move
    // down keeps the direction across.
    mIsoristikko crossword(
        grid(exercise({"yö", "on", "se"}, "0;yö;0;26;24;0;0;0\n1;on;0;26;25;0;0;1\n2;se;0;1;1;0;0;2\n")));
    type(crossword, "yö");
    EXPECT_TRUE(crossword.Liiku({0, 1}));
    EXPECT_EQ(crossword.Nykyinen_ruutu(), QPoint(26, 24));
    EXPECT_EQ(crossword.Suunta(), Vaaka);
    crossword.Sanan_alkuun();
    type(crossword, "on");
    crossword.Tarkista_valmiit_sanat();
    EXPECT_TRUE(crossword.Ratkaistu(0) && crossword.Ratkaistu(1));
}

TEST(CrosswordPictures, SlotsAreGivenUpSolvedFirstThenUntouched)
{
    Ristikkoruudukko cells = grid(house());
    Kuvapaikat places(3, {});
    places.Nosta_esiin(cells, 1);
    // The first word brought up takes the first slot, and the others follow in their order.
    EXPECT_THAT(places.Sanat(), ElementsAre(1, 0, 2));

    // TIE now has a tried letter and keeps its slot. None of the shown words is solved, so ISO
    // takes the place of TALO, the first untouched one. When LASI is solved below, its slot is the
    // first to go, and the frame moves to it.
    cells[{0, 2}].Tila = Kirjaimen_tila::Väärin;
    places.Nosta_esiin(cells, 3);
    EXPECT_THAT(places.Sanat(), ElementsAre(1, 3, 2));
    for (const QPoint cell : cells.Sanataulukko()[2].Ruudut())
        cells[cell].Tila = Kirjaimen_tila::Valmis;
    places.Nosta_esiin(cells, 0);
    EXPECT_THAT(places.Sanat(), ElementsAre(1, 3, 0));
    EXPECT_EQ(places.Kehystetty(), 2);
}

TEST(CrosswordPictures, OneMissingPictureDropsThemAllExceptInMettiset)
{
    Ristikkotehtävä partly = house();
    partly.Ristikkosanat[0].Kuvanumero = 0;
    EXPECT_FALSE(grid(partly).Kuvallinen());

    const Laadintasäännöt rules = Valitse_laadintasäännöt(Ohjelma::Mettiset);
    Kuvapaikat places(4, rules);
    places.Nosta_esiin(grid(partly, rules), 0);
    // TALO has no picture and gets no slot even though it is the word brought up. The fourth slot
    // stays empty.
    EXPECT_THAT(places.Sanat(), ElementsAre(1, 2, 3, std::nullopt));
}

TEST(CrosswordView, TheGridFitsBetweenTheColumnsAndAboveTheClue)
{
    Ristikkotehtävä stored = house();
    const auto small = Rakenna_ristikkonäkymä(grid(stored), {1000, 260}, Vihjerivin_tyyli::Varjostettu, measureOnGrid);
    EXPECT_EQ(small.Pohja, QRect(100, 0, 800, 260));
    EXPECT_EQ(small.Kuvapaikat.size(), 4u);
    EXPECT_EQ(small.Vihjerivi, QRect(103, 212, 793, 45));
    // Four rows in 202 pixels give 50.5, rounded down. The five columns would need only 250 of the
    // 800 pixels, so the height decides.
    EXPECT_EQ(small.Ruudun_koko, 50); // 202 pixels for four rows
    EXPECT_EQ(small.Ruutu_kohdassa(small.Ruudun_alue({3, 2}).bottomRight()), QPoint(3, 2));
    // A point just outside the top left corner must not count as the first cell, which is where a
    // division that rounds towards zero would put it.
    EXPECT_EQ(small.Ruutu_kohdassa(small.Ruudukon_kulma - QPoint(1, 1)), QPoint(-1, -1));

    // The long clue belongs to TIE and not to the first word: the clue row is sized for the clues
    // of the whole grid. It takes two lines of 28 pixels and 3 more.
    stored.Ristikkosanat[1].Näytettävä_vihje = QString(80, u'x');
    const auto boxed = Rakenna_ristikkonäkymä(grid(stored), {1000, 2000}, Vihjerivin_tyyli::Laatikko, measureOnGrid);
    EXPECT_EQ(boxed.Kuvapaikat.size(), 24u);
    EXPECT_EQ(boxed.Ristikon_kirjasinkoko, 35);
    EXPECT_EQ(boxed.Vihjeen_kirjasinkoko, 14);
    EXPECT_EQ(boxed.Vihjerivi.height(), 2 * 28 + 3);
}

} // namespace
} // namespace orvi
