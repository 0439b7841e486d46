/*
 * Keeps a progress window that is created hidden and shown by a later step once the delay has
 * passed. The window's existence is the whole open state, so steps without one do nothing.
 */
#include "framework/common/wait_dialog.h"

#include "framework/common/progress_window.h"

#include <QElapsedTimer>

namespace orvi {
namespace {
constexpr int Viive_ms = 150;
}

class clOdotusDlg::Ikkuna : public Edistymisikkuna {
public:
    using Edistymisikkuna::Edistymisikkuna;
    QElapsedTimer avattu;
};

clOdotusDlg::clOdotusDlg() = default;
// Defined here because unique_ptr needs the complete Ikkuna to delete it.
clOdotusDlg::~clOdotusDlg() = default;

bool clOdotusDlg::Avaa(const QString& kehote, const QString& selite)
{
    if (Auki())
        return false;
    m_ikkuna = std::make_unique<Ikkuna>(kehote);
    // The delay counts from here: a step at 120 ms stays hidden, one at 200 ms shows the window.
    m_ikkuna->avattu.start();
    Vaihda(0, selite);
    return true;
}

void clOdotusDlg::Vaihda(int arvo, const QString& selite)
{
    if (!Auki())
        return;
    m_ikkuna->Aseta(arvo, selite);
    // Appearing only for the last step would be a flash too.
    if (m_ikkuna->isVisible() || (arvo < 100 && m_ikkuna->avattu.hasExpired(Viive_ms)))
        m_ikkuna->Näytä_heti();
}

void clOdotusDlg::Lisää(int määrä, const QString& selite)
{
    if (Auki())
        Vaihda(m_ikkuna->Arvo() + määrä, selite);
}

bool clOdotusDlg::Sulje()
{
    return std::exchange(m_ikkuna, nullptr) != nullptr;
}

} // namespace orvi
