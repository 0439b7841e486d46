#pragma once

#include "reader/services/skin_lines.h"

#include <vector>

namespace orvi {

/// The format of skins' definition texts. It is one value for the whole run: a text without a "[skini]" line is read
/// in the format of the one before it.
class Olemusmuoto {
public:
    static constexpr int Nykyinen_versio = 2;

    /// The key lines of a definition text in order. Carriage returns and tabs are dropped first, so a tab inside a
    /// value is lost. A "[skini]" line takes the line after it as the version: the whole number after its last "="
    /// (0 when there is none), and it opens no section.
    std::vector<Skinirivi> Lue(const QString& teksti);

    int Versio() const { return m_versio; }
    /// Version 2 goes to the whole-window applier, every other to the per-key one.
    bool Nykyinen() const { return m_versio == Nykyinen_versio; }

private:
    int m_versio = 0;
};

} // namespace orvi
