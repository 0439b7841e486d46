/*
 * Converts text between QString and single-byte code pages, and does small text chores such as
 * case changes, trimming and splitting. Decoding takes each byte through decodeByte(), and
 * encoding searches that same function backwards, so the two directions cannot disagree. The
 * functions share no state beyond the constant tables.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace orvi {
namespace {

// The characters from byte 0x80 on, as far as they follow no rule. Unassigned bytes stand for themselves.
constexpr std::array<char16_t, 32> westernTable = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr std::array<char16_t, 64> cyrillicTable = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// Expects a byte from 0 to 255. In Cyrillic, the bytes from 0xC0 on follow the alphabet: 0xC0
// gives U+0410 and 0xFF gives U+044F.
char16_t decodeByte(int byte, CodePage page)
{
    if (byte < 0x80)
        return byte;
    if (page == CodePage::Western)
        return byte < 0xA0 ? westernTable[byte - 0x80] : byte;
    return byte < 0xC0 ? cyrillicTable[byte - 0x80] : 0x0410 + byte - 0xC0;
}

std::optional<char> encodeCharacter(QChar character, CodePage page)
{
    const char16_t code = character.unicode();
    // Most characters stand for themselves and need no search. The comparison is needed: U+00E9 is
    // its own byte in Western, but in Cyrillic 0xE9 means U+0439.
    if (code < 0x100 && decodeByte(code, page) == code)
        return static_cast<char>(code);
    // For example, U+20AC is found at 0x80 in Western and at 0x88 in Cyrillic.
    for (int byte = 0x80; byte < 0x100; ++byte)
        if (decodeByte(byte, page) == code)
            return static_cast<char>(byte);
    return std::nullopt;
}

} // namespace

QString decode(QByteArrayView bytes, CodePage page)
{
    QString text(bytes.size(), Qt::Uninitialized);
    // Where char is signed, a byte such as 0xE4 would be negative without the cast and pass for
    // ASCII.
    std::transform(bytes.begin(), bytes.end(), text.begin(),
                   [page](char byte) { return QChar(decodeByte(static_cast<uchar>(byte), page)); });
    return text;
}

QByteArray encode(QStringView text, CodePage page)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    // Works by UTF-16 unit, so a character outside the basic plane becomes two question marks.
    std::transform(text.begin(), text.end(), bytes.begin(),
                   [page](QChar c) { return encodeCharacter(c, page).value_or('?'); });
    return bytes;
}

bool canEncode(QStringView text, CodePage page)
{
    return std::all_of(text.begin(), text.end(), [page](QChar c) { return encodeCharacter(c, page).has_value(); });
}

QString upper(QString text)
{
    for (QChar& c : text)
        c = c.toUpper();
    return text;
}

QString lower(QString text)
{
    for (QChar& c : text)
        c = c.toLower();
    return text;
}

bool equalsIgnoringCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString trimBlanks(QStringView text)
{
    // Only the view shrinks; the text is copied once, at the end.
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text.toString();
}

QStringList Pilko_merkkijono(const QString& teksti, const QString& erotin)
{
    // Trimming serves the test alone: " a;b" split at ";" keeps the blank in " a".
    return trimBlanks(teksti).isEmpty() ? QStringList{QString()} : teksti.split(erotin);
}

QString Korjaa_heittomerkit(QString teksti)
{
    // Replaces one character by one, so positions in the text stay valid.
    for (const char16_t merkki : {u'\u00B4', u'`', u'\u2018', u'\u2019'})
        teksti.replace(merkki, u'\'');
    return teksti;
}

bool Onko_sana_listassa(const QString& sana, const QString& lista)
{
    // Compares whole words and minds case. An empty word is found where two blanks meet or the
    // list is empty.
    return lista.split(u' ').contains(sana);
}

} // namespace orvi
