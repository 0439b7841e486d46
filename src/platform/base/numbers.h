#pragma once

#include <QString>

namespace orvi {

/// The nearest whole number, halves to the even one. Saturates; NaN gives 0.
int roundToEven(double value);

/// The number that a text begins with, 0 when there is none. Blanks, tabs and line feeds are ignored, "." is the
/// only decimal point, "&H" begins a hexadecimal and "&O" an octal number.
double leadingNumber(QStringView text);
/// leadingNumber, rounded.
int leadingInt(QStringView text);

/// A number as Finnish writes it: a decimal comma, no grouping, at most 15 significant digits.
QString formatNumber(double value);
/// The same with a fixed count of decimals: "25,0".
QString formatFixed(double value, int decimals);
/// With zeros in front: "007".
QString zeroPadded(int value, int digits);

/// The size of a container as an int, the type that positions and counts have here.
template <typename Container>
int sizeOf(const Container& container)
{
    return static_cast<int>(std::size(container));
}

} // namespace orvi
