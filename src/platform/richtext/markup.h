#pragma once

// Source text to RTF, for the content compiler.

#include "platform/richtext/document.h"

#include <QImage>

#include <functional>

namespace orvi {

enum class Markup { Markdown, Html };

struct MarkupOptions {
    QString fontFamily = "Arial";
    double pointSize = 12;
    QString styleSheet{}; ///< CSS, for HTML
    PageSetup page{};     ///< tables take their widths from it
    /// Gives the picture that a source names. It may throw; a null image makes a placeholder.
    std::function<QImage(const QString& source)> loadPicture{};
};

/// A link becomes a field by its address: "book:7.2" a textbook link, "sound:12" a sound link and
/// "field:text" a data field ("field#7:text" gives it the number 7). A picture is named by its source.
/// In Markdown, "<" and ">" are ordinary characters, and a paragraph of "\page" alone makes the next one begin a
/// page. Lists become paragraphs with a hanging indent.
QByteArray markupToRtf(const QString& source, Markup markup, const MarkupOptions& options = {});

} // namespace orvi
