/*
 * Opens an exercise, asks for printing from the bar and checks which parts the print window
 * offers, remembers and prints. The boxes are compared as a short string, and the output is read
 * back from a PDF. The choice window has to be answered before the printing steps run.
 */
#include "programs/tarinvo/print_choice.h"
#include "support/gap_player.h"
#include "support/pdf_printing.h"

#include <QCheckBox>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::HasSubstr;
using testing::Not;

class PrintSelection : public testing::Test {
protected:
    void open(int exercise)
    {
        journey.signIn();
        journey.openExercise(exercise);
        GapPlayer{journey};
        journey.clickBar(Palkkiosa::Tulostus);
    }

    /// A character a box: ticked "x", clear "o" or grey "-".
    std::string boxes() const
    {
        std::string states;
        // Ticked is tested first, so a box that is both ticked and grey would show as "x".
        for (const auto* box : journey.get<Frm_tulosta>().findChildren<QCheckBox*>())
            states += box->isChecked() ? 'x' : box->isEnabled() ? 'o' : '-';
        return states;
    }

    std::string printed()
    {
        printToPdf(journey, journey.path("tuloste.pdf"));
        return pdfPages(journey.path("tuloste.pdf")).join(u' ').toStdString();
    }

    Journey journey{Ohjelma::Tarinvo};
};

TEST_F(PrintSelection, EnterPrintsTheChoiceAndOnlyTheFirstBoxIsRemembered)
{
    open(18);
    journey.screenshot("tarinvo-print-selection");
    EXPECT_EQ(boxes(), "x-oo");
    // The first click clears the box that was ticked, the second ticks the source text. On
    // reopening, only the cleared first box is still as the pupil left it.
    journey.clickButton("Harjoitustehtävä");
    journey.clickButton("Lähdeteksti");
    journey.key(Qt::Key_Return);
    EXPECT_THAT(printed(), testing::AllOf(HasSubstr("Venla"), Not(HasSubstr("Esittele novelli"))));

    journey.clickBar(Palkkiosa::Tulostus);
    EXPECT_EQ(boxes(), "o-oo");
}

TEST_F(PrintSelection, EscCancelsButTheCloseBoxPrintsWhatWasOffered)
{
    open(2);
    EXPECT_EQ(boxes(), "xo--");
    journey.clickButton("Harjoitustehtävä");
    journey.key(Qt::Key_Escape);
    journey.clickBar(Palkkiosa::Tulostus);
    EXPECT_EQ(boxes(), "xo--");

    // The hints are ticked, but closing the window drops that change: the exercise is printed
    // without them.
    journey.clickButton("Vihjeet ja vaihtoehdot");
    journey.act([this] { journey.window()->close(); });
    EXPECT_THAT(printed(), testing::AllOf(HasSubstr("rungon"), Not(HasSubstr("1. tapahtumien ketju"))));
}

} // namespace
} // namespace orvi
