#pragma once

#include "exercises/matching/model.h"
#include "framework/exercise/topics.h"
#include "framework/exercise/words.h"

namespace orvi {

/// What a popup of the matching window can offer just now. An empty function is an aid that is switched off.
struct Yhdistelyn_apukeinot {
    std::function<void()> Kuuntele;
    std::function<void()> Apunäyttö;
    /// Looks a word up in the word book or the terminology list.
    std::function<void(const QString&)> Hae;
    /// Null while the textbook is switched off.
    const Aihevalikot* Aiheet = nullptr;
    Osoitettu_sana Osoitettu;
};

/// The popup of the word or sentence that was pressed last, which must be selected.
std::vector<MenuEntry> Ponnahdusvalikko(const Yhdistely& harjoitus, Yhdistelysäännöt::Valikot valikot,
                                        const Yhdistelyn_apukeinot& apukeinot);

} // namespace orvi
