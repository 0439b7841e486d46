#include "framework/exercise/answer_marks.h"
#include "platform/ui/theme.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

namespace orvi {
namespace {

/// A dialog in the programs' own style with the word button first and an ordinary button after it.
struct WordDialog {
    WordDialog()
    {
        applyTheme(QColor(0, 90, 200));
        word.setGeometry(10, 10, 120, 40);
        word.setText("talo");
        other.setGeometry(10, 60, 120, 40);
        dialog.resize(200, 120);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QRgb face() { return word.grab().toImage().pixel(3, 3); }

    QDialog dialog;
    Sananappi word{&dialog};
    QPushButton other{"muu", &dialog};
};

// A dialog makes its first button that may be default its default: Enter pressed it, and the style painted its
// face in the accent colour. The word button is neither.
TEST(WordButton, IsNeverTheDialogsDefault)
{
    WordDialog d;
    const QSignalSpy pressed(&d.word, &QPushButton::clicked);
    QTest::keyClick(&d.dialog, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_FALSE(d.word.isDefault());
    EXPECT_EQ(d.face(), QColor(0xFF, 0xFF, 0xE0).rgb());
    QTest::mouseClick(&d.word, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_NE(d.dialog.focusWidget(), &d.word) << "a word button took the keys from the window";
}

// Each state paints its face and its letters from the looks given, the wrong one in the mark's red, and the
// application's style changes none of them.
TEST(WordButton, PaintsEachStateFromItsLooks)
{
    WordDialog d;
    d.word.setFont(QFont(d.word.font().family(), 20, QFont::Black));
    d.word.setText("MMMM");
    const struct {
        Sanan_tila state;
        QColor face;
        QColor letters;
    } cases[] = {{Sanan_tila::Väärin, {192, 0, 0}, Qt::white},
                 {Sanan_tila::Oikein, {0, 128, 0}, Qt::white},
                 {Sanan_tila::Valittu, {0xFF, 0xFF, 0x80}, Qt::black},
                 {Sanan_tila::Levossa, {0xFF, 0xFF, 0xE0}, Qt::black}};
    for (const auto& c : cases) {
        d.word.Aseta_tila(c.state);
        const QImage picture = d.word.grab().toImage();
        EXPECT_EQ(QColor(picture.pixel(3, 3)), c.face) << int(c.state);
        int letters = 0;
        for (int y = 4; y < picture.height() - 4; ++y)
            for (int x = 4; x < picture.width() - 4; ++x)
                letters += QColor(picture.pixel(x, y)) == c.letters;
        EXPECT_GT(letters, 20) << int(c.state);
    }
}

} // namespace
} // namespace orvi
