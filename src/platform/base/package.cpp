/*
 * Reads and writes one file that holds many members: an eight-byte header, an enciphered table of
 * starts, an enciphered list of names, then the members' bytes as they are. Opening fills the
 * offsets and names, which later lookups consult. Reading a member opens the file anew and takes
 * the stretch between two neighbouring offsets.
 */
#include "platform/base/package.h"

#include "platform/base/binary.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

#include <QFile>

// The header words and the start values count positions from 1.

namespace orvi {
namespace {

constexpr qint64 headerSize = 8;

QByteArray readExactly(QFile& file, qint64 offset, qint64 length)
{
    // Header positions that run backwards give a negative length and are caught here.
    if (length < 0 || offset + length > file.size())
        throw FileError::damaged(file.fileName(), "an offset lies outside the package");
    QByteArray bytes = file.seek(offset) ? file.read(length) : QByteArray();
    if (bytes.size() != length)
        throw FileError(FileError::Kind::Unreadable, file.fileName(), file.errorString());
    return bytes;
}

} // namespace

Ohjelmapaketti::Ohjelmapaketti(const QString& path)
{
    QFile file(path);
    openForReading(file);
    m_path = file.fileName();
    BinaryReader header(readExactly(file, 0, headerSize), m_path);
    const qint64 namesStart = header.int32() - qint64{1};
    const qint64 dataStart = header.int32() - qint64{1};
    readOffsets(Palauta_merkit(readExactly(file, headerSize, namesStart - headerSize)), dataStart, file.size());
    readNames(Palauta_merkit(readExactly(file, namesStart, dataStart - namesStart)));
}

void Ohjelmapaketti::readOffsets(const QByteArray& table, qint64 dataStart, qint64 fileSize)
{
    BinaryReader in(table, m_path);
    while (in.remaining() >= 4) {
        const qint64 offset = dataStart + in.int32() - 1;
        // Starts may not go backwards, so no member's length is negative; two equal starts make an
        // empty member.
        if (offset < (m_offsets.empty() ? dataStart : m_offsets.back()) || offset > fileSize)
            in.fail("a member lies outside the package");
        m_offsets.push_back(offset);
    }
    // The file's end closes the last member, so member n lies between entries n - 1 and n.
    m_offsets.push_back(fileSize);
}

void Ohjelmapaketti::readNames(const QByteArray& list)
{
    for (const QString& line : decode(list).split(u'\n', Qt::SkipEmptyParts)) {
        // Splits at the last semicolon, so a name may hold others: "\a;b.txt;7" is stored as
        // "\a;b.txt", named "a;b.txt" and numbered 7.
        m_storedNames << line.section(u';', 0, -2);
        m_names << m_storedNames.last().section(u'\\', -1);
        const QString name = upper(m_names.last());
        // Of names that differ only in letter case, the first keeps its number.
        if (!m_numbers.contains(name))
            m_numbers.insert(name, line.section(u';', -1).toInt());
    }
}

std::optional<int> Ohjelmapaketti::find(const QString& name) const
{
    const auto found = m_numbers.find(upper(name));
    return found == m_numbers.end() ? std::nullopt : std::optional(*found);
}

QByteArray Ohjelmapaketti::member(int number) const
{
    if (number < 1 || number > count())
        throw FileError::damaged(m_path, "no member " + QString::number(number));
    QFile file(m_path);
    openForReading(file);
    return readExactly(file, m_offsets[number - 1], m_offsets[number] - m_offsets[number - 1]);
}

QByteArray Ohjelmapaketti::member(const QString& name) const
{
    const auto number = find(name);
    if (!number)
        throw FileError::damaged(m_path, "no member " + name);
    return member(*number);
}

QByteArray Ohjelmapaketti::write(const std::vector<Member>& members)
{
    BinaryWriter starts;
    QString names;
    QByteArray data;
    int number = 0;
    for (const Member& member : members) {
        starts.int32(static_cast<qint32>(data.size() + 1));
        // A member without a name still uses up a number, and is then reached only by it.
        ++number;
        if (!member.name.isEmpty())
            names += u'\\' + member.name + u';' + QString::number(number) + u'\n';
        data += member.bytes;
    }
    // Members of 3 and 5 bytes get the starts 1 and 4, eight bytes of table, so the names begin at
    // 8 + 8 + 1 = 17.
    const auto namesPosition = static_cast<qint32>(headerSize + starts.data().size() + 1);
    BinaryWriter out;
    out.int32(namesPosition);
    out.int32(static_cast<qint32>(namesPosition + names.size()));
    out.raw(Sekoita_merkit(starts.data()));
    out.raw(Sekoita_merkit(encode(names)));
    out.raw(data);
    return out.data();
}

} // namespace orvi
