#pragma once

// Link fields. A field lives in the format of its characters, so it moves with the text and
// survives copying. It covers text or a picture and is never empty or nested.

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <optional>
#include <vector>

namespace orvi {

enum class FieldKind {
    Data = 0,     ///< the window that shows it gives the data text its meaning
    Textbook = 1, ///< the data names a textbook section
    Sound = 2,    ///< the data names a sound clip
};

/// A field as it lay in its document when it was looked up.
struct Field {
    int number = 0; ///< unique in the document
    FieldKind kind = FieldKind::Data;
    QString data;
    int start = 0;
    int end = 0; ///< the position after its last character

    bool operator==(const Field&) const = default;
};

/// All fields in text order.
std::vector<Field> fields(const QTextDocument& document);
std::optional<Field> findField(const QTextDocument& document, int number);
/// The field that covers the character at `position`.
std::optional<Field> fieldAt(const QTextDocument& document, int position);
QString fieldText(const QTextDocument& document, const Field& field);

/// Makes [start, end) a field and returns its number: `number`, or else the next free one.
int createField(QTextDocument& document, int start, int end, FieldKind kind, const QString& data,
                std::optional<int> number = {});
/// Writes `text` in `format` at the cursor as a new field and returns its number.
int insertField(QTextCursor& cursor, const QString& text, const QTextCharFormat& format, FieldKind kind,
                const QString& data);
void setFieldData(QTextDocument& document, int number, const QString& data);
/// Takes the field away and keeps its text.
void removeField(QTextDocument& document, int number);

/// Inserts text of another document at the cursor. Its fields get numbers above those in use.
void insertWithFields(QTextCursor& cursor, const QTextDocumentFragment& fragment);

/// Puts the marks of a field on a character format, and reads them from one.
void markAsField(QTextCharFormat& format, int number, FieldKind kind, const QString& data);
std::optional<Field> fieldOfFormat(const QTextCharFormat& format);

/// The usual look of a link on top of `format`: coloured and underlined.
QTextCharFormat linkFormat(QTextCharFormat format, const QColor& colour = Qt::blue);

} // namespace orvi
