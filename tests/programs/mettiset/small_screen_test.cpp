#include "platform/base/numbers.h"
#include "platform/richtext/text_view.h"
#include "programs/mettiset/reading/window/comprehension_window.h"
#include "support/board_journey.h"
#include "support/gap_player.h"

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

/// The wrong part of a marked answer, a red letter or the "*" of a missing one, is as tall as the green letter beside
/// it, stands on the line as it does, and is at least as heavy.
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
        const QImage picture = pupil.page().grab().toImage();
        const int start = pupil.model().Aukko(gap).Aukon_alku + 1;
        const QRect letterCell = cell(pupil.view(), start + c.letter);
        const std::vector<int> line = rowsWith(picture, letterCell, red);
        const Ink letter = ink(picture, letterCell, green, line);
        // The mark may reach into the blank after it.
        const QRect wrongCell = cell(pupil.view(), start + c.wrong).united(cell(pupil.view(), start + c.wrong + 1));
        const Ink wrong = ink(picture, wrongCell, red, line);
        ASSERT_GT(letter.height(), 10) << "the letter beside it, in pixels";
        EXPECT_GE(wrong.height(), letter.height() - 1);
        EXPECT_NEAR(wrong.bottom, letter.bottom, 1) << "on the line";
        EXPECT_GE(wrong.stroke, letter.stroke) << "as heavy";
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
