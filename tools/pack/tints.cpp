/*
 * Works out colours from short expressions and puts them into the placeholders of a text file.
 */
#include "pack/tints.h"

#include "pack/source.h"
#include "platform/ui/colours.h"

#include <QRegularExpression>

namespace orvi {

QColor Palette::colour(const QString& expression) const
{
    static const QRegularExpression form(R"(^(#?\w+)([+-]\d+)?$)");
    const auto parts = form.match(expression);
    const auto named = m_colours.find(parts.captured(1));
    const QColor base = named != m_colours.end() ? named->second : QColor(parts.captured(1));
    // "accent-20" gives -0.2 and so Tummenna with 0.2; "accent+15" gives Vaalenna with 0.15.
    // Without a suffix the share is 0.
    const double share = parts.captured(2).toInt() / 100.0;
    if (!base.isValid())
        return base;
    return share < 0 ? Tummenna(base, -share) : Vaalenna(base, share);
}

QString Palette::fill(const QString& path, const std::function<QString(QColor)>& write) const
{
    static const QRegularExpression placeholder(R"(\{\{(.*?)\}\})");
    QString text = readSourceText(path);
    // Each replacement shifts the text, so the search starts afresh; what `write` returns must
    // therefore hold no placeholder itself.
    for (auto match = placeholder.match(text); match.hasMatch(); match = placeholder.match(text)) {
        const QColor value = colour(match.captured(1));
        if (!value.isValid())
            throw SourceError(path, int(text.left(match.capturedStart()).count(u'\n')) + 1, "no such colour");
        text.replace(match.capturedStart(), match.capturedLength(), write(value));
    }
    return text;
}

} // namespace orvi
