#pragma once

#include "platform/base/error.h"

#include <QByteArray>
#include <QString>

// Binary records: little-endian, no padding. A string is a 16-bit length and its bytes; from 65535 bytes on it is
// 65535, a 32-bit length and the bytes. An array has a 16-bit dimension count (0 = empty) and, for its one
// dimension, a 32-bit element count and lower bound.

namespace orvi {

struct ArrayBounds {
    int count = 0;
    int lowerBound = 0;
};

/// Throws FileError, naming `path`, rather than read past the end or trust a count.
class BinaryReader {
public:
    BinaryReader(QByteArray bytes, QString path);

    qint16 int16();
    qint32 int32();
    double float64();
    bool truth(); ///< 16 bits, true unless 0
    QByteArray raw(qsizetype length);
    QByteArray bytes(); ///< a string, undecoded
    QString string();   ///< a string in Windows-1252
    ArrayBounds array(int leastElementSize = 1);

    /// Fails unless that many elements can still follow.
    int checkedCount(qint64 count, int leastElementSize = 1) const;
    qsizetype remaining() const { return m_bytes.size() - m_position; }
    [[noreturn]] void fail(const QString& what) const;

private:
    template <typename Number>
    Number number();

    QByteArray m_bytes;
    QString m_path;
    qsizetype m_position = 0;
};

class BinaryWriter {
public:
    void int16(int value);
    void int32(qint32 value);
    void float64(double value);
    void truth(bool value); ///< -1 or 0
    void raw(const QByteArray& bytes);
    void bytes(const QByteArray& bytes);
    void string(const QString& text);
    void array(ArrayBounds bounds);

    const QByteArray& data() const { return m_bytes; }

private:
    template <typename Number>
    void number(Number value);

    QByteArray m_bytes;
};

} // namespace orvi
