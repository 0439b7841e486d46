#include "platform/base/numbers.h"
#include "platform/richtext/text_view.h"
#include "programs/mettiset/games/conversation_window.h"
#include "programs/mettiset/reading/window/big_picture_window.h"
#include "programs/mettiset/reading/window/comprehension_window.h"
#include "support/board_journey.h"
#include "support/dictation_player.h"
#include "support/gap_player.h"
#include "support/mettiset/word_games_player.h"

#include <QApplication>
#include <QImage>
#include <QScreen>

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace orvi {
namespace {

// What a child sees on the smallest screen the programs run on, measured in the painted picture of the real window.
// ctest runs these with ORVI_SCREEN=1024x768.

bool onSmallScreen()
{
    return QApplication::primaryScreen()->size() == QSize(1024, 768);
}

using Kind = std::function<bool(QRgb)>;

// A pixel is of a colour when it is at least about a third of the way there from the paper; the anti-aliased edge of
// a red and of a green letter count alike.
bool red(QRgb c)
{
    return qRed(c) - std::max(qGreen(c), qBlue(c)) > 60;
}

bool green(QRgb c)
{
    return qGreen(c) - std::max(qRed(c), qBlue(c)) > 40;
}

bool dark(QRgb c)
{
    return qGray(c) < 140;
}

/// The rows of a character's cell that hold its painted pixels, leaving out `skipped` rows.
struct Ink {
    int top = INT_MAX, bottom = INT_MIN;
    int stroke = 0; ///< the usual width of its strokes: the median of its runs of pixels along its rows
    int height() const { return bottom < top ? 0 : bottom - top + 1; }
};

/// The character at `position` where the view paints it: from its left edge to the next character's, on its line.
QRect cell(const TextView& view, int position)
{
    const QRectF here = view.positionRect(position);
    return QRectF(QPointF(here.left(), here.top()), QPointF(view.positionRect(position + 1).left(), here.bottom()))
        .toAlignedRect();
}

Ink ink(const QImage& picture, const QRect& where, const Kind& kind, const std::vector<int>& skipped = {})
{
    Ink found;
    std::vector<int> runs;
    const QRect area = where.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (std::ranges::find(skipped, y) != skipped.end())
            continue;
        for (int x = area.left(), run = 0; x <= area.right() + 1; ++x) {
            if (x <= area.right() && kind(picture.pixel(x, y))) {
                found.top = std::min(found.top, y);
                found.bottom = std::max(found.bottom, y);
                ++run;
            } else if (run > 0) {
                runs.push_back(std::exchange(run, 0));
            }
        }
    }
    if (!runs.empty()) {
        std::ranges::nth_element(runs, runs.begin() + sizeOf(runs) / 2);
        found.stroke = runs[runs.size() / 2];
    }
    return found;
}

/// The rows of a cell that hold any pixel of a kind: the gap's red line under a green letter.
std::vector<int> rowsWith(const QImage& picture, const QRect& where, const Kind& kind)
{
    std::vector<int> rows;
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x)
            if (kind(picture.pixel(x, y))) {
                rows.push_back(y);
                break;
            }
    return rows;
}

/// The wrong part of an answer, and a right letter beside it, where they are painted.
struct Marked {
    QImage picture;
    QRect letter, wrong;
};

/// The wrong part of a marked answer, a red letter or the "*" of a missing one, is as tall as the green letter beside
/// it, stands on the line as it does, and is at least as heavy; the whole answer is underlined in red.
void expectTheLookOfAWrongAnswer(const Marked& marked)
{
    const std::vector<int> line = rowsWith(marked.picture, marked.letter, red);
    ASSERT_FALSE(line.empty()) << "a red line under the right letter too";
    const Ink letter = ink(marked.picture, marked.letter, green, line);
    const Ink wrong = ink(marked.picture, marked.wrong, red, line);
    ASSERT_GT(letter.height(), 10) << "the letter beside it, in pixels";
    EXPECT_GE(wrong.height(), letter.height() - 1);
    EXPECT_NEAR(wrong.bottom, letter.bottom, 1) << "on the line";
    EXPECT_GE(wrong.stroke, letter.stroke) << "as heavy";
}

TEST(SmallScreen, TheWrongPartOfAnAnswerIsAsLargeAsTheLettersAroundIt)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a screen of 1024 x 768";
    const struct {
        int section, number, item;
        const char* typed;
        int wrong, letter; ///< in the shown answer
    } cases[] = {
        {2, 87, 0, "u", 1, 0},                          // "u*" for "uu"
        {5, 143, 0, "Koulu alkaa kahdeksalta", 23, 22}, // "kahdeksalta*" without its "."
        {5, 143, 1, "mihin sinä menet?", 0, 4},         // a red "m" for the capital
    };
    BoardJourney journey;
    journey.signIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        journey.openNumbered(2, c.section, c.number);
        GapPlayer pupil(journey);
        const int gap = pupil.model().Teksti().Aukkojärjestys().at(c.item);
        pupil.type(gap, QString(c.typed) + u'\n');
        ASSERT_FALSE(pupil.model().Aukko(gap).Ratkaistu);
        journey.screenshot(QString("mettiset-wrong-part-%1-%2").arg(c.number).arg(c.item));
        // The caret would cover a part of the mark.
        pupil.view().clearFocus();
        const int start = pupil.model().Aukko(gap).Aukon_alku + 1;
        // The mark may reach into the blank after it.
        expectTheLookOfAWrongAnswer(
            {pupil.page().grab().toImage(), cell(pupil.view(), start + c.letter),
             cell(pupil.view(), start + c.wrong).united(cell(pupil.view(), start + c.wrong + 1))});
        ASSERT_TRUE(journey.returnToBoard());
        journey.clickBar(Palkkiosa::Palaa);
    }
}

/// A wrong choice of an end mark is a red face as wide as a letter, not a thin red line.
TEST(SmallScreen, AWrongChoiceOfAMarkIsAsWideAsALetter)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a screen of 1024 x 768";
    BoardJourney journey;
    journey.signIn();
    journey.openNumbered(1, 3, 43);
    GapPlayer pupil(journey);
    const Aukkotietue& place = pupil.model().Aukko(pupil.firstJudgedGap());
    const int chosen = int(pupil.text().indexOf(u'.', place.Aukon_alku - place.Vaihtoehdot_ennen));
    ASSERT_TRUE(pupil.tryWrong());
    journey.screenshot("mettiset-wrong-choice-43");
    const QImage picture = pupil.page().grab().toImage();
    const QRect mark = cell(pupil.view(), chosen);
    int left = INT_MAX, right = INT_MIN;
    for (int x = mark.left() - mark.height(); x <= mark.right() + mark.height(); ++x)
        if (x >= 0 && x < picture.width() && red(picture.pixel(x, mark.center().y()))) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    const QRect letter = cell(pupil.view(), int(pupil.text().indexOf("kissa on")) + 6);
    EXPECT_GE(right - left + 1, letter.width() - 1) << "as wide as an \"o\"";
}

/// A character of an answer box where the box paints it, on its viewport.
QRect cell(const Vastauslaatikko& box, int position)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    const QRect here = box.cursorRect(cursor);
    cursor.setPosition(position + 1);
    return {here.topLeft(), QPoint(box.cursorRect(cursor).left(), here.bottom())};
}

/// The nearest letter to `position` that stands between the line and the height of an "x", as the wrong part does.
int smallLetterNear(const QString& text, int position)
{
    for (int distance = 1; distance < sizeOf(text); ++distance)
        for (const int at : {position - distance, position + distance})
            if (at >= 0 && at < sizeOf(text) && QStringView(u"acemnorsuvwxz").contains(text[at]))
                return at;
    return -1;
}

/// The box shows `shown` with its wrong part at `wrong` as a gap shows it, and the letter at `right`, if any, green.
void expectMarkedAsInAGap(Vastauslaatikko& box, const QString& shown, int wrong, int right)
{
    const QString text = box.toPlainText();
    const int start = int(text.indexOf(shown));
    ASSERT_GE(start, 0) << text.toStdString();
    const int letter = smallLetterNear(text, start + wrong);
    ASSERT_GE(letter, 0) << text.toStdString();
    // The caret would cover a part of the mark.
    box.clearFocus();
    const QImage picture = box.viewport()->grab().toImage();
    expectTheLookOfAWrongAnswer({picture, cell(box, letter), cell(box, start + wrong)});
    if (right >= 0) {
        const QRect after = cell(box, start + right);
        const std::vector<int> line = rowsWith(picture, after, red);
        EXPECT_GT(ink(picture, after, green, line).height(), 10) << "the right letter after the mark";
        EXPECT_EQ(ink(picture, after, red, line).height(), 0) << "is not red";
    }
}

/// Every other type that writes a wrong answer back into its box shows it as the gaps do; and where a letter is
/// missing in the middle of a word, the mark stands there and the letter after it stays green.
TEST(SmallScreen, EveryTypedAnswerIsMarkedWrongAsTheGapsAre)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a screen of 1024 x 768";
    /// Opens nothing: types the wrong answer into the open window and gives the box that shows it.
    using Answer = std::function<Vastauslaatikko&(BoardJourney&)>;
    const auto dictation = [](const QString& model, const QString& typed) -> Answer {
        return [=](BoardJourney& journey) -> Vastauslaatikko& {
            DictationPlayer pupil(journey);
            int row = 0;
            while (pupil.model().Rivi(row).Malli != model)
                ++row;
            pupil.clickBox(row);
            journey.type(typed + u'\n');
            return pupil.box(row);
        };
    };
    const struct {
        int grade, section, number;
        Answer answer;
        const char* shown; ///< the marked answer, or the part of it around its wrong part
        int wrong;         ///< in `shown`
        int right = -1;    ///< a letter after a missing one, in `shown`, which stays green
        bool framed = false;
    } cases[] = {
        {2, 2, 82, dictation("kukka", "kuka"), "kuk*a", 3, 4},
        {2, 2, 85, dictation("Isä keittää kahvia mökillä.", "Isä keittää kahvia mökilä."), "mökil*ä", 5, 6},
        {2, 2, 99, dictation("Mummo keittää puuroa.", "Mummo keittää puroa."), "pu*roa", 2, 3},
        {2, 2, 84,
         [](BoardJourney& journey) -> Vastauslaatikko& {
             DictationPlayer pupil(journey);
             const Kuvasanelu& pictures = *pupil.window().Kuvat();
             const int asked = pictures.Kysyttävä_kohta();
             journey.click(pupil.window().Kuvataulu(), pupil.window().Kuvataulu().Kuvan_alue(asked).center());
             const QString word = pupil.model().Rivi(asked).Malli;
             journey.type(word.chopped(1) + u'\n');
             return pupil.window().Kuvan_vastaus();
         },
         "*", 0, -1, true},
        {1, 2, 24,
         [](BoardJourney& journey) -> Vastauslaatikko& {
             frmIsokuva& window = journey.get<frmIsokuva>();
             journey.click(window.Numero(2));
             journey.type("pu\n");
             return window.Kirjoituslaatikko();
         },
         "pu*", 2, -1, true},
        {3, 1, 214,
         [](BoardJourney& journey) -> Vastauslaatikko& {
             answerConversationWrong(journey, "Hei, eetu! Missä sinä olit kesällä?");
             frmTokaDialogi& window = journey.get<frmTokaDialogi>();
             window.Vastaus().moveCursor(QTextCursor::End);
             return window.Vastaus();
         },
         "eetu", 0},
    };
    BoardJourney journey;
    journey.signIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        journey.openNumbered(c.grade, c.section, c.number);
        Vastauslaatikko& box = c.answer(journey);
        journey.screenshot(QString("mettiset-wrong-answer-%1").arg(c.number));
        expectMarkedAsInAGap(box, c.shown, c.wrong, c.right);
        if (c.framed) {
            EXPECT_TRUE(red(box.grab().toImage().pixel(0, box.height() / 2))) << "a red frame, not the green one";
        }
        ASSERT_TRUE(journey.returnToBoard());
        journey.clickBar(Palkkiosa::Palaa);
    }
}

/// A mark to choose at a sentence's end is a target a child can hit, and the choices after it stay where the child
/// saw them when one is answered.
TEST(SmallScreen, ChoicesOfOneMarkAreWideAndStayPutWhenOneIsAnswered)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a screen of 1024 x 768";
    BoardJourney journey;
    journey.signIn();
    journey.openNumbered(1, 3, 50);
    GapPlayer pupil(journey);
    const Aukkoteksti& text = pupil.model().Teksti();
    const auto shown = [&](int start, int end) {
        QRectF united;
        for (const QRectF& rect : pupil.view().rangeRects(start, end))
            united |= rect;
        return united;
    };
    for (const Aukkotietue& field : text.Aukkotaulu())
        if (!field.Ei_aukko) {
            EXPECT_GE(shown(field.Aukon_alku, field.Aukon_loppu).width(), 32)
                << text.Teksti(field.Väli()).trimmed().toStdString();
            EXPECT_EQ(pupil.view().rangeRects(field.Aukon_alku, field.Aukon_loppu).size(), 1U);
        }
    const std::vector<int> gaps = text.Aukkojärjestys();
    ASSERT_EQ(gaps.size(), 4U);
    const auto block = [&](int gap) {
        const Aukkotietue& g = pupil.model().Aukko(gap);
        return shown(g.Aukon_alku - g.Vaihtoehdot_ennen, g.Aukon_loppu + g.Vaihtoehdot_jälkeen);
    };
    std::vector<QRectF> before;
    before.reserve(gaps.size());
    for (const int gap : gaps)
        before.push_back(block(gap));
    journey.doubleClick(pupil.page(), pupil.gapPoint(gaps[0]));
    ASSERT_TRUE(pupil.model().Aukko(gaps[0]).Ratkaistu);
    journey.screenshot("mettiset-choice-marks");
    for (size_t i = 1; i < gaps.size(); ++i)
        EXPECT_EQ(block(gaps[i]), before[i]) << "choice " << i + 1;
}

/// The height of a capital as the view paints it.
int capitalHeight(const TextView& view, int position)
{
    return ink(view.viewport()->grab().toImage(), cell(view, position), dark).height();
}

/// A story of grades 1 and 2 reads as large as their gap texts, on lines that fit its view; from grade 3 on the
/// story's page fits the view, as on a larger screen.
TEST(SmallScreen, AStoryOfGradesOneAndTwoReadsAsLargeAsTheirGapTexts)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a screen of 1024 x 768";
    BoardJourney journey;
    journey.signIn();
    journey.openNumbered(2, 5, 160);
    int gapText = 0;
    {
        GapPlayer pupil(journey);
        const int capital = pupil.text().indexOf("Luokka");
        ASSERT_GE(capital, 0);
        gapText = capitalHeight(pupil.view(), capital);
    }
    ASSERT_GT(gapText, 12) << "a capital of grade 2's gap text, in pixels";
    ASSERT_TRUE(journey.returnToBoard());
    journey.clickBar(Palkkiosa::Palaa);

    const struct {
        int grade, section, number;
        bool large;
    } stories[] = {{1, 3, 44, true}, {2, 3, 110, true}, {3, 1, 229, false}};
    for (const auto& story : stories) {
        SCOPED_TRACE(story.number);
        journey.openNumbered(story.grade, story.section, story.number);
        const TextView& view = journey.get<frmYmmärtäminen>().Tarina();
        journey.screenshot(QString("mettiset-story-%1").arg(story.number));
        const QString text = view.document().toPlainText();
        const int capital = int(std::ranges::find_if(text, [](QChar c) { return c.isUpper(); }) - text.begin());
        const int height = capitalHeight(view, capital);
        if (story.large) {
            EXPECT_GE(height, gapText - 1);
        } else {
            EXPECT_LT(height, gapText - 1);
        }
        EXPECT_LE(view.contentSize().width(), view.viewport()->width() + 1) << "no line is cut";
        ASSERT_TRUE(journey.returnToBoard());
        journey.clickBar(Palkkiosa::Palaa);
    }
}

} // namespace
} // namespace orvi
