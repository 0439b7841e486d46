#pragma once

#include "framework/content/segments.h"
#include "pack/source.h"

#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <map>

// The texts of a gap exercise: Markdown with marks in braces. docs/content.md describes them.

namespace orvi {

/// "{talossa | vihje=talo | väärät=taloon; talosta}" or "{@kuva 🐕 | oikealla}".
class Mark {
public:
    Mark(const QString& content, Source source);

    /// What follows the "@"; empty for a gap.
    const QString& command() const { return m_command; }
    /// A gap's answer or a command's argument.
    const QString& argument() const { return m_argument; }
    /// Each of these takes its key, so that those left over can be reported.
    bool flag(const QString& key);
    QString text(const QString& key);
    QStringList list(const QString& key);
    void rejectUnknownKeys() const;
    [[noreturn]] void fail(const QString& what) const;

private:
    Source m_source;
    QString m_content;
    QString m_command;
    QString m_argument;
    std::map<QString, QString> m_options;
};

/// Splits at ";" and trims.
QStringList splitList(const QString& text);

struct TextStyle {
    QString fontFamily;
    double pointSize = 0;
    QColor titleColour;
    /// Every line of the source is a line of the text, as in the youngest pupils' texts, which are written line by
    /// line; otherwise a single line break only wraps the source, as in Markdown.
    bool keepsLines = false;
};

/// Fills `document` from the Markdown and lets `write` put each mark's content at the cursor, in text order.
void readMarkedText(QTextDocument& document, const QString& markdown, const Source& source, const TextStyle& style,
                    const std::function<void(Mark&, QTextCursor&)>& write);

/// The Markdown with each single line break inside a paragraph made a line of its own, as "\\" at a line's end does.
QString keepLines(const QString& markdown);

/// What the speech reads of a conversion's text: the base word in brackets after each gap is written for the eye.
QString withoutBaseWords(const QString& text);

/// The sentences and verse lines of a text, each with a clip to come.
std::vector<Tekstisegmentti> findSentences(const QString& text);

} // namespace orvi
