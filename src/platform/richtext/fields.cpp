/*
 * Keeps each link as marks in the format of the characters it covers: a number, a kind and a data
 * string, with no table beside the text. Lookups rebuild the fields by walking the document's
 * fragments, so the positions in a Field hold only until the text changes. Changes run the other
 * way: a field is found by its number, then changeFormat rewrites the marks over its range. New
 * numbers come from the highest one in the document, which costs the same walk.
 */
#include "platform/richtext/fields.h"

#include "platform/richtext/document.h"

#include <QTextBlock>

#include <algorithm>

namespace orvi {

namespace {

// Gives 0 for a document without fields, so createField starts its numbering at 1.
int highestFieldNumber(const QTextDocument& document)
{
    int highest = 0;
    for (const Field& field : fields(document))
        highest = std::max(highest, field.number);
    return highest;
}

template <typename Test>
std::optional<Field> firstField(const QTextDocument& document, Test test)
{
    const auto all = fields(document);
    const auto found = std::ranges::find_if(all, test);
    return found == all.end() ? std::nullopt : std::optional(*found);
}

} // namespace

void markAsField(QTextCharFormat& format, int number, FieldKind kind, const QString& data)
{
    format.setProperty(FieldNumberProperty, number);
    format.setProperty(FieldKindProperty, static_cast<int>(kind));
    format.setProperty(FieldDataProperty, data);
}

std::optional<Field> fieldOfFormat(const QTextCharFormat& format)
{
    // The number alone decides whether there is a field. A format does not know where it is used,
    // so start and end stay 0 until fields() fills them in.
    if (!format.hasProperty(FieldNumberProperty))
        return std::nullopt;
    return Field{format.intProperty(FieldNumberProperty), static_cast<FieldKind>(format.intProperty(FieldKindProperty)),
                 format.stringProperty(FieldDataProperty)};
}

std::vector<Field> fields(const QTextDocument& document)
{
    std::vector<Field> all;
    // Tells whether the fragment before this one was in a field. Without it, two stretches of one
    // number with plain text between them would be joined across that text.
    bool open = false;
    forEachFragment(document, [&](const QTextFragment& fragment) {
        auto field = fieldOfFormat(fragment.charFormat());
        if (field) {
            field->start = fragment.position();
            field->end = field->start + fragment.length();
            // A bold word inside a link splits it into fragments: [3, 5) and [5, 9), both with
            // number 2, become one field [3, 9) with the kind and data of the first.
            if (open && all.back().number == field->number)
                all.back().end = field->end;
            else
                all.push_back(*field);
        }
        open = field.has_value();
    });
    return all;
}

std::optional<Field> findField(const QTextDocument& document, int number)
{
    return firstField(document, [&](const Field& field) { return field.number == number; });
}

std::optional<Field> fieldAt(const QTextDocument& document, int position)
{
    // The pointer asks at every move and is mostly over plain text.
    if (!formatAt(document, position).hasProperty(FieldNumberProperty))
        return std::nullopt;
    return firstField(document, [&](const Field& field) { return field.start <= position && position < field.end; });
}

QString fieldText(const QTextDocument& document, const Field& field)
{
    // Field positions can index this string directly because it has one character per position.
    return documentText(document).mid(field.start, field.end - field.start);
}

int createField(QTextDocument& document, int start, int end, FieldKind kind, const QString& data,
                std::optional<int> number)
{
    // A given number is used as it is, which lets setFieldData mark the same field again.
    const int chosen = number ? *number : highestFieldNumber(document) + 1;
    changeFormat(document, start, end, [&](QTextCharFormat& format) { markAsField(format, chosen, kind, data); });
    return chosen;
}

int insertField(QTextCursor& cursor, const QString& text, const QTextCharFormat& format, FieldKind kind,
                const QString& data)
{
    // Read before the insertion, which replaces a selection and leaves the cursor behind the new
    // text.
    const int start = cursor.selectionStart();
    cursor.insertText(text, plainFormat(format));
    return createField(*cursor.document(), start, cursor.position(), kind, data);
}

void setFieldData(QTextDocument& document, int number, const QString& data)
{
    if (const auto field = findField(document, number))
        createField(document, field->start, field->end, field->kind, data, number);
}

void removeField(QTextDocument& document, int number)
{
    if (const auto field = findField(document, number)) {
        // Only the marks go; a link's colour and underline stay on the text.
        changeFormat(document, field->start, field->end, [](QTextCharFormat& format) {
            for (const int property : {FieldNumberProperty, FieldKindProperty, FieldDataProperty})
                format.clearProperty(property);
        });
    }
}

void insertWithFields(QTextCursor& cursor, const QTextDocumentFragment& fragment)
{
    QTextDocument& document = *cursor.document();
    // Read before the insertion, or the incoming fields would count too. With 4 as the highest
    // number the offset is 5: an incoming 1 becomes 6, and even a 0 lands on 5, which is free.
    const int offset = highestFieldNumber(document) + 1;
    const int start = cursor.selectionStart();
    // The edit block makes the insertion and the renumbering a single undo step.
    cursor.beginEditBlock();
    cursor.insertFragment(fragment);
    changeFormat(document, start, cursor.position(), [&](QTextCharFormat& format) {
        // A picture made from an image brings it along in its format, but not in this document's resources.
        if (format.hasProperty(PictureImageProperty))
            document.addResource(QTextDocument::ImageResource, QUrl(format.stringProperty(QTextFormat::ImageName)),
                                 format.property(PictureImageProperty));
        if (const auto field = fieldOfFormat(format))
            format.setProperty(FieldNumberProperty, field->number + offset);
    });
    cursor.endEditBlock();
}

QTextCharFormat linkFormat(QTextCharFormat format, const QColor& colour)
{
    format.setForeground(colour);
    format.setFontUnderline(true);
    return format;
}

} // namespace orvi
