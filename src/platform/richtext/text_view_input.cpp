// The text view's mouse, keys and editing.

#include "platform/richtext/rtf.h"
#include "platform/richtext/text_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

namespace orvi {

namespace {

constexpr char rtfMimeType[] = "text/rtf";

// One caret movement with two key bindings: `move` drops the selection, `select` keeps the anchor
// and extends it.
struct Movement {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    QTextCursor::MoveOperation operation;
};

// Searched from the top by navigate(), and the first row that matches wins.
constexpr Movement Movements[] = {
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, QTextCursor::Right},
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, QTextCursor::Left},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, QTextCursor::WordRight},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, QTextCursor::WordLeft},
    {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, QTextCursor::Down},
    {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, QTextCursor::Up},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, QTextCursor::Start},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, QTextCursor::End},
};

/// AltGr arrives as Ctrl+Alt on some systems, so only Ctrl or Alt alone makes a key a shortcut.
bool typesText(const QKeyEvent& event)
{
    // Ctrl+Alt compares true with true and is no shortcut, while Ctrl alone compares true with
    // false and is one.
    const bool shortcut =
        event.modifiers().testFlag(Qt::ControlModifier) != event.modifiers().testFlag(Qt::AltModifier);
    // Backspace, Tab, Return and Escape carry control characters as their text, so they are
    // refused here and need handling by key.
    return !shortcut && !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control;
}

} // namespace

bool TextView::viewportEvent(QEvent* event)
{
    // No mouse move follows once the pointer is outside, so the hovered field has to be cleared
    // here.
    if (event->type() == QEvent::Leave)
        hover(std::nullopt);
    return QAbstractScrollArea::viewportEvent(event);
}

void TextView::hover(const std::optional<Field>& field)
{
    // Mouse moves call this constantly; stopping here keeps fieldHovered to real changes.
    if (field == m_hovered)
        return;
    m_hovered = field;
    viewport()->setCursor(field ? Qt::PointingHandCursor : m_mode == Mode::Display ? Qt::ArrowCursor : Qt::IBeamCursor);
    fieldHovered(field);
}

void TextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press on a field is held as a possible click and starts no selection, so links work alike
    // in all modes.
    m_pressed = fieldAt(event->pos());
    m_selecting = m_mode != Mode::Display && !m_pressed;
    if (m_selecting) {
        const int position = positionAt(event->pos());
        const bool extends = event->modifiers().testFlag(Qt::ShiftModifier);
        // With Shift the old anchor stays: anchor 5 and a click at 12 select 5 to 12. Without it
        // both ends fall on the click.
        setTextCursor(selectRange(m_document, extends ? m_cursor.anchor() : position, position));
    }
}

void TextView::mouseMoveEvent(QMouseEvent* event)
{
    // During a selecting drag the hovered field is left as it was, and the moving end is kept in
    // view.
    if (m_selecting && event->buttons().testFlag(Qt::LeftButton))
        showCaret(selectRange(m_document, m_cursor.anchor(), positionAt(event->pos())));
    else
        hover(fieldAt(event->pos()));
}

void TextView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_selecting = false;
    // The press is cleared before the signal goes out, so a handler that runs its own event loop
    // finds no press left over. Only a release on the same field counts as a click.
    const auto pressed = std::exchange(m_pressed, std::nullopt);
    if (pressed && pressed == fieldAt(event->pos()))
        fieldClicked(*pressed);
}

void TextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_mode == Mode::Display || fieldAt(event->pos()))
        return;
    const int position = positionAt(event->pos());
    QTextCursor word = selectRange(m_document, position, position);
    word.select(QTextCursor::WordUnderCursor);
    setTextCursor(word);
}

bool TextView::focusNextPrevChild(bool next)
{
    // Tab is a key like any other where there is a caret.
    return !hasCaret() && QAbstractScrollArea::focusNextPrevChild(next);
}

// The order matters: copying and selecting all need no caret, then come movement, editing and
// plain typing. Whatever is left goes to the base class for scrolling. In the Caret mode edit() is
// skipped, so Backspace and Return also end up there.
void TextView::keyPressEvent(QKeyEvent* event)
{
    if (m_mode != Mode::Display && event->matches(QKeySequence::Copy))
        copy();
    else if (m_mode != Mode::Display && event->matches(QKeySequence::SelectAll))
        setTextCursor(selectRange(m_document, 0, m_document.characterCount()));
    else if ((hasCaret() && navigate(*event)) || (m_mode == Mode::Edit && edit(*event)))
        return;
    else if (hasCaret() && typesText(*event))
        type(event->text());
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void TextView::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text is typed; the preedit text of an unfinished composition is not used
    // here.
    if (hasCaret() && !event->commitString().isEmpty())
        type(event->commitString());
}

QVariant TextView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The caret's rectangle is in viewport pixels, but the input method expects the widget's own,
    // hence the shift by the viewport's place.
    if (query == Qt::ImCursorRectangle)
        return caretRect(m_cursor.position()).translated(viewport()->pos());
    return QAbstractScrollArea::inputMethodQuery(query);
}

void TextView::showCaret(const QTextCursor& cursor)
{
    setTextCursor(cursor);
    ensureVisible(m_cursor.position());
}

bool TextView::navigate(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_PageUp || event.key() == Qt::Key_PageDown) {
        const int step = event.key() == Qt::Key_PageUp ? -viewport()->height() : viewport()->height();
        // The caret's place and the hit test both depend on the scroll offset, so the target is
        // found before the scroll bar moves. In a viewport 400 pixels high, Page Down looks 400
        // pixels below the caret's centre.
        const int position = positionAt(positionRect(m_cursor.position()).center().toPoint() + QPoint(0, step));
        verticalScrollBar()->setValue(verticalScrollBar()->value() + step);
        showCaret(selectRange(m_document, position, position));
        return true;
    }
    for (const Movement& movement : Movements) {
        const bool selects = event.matches(movement.select);
        if (selects || event.matches(movement.move)) {
            QTextCursor cursor = m_cursor;
            cursor.movePosition(movement.operation, selects ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
            showCaret(cursor);
            // The key is used up even when the caret could not move, so Right at the end of the
            // text does not scroll the view.
            return true;
        }
    }
    return false;
}

bool TextView::edit(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo)) {
        QTextCursor cursor = m_cursor;
        // The document moves the passed cursor to the place of the change, so the caret follows
        // what was undone or redone.
        event.matches(QKeySequence::Undo) ? m_document.undo(&cursor) : m_document.redo(&cursor);
        showCaret(cursor);
    } else if (event.matches(QKeySequence::Cut)) {
        copy();
        // NoMove reaches nothing, so cutting without a selection removes no text.
        erase(QTextCursor::NoMove);
    } else if (event.matches(QKeySequence::Paste)) {
        paste();
    } else if (event.matches(QKeySequence::DeleteStartOfWord)) {
        // The word deletions must be tested before the plain keys: key() ignores modifiers, so
        // Ctrl+Backspace would otherwise remove a single character.
        erase(QTextCursor::PreviousWord);
    } else if (event.matches(QKeySequence::DeleteEndOfWord)) {
        erase(QTextCursor::NextWord);
    } else if (event.key() == Qt::Key_Backspace) {
        erase(QTextCursor::PreviousCharacter);
    } else if (event.key() == Qt::Key_Delete) {
        erase(QTextCursor::NextCharacter);
    } else if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        // Return's own text is a control character that typesText() refuses; a newline makes
        // insertText() start a new paragraph.
        type("\n");
    } else if (event.key() == Qt::Key_Tab) {
        type("\t");
    } else {
        return false;
    }
    return true;
}

void TextView::setProtectedRange(int start, int end)
{
    // The document shifts this cursor as text before it changes, while the length is a plain
    // number. Protecting 10 to 15 and then inserting 3 characters at 2 protects 13 to 18.
    m_protectedStart = selectRange(m_document, start, start);
    m_protectedLength = end - start;
}

bool TextView::isEditable(const QTextCursor& range) const
{
    const int start = m_protectedStart.position();
    // With 10 to 15 protected, a caret at 9 or 15 may type but one at 10 may not, as that is
    // directly in front. Backspace at 15 covers 14 to 15 and is refused. A length of zero or less
    // protects nothing.
    return m_mode == Mode::Edit && (m_protectedLength <= 0 || range.selectionEnd() < start ||
                                    range.selectionStart() >= start + m_protectedLength);
}

void TextView::type(const QString& text)
{
    // Here the document stays untouched and the owner decides what the text does. In the Edit mode
    // insertText() replaces any selection.
    if (m_mode == Mode::Caret) {
        textTyped(text);
    } else if (isEditable(m_cursor)) {
        m_cursor.insertText(text, plainFormat(m_cursor.charFormat()));
        showCaret(m_cursor);
        caretMoved();
    }
}

/// Removes the selection, or without one the text from the caret to `reach`.
void TextView::erase(QTextCursor::MoveOperation reach)
{
    // The reach is tried on a copy, so a refused deletion leaves the caret and selection alone.
    QTextCursor range = m_cursor;
    if (!range.hasSelection())
        range.movePosition(reach, QTextCursor::KeepAnchor);
    if (!isEditable(range))
        return;
    range.removeSelectedText();
    showCaret(range);
    caretMoved();
}

void TextView::copy() const
{
    if (!m_cursor.hasSelection())
        return;
    auto data = std::make_unique<QMimeData>();
    data->setText(m_cursor.selection().toPlainText());
    data->setData(rtfMimeType, writeRtf(m_cursor));
    // The clipboard takes ownership of the data, so the pointer is released to it.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void TextView::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // This check has to come before insertRtf(), which writes at the cursor directly and not
    // through type().
    if (!data || !isEditable(m_cursor))
        return;
    // Rich text is preferred; plain text is used only when insertRtf() reports failure.
    if (insertRtf(m_cursor, data->data(rtfMimeType))) {
        showCaret(m_cursor);
        caretMoved();
    } else if (data->hasText()) {
        type(data->text());
    }
}

void TextView::mergeCharFormat(const QTextCharFormat& format)
{
    // A selection that touches the protected range is refused whole, not formatted in part.
    if (isEditable(m_cursor))
        m_cursor.mergeCharFormat(format);
}

void TextView::setAlignment(Qt::Alignment alignment)
{
    // Only the alignment is set, so merging leaves the paragraphs' other properties as they are.
    QTextBlockFormat format;
    format.setAlignment(alignment);
    if (isEditable(m_cursor))
        m_cursor.mergeBlockFormat(format);
}

} // namespace orvi
