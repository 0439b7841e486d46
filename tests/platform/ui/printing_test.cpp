/*
 * Prints small RTF documents through the print dialog into PDF files in a temporary folder and
 * compares the text of the resulting pages. add() gathers parts in the fixture's job, openDialog()
 * starts print(), and printToPdf() or a key then finishes the dialog, which sets the result and,
 * on failure, fills the list of failures.
 */
#include "platform/richtext/rtf.h"
#include "platform/ui/printing.h"
#include "support/pdf_printing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

class Printing : public testing::Test {
protected:
    void add(const QByteArray& rtf, const PrintJob::Header& header = {},
             PrintJob::Copies copies = PrintJob::Copies::Chosen)
    {
        QTextDocument document;
        readRtf(document, "{\\rtf1 " + rtf + "}");
        job.add(document, {}, header, copies);
    }

    void openDialog()
    {
        // print() returns only when the dialog is done, so the driver runs it while the test goes
        // on to work the dialog. Until then the result keeps its earlier value.
        driver.act([this] {
            result =
                print(nullptr, job, PageChoice::Range, [this](const Failure& failure) { told.push_back(failure); });
        });
    }

    QTemporaryDir folder;
    PrintJob job{"Koe"};
    std::optional<PrintResult> result;
    std::vector<Failure> told;
    Driver driver;
};

TEST_F(Printing, RangeAndCopiesApplyToTheTextButNotToAListPrintedOnce)
{
    // The ninety empty paragraphs behind the last word must not add pages.
    add("yksi\\page kaksi\\page kolme" + QByteArray("\\par").repeated(90),
        [](int page, int count) { return QString("Otsikko\nOppilas\t%1 / (%2)").arg(page).arg(count); });
    add("vihjeet", {}, PrintJob::Copies::Once);
    // The part printed once is not counted, so the headers say (3) as well.
    EXPECT_EQ(job.pageCount(), 3);

    openDialog();
    printToPdf(driver, folder.filePath("a.pdf"), {2, 3, 2});
    EXPECT_EQ(result, PrintResult::Printed);
    const QString second = "Otsikko Oppilas 2 / (3) kaksi";
    const QString third = "Otsikko Oppilas 3 / (3) kolme";
    EXPECT_EQ(pdfPages(folder.filePath("a.pdf")), (QStringList{second, third, second, third, "vihjeet"}));
}

TEST_F(Printing, ACollatedJobRepeatsItsWholePartsAfterEachCopy)
{
    add("yksi\\page kaksi\\page kolme");
    add("lappu", {}, PrintJob::Copies::EveryCopy);
    openDialog();
    // Pages 2 to 3, two copies: the range picks from the text alone, and "lappu" follows each
    // copy.
    printToPdf(driver, folder.filePath("a.pdf"), {2, 3, 2});
    EXPECT_EQ(pdfPages(folder.filePath("a.pdf")), (QStringList{"kaksi", "kolme", "lappu", "kaksi", "kolme", "lappu"}));
}

TEST_F(Printing, AFailedJobIsReportedAndACancelledOneIsNot)
{
    add("teksti");
    openDialog();
    driver.key(Qt::Key_Escape);
    EXPECT_EQ(result, PrintResult::Cancelled);

    EXPECT_TRUE(told.empty());

    // Handed up to be told and logged, not shown here.
    openDialog();
    // The directory does not exist, so the file cannot be written.
    printToPdf(driver, folder.filePath("no/such/folder.pdf"));
    EXPECT_EQ(result, PrintResult::Failed);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told.front().text.startsWith("Tulostus epäonnistui.")) << told.front().text.toStdString();
    EXPECT_EQ(told.front().doing, "Tulostus");
}

} // namespace
} // namespace orvi
