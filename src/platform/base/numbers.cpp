#include "platform/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvi {

int roundToEven(double value)
{
    if (std::isnan(value))
        return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::nearbyint(std::clamp<double>(value, Limits::min(), Limits::max())));
}

namespace {

/// Where the run of characters that `accepts` takes ends, from `from` on.
qsizetype runEnd(QStringView text, qsizetype from, bool (*accepts)(QChar))
{
    while (from < text.size() && accepts(text[from]))
        ++from;
    return from;
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

bool isOctalDigit(QChar c)
{
    return c >= u'0' && c <= u'7';
}

/// Any decimal digit, as a pattern's \d takes it; one that is not ASCII makes the number unreadable, and 0.
bool isDecimalDigit(QChar c)
{
    return c.isDigit();
}

} // namespace

double leadingNumber(QStringView text)
{
    // Read by hand, as a skin's every formula comes here several times.
    QString packed;
    if (text.contains(u' ') || text.contains(u'\t') || text.contains(u'\n')) {
        packed = text.toString().remove(u' ').remove(u'\t').remove(u'\n');
        text = packed;
    }
    if (text.startsWith(u'&')) {
        const QChar kind = text.size() > 1 ? text[1] : QChar();
        const bool hex = kind == u'H' || kind == u'h';
        if (hex || kind == u'O' || kind == u'o') {
            const qsizetype end = runEnd(text, 2, hex ? isHexDigit : isOctalDigit);
            if (end > 2)
                return static_cast<qint32>(text.sliced(2, end - 2).toUInt(nullptr, hex ? 16 : 8));
        }
        return 0;
    }
    const qsizetype start = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    qsizetype end = runEnd(text, start, isDecimalDigit);
    if (end > start) {
        if (end < text.size() && text[end] == u'.')
            end = runEnd(text, end + 1, isDecimalDigit);
    } else if (end < text.size() && text[end] == u'.' && runEnd(text, end + 1, isDecimalDigit) > end + 1) {
        end = runEnd(text, end + 1, isDecimalDigit);
    } else {
        return 0;
    }
    if (end < text.size() && (text[end] == u'E' || text[end] == u'e')) {
        qsizetype exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-'))
            ++exponent;
        if (const qsizetype digits = runEnd(text, exponent, isDecimalDigit); digits > exponent)
            end = digits;
    }
    return text.first(end).toDouble();
}

int leadingInt(QStringView text)
{
    return roundToEven(leadingNumber(text));
}

QString formatNumber(double value)
{
    return QString::number(value, 'G', 15).replace(u'.', u',');
}

QString formatFixed(double value, int decimals)
{
    // What rounds to zero must not keep its minus sign.
    const bool zero = std::abs(value) * std::pow(10.0, decimals) < 0.5;
    return QString::number(zero ? 0.0 : value, 'f', decimals).replace(u'.', u',');
}

QString zeroPadded(int value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 10, QChar(u'0'));
}

} // namespace orvi
