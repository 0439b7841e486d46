/*
 * Cuts RTF bytes into braces, control words, symbols and plain bytes. Token text views the input
 * where it can, so the bytes must outlive the lexer. next() decides by the first byte and leaves
 * what follows a backslash to control(). take() accepts a count beyond the end, so a search that
 * finds nothing takes the rest.
 */
#include "platform/richtext/rtf_lexer.h"

#include <algorithm>
#include <charconv>

namespace orvi::rtf {

namespace {

constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

Lexer::Lexer(const QByteArray& rtf) : m_rest(rtf.constData(), static_cast<size_t>(rtf.size())) {}

std::string_view Lexer::take(size_t count)
{
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(taken.size());
    return taken;
}

Token Lexer::next()
{
    take(m_rest.find_first_not_of("\r\n"));
    if (m_rest.empty())
        return {};
    switch (m_rest.front()) {
    case '{':
        return {Token::Type::GroupStart, take(1)};
    case '}':
        return {Token::Type::GroupEnd, take(1)};
    case '\\':
        take(1);
        return control();
    default:
        return {Token::Type::Bytes, take(m_rest.find_first_of("{}\\\r\n"))};
    }
}

Token Lexer::control()
{
    if (m_rest.empty())
        return {};
    if (Letters.find(m_rest.front()) != std::string_view::npos)
        return word();

    const std::string_view symbol = take(1);
    if (symbol == "'")
        return hexByte();
    if (symbol == "\\" || symbol == "{" || symbol == "}")
        return {Token::Type::Bytes, symbol};
    // Of an escaped CR LF pair, next() later drops the LF, so it makes one paragraph mark.
    if (symbol == "\r" || symbol == "\n")
        return {Token::Type::Word, "par"};
    return {Token::Type::Symbol, symbol};
}

Token Lexer::word()
{
    Token token{Token::Type::Word, take(m_rest.find_first_not_of(Letters))};
    int value = 0;
    const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
    // A number too large for an int is consumed all the same, but leaves the token without a
    // value.
    take(static_cast<size_t>(end - m_rest.data()));
    if (error == std::errc())
        token.value = value;
    if (m_rest.starts_with(' '))
        take(1);

    // Binary data may hold braces and backslashes, so it is taken by its count and not scanned.
    if (token.text == "bin")
        return {Token::Type::Binary, take(static_cast<size_t>(std::max(value, 0)))};
    return token;
}

Token Lexer::hexByte()
{
    // Invalid digits leave the question mark in place.
    const std::string_view digits = take(2);
    unsigned value = '?';
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    m_byte = static_cast<char>(value);
    return {Token::Type::Bytes, {&m_byte, 1}};
}

} // namespace orvi::rtf
