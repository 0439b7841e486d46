/*
 * Turns Ctrl combinations into special letters, with their case worked out from the keys seen
 * before.
 */
#include "framework/exercise/special_letters.h"

#include <map>

namespace orvi {

void Erikoiskirjaimet::Seuraa(int näppäin, const QString& teksti, Qt::KeyboardModifiers muuntimet)
{
    // The key itself flips the guess, and the next plain letter corrects it: "a" typed with Shift
    // means that Caps Lock is on.
    if (näppäin == Qt::Key_CapsLock)
        m_isot_kirjaimet = !m_isot_kirjaimet;
    else if (teksti.size() == 1 && teksti[0].isLetter() && !muuntimet.testFlag(Qt::ControlModifier))
        m_isot_kirjaimet = teksti[0].isUpper() != muuntimet.testFlag(Qt::ShiftModifier);
}

std::optional<QChar> Erikoiskirjaimet::Tulosta_Erikoismerkki(int näppäin, Qt::KeyboardModifiers muuntimet) const
{
    static const std::map<int, QChar>& merkit =
        *new std::map<int, QChar>{{Qt::Key_S, u'š'}, {Qt::Key_C, u'ç'}, {Qt::Key_O, u'œ'}};
    const auto merkki = merkit.find(näppäin);
    if (merkki == merkit.end() || !Ctrl_painettu(muuntimet))
        return {};
    // Shift and Caps Lock cancel out: with both, Ctrl+S gives the small š.
    return muuntimet.testFlag(Qt::ShiftModifier) != m_isot_kirjaimet ? merkki->second.toUpper() : merkki->second;
}

} // namespace orvi
