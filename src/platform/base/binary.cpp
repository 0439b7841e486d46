/*
 * Reads and writes little-endian binary records. Reads go through checkedCount(), so a length or
 * count that the remaining bytes cannot hold ends in a FileError. The writer appends to one byte
 * array and marks no types, so values must be read back in the order in which they were written.
 */
#include "platform/base/binary.h"

#include "platform/base/text.h"

#include <QtEndian>

namespace orvi {
namespace {
constexpr int longString = 0xFFFF;
}

BinaryReader::BinaryReader(QByteArray bytes, QString path) : m_bytes(std::move(bytes)), m_path(std::move(path)) {}

template <typename Number>
Number BinaryReader::number()
{
    const char* at = m_bytes.constData() + m_position;
    // The check throws before the position moves, so fail() reports the byte where the refused
    // number starts.
    m_position += checkedCount(sizeof(Number));
    return qFromLittleEndian<Number>(at);
}

qint16 BinaryReader::int16()
{
    return number<qint16>();
}

qint32 BinaryReader::int32()
{
    return number<qint32>();
}

double BinaryReader::float64()
{
    return number<double>();
}

bool BinaryReader::truth()
{
    return int16() != 0;
}

QByteArray BinaryReader::raw(qsizetype length)
{
    QByteArray part = m_bytes.sliced(m_position, checkedCount(length));
    m_position += length;
    return part;
}

QByteArray BinaryReader::bytes()
{
    const int length = number<quint16>();
    // A 32-bit length that reads as negative is refused by the check in raw().
    return raw(length == longString ? int32() : length);
}

QString BinaryReader::string()
{
    return decode(bytes());
}

ArrayBounds BinaryReader::array(int leastElementSize)
{
    const int dimensions = int16();
    if (dimensions == 0)
        return {};
    if (dimensions != 1)
        fail("an array has more than one dimension");
    const int count = int32();
    // Read before the count is checked, so that remaining() covers the elements alone.
    const int lowerBound = int32();
    return {checkedCount(count, leastElementSize), lowerBound};
}

int BinaryReader::checkedCount(qint64 count, int leastElementSize) const
{
    // Dividing avoids the overflow that multiplying could bring. With 10 bytes left and elements
    // of 4, 10 / 4 = 2, so a count of 3 fails.
    if (count < 0 || count > remaining() / leastElementSize)
        fail("the data ends too early");
    return static_cast<int>(count);
}

void BinaryReader::fail(const QString& what) const
{
    throw FileError::damaged(m_path, what + " (at byte " + QString::number(m_position) + u')');
}

template <typename Number>
void BinaryWriter::number(Number value)
{
    m_bytes.resize(m_bytes.size() + sizeof value);
    qToLittleEndian(value, m_bytes.end() - sizeof value);
}

void BinaryWriter::int16(int value)
{
    number(static_cast<quint16>(value));
}

void BinaryWriter::int32(qint32 value)
{
    number(value);
}

void BinaryWriter::float64(double value)
{
    number(value);
}

void BinaryWriter::truth(bool value)
{
    int16(value ? -1 : 0);
}

void BinaryWriter::raw(const QByteArray& bytes)
{
    m_bytes += bytes;
}

void BinaryWriter::bytes(const QByteArray& bytes)
{
    const auto length = static_cast<qint32>(bytes.size());
    int16(std::min(length, longString));
    if (length >= longString)
        int32(length);
    raw(bytes);
}

void BinaryWriter::string(const QString& text)
{
    bytes(encode(text));
}

void BinaryWriter::array(ArrayBounds bounds)
{
    // An empty array ends after its 0, so its lower bound is not kept and reads back as 0.
    int16(bounds.count > 0 ? 1 : 0);
    if (bounds.count > 0) {
        int32(bounds.count);
        int32(bounds.lowerBound);
    }
}

} // namespace orvi
