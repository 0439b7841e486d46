/*
 * Wraps a record's bytes as magic, version, a short checksum and the enciphered body, and unwraps
 * them again, refusing a file at the first of these that does not match.
 */
#include "platform/base/record.h"

#include "platform/base/cipher.h"

#include <QCryptographicHash>

namespace orvi::record {
namespace {

constexpr int checksumSize = 4;

QByteArray checksum(const QByteArray& body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha1).first(checksumSize);
}

} // namespace

QByteArray seal(RecordFormat format, const QByteArray& body)
{
    BinaryWriter out;
    out.raw(format.magic.toByteArray());
    out.int16(format.version);
    out.raw(checksum(body));
    out.raw(SalaaTeksti(body));
    return out.data();
}

QByteArray unseal(RecordFormat format, const QByteArray& file, const QString& path)
{
    BinaryReader in(file, path);
    if (in.raw(format.magic.size()) != format.magic)
        in.fail("not a file of this kind");
    if (in.int16() != format.version)
        in.fail("unknown version");
    const QByteArray expected = in.raw(checksumSize);
    // The checksum was taken of the plain body, so it can be compared only after deciphering.
    QByteArray body = PuraSalaus(in.raw(in.remaining()));
    if (checksum(body) != expected)
        in.fail("wrong checksum");
    return body;
}

} // namespace orvi::record
