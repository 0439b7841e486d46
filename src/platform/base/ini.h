#pragma once

#include <QString>

#include <map>
#include <optional>

namespace orvi {

/// A read-only INI file in UTF-8 or Windows-1252. Names are case-blind; values keep "\", "," and ";".
class IniFile {
public:
    /// Throws FileError.
    static IniFile read(const QString& path);
    /// An empty file when there is none.
    static IniFile readIfPresent(const QString& path);
    static IniFile parse(const QByteArray& bytes);

    /// The first value of the key, trimmed and without enclosing quotes; nothing when it is missing or empty.
    std::optional<QString> value(const QString& section, const QString& key) const;

private:
    std::map<std::pair<QString, QString>, QString> m_values;
};

} // namespace orvi
