#include "platform/base/numbers.h"

#include <QRegularExpression>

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

double leadingNumber(QStringView text)
{
    static const QRegularExpression number(R"(^(?:&H([0-9A-F]+)|&O([0-7]+)|([+-]?(?:\d+\.?\d*|\.\d+)(?:E[+-]?\d+)?)))",
                                           QRegularExpression::CaseInsensitiveOption);
    const QString packed = text.toString().remove(u' ').remove(u'\t').remove(u'\n');
    const QRegularExpressionMatch match = number.match(packed);
    if (match.capturedLength(1))
        return static_cast<qint32>(match.captured(1).toUInt(nullptr, 16));
    if (match.capturedLength(2))
        return static_cast<qint32>(match.captured(2).toUInt(nullptr, 8));
    return match.captured(3).toDouble();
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
