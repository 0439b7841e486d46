#include "exercises/dictation/answer_box.h"
#include "exercises/dictation/rules.h"
#include "framework/exercise/special_letters.h"
#include "platform/ui/fonts.h"

#include <QTextCursor>
#include <QWidget>

#include <gtest/gtest.h>

namespace orvi {
namespace {

// A wrapped box that is given more lines than its place holds grows downwards as far as its parent reaches, keeps its
// first line in sight, and gives the room back when the text is shorter again.
TEST(AnswerBox, AWrappedBoxGrowsToItsLinesWithinItsParent)
{
    const Sanelusäännöt rules = Valitse_sanelusäännöt(Ohjelma::Mettiset, 2);
    Erikoiskirjaimet letters;
    QWidget column;
    column.resize(400, 300);
    auto* box = new Vastauslaatikko(rules, 200, letters, &column);
    box->Rivitä();
    const QFont font = sansFont(20);
    const QRect place(10, 40, 300, QFontMetrics(font).height() * 2 + 16);
    box->Sijoita(place, font);
    column.show();

    box->setPlainText("Olin mummon luona.");
    EXPECT_EQ(box->geometry(), place) << "two lines fit their place";

    const QString long_reply = "Olin Oulussa mummon luona koko kesän, ja me kävimme joka päivä uimassa järvellä.";
    box->setPlainText(long_reply);
    EXPECT_GT(box->height(), place.height());
    EXPECT_LE(box->geometry().bottom(), column.height() - 1);
    EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect(QTextCursor(box->document())).center()))
        << "the reply's beginning stays in sight";

    box->setPlainText(long_reply.repeated(6));
    EXPECT_EQ(box->geometry().bottom(), column.height() - 1) << "no lower than its parent";

    box->setPlainText("Olin mummon luona.");
    EXPECT_EQ(box->geometry(), place);
}

} // namespace
} // namespace orvi
