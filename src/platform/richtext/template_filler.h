#pragma once

#include "platform/richtext/fields.h"

#include <QColor>
#include <QTextDocument>

namespace orvi {

/// Fills the tags of a template document. A tag or label is looked for case-sensitively and only in
/// the template's own text, never in a value filled in earlier. Each operation takes the first
/// occurrence left; when there is none it changes nothing and returns false.
class TemplateFiller {
public:
    explicit TemplateFiller(QTextDocument& document);

    bool contains(const QString& tag) const;

    /// The value takes the tag's format and stays in the tag's paragraph even if it has line breaks.
    bool replace(const QString& tag, const QString& value);
    void replaceAll(const QString& tag, const QString& value);

    /// Replaces the tag by an underlined link field.
    bool link(const QString& tag, const QString& text, FieldKind kind, const QString& data,
              const QColor& colour = Qt::blue);

    /// Makes `count` paragraphs of the one that holds the tag; 0 drops it.
    bool repeatLine(const QString& tag, int count);

    /// Removes the paragraph that holds the tag, or in a table its row.
    bool dropLine(const QString& tag);

    /// The text of the paragraph above the one that holds the tag, such as its label; empty when there is none.
    QString lineBefore(const QString& tag) const;

private:
    QTextCursor find(const QString& tag) const;

    QTextDocument& m_document;
};

} // namespace orvi
