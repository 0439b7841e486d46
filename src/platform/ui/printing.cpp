/*
 * Gathers parts of pages, puts them in printing order and paints them on a printer. A document
 * becomes a part by being cloned, laid out in pages and wrapped in a function that paints one
 * page; other parts bring such a function themselves. The print dialog fills in the printer's
 * settings, from which the job then works out its list of sheets.
 */
#include "platform/ui/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <algorithm>

#include <memory>

namespace orvi {

namespace {

constexpr int headerFontPixels = 13;
constexpr double headerLineHeight = 18;

double headerHeight(const PrintJob::Header& header)
{
    // The header is asked for page 1 of 1 only to count its lines, so other pages must not have
    // more. Two lines hold one line feed and give (1 + 2) * 18 = 54: both lines and a blank one
    // below.
    return header ? static_cast<double>(header(1, 1).count(u'\n') + 2) * headerLineHeight : 0;
}

void paintHeader(QPainter& painter, const QString& header, QRectF area)
{
    QFont font("Arial");
    font.setPixelSize(headerFontPixels);
    font.setBold(true);
    area.setHeight(headerLineHeight);
    for (const QString& line : header.split(u'\n')) {
        painter.setFont(font);
        // Of "a\tb\tc", "a" goes to the left and "c" to the right; "b" is not drawn.
        painter.drawText(area, Qt::AlignLeft, line.section(u'\t', 0, 0));
        if (line.contains(u'\t'))
            painter.drawText(area, Qt::AlignRight, line.section(u'\t', -1));
        font.setBold(false);
        area.translate(0, headerLineHeight);
    }
}

int pagesWithText(const QTextDocument& document)
{
    const int all = document.pageCount();
    QTextBlock last = document.lastBlock();
    while (last.previous().isValid() && last.text().trimmed().isEmpty())
        last = last.previous();
    const double bottom = document.documentLayout()->blockBoundingRect(last).bottom();
    // With pages 1000 high, text that ends at 2300 takes 3 pages. A document with no text still
    // gets one.
    return std::clamp(qCeil(bottom / document.pageSize().height()), 1, all);
}

void paintText(QPainter& painter, const QTextDocument& document, int page, QPointF corner)
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF({0, (page - 1) * document.pageSize().height()}, document.pageSize());
    context.palette.setColor(QPalette::Text, Qt::black);
    // The layout is one tall column of pages. With pages 1000 high and the corner at y = 100, page
    // 2 moves by -900, so that its top at 1000 lands on 100. The shift and the clip stay on the
    // painter until the caller restores it.
    painter.translate(corner - context.clip.topLeft());
    painter.setClipRect(context.clip);
    // A line that only touches the page's edge belongs to the page before or after it.
    context.clip.adjust(0, 1, 0, -1);
    document.documentLayout()->draw(&painter, context);
}

} // namespace

int PrintJob::add(const QTextDocument& document, const PageSetup& page, const Header& header, Copies copies)
{
    const QRectF area = QRectF({}, page.size / twipsPerDocumentPixel) - page.margins / twipsPerDocumentPixel;
    const QRectF textArea = area.adjusted(0, headerHeight(header), 0, 0);
    // The paint function runs later, in printOn, and shares this clone, so the caller may change
    // or delete the document meanwhile.
    const std::shared_ptr<QTextDocument> paged(document.clone());
    prepareDocument(*paged);
    paged->setPageSize(textArea.size());

    const int count = pagesWithText(*paged);
    const QImage heading = headingPicture(document);
    const QRectF headingRect = headingPictureRect(heading.deviceIndependentSize(), {0, 0, area.width(), area.top()})
                                   .translated(area.left(), 0);
    const auto paint = [=](QPainter& painter, int number) {
        if (!heading.isNull())
            painter.drawImage(headingRect, heading);
        if (header)
            paintHeader(painter, header(number, count), area);
        // Comes last, as it leaves the painter moved and clipped to the text.
        paintText(painter, *paged, number, textArea.topLeft());
    };
    add(count, page.size, paint, copies);
    return count;
}

void PrintJob::add(int pageCount, QSizeF sheetTwips, PagePainter paint, Copies copies)
{
    m_parts.push_back({pageCount, sheetTwips / twipsPerDocumentPixel, std::move(paint), copies});
}

int PrintJob::pageCount() const
{
    // Starts at 1, so that the dialog has a valid range even when no part has pages to choose.
    int longest = 1;
    for (const Part& part : m_parts) {
        if (part.copies == Copies::Chosen)
            longest = std::max(longest, part.pageCount);
    }
    return longest;
}

std::vector<PrintJob::Sheet> PrintJob::sheets(const QPageRanges& range, int copies) const
{
    const auto pagesOf = [&](const Part& part, std::vector<Sheet>& all) {
        for (int page = 1; page <= part.pageCount; ++page) {
            if (part.copies != Copies::Chosen || range.isEmpty() || range.contains(page))
                all.push_back({&part, page});
        }
    };
    std::vector<Sheet> all;
    // One EveryCopy part changes the order of all. Two copies of a Chosen part A of 2 pages and an
    // EveryCopy part B of 1 give A1 A2 B1 A1 A2 B1. With B as Once they give A1 A2 A1 A2 B1.
    const bool collated = std::ranges::any_of(m_parts, [](const Part& p) { return p.copies == Copies::EveryCopy; });
    if (collated) {
        for (int copy = 0; copy < copies; ++copy)
            for (const Part& part : m_parts)
                if (copy == 0 || part.copies != Copies::Once)
                    pagesOf(part, all);
        return all;
    }
    for (const Part& part : m_parts) {
        for (int copy = 0; copy < (part.copies == Copies::Once ? 1 : copies); ++copy)
            pagesOf(part, all);
    }
    return all;
}

bool PrintJob::printOn(QPrinter& printer) const
{
    const bool ranged = printer.printRange() == QPrinter::PageRange;
    // The copy count must be read before it is set to 1 below. An empty range stands for all
    // pages.
    const std::vector<Sheet> all = sheets(ranged ? printer.pageRanges() : QPageRanges(), printer.copyCount());
    // The copies are made here, as only some parts are repeated.
    printer.setCopyCount(1);
    printer.setDocName(m_title);
    // Puts the origin at the paper's corner, from which the parts measure; their margins are
    // already in their own positions.
    printer.setFullPage(true);

    QPainter painter;
    if (all.empty() || !painter.begin(&printer))
        return false;
    for (const Sheet& sheet : all) {
        // Beginning to paint opens the first page, so a new one is asked for only from the second
        // sheet on.
        if (&sheet != &all.front() && !printer.newPage()) {
            printer.abort();
            return false;
        }
        const QSizeF size = sheet.part->sheet;
        // The smaller ratio keeps the whole sheet on the paper: 800 x 1000 on 4000 x 4500 dots
        // gives 4.5, not 5.
        const double scale = std::min(printer.width() / size.width(), printer.height() / size.height());
        painter.save();
        painter.scale(scale, scale);
        sheet.part->paint(painter, sheet.page);
        painter.restore();
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

PrintResult print(QWidget* parent, const PrintJob& job, PageChoice choice, const TellFailure& tell,
                  const QString& dialogTitle)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (choice == PageChoice::Range) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(1, job.pageCount());
    }

    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(dialogTitle);
    dialog.setMinMax(1, job.pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, choice == PageChoice::Range);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // Cancelling is no failure, so `tell` is not called.
    if (dialog.exec() != QDialog::Accepted)
        return PrintResult::Cancelled;
    // A job without any sheet to print also counts as failed.
    if (job.printOn(printer))
        return PrintResult::Printed;
    tell({.title = "Virhe",
          .text = "Tulostus epäonnistui. Tarkista, että tulostin on käytettävissä.",
          .doing = "Tulostus",
          .reason = "Tulostus epäonnistui: " + printer.printerName()});
    return PrintResult::Failed;
}

} // namespace orvi
