/*
 * Prints through the open print dialog into a PDF file, then reads the result back with the
 * external tools pdftotext and pdftoppm, as text or as an image.
 */
#include "support/pdf_printing.h"
#include "support/patience.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

namespace orvi {

void printToPdf(Driver& driver, const QString& path, PrintChoice choice)
{
    QPrintDialog& dialog = driver.get<QPrintDialog>();
    driver.act([&dialog, path, choice] {
        QPrinter& printer = *dialog.printer();
        printer.setOutputFileName(path);
        printer.setCopyCount(choice.copies);
        // A start page of 0 leaves the printer's page range as it was.
        if (choice.from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(choice.from, choice.to);
        }
        // The dialog's own accept() would put its widgets' values back on the printer.
        dialog.done(QDialog::Accepted);
    });
}

QStringList pdfPages(const QString& path)
{
    QProcess converter;
    converter.start("pdftotext", {"-layout", path, "-"});
    converter.waitForFinished(patienceMs);
    QStringList pages = QString::fromUtf8(converter.readAllStandardOutput()).split(u'\f');
    // pdftotext ends each page with a form feed, so "A\fB\f" splits into "A", "B" and an empty
    // tail, dropped here. No output at all gives an empty list.
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

QImage pdfPageImage(const QString& path, int page, int dpi)
{
    QProcess converter;
    const QString number = QString::number(page);
    // Equal first and last numbers, counted from 1, select a single page; without an output name
    // the PNG goes to standard output.
    converter.start("pdftoppm", {"-png", "-singlefile", "-r", QString::number(dpi), "-f", number, "-l", number, path});
    converter.waitForFinished(patienceMs);
    // Output that is not a PNG gives a null image.
    return QImage::fromData(converter.readAllStandardOutput(), "PNG");
}

} // namespace orvi
