#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvi {

/// The line separator of the content files.
inline constexpr QLatin1StringView Rivinvaihto("\r\n");

enum class CodePage { Western, Cyrillic }; ///< Windows-1252 and Windows-1251

/// One character a byte; all 256 bytes survive a round trip.
QString decode(QByteArrayView bytes, CodePage page = CodePage::Western);
/// One byte a character; what the code page lacks becomes "?".
QByteArray encode(QStringView text, CodePage page = CodePage::Western);
bool canEncode(QStringView text, CodePage page = CodePage::Western);

/// Case changes that keep the length ("ß" stays).
QString upper(QString text);
QString lower(QString text);
bool equalsIgnoringCase(QStringView a, QStringView b);

/// Drops the outer blanks only; tabs, line breaks and no-break spaces stay.
QString trimBlanks(QStringView text);

/// Splits at every separator and keeps empty pieces. A blank text gives one empty piece.
QStringList Pilko_merkkijono(const QString& teksti, const QString& erotin);

/// Turns accents and curly single quotes into the plain apostrophe.
QString Korjaa_heittomerkit(QString teksti);

/// Whether the word is one of the blank-separated words of the list.
bool Onko_sana_listassa(const QString& sana, const QString& lista);

} // namespace orvi
