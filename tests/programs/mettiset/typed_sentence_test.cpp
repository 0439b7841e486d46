#include "exercises/gapfill/engine/colours.h"
#include "platform/richtext/document.h"
#include "platform/richtext/text_view.h"
#include "support/board_journey.h"
#include "support/gap_player.h"

#include <QTextDocument>

#include <gmock/gmock.h>

namespace orvi {
namespace {

/// Five sentences to write from hints in small letters without their end marks, each a fifth of the score.
class TypedSentence : public testing::Test {
protected:
    TypedSentence()
    {
        journey.signIn();
        journey.openNumbered(2, 5, 143);
        pupil.emplace(journey);
    }
    int gap(int n) const { return pupil->model().Teksti().Aukkojärjestys().at(n); }
    float worth(int n) const
    {
        return journey.workbook()
            .arviointi()
            .pisteytys.Kohtatulokset()
            .at(pupil->model().Aukko(gap(n)).Kohdan_numero)
            .Arvo;
    }

    BoardJourney journey;
    std::optional<GapPlayer> pupil;
};

/// The mark of a missing character stands where the character is missing, and the pupil types on after it: the mark
/// is not part of the next answer.
TEST_F(TypedSentence, TheMarkOfAMissingCharacterIsNotPartOfTheNextAnswer)
{
    pupil->type(gap(0), "Koulu alkaa kahdeksalta\n");
    EXPECT_FALSE(pupil->model().Aukko(gap(0)).Ratkaistu);
    journey.key(Qt::Key_End);
    journey.type(".\n");
    EXPECT_TRUE(pupil->model().Aukko(gap(0)).Ratkaistu) << pupil->gapText(gap(0)).toStdString();
    EXPECT_EQ(pupil->gapText(gap(0)), "Koulu alkaa kahdeksalta.");
}

/// The mark of a letter missing inside a word stands there, and the caret waits after it for the letter.
TEST_F(TypedSentence, ALetterTypedAtAMarkInsideAWordMendsIt)
{
    pupil->type(gap(0), "Koulu alkaa kahdesalta.\n");
    ASSERT_EQ(pupil->gapText(gap(0)), "Koulu alkaa kahde*salta.");
    journey.type("k\n");
    EXPECT_TRUE(pupil->model().Aukko(gap(0)).Ratkaistu) << pupil->gapText(gap(0)).toStdString();
}

/// The exercise teaches the capitals and the end marks, so a missing capital or a missing or wrong end mark costs what
/// a wrong answer does; a slip elsewhere in the sentence costs only its share.
TEST_F(TypedSentence, AMissingCapitalOrEndMarkThatTheItemAsksForIsNoSlip)
{
    const float share = worth(0);
    ASSERT_NEAR(share, 20, 0.01);
    const struct {
        int item;
        const char* typed;
        bool slip;
    } cases[] = {
        {0, "Koulu alkaa kahdeksalta", false},
        {1, "mihin sinä menet?", false},
        {2, "Varo autoa.", false},
        {3, "Minulla on kynä ja kumii.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        pupil->type(gap(c.item), QString(c.typed) + u'\n');
        EXPECT_FALSE(pupil->model().Aukko(gap(c.item)).Ratkaistu);
        if (c.slip) {
            EXPECT_GT(worth(c.item), share * 0.9);
        } else {
            EXPECT_NEAR(worth(c.item), share / 2, 0.01) << "a wrong written answer costs half";
        }
    }
    journey.screenshot("mettiset-typed-sentences-marked");
}

/// A mostly green answer that is not yet right never reads as a solved one: its line is red, and its red characters
/// are bold.
TEST_F(TypedSentence, AWrongAnswerReadsAsWrongAtAGlance)
{
    pupil->type(gap(2), "Varo autoa.\n");
    const QColor red = Aukkovärit{}.Väärä_väri;
    const int start = pupil->model().Aukko(gap(2)).Aukon_alku + 1;
    const QTextDocument& document = pupil->view().document();
    ASSERT_EQ(document.toPlainText().mid(start, 11), "Varo autoa.");
    for (int i = 0; i < 11; ++i) {
        const QTextCharFormat format = formatAt(document, start + i);
        EXPECT_TRUE(format.fontUnderline() && format.underlineColor() == red) << i;
        EXPECT_EQ(format.fontWeight() == QFont::Bold, i == 10) << i;
    }
    journey.screenshot("mettiset-typed-sentence-wrong-mark");
}

} // namespace
} // namespace orvi
