#pragma once

#include <QByteArray>
#include <QString>

// These keep answers from casual eyes. They have no key and give no secrecy.

namespace orvi {

/// A permutation of the byte values that keeps 0.
QByteArray SalaaTeksti(QByteArray tavut);
QByteArray PuraSalaus(QByteArray tavut);
/// Reads and deciphers a whole file. Throws FileError.
QByteArray PuraTekstinSalaus(const QString& polku);

/// A shift that depends on each byte's position; `alku` is the position of the first one.
QByteArray Sekoita_merkit(QByteArray tavut, qsizetype alku = 0);
QByteArray Palauta_merkit(QByteArray tavut, qsizetype alku = 0);

} // namespace orvi
