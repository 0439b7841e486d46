#pragma once

#include <QByteArray>

#include <optional>
#include <string_view>

namespace orvi::rtf {

struct Token {
    enum class Type { End, GroupStart, GroupEnd, Word, Symbol, Bytes, Binary };

    Type type = Type::End;
    std::string_view text{}; ///< the control word or symbol, or the bytes
    std::optional<int> value{};
};

/// Cuts RTF into tokens, whose text stays valid until the next one is taken.
class Lexer {
public:
    explicit Lexer(const QByteArray& rtf);
    Token next();

private:
    Token control();
    Token word();
    Token hexByte();
    std::string_view take(size_t count);

    std::string_view m_rest;
    char m_byte = 0;
};

} // namespace orvi::rtf
