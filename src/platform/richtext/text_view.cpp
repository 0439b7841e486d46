// The text view's layout, geometry and painting. Its mouse and keys are in text_view_input.cpp.

#include "platform/richtext/text_view.h"

#include "platform/richtext/rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>

#include <algorithm>
#include <cmath>

namespace orvi {

namespace {

constexpr int smallestZoom = 10;
constexpr int largestZoom = 400;
constexpr int scrollStep = 20;
constexpr int caretWidth = 2;
// Extra pixels scrolled past a position, so it does not stick to the viewport's edge.
constexpr int revealMargin = 8;

/// Where a range's text stands, in document coordinates: a rectangle for each run of one format on a line, as high
/// as its font and not as its line, which a tall picture beside it may have opened.
std::vector<QRectF> textRects(const QTextDocument& document, int start, int end)
{
    std::vector<QRectF> rects;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (auto block = document.findBlock(start); block.isValid() && block.position() < end; block = block.next()) {
        // Line coordinates count from the block's corner, so each rectangle is moved by this
        // origin.
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Cuts the run to the range and makes it relative to the block, as line positions are.
            const int from = std::max(start, fragment.position()) - block.position();
            const int to = std::min(end, fragment.position() + fragment.length()) - block.position();
            if (from >= to)
                continue;
            // The metrics have to be those of the layout's own device, or the heights would not
            // match the text it sets.
            const QFontMetricsF metrics(fragment.charFormat().font(), layout->paintDevice());
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QTextLine line = block.layout()->lineAt(i);
                // A run over several lines gives a part on each: 0 to 50 with a line break at 30
                // gives 0 to 30 and 30 to 50.
                const int a = std::max(from, line.textStart());
                const int b = std::min(to, line.textStart() + line.textLength());
                if (a >= b)
                    continue;
                const qreal baseline = line.y() + line.ascent();
                rects.push_back(QRectF(line.cursorToX(a), baseline - metrics.ascent(),
                                       line.cursorToX(b) - line.cursorToX(a), metrics.ascent() + metrics.descent())
                                    .translated(origin));
            }
        }
    }
    return rects;
}

/// The layout paints only the colour of the text; its background is filled behind the text beforehand.
QAbstractTextDocumentLayout::Selection selectionOf(QPainter& painter, const QTextCursor& range,
                                                   const QColor& background, const QColor& foreground)
{
    // The painter must already map document coordinates, and this has to run before the text is
    // drawn. An invalid colour leaves that part as it is.
    if (background.isValid()) {
        for (const QRectF& rect : textRects(*range.document(), range.selectionStart(), range.selectionEnd()))
            painter.fillRect(rect, background);
    }
    QAbstractTextDocumentLayout::Selection selection{range, {}};
    if (foreground.isValid())
        selection.format.setForeground(foreground);
    return selection;
}

/// Scrolls as little as shows [from, to], given in viewport pixels.
void reveal(QScrollBar& bar, double from, double to, int visible)
{
    // If both ends are outside, the start wins. With 300 pixels visible and an end at 320.4, the
    // bar moves by 321 - 300 + 8 = 29.
    if (from < 0)
        bar.setValue(bar.value() + qFloor(from) - revealMargin);
    else if (to > visible)
        bar.setValue(bar.value() + qCeil(to) - visible + revealMargin);
}

} // namespace

TextView::TextView(QWidget* parent) : TextView(*new QTextDocument, parent)
{
    // Makes the view the owner of the document created above; a document passed in by a caller
    // keeps its owner.
    m_document.setParent(this);
}

TextView::TextView(QTextDocument& document, QWidget* parent) : TextView(document, std::nullopt, parent) {}

TextView::TextView(QTextDocument& document, const PageSetup& page, QWidget* parent)
    : TextView(document, std::optional(page), parent)
{
}

// The other constructors end up here. Without a page the text width follows the viewport.
TextView::TextView(QTextDocument& document, const std::optional<PageSetup>& page, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document), m_cursor(&m_document)
{
    if (page) {
        m_pageWidth = page->size.width() / twipsPerDocumentPixel;
        m_margins = page->margins;
    }
    prepareDocument(m_document);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    // An opaque paper covers all of the viewport, so what lies under it is not painted.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, m_paper.alpha() == 255);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setSingleStep(scrollStep);
    horizontalScrollBar()->setSingleStep(scrollStep);
    setMode(Mode::Display);

    // The document is laid out as its layout is made: at its width, not once unbroken and then again.
    fitTextWidth();
    const auto* layout = m_document.documentLayout();
    connect(layout, &QAbstractTextDocumentLayout::update, this, [this] { viewport()->update(); });
    connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, &TextView::updateScrollBars);
    connect(&m_document, &QTextDocument::contentsChange, this, [this](int from, int, int) {
        // The toolkit lays a floating picture out again only when its own paragraph changes, so a change above it,
        // such as an opened extra instruction, left it where it stood. What lies between the change and the last
        // picture below it is laid out again with the change.
        int last = -1;
        // Looks at floating frames that end at or behind the change; those wholly above it are not
        // affected.
        for (const QTextFrame* frame : m_document.rootFrame()->childFrames())
            if (frame->frameFormat().position() != QTextFrameFormat::InFlow && frame->lastPosition() >= from)
                last = std::max(last, frame->lastPosition());
        if (last >= 0)
            m_document.markContentsDirty(from, last + 1 - from);
    });
    relayout();
}

bool TextView::setRtf(const QByteArray& rtf)
{
    const bool read = readRtf(m_document, rtf);
    // Highlights and the protected length refer to positions in the old text, so they go even when
    // reading fails; readRtf() has emptied the document by then.
    m_highlights.clear();
    m_protectedLength = 0;
    setCaretPosition(0);
    scrollToTop(0);
    return read;
}

void TextView::setMode(Mode mode)
{
    m_mode = mode;
    // Switching undo off also discards the history, so it does not survive leaving Edit.
    m_document.setUndoRedoEnabled(mode == Mode::Edit);
    setAttribute(Qt::WA_InputMethodEnabled, hasCaret());
    viewport()->setCursor(mode == Mode::Display ? Qt::ArrowCursor : Qt::IBeamCursor);
    restartBlinking();
}

void TextView::setPaper(const QColor& colour)
{
    m_paper = colour;
    // Has to change along with the colour: under translucent paper the background must be painted
    // first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, m_paper.alpha() == 255);
    viewport()->update();
}

void TextView::setScrollable(bool scrollable)
{
    m_scrollable = scrollable;
    // visibleSize() measures differently in the two states, so the text width may change.
    relayout();
}

void TextView::setPage(const PageSetup& page)
{
    // Set before the margins, because setMargins() lays out with both.
    m_pageWidth = page.size.width() / twipsPerDocumentPixel;
    setMargins(page.margins);
}

void TextView::setMargins(const QMarginsF& twips)
{
    m_margins = twips;
    relayout();
}

void TextView::setZoom(int percent)
{
    // Taken without the scale, so the same text stays at the top: going from scale 1 to 1.5, a
    // value of 200 becomes 300. It is set again only after relayout(), as the old range could cut
    // it off.
    const double top = verticalScrollBar()->value() / scale();
    m_zoom = std::clamp(percent, smallestZoom, largestZoom);
    relayout();
    verticalScrollBar()->setValue(qRound(top * scale()));
}

QSize TextView::contentSize() const
{
    return (m_document.size().grownBy(pixelMargins()) * scale()).toSize();
}

// Searches by halves for the largest whole point size that fits and gives it to all the text.
// `fitting` is the largest size accepted so far and `tooLarge` lies above the answer; for 20 the
// first try is (1 + 21) / 2 = 11. Size 1 is not tested: it is the result when nothing larger fits.
int TextView::shrinkToFit(int largest)
{
    relayout();
    const auto resizeText = [this](int points) {
        QTextCharFormat format;
        format.setFontPointSize(points);
        QTextCursor all = selectRange(m_document, 0, m_document.characterCount());
        // An empty paragraph takes its height from the block's character format, so that has to
        // shrink as well.
        all.mergeBlockCharFormat(format);
        all.mergeCharFormat(format);
    };
    const auto fits = [this] {
        return contentSize().height() <= visibleSize().height() &&
               m_document.idealWidth() <= m_document.textWidth() + 1;
    };

    // While measuring, a word that is too long sticks out instead of breaking.
    const QTextOption usual = m_document.defaultTextOption();
    QTextOption wholeWords = usual;
    wholeWords.setWrapMode(QTextOption::WordWrap);
    m_document.setDefaultTextOption(wholeWords);
    int fitting = 1;
    for (int tooLarge = largest + 1; tooLarge - fitting > 1;) {
        const int middle = (fitting + tooLarge) / 2;
        resizeText(middle);
        (fits() ? fitting : tooLarge) = middle;
    }
    // The usual wrapping returns before the last resize, so the text ends up laid out with it.
    m_document.setDefaultTextOption(usual);
    resizeText(fitting);
    return fitting;
}

/// The viewport learns its size only when the view is shown, but without scroll bars it is known at once.
QSize TextView::visibleSize() const
{
    return m_scrollable ? viewport()->size() : contentsRect().size();
}

QTransform TextView::toViewport() const
{
    // The steps apply to a point from last to first: margin, scale, scrolling. With margin 20,
    // scale 2 and a bar at 15, document position 10 lands at (10 + 20) * 2 - 15 = 45.
    return QTransform::fromTranslate(-horizontalScrollBar()->value(), -verticalScrollBar()->value())
        .scale(scale(), scale())
        .translate(pixelMargins().left(), pixelMargins().top());
}

void TextView::fitTextWidth()
{
    const double pageWidth = m_pageWidth.value_or(visibleSize().width() / scale());
    // Margins wider than the page would give a negative width, which Qt takes as no limit at all;
    // so it is at least 1.
    const double width = std::max(pageWidth - pixelMargins().left() - pixelMargins().right(), 1.0);
    // An unchanged width is not set again, which saves a layout.
    if (width != m_document.textWidth())
        m_document.setTextWidth(width);
}

// The width comes first, because the document's size, and with it the scroll ranges, depends on
// it.
void TextView::relayout()
{
    fitTextWidth();
    updateScrollBars(m_document.size());
    viewport()->update();
    relaid();
}

void TextView::updateScrollBars(QSizeF textSize)
{
    const QSize visible = visibleSize();
    const QSize hidden = m_scrollable ? (textSize.grownBy(pixelMargins()) * scale()).toSize() - visible : QSize(0, 0);
    verticalScrollBar()->setRange(0, std::max(hidden.height(), 0));
    verticalScrollBar()->setPageStep(visible.height());
    // Only a fixed page can be wider than the view; otherwise the text is wrapped to fit.
    horizontalScrollBar()->setRange(0, m_pageWidth ? std::max(hidden.width(), 0) : 0);
    horizontalScrollBar()->setPageStep(visible.width());
}

int TextView::positionAt(QPoint point) const
{
    // A fuzzy hit takes the nearest position, and a miss, reported as -1, becomes the start.
    return std::max(m_document.documentLayout()->hitTest(toViewport().inverted().map(QPointF(point)), Qt::FuzzyHit), 0);
}

// Unlike positionAt(), this returns -1 where no character lies under the point.
int TextView::characterAt(QPoint point) const
{
    return m_document.documentLayout()->hitTest(toViewport().inverted().map(QPointF(point)), Qt::ExactHit);
}

std::optional<Field> TextView::fieldAt(QPoint point) const
{
    const int position = characterAt(point);
    return position < 0 ? std::nullopt : orvi::fieldAt(m_document, position);
}

QRectF TextView::positionRect(int position) const
{
    // The last valid position is the final paragraph mark, which even an empty document has.
    position = std::clamp(position, 0, m_document.characterCount() - 1);
    const QTextBlock block = m_document.findBlock(position);
    const QPointF origin = m_document.documentLayout()->blockBoundingRect(block).topLeft();
    const int offset = position - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(offset);
    // Without a laid-out line the result is an empty rectangle at the block's corner. Otherwise it
    // has no width and the line's full height.
    const QRectF rect = line.isValid() ? QRectF(line.cursorToX(offset), line.y(), 0, line.height()) : QRectF();
    return toViewport().mapRect(rect.translated(origin));
}

std::vector<QRectF> TextView::rangeRects(int start, int end) const
{
    return lineRects(start, end, true);
}

std::vector<QRectF> TextView::rangeLines(int start, int end) const
{
    return lineRects(start, end, false);
}

// Gives a rectangle in viewport pixels for each line the range touches, as high as the line.
// Without `across` the rectangles have no width and serve only for vertical places, which spares
// the walk along the glyphs.
std::vector<QRectF> TextView::lineRects(int start, int end, bool across) const
{
    std::vector<QRectF> rects;
    for (auto block = m_document.findBlock(start); block.isValid() && block.position() < end; block = block.next()) {
        const QPointF origin = m_document.documentLayout()->blockBoundingRect(block).topLeft();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            // The range and the lines meet in positions relative to the block; lines outside the
            // range are skipped.
            const int from = std::max(start - block.position(), line.textStart());
            const int to = std::min(end - block.position(), line.textStart() + line.textLength());
            if (from >= to)
                continue;
            // Each cursorToX walks the line's glyphs from its start.
            const double left = across ? line.cursorToX(from) : 0;
            const double right = across ? line.cursorToX(to) : 0;
            const QRectF rect(left, line.y(), right - left, line.height());
            rects.push_back(toViewport().mapRect(rect.translated(origin)));
        }
    }
    return rects;
}

void TextView::ensureVisible(int position)
{
    // After an edit the range may still be that of the shorter text and would stop the bar too
    // early.
    updateScrollBars(m_document.size());
    const QRectF rect = positionRect(position);
    reveal(*verticalScrollBar(), rect.top(), rect.bottom(), viewport()->height());
    // The caret's own width is added so that it is not cut off at the right edge. The vertical
    // move before this does not change the left and right values.
    reveal(*horizontalScrollBar(), rect.left(), rect.right() + caretWidth, viewport()->width());
}

void TextView::scrollToTop(int position)
{
    updateScrollBars(m_document.size());
    QScrollBar& bar = *verticalScrollBar();
    // positionRect() is relative to what is shown now, so its top is added to the bar's present
    // value. The start goes to 0 instead, which brings the top margin into view.
    bar.setValue(position <= 0 ? 0 : bar.value() + qFloor(positionRect(position).top()));
}

void TextView::setTextCursor(const QTextCursor& cursor)
{
    // Compared before the assignment, so caretMoved() runs only when the position or the anchor
    // really changed.
    const bool moved = cursor.position() != m_cursor.position() || cursor.anchor() != m_cursor.anchor();
    m_cursor = cursor;
    restartBlinking();
    if (moved)
        caretMoved();
}

void TextView::setCaretPosition(int position)
{
    setTextCursor(selectRange(m_document, position, position));
}

void TextView::setDropCaret(std::optional<int> position)
{
    m_dropCaret = position;
    viewport()->update();
}

void TextView::setHighlights(std::vector<Highlight> highlights)
{
    m_highlights = std::move(highlights);
    viewport()->update();
}

QRect TextView::caretRect(int position) const
{
    // Whole pixels keep the caret sharp, and its width does not grow with the zoom.
    const QRectF rect = positionRect(position);
    return {qRound(rect.left()), qRound(rect.top()), caretWidth, qRound(rect.height())};
}

void TextView::restartBlinking()
{
    lightCaret();
    viewport()->update();
}

void TextView::lightCaret()
{
    m_caretLit = true;
    // The flash time covers one lit and one dark phase: 1000 ms gives a change every 500. With
    // zero or less the timer stays off and the caret remains lit.
    const int period = QApplication::cursorFlashTime() / 2;
    if (hasCaret() && hasFocus() && period > 0)
        m_blink.start(period, this);
    else
        m_blink.stop();
}

void TextView::showFocus()
{
    // The timer runs only with the focus, so it is set anew both when the focus comes and when it
    // goes.
    lightCaret();
    if (hasCaret())
        viewport()->update(caretRect(m_cursor.position()));
}

void TextView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // The paper has to cover the whole exposed area, since an opaque viewport is not cleared
    // beforehand.
    painter.fillRect(event->rect(), m_paper);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.setTransform(toViewport());
    const QImage heading = headingPicture(m_document);
    if (!heading.isNull()) {
        // The text begins at y = 0, so the top margin lies at negative heights.
        const QRectF margin(0, -pixelMargins().top(), m_document.textWidth(), pixelMargins().top());
        painter.drawImage(headingPictureRect(heading.deviceIndependentSize(), margin), heading);
    }

    QAbstractTextDocumentLayout::PaintContext context;
    // The layout works in document coordinates, so the exposed area is mapped back for it.
    context.clip = toViewport().inverted().mapRect(QRectF(event->rect()));
    context.palette = palette();
    for (const Highlight& highlight : m_highlights) {
        context.selections << selectionOf(painter, selectRange(m_document, highlight.start, highlight.end),
                                          highlight.background, highlight.foreground);
    }
    // Comes after the highlights, so the selection's background covers theirs where they overlap.
    if (m_cursor.hasSelection()) {
        context.selections << selectionOf(painter, m_cursor, palette().color(QPalette::Highlight),
                                          palette().color(QPalette::HighlightedText));
    }
    m_document.documentLayout()->draw(&painter, context);

    // caretRect() is in viewport pixels already; with the transform still set, it would be scaled
    // and scrolled twice.
    painter.resetTransform();
    if (hasCaret() && hasFocus() && m_caretLit)
        painter.fillRect(caretRect(m_cursor.position()), palette().text());
    // The drop caret needs no focus and does not blink, as a drag may come from elsewhere.
    if (m_dropCaret)
        painter.fillRect(caretRect(*m_dropCaret), palette().text());
}

void TextView::resizeEvent(QResizeEvent*)
{
    relayout();
}

void TextView::scrollContentsBy(int dx, int dy)
{
    // QWidget::scroll() would leave the children of a view that is not yet shown where they are.
    for (QWidget* child : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Child widgets move along with the text. Windows are left out because their position is
        // on the screen, not in the viewport.
        if (!child->isWindow())
            child->move(child->pos() + QPoint(dx, dy));
    }
    viewport()->update();
    scrolled();
}

void TextView::timerEvent(QTimerEvent* event)
{
    // Other timers of the scroll area still reach the base class.
    if (event->timerId() != m_blink.timerId())
        return QAbstractScrollArea::timerEvent(event);
    m_caretLit = !m_caretLit;
    // Only the caret's small rectangle is repainted at each blink, not the whole text.
    viewport()->update(caretRect(m_cursor.position()));
}

void TextView::focusInEvent(QFocusEvent*)
{
    showFocus();
}

void TextView::focusOutEvent(QFocusEvent*)
{
    showFocus();
}

} // namespace orvi
