#include "exercises/dictation/answer_box.h"
#include "platform/ui/units.h"
#include "programs/mettiset/menu/word_tests.h"
#include "support/board_journey.h"
#include "support/mettiset/big_picture_player.h"
#include "support/mettiset/comprehension_player.h"
#include "support/mettiset/picture_word_player.h"

#include <QTextBlock>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// What the pupil sees of the open exercise apart from sizes: each label's text, colours and whether it shows, and
/// how light its picture is; the typing boxes' letters and their colours; the number buttons' captions and colours.
/// Labels and buttons are listed in the order the window made them, so a card that moved shows as another text.
struct Looks {
    QStringList seen;
    /// Of each label's picture, -1 for none. A picture scaled anew averages a little lighter or darker.
    std::vector<int> lightness;
};

void expectSameLooks(const Looks& now, const Looks& before)
{
    EXPECT_EQ(now.seen, before.seen);
    ASSERT_EQ(now.lightness.size(), before.lightness.size());
    for (size_t i = 0; i < now.lightness.size(); ++i)
        EXPECT_NEAR(now.lightness[i], before.lightness[i], 8) << "picture of label " << i;
}

Looks looks(QWidget& window)
{
    // Neither of the two has a meta-object of its own, so findChildren cannot tell them from other widgets.
    const auto all = [&window]<typename T>(T*) {
        std::vector<const T*> found;
        for (const QWidget* child : window.findChildren<QWidget*>())
            if (const auto* own = dynamic_cast<const T*>(child))
                found.push_back(own);
        return found;
    };
    QStringList seen;
    std::vector<int> lightness;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QPixmap picture = label->pixmap();
        lightness.push_back(picture.isNull() ? -1
                                             : picture.toImage()
                                                   .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                                   .pixelColor(0, 0)
                                                   .lightness());
        seen << "label " + label->text() + " | " + label->styleSheet() + " | " +
                    QString::number(label->isVisibleTo(&window));
    }
    for (const Vastauslaatikko* box : all(static_cast<Vastauslaatikko*>(nullptr))) {
        QString letters;
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                letters +=
                    fragment.fragment().text() + u'=' + fragment.fragment().charFormat().foreground().color().name();
        seen << "box " + letters + " | " + QString::number(box->isVisibleTo(&window));
    }
    for (const Näppäin* button : all(static_cast<Näppäin*>(nullptr))) {
        const auto& o = button->Malli().Ominaisuudet();
        seen << "button " + o.toptext + " | " + o.frameColor.name() + ' ' + o.TopColor.name() + ' ' +
                    o.toptextColor.name() + ' ' + QString::number(o.Enabled) + " | " +
                    QString::number(button->isVisibleTo(&window));
    }
    return {seen, lightness};
}

/// The labels that show but stand partly outside the window.
QStringList clipped(QWidget& window)
{
    QStringList outside;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) &&
            !window.rect().contains(QRect(label->mapTo(&window, QPoint()), label->size())))
            outside << label->text();
    return outside;
}

/// An exercise on a board, or with grade 2's section 8 the word test of that box of the word-test page.
struct Case {
    int grade, section, number;
    std::function<void(BoardJourney&)> answerSome;
    std::function<void(BoardJourney&)> solve;
};

// Each reading exercise, partly answered, keeps every answer, colour and card order when its window is made smaller,
// larger, minimised and restored, lays itself out inside the new size, and can then be finished.
TEST(ReadingResizeJourney, AResizedOrMinimisedWindowKeepsItsAnswersColoursAndCards)
{
    const auto words = [](int atMost) { return [atMost](BoardJourney& j) { solvePictureWords(j, atMost); }; };
    const auto spots = [](int atMost) { return [atMost](BoardJourney& j) { solveBigPicture(j, atMost); }; };
    const auto questions = [](int atMost) { return [atMost](BoardJourney& j) { solveComprehension(j, atMost); }; };
    const Case cases[] = {
        {1, 3, 44, questions(2), questions(99)},
        {1, 3, 48, questions(1), questions(99)},
        {1, 1, 6, words(3), words(99)},
        {1, 1, 7, words(2), words(99)},
        {1, 1, 8, words(2), words(99)},
        {1, 2, 24,
         [&](BoardJourney& j) {
             // The box opens at the first open spot; a wrong word stays written back in its colours.
             spots(2)(j);
             EXPECT_TRUE(j.get<frmIsokuva>().Harjoitus().Kirjoituskohta());
             j.type("pu");
             j.key(Qt::Key_Return);
         },
         spots(99)},
        {1, 2, 25, spots(2), spots(99)},
        {1, 2, 26, spots(2), spots(99)},
        {2, 8, 0, words(3), words(99)},
        {2, 8, 1,
         [&](BoardJourney& j) {
             // A wrong word stays written back in its colours.
             words(2)(j);
             auto& window = j.get<frmKuvasana>();
             j.click(window.Kuva(2));
             j.type("x");
             j.key(Qt::Key_Return);
         },
         words(99)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        BoardJourney journey;
        journey.signIn();
        const bool wordTest = c.grade == 2 && c.section == 8;
        if (wordTest) {
            journey.openSection(c.grade, c.section);
            auto& page = journey.menu().Sanakokeet();
            journey.click(page, toPixels(page.Ruutu(c.number)).center());
            journey.wait(0);
            if (!dynamic_cast<Palkkilomake*>(journey.window()))
                journey.key(Qt::Key_Escape);
        } else {
            journey.openNumbered(c.grade, c.section, c.number);
        }
        ASSERT_FALSE(journey.onMenu());
        QWidget& window = *journey.window();
        const Looks unanswered = looks(window);
        c.answerSome(journey);
        journey.wait(1600); // past the locks and the red of a wrong answer
        const QSize full = window.size();
        const Looks before = looks(window);
        EXPECT_NE(before.seen, unanswered.seen);
        journey.screenshot(QString("resize-%1-before").arg(c.number));

        for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(320, 240), full}) {
            SCOPED_TRACE(QString("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
            journey.act([&] {
                window.setWindowState(Qt::WindowNoState);
                window.resize(size);
            });
            journey.wait(0);
            ASSERT_EQ(window.size(), size);
            expectSameLooks(looks(window), before);
            if (size.width() >= 800) {
                EXPECT_EQ(clipped(window), QStringList());
            }
            // A number button's frame leaves most of its face to the number.
            if (const auto* comprehension = dynamic_cast<frmYmmärtäminen*>(&window)) {
                EXPECT_LE(comprehension->Numeronappi(0).Malli().Ominaisuudet().frameWidth,
                          toTwips(comprehension->Numeronappi(0).width()) / 5.0 + 1);
            }
            if (size == QSize(800, 600))
                journey.screenshot(QString("resize-%1-800x600").arg(c.number));
        }
        journey.act([&] { window.showMinimized(); });
        journey.wait(0);
        journey.act([&] { window.showFullScreen(); });
        journey.wait(0);
        EXPECT_EQ(window.size(), full);
        expectSameLooks(looks(window), before);
        journey.screenshot(QString("resize-%1-restored").arg(c.number));

        c.solve(journey);
        journey.wait(3000);
        ASSERT_TRUE(journey.returnToBoard());
        const int number = wordTest ? Sanakoe_laatikossa(c.number, false)->Harjoitusnumero : c.number;
        EXPECT_GT(journey.services().oppilas.Tiedot().Pura_tulos(number), 50);
    }
}

} // namespace
} // namespace orvi
