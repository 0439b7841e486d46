#pragma once

#include "platform/richtext/document.h"
#include "platform/ui/failure.h"

#include <QPageRanges>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace orvi {

/// What is to be printed: parts that follow one another, each from a new sheet.
class PrintJob {
public:
    enum class Copies {
        Chosen, ///< the chosen pages, in as many copies as asked for
        Once,   ///< whole and once, whatever was chosen
        /// Whole, after the chosen pages of every copy: the copies then run through all parts in turn.
        EveryCopy,
    };

    /// The lines at the top of a page, counted from 1. The first is bold, and what follows the last tab of a line
    /// stands at the right margin.
    using Header = std::function<QString(int page, int pageCount)>;
    /// Paints a page, counted from 1, in logical pixels from the sheet's corner.
    using PagePainter = std::function<void(QPainter&, int page)>;

    explicit PrintJob(QString title) : m_title(std::move(title)) {}

    /// Adds a copy of the document as it is now and gives its number of pages. Blank lines at its end make no page;
    /// its heading picture stands in the top margin of every page.
    int add(const QTextDocument& document, const PageSetup& page, const Header& header = {},
            Copies copies = Copies::Chosen);
    void add(int pageCount, QSizeF sheetTwips, PagePainter paint, Copies copies = Copies::Chosen);

    /// The length of the longest part whose pages can be chosen.
    int pageCount() const;

    /// Prints the pages and copies that are set on the printer. Stops and returns false when a step fails.
    [[nodiscard]] bool printOn(QPrinter& printer) const;

private:
    struct Part {
        int pageCount;
        QSizeF sheet;
        PagePainter paint;
        Copies copies;
    };
    struct Sheet {
        const Part* part;
        int page;
    };

    std::vector<Sheet> sheets(const QPageRanges& range, int copies) const;

    QString m_title;
    std::vector<Part> m_parts;
};

enum class PageChoice { All, Range };
enum class PrintResult { Printed, Cancelled, Failed };

/// Asks for printer, copies and, with PageChoice::Range, pages in the system's print dialog, and prints.
/// A failure is handed to `tell`.
PrintResult print(QWidget* parent, const PrintJob& job, PageChoice choice, const TellFailure& tell,
                  const QString& dialogTitle = "Tulosta");

} // namespace orvi
