/*
 * Checks the three-way merge of a pupil's record: the record as it was first read, and two copies
 * that went on from it separately. The parameterised suite turns small Run values into records
 * with with(), merges them and looks at one exercise's best result and run count. The plain tests
 * fill the record's fields directly, for runs that a teacher reads, exercises in parts, counters,
 * settings and dates. The common starting record is the first argument of each merge, then this
 * side's record and the other side's.
 */
#include "framework/signin/pupil_record.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvi {
namespace {

constexpr int exercise = 6;

/// An exercise's stored best and finished runs; no best at all is an exercise never tried.
struct Run {
    std::optional<double> best;
    int runs = 0;
};

// A missing best or a zero count leaves no entry at all, so {} gives an untouched record, while
// {0, 1} does store a best of 0.
Oppilastiedosto with(Run run)
{
    Oppilastiedosto record;
    if (run.best)
        record.Harjoitustulokset[exercise][0] = *run.best;
    if (run.runs > 0)
        record.Suorituskerrat[exercise] = run.runs;
    return record;
}

struct MergeCase {
    const char* what;
    // The values stand in the order in which the merge takes them, with the expected outcome last.
    Run before, here, there, merged;
};

// GoogleTest finds this by its name and the parameter's namespace, and shows the case's name
// instead of the struct's bytes when a case fails.
void PrintTo(const MergeCase& merge, std::ostream* out)
{
    *out << merge.what;
}

class ExerciseMerge : public testing::TestWithParam<MergeCase> {};

TEST_P(ExerciseMerge, KeepsWhatEachMachineDid)
{
    const MergeCase& merge = GetParam();
    const Oppilastiedosto merged = Yhdistä_oppilastiedot(with(merge.before), with(merge.here), with(merge.there));
    // Looked at apart from the score, because the next line compares with 0 both for a stored zero
    // and for a missing result.
    EXPECT_EQ(merged.Harjoitustulokset.contains(exercise), merge.merged.best.has_value());
    EXPECT_EQ(merged.Pura_tulos(exercise), merge.merged.best.value_or(0));
    EXPECT_EQ(merged.Suoritukset(exercise), merge.merged.runs);
}

// Expected counts are what both sides have less what they started from: {60, 1}, {80, 2} and {90,
// 2} give 2 + 2 - 1 = 3 runs. The names become parts of the test names, so they must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, ExerciseMerge,
                         testing::Values(
                             // The case: an idle machine's save after a finished run elsewhere.
                             MergeCase{"IdleHereFinishedThere", {}, {}, {100, 1}, {100, 1}},
                             MergeCase{"FinishedHereIdleThere", {60, 1}, {80, 2}, {60, 1}, {80, 2}},
                             MergeCase{"TheBetterOfTwoFinished", {60, 1}, {80, 2}, {90, 2}, {90, 3}},
                             MergeCase{"TheBetterIsHere", {60, 1}, {90, 2}, {80, 2}, {90, 3}},
                             // A run left before its end is kept only while the exercise has not been finished.
                             MergeCase{"FinishedThereBeatsUnfinishedHere", {}, {70, 0}, {40, 1}, {40, 1}},
                             MergeCase{"FinishedHereBeatsUnfinishedThere", {}, {40, 1}, {70, 0}, {40, 1}},
                             MergeCase{"TheBetterOfTwoUnfinished", {}, {30, 0}, {50, 0}, {50, 0}},
                             MergeCase{"AFirstFinishedRunReplacesAnUnfinishedOne", {70, 0}, {70, 0}, {40, 1}, {40, 1}},
                             // What one side alone changed is taken from it, as a result that the teacher removed.
                             MergeCase{"RemovedThere", {60, 1}, {60, 1}, {}, {}},
                             MergeCase{"OnlyCountedThere", {60, 1}, {60, 1}, {60, 2}, {60, 2}}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST(PupilMerge, ARunThatTheTeacherReadsStaysDone)
{
    // The finished run scores 0 and the unfinished one 20, yet the finished one must win and bring
    // its mark for the teacher along.
    Oppilastiedosto here = with({0, 1}), there = with({20, 0});
    here.Merkitse_opettajalle(exercise, 0);
    there.Harjoitustulokset[exercise + 1][0] = 5;
    const Oppilastiedosto merged = Yhdistä_oppilastiedot({}, here, there);
    EXPECT_TRUE(merged.Opettajan_luettava(exercise));
    EXPECT_EQ(merged.Suoritukset(exercise), 1);
    EXPECT_EQ(merged.Pura_tulos(exercise + 1), 5) << "an exercise of the other machine's alone";

    Oppilastiedosto both = with({0, 1});
    both.Merkitse_opettajalle(exercise, 0);
    // Equal records on both sides still count as two runs, since each has one more than the empty
    // start: 1 + 1 - 0 = 2.
    const Oppilastiedosto twice = Yhdistä_oppilastiedot({}, both, both);
    EXPECT_TRUE(twice.Opettajan_luettava(exercise));
    EXPECT_EQ(twice.Suoritukset(exercise), 2);
}

TEST(PupilMerge, ATripleKeepsTheBestOfEachPart)
{
    // The runs are counted here without a best; the parts are scored below.
    Oppilastiedosto here = with({{}, 1}), there = with({{}, 1});
    here.Tallenna_paras(exercise, 1, 80);
    here.Tallenna_paras(exercise, 2, 30);
    there.Tallenna_paras(exercise, 2, 60);
    there.Merkitse_opettajalle(exercise, 3);
    const Oppilastiedosto merged = Yhdistä_oppilastiedot({}, here, there);
    EXPECT_EQ(merged.Pura_tulos(exercise, 1), 80);
    EXPECT_EQ(merged.Pura_tulos(exercise, 2), 60);
    EXPECT_TRUE(merged.Opettajan_luettava(exercise, 3));
    // Parts 1 and 2 give (80 + 60) / 2 = 70; part 3 waits for the teacher and has no score, so it
    // does not pull the mean down.
    EXPECT_EQ(merged.Pura_tulos(exercise), 70) << "the mean of the scored parts";
    EXPECT_EQ(merged.Suoritukset(exercise), 2);
}

TEST(PupilMerge, CountsAddUpWhatEachSideAdded)
{
    Oppilastiedosto read, here, there;
    read.Käyttökerrat = 5, here.Käyttökerrat = 6, there.Käyttökerrat = 7;
    read.Käyttöaika_sekunnit = 100, here.Käyttöaika_sekunnit = 160, there.Käyttöaika_sekunnit = 130;
    read.Aihevastaukset = {{1, 3}}, here.Aihevastaukset = {{1, 5}, {2, 1}}, there.Aihevastaukset = {{1, 4}};
    read.Ryhmäsuoritukset[2] = 1, here.Ryhmäsuoritukset[2] = 2, there.Ryhmäsuoritukset[2] = 3;
    here.Apunäyttökerrat = 2, there.Sanakirjakerrat = 1;
    const Oppilastiedosto merged = Yhdistä_oppilastiedot(read, here, there);
    // Each sum is the start plus both increases: 5 + 1 + 2 = 8 uses and 100 + 60 + 30 = 190
    // seconds. A key that the start lacks counts from zero, as topic 2 does below.
    EXPECT_EQ(merged.Käyttökerrat, 8);
    EXPECT_EQ(merged.Käyttöaika_sekunnit, 190);
    EXPECT_EQ(merged.Aihevastaukset, (std::map<int, int>{{1, 6}, {2, 1}}));
    EXPECT_EQ(merged.Ryhmäsuoritukset[2], 4);
    EXPECT_EQ(merged.Apunäyttökerrat, 2);
    EXPECT_EQ(merged.Sanakirjakerrat, 1);
}

TEST(PupilMerge, SettingsAndDatesOfEitherSide)
{
    Oppilastiedosto read, here, there;
    read.Jaksojen_tehdyt = {{3, 1}}, here.Jaksojen_tehdyt = {{3, 2}}, there.Jaksojen_tehdyt = {{3, 3}, {4, 1}};
    there.Muistipelejä_jäljellä = {{3, 3}};
    here.Oppilaan_luokka = 2;
    there.Valinnat.Tilarivin_näyttö = !read.Valinnat.Tilarivin_näyttö;
    here.Aloituspäivä = "03.02.2027", there.Aloituspäivä = "01.02.2027";
    here.Viimeksi_käytetty = "05.02.2027", there.Viimeksi_käytetty = "04.12.2026";
    const Oppilastiedosto merged = Yhdistä_oppilastiedot(read, here, there);
    // These are not added up: period 3 went from 1 to 2 and to 3, and the outcome is 3, where
    // adding both increases would give 4.
    EXPECT_EQ(merged.Jaksojen_tehdyt, (std::map<int, int>{{3, 3}, {4, 1}}));
    EXPECT_EQ(merged.Muistipelejä_jäljellä, (std::map<int, int>{{3, 3}}));
    EXPECT_EQ(merged.Oppilaan_luokka, 2);
    // Only the other side changed the options, so its whole set is taken, just as the class comes
    // from this side.
    EXPECT_EQ(merged.Valinnat, there.Valinnat);
    // The start is the earlier of the two dates, and the last use is the later one.
    EXPECT_EQ(merged.Aloituspäivä, "01.02.2027");
    EXPECT_EQ(merged.Viimeksi_käytetty, "05.02.2027");
}

} // namespace
} // namespace orvi
