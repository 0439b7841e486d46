#pragma once

#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace YAML {
class Node;
}

namespace orvi {

/// A fault in a content source, worded "file:line: what is wrong".
class SourceError : public std::runtime_error {
public:
    SourceError(const QString& path, int line, const QString& what);
};

/// One value of a YAML source. It knows its file and line, and every misuse throws SourceError.
class Source {
public:
    static Source load(const QString& path);

    bool has(const QString& key) const;
    Source operator[](const QString& key) const; ///< must be there

    bool isText() const;
    bool isList() const;
    bool isMap() const;
    QString text() const;
    int number() const;
    /// The elements of a list; a single value counts as a list of one.
    std::vector<Source> list() const;
    std::vector<std::pair<Source, Source>> entries() const;
    /// The keys of a mapping, without counting them as read.
    QStringList keys() const;
    /// Whether the key is there and has been read.
    bool used(const QString& key) const;
    /// This mapping with the keys of `over` in place of its own: a variant that changes only some of its values.
    Source overlaidBy(const Source& over) const;

    /// For keys that may be left out.
    QString text(const QString& key, const QString& otherwise = {}) const;
    int number(const QString& key, int otherwise = 0) const;
    bool flag(const QString& key) const;
    std::vector<Source> list(const QString& key) const;
    QStringList texts(const QString& key) const;

    /// The path of a file that this source names.
    QString pathBeside(const QString& name) const;
    [[noreturn]] void fail(const QString& what) const;
    /// Fails on the first key that nobody has asked for, which is most likely a slip of the pen; `likelyCause`, when
    /// given, follows the message.
    void rejectUnknownKeys(const QString& likelyCause = {}) const;

private:
    struct File;
    Source(std::shared_ptr<File> file, const YAML::Node& node);

    std::shared_ptr<File> m_file;
    std::shared_ptr<const YAML::Node> m_node;
};

/// A UTF-8 source file as text.
QString readSourceText(const QString& path);

} // namespace orvi
