/*
 * Parses INI text in one pass into a map keyed by upper-cased section and key names, which lookups
 * fold the same way. Reading from disk only fetches the bytes and hands them to the parser.
 */
#include "platform/base/ini.h"

#include "platform/base/files.h"
#include "platform/base/text.h"

#include <QStringDecoder>

namespace orvi {
namespace {

QString decodeEither(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end an error too, and a single error sends the
    // whole text to the fallback.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? decode(bytes) : text;
}

QString unquoted(const QString& value)
{
    const bool quoted = value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"');
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

} // namespace

IniFile IniFile::read(const QString& path)
{
    return parse(readFile(path));
}

IniFile IniFile::readIfPresent(const QString& path)
{
    return fileExists(path) ? read(path) : IniFile();
}

IniFile IniFile::parse(const QByteArray& bytes)
{
    IniFile ini;
    QString section;
    for (const QString& raw : decodeEither(bytes).split(u'\n')) {
        const QString line = raw.trimmed();
        // Splitting at the first "=" turns "a=b=c" into key "A" and value "b=c"; "=x" has no key
        // and is skipped.
        const auto equals = line.indexOf(u'=');
        if (line.startsWith(u'['))
            section = upper(line.sliced(1).section(u']', 0, 0).trimmed());
        else if (equals > 0 && !line.startsWith(u';'))
            ini.m_values.try_emplace({section, upper(line.first(equals).trimmed())},
                                     unquoted(line.sliced(equals + 1).trimmed()));
    }
    return ini;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const auto found = m_values.find({upper(section), upper(key)});
    // An empty first entry still wins: "a=" before "a=x" yields nothing.
    if (found == m_values.end() || found->second.isEmpty())
        return std::nullopt;
    return found->second;
}

} // namespace orvi
