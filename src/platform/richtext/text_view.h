#pragma once

#include "platform/base/signal.h"
#include "platform/richtext/document.h"
#include "platform/richtext/fields.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>

#include <optional>
#include <vector>

namespace orvi {

/// The one view of a rich text. Zooming scales the painting and never the layout, so a fixed page
/// breaks its lines alike at every zoom and on paper.
///
/// Points and rectangles are in the pixels of viewport(), and a child of viewport() scrolls with
/// the text. A window that wants the keys or the mouse for itself overrides the event handlers.
class TextView : public QAbstractScrollArea {
public:
    enum class Mode {
        Display, ///< only links and scrolling work
        Select,  ///< the text can also be selected and copied
        Caret,   ///< a caret moves too; typing is told by textTyped and the owner makes the edits
        Edit,    ///< an ordinary editor, outside the protected range
    };

    /// Colours painted over a range without changing the document.
    struct Highlight {
        int start = 0;
        int end = 0;
        QColor background{};
        QColor foreground{};
    };

    explicit TextView(QWidget* parent = nullptr);
    /// Shows a document that someone else owns.
    explicit TextView(QTextDocument& document, QWidget* parent = nullptr);
    /// The same on a page of its own width, as setPage gives it: a long text is laid out once, at the page's width.
    TextView(QTextDocument& document, const PageSetup& page, QWidget* parent = nullptr);

    QTextDocument& document() { return m_document; }
    const QTextDocument& document() const { return m_document; }
    /// Loads a document and shows it from its top. Returns false when it is not RTF.
    bool setRtf(const QByteArray& rtf);

    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    /// White at first; Qt::transparent shows what lies under the view.
    void setPaper(const QColor& colour);
    /// A view that does not scroll has no scroll bars and stays at the top of its text.
    void setScrollable(bool scrollable);

    /// Gives the text the page's width and margins. Without a page the lines wrap at the view's edge.
    void setPage(const PageSetup& page);
    void setMargins(const QMarginsF& twips);
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    /// The size of the page with its margins at the present zoom.
    QSize contentSize() const;
    /// Gives the whole text the largest font size, from `largest` down to 1 point, at which it shows
    /// whole and no word is broken. Returns that size.
    int shrinkToFit(int largest);

    /// The caret position nearest to a point.
    int positionAt(QPoint point) const;
    /// The position of the character under a point, -1 off the text.
    int characterAt(QPoint point) const;
    std::optional<Field> fieldAt(QPoint point) const;
    /// The place of a caret at the position: no width, and the top and bottom of its line.
    QRectF positionRect(int position) const;
    /// One rectangle for each line that [start, end) lies on.
    std::vector<QRectF> rangeRects(int start, int end) const;
    /// The same lines' tops and heights alone, at no width, which is cheaper: nothing is measured along them.
    std::vector<QRectF> rangeLines(int start, int end) const;
    void ensureVisible(int position);
    void scrollToTop(int position);

    QTextCursor textCursor() const { return m_cursor; }
    void setTextCursor(const QTextCursor& cursor);
    int caretPosition() const { return m_cursor.position(); }
    /// Moves the caret without scrolling.
    void setCaretPosition(int position);
    /// A second caret that shows where something dragged would land.
    void setDropCaret(std::optional<int> position);
    void setHighlights(std::vector<Highlight> highlights);

    /// The user cannot change [start, end) or type in front of it. It moves with the text.
    void setProtectedRange(int start, int end);
    /// For a formatting bar: these change the selection, or what is typed next, unless it is protected.
    void mergeCharFormat(const QTextCharFormat& format);
    void setAlignment(Qt::Alignment alignment);

    Signal<const Field&> fieldClicked;
    /// The pointer has entered a field, or left it.
    Signal<const std::optional<Field>&> fieldHovered;
    /// In the Caret mode: what a key, a dead key or an input method has typed.
    Signal<const QString&> textTyped;
    Signal<> caretMoved;
    Signal<> scrolled;
    /// The zoom or the view's size has changed, so positions lie elsewhere.
    Signal<> relaid;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    TextView(QTextDocument& document, const std::optional<PageSetup>& page, QWidget* parent);
    double scale() const { return m_zoom / 100.0; }
    QMarginsF pixelMargins() const { return m_margins / twipsPerDocumentPixel; }
    QSize visibleSize() const;
    QTransform toViewport() const;
    void relayout();
    /// The document's text width for the page or the view, without the rest of a new layout.
    void fitTextWidth();
    void updateScrollBars(QSizeF textSize);
    std::vector<QRectF> lineRects(int start, int end, bool across) const;
    bool hasCaret() const { return m_mode == Mode::Caret || m_mode == Mode::Edit; }
    QRect caretRect(int position) const;
    void restartBlinking();
    /// Lights the caret and starts its blinking anew.
    void lightCaret();
    /// The focus shows only in the caret, which is all that a change of the focus repaints.
    void showFocus();
    void hover(const std::optional<Field>& field);

    bool navigate(const QKeyEvent& event);
    bool edit(const QKeyEvent& event);
    bool isEditable(const QTextCursor& range) const;
    void type(const QString& text);
    void erase(QTextCursor::MoveOperation reach);
    void copy() const;
    void paste();
    void showCaret(const QTextCursor& cursor);

    QTextDocument& m_document;
    QTextCursor m_cursor;
    Mode m_mode = Mode::Display;
    QColor m_paper = Qt::white;
    bool m_scrollable = true;
    std::optional<double> m_pageWidth;
    QMarginsF m_margins;
    int m_zoom = 100;

    std::vector<Highlight> m_highlights;
    std::optional<int> m_dropCaret;
    QTextCursor m_protectedStart;
    int m_protectedLength = 0;
    std::optional<Field> m_hovered;
    std::optional<Field> m_pressed;
    bool m_selecting = false;
    QBasicTimer m_blink;
    bool m_caretLit = true;
};

} // namespace orvi
