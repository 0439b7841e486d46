/*
 * Disguises bytes in two reversible ways, by a multiplication and by a shift that follows the
 * position, both modulo 256 and without changing the length.
 */
#include "platform/base/cipher.h"

#include "platform/base/files.h"

namespace orvi {
namespace {

// Multiplying by an odd number permutes the bytes and keeps 0.
constexpr unsigned factor = 167;
// Undoes factor: 65 * 167 leaves 103 modulo 256, and 103 * 23 leaves 65.
constexpr unsigned inverse = 23;
static_assert(factor * inverse % 256 == 1);

QByteArray multiplied(QByteArray bytes, unsigned by)
{
    for (char& byte : bytes)
        byte = static_cast<char>(static_cast<uchar>(byte) * by);
    return bytes;
}

QByteArray shifted(QByteArray bytes, qsizetype position, int direction)
{
    // The shift is 41 at position 0, 70 at 1, and 41 again at 251, so undoing it needs the same
    // start position.
    for (char& byte : bytes)
        byte = static_cast<char>(byte + direction * (41 + 29 * (position++ % 251)));
    return bytes;
}

} // namespace

QByteArray SalaaTeksti(QByteArray tavut)
{
    return multiplied(std::move(tavut), factor);
}

QByteArray PuraSalaus(QByteArray tavut)
{
    return multiplied(std::move(tavut), inverse);
}

QByteArray PuraTekstinSalaus(const QString& polku)
{
    return PuraSalaus(readFile(polku));
}

QByteArray Sekoita_merkit(QByteArray tavut, qsizetype alku)
{
    return shifted(std::move(tavut), alku, 1);
}

QByteArray Palauta_merkit(QByteArray tavut, qsizetype alku)
{
    return shifted(std::move(tavut), alku, -1);
}

} // namespace orvi
