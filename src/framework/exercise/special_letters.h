#pragma once

#include <QString>

#include <optional>

namespace orvi {

/// Whether a key was pressed as a Ctrl command. AltGr arrives as Ctrl and Alt together, and types.
inline bool Ctrl_painettu(Qt::KeyboardModifiers muuntimet)
{
    return muuntimet.testFlag(Qt::ControlModifier) && !muuntimet.testFlag(Qt::AltModifier);
}

/// The letters that a Finnish keyboard lacks: Ctrl+S, Ctrl+C and Ctrl+O give š, ç and œ.
class Erikoiskirjaimet {
public:
    /// To be told of every key: Caps Lock cannot be asked for, but its key and the case of the letters tell.
    void Seuraa(int näppäin, const QString& teksti, Qt::KeyboardModifiers muuntimet);
    /// The letter of a Ctrl combination, a capital with either Shift or Caps Lock.
    std::optional<QChar> Tulosta_Erikoismerkki(int näppäin, Qt::KeyboardModifiers muuntimet) const;

private:
    bool m_isot_kirjaimet = false;
};

} // namespace orvi
