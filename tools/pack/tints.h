#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <map>

namespace orvi {

/// Named colours for sources that are drawn in each program's accent.
class Palette {
public:
    explicit Palette(QColor accent) : m_colours{{"accent", accent}} {}

    void define(const QString& name, QColor colour) { m_colours[name] = colour; }
    /// "#RRGGBB" or a name, lightened by "+20" or darkened by "-20" per cent. Invalid when there is no such colour.
    QColor colour(const QString& expression) const;
    /// A source file with every "{{colour}}" written out. Throws SourceError.
    QString fill(const QString& path, const std::function<QString(QColor)>& write) const;

private:
    std::map<QString, QColor> m_colours;
};

} // namespace orvi
