/*
 * Reads YAML into light handles that remember which keys were asked for, so that a misspelt key
 * can be reported with its line. The handles that come from one load share one File, and both
 * operator[] and entries record there the positions of the keys they hand out. The getters that
 * take a key go through operator[], and complaints about a value end in fail, which adds the path
 * and line. rejectUnknownKeys belongs after all the reading, since it takes a key not yet recorded
 * for a mistake.
 */
#include "pack/source.h"

#include "platform/base/files.h"

#include <QDir>
#include <QFileInfo>

#include <set>
#include <yaml-cpp/yaml.h>

namespace orvi {

struct Source::File {
    QString path;
    std::set<int> usedKeys; ///< by position in the file
};

SourceError::SourceError(const QString& path, int line, const QString& what)
    : std::runtime_error((path + u':' + QString::number(line) + ": " + what).toStdString())
{
}

Source::Source(std::shared_ptr<File> file, const YAML::Node& node)
    : m_file(std::move(file)), m_node(std::make_shared<YAML::Node>(node))
{
}

Source Source::load(const QString& path)
{
    try {
        return {std::make_shared<File>(File{path, {}}), YAML::Load(readFile(path).toStdString())};
    } catch (const YAML::Exception& error) {
        throw SourceError(path, error.mark.line + 1, QString::fromStdString(error.msg));
    }
}

bool Source::has(const QString& key) const
{
    // The kind is checked first because yaml-cpp throws an exception of its own when a scalar is
    // subscripted. The node is const, so asking for a key does not create it.
    return m_node->IsMap() && (*m_node)[key.toStdString()].IsDefined();
}

Source Source::operator[](const QString& key) const
{
    if (!has(key))
        fail("\"" + key + "\" is missing");
    // A lookup by name gives only the value, so the pairs are searched for the key node, whose
    // position is what gets recorded. has() has already made sure that there is one.
    const auto entry = std::find_if(m_node->begin(), m_node->end(), [name = key.toStdString()](const auto& pair) {
        return pair.first.Scalar() == name;
    });
    m_file->usedKeys.insert(entry->first.Mark().pos);
    return {m_file, entry->second};
}

bool Source::isText() const
{
    return m_node->IsScalar();
}

bool Source::isList() const
{
    return m_node->IsSequence();
}

bool Source::isMap() const
{
    return m_node->IsMap();
}

QString Source::text() const
{
    if (!isText())
        fail("a text is expected");
    return QString::fromStdString(m_node->Scalar());
}

int Source::number() const
{
    bool ok = false;
    const int value = text().toInt(&ok);
    // "12" passes, while "1.5" or a number too large for an int fails here; a list or mapping has
    // already failed in text().
    if (!ok)
        fail("a whole number is expected");
    return value;
}

std::vector<Source> Source::list() const
{
    // A mapping, too, becomes a list of one here.
    if (!m_node->IsSequence())
        return {*this};
    std::vector<Source> elements;
    for (const auto& element : *m_node)
        elements.push_back({m_file, element});
    return elements;
}

std::vector<std::pair<Source, Source>> Source::entries() const
{
    if (!m_node->IsMap())
        fail("keys and values are expected");
    std::vector<std::pair<Source, Source>> pairs;
    for (const auto& entry : *m_node) {
        // The keys of this mapping all count as read, but those inside its values must still be
        // asked for.
        m_file->usedKeys.insert(entry.first.Mark().pos);
        pairs.emplace_back(Source(m_file, entry.first), Source(m_file, entry.second));
    }
    return pairs;
}

QString Source::text(const QString& key, const QString& otherwise) const
{
    return has(key) ? (*this)[key].text() : otherwise;
}

int Source::number(const QString& key, int otherwise) const
{
    return has(key) ? (*this)[key].number() : otherwise;
}

bool Source::flag(const QString& key) const
{
    const QString value = text(key, "false");
    // Only a key that is present gets here, since the default "false" passes the test.
    if (value != u"true" && value != u"false")
        (*this)[key].fail("true or false is expected");
    return value == u"true";
}

std::vector<Source> Source::list(const QString& key) const
{
    return has(key) ? (*this)[key].list() : std::vector<Source>();
}

QStringList Source::texts(const QString& key) const
{
    QStringList values;
    for (const Source& element : list(key))
        values << element.text();
    return values;
}

QString Source::pathBeside(const QString& name) const
{
    const QString path = QFileInfo(m_file->path).dir().filePath(name);
    if (!fileExists(path))
        fail("there is no file " + path);
    return path;
}

void Source::fail(const QString& what) const
{
    throw SourceError(m_file->path, m_node->Mark().line + 1, what);
}

Source Source::overlaidBy(const Source& over) const
{
    // usedKeys holds bare positions, which would point at unrelated keys in another file.
    if (!m_node->IsMap() || !over.m_node->IsMap() || over.m_file != m_file)
        over.fail("a variant is a mapping of keys in the same file");
    // The nodes themselves are shared, so a key asked of the variant counts as used in the file.
    YAML::Node merged(YAML::NodeType::Map);
    for (const auto& pair : *over.m_node)
        merged.force_insert(pair.first, pair.second);
    for (const auto& pair : *m_node) {
        // force_insert does not look for an equal key, so replaced ones are left out here: {a: 1,
        // b: 2} overlaid by {b: 3} becomes {b: 3, a: 1}. A value is replaced whole; nested
        // mappings are not merged.
        if (!over.has(QString::fromStdString(pair.first.Scalar())))
            merged.force_insert(pair.first, pair.second);
    }
    return {m_file, merged};
}

QStringList Source::keys() const
{
    QStringList found;
    if (m_node->IsMap())
        for (const auto& entry : *m_node)
            found << QString::fromStdString(entry.first.Scalar());
    return found;
}

bool Source::used(const QString& key) const
{
    if (!m_node->IsMap())
        return false;
    return std::any_of(m_node->begin(), m_node->end(), [&](const auto& entry) {
        return entry.first.Scalar() == key.toStdString() && m_file->usedKeys.contains(entry.first.Mark().pos);
    });
}

void Source::rejectUnknownKeys(const QString& likelyCause) const
{
    // Scalars have no children, which ends the recursion. Lists are descended into element by
    // element, mappings only through keys that were read.
    for (const auto& child : *m_node) {
        if (!m_node->IsMap())
            Source(m_file, child).rejectUnknownKeys(likelyCause);
        else if (m_file->usedKeys.contains(child.first.Mark().pos))
            Source(m_file, child.second).rejectUnknownKeys(likelyCause);
        else
            Source(m_file, child.first)
                .fail("unknown key \"" + QString::fromStdString(child.first.Scalar()) + u'"' +
                      (likelyCause.isEmpty() ? QString() : "; " + likelyCause));
    }
}

QString readSourceText(const QString& path)
{
    return QString::fromUtf8(readFile(path));
}

} // namespace orvi
