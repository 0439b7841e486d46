#pragma once

#include "support/driver.h"

#include <QImage>
#include <QStringList>

namespace orvi {

/// What the pupil chooses in the print dialog. Pages count from 1; 0 leaves the range as the dialog offers it.
struct PrintChoice {
    int from = 0;
    int to = 0;
    int copies = 1;
};

/// Answers the open print dialog so that the job goes to a PDF file.
void printToPdf(Driver& driver, const QString& path, PrintChoice choice = {});

/// The text of each page of a PDF file, with its white space simplified.
QStringList pdfPages(const QString& path);

/// A page of a PDF file, counted from 1, as a picture at this many dots an inch.
QImage pdfPageImage(const QString& path, int page, int dpi);

} // namespace orvi
