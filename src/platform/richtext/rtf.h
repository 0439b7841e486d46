#pragma once

// RTF, the one document format. docs/formats.md lists what is read and written.

#include "platform/richtext/document.h"

#include <QByteArray>
#include <QTextCursor>
#include <QTextDocument>

namespace orvi {

bool isRtf(const QByteArray& bytes);

/// Replaces the document's content. Unknown control words are skipped and damaged input gives as
/// much as can be read. Returns false, with the document empty, when the bytes are not RTF at all.
bool readRtf(QTextDocument& document, const QByteArray& rtf);

/// Inserts a document at the cursor; its fields get new numbers. Returns false as readRtf() does.
bool insertRtf(QTextCursor& cursor, const QByteArray& rtf);

/// The text of a document, as documentText() gives it.
QString rtfToText(const QByteArray& rtf);

/// The result is pure ASCII, so it can be kept in any string.
QByteArray writeRtf(const QTextDocument& document, const PageSetup& page = {});

/// A text as RTF source, in ASCII: specials are escaped, tabs and line separators written as control words, and
/// other control characters dropped.
QByteArray rtfEscaped(const QString& text);

/// The selection of `cursor` as a document of its own.
QByteArray writeRtf(const QTextCursor& cursor);

} // namespace orvi
