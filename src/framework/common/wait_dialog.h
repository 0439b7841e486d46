#pragma once

#include <QString>

#include <memory>

namespace orvi {

/// The wait dialog of long operations. It repaints itself at every step and never takes the keyboard.
/// Work that is over in a blink would only make it flash, so it appears at the first step after a short delay.
class clOdotusDlg {
public:
    clOdotusDlg();
    ~clOdotusDlg();

    /// False, changing nothing, when it is open already.
    bool Avaa(const QString& kehote, const QString& selite = {});
    /// Sets the progress, 0 to 100; an empty explanation keeps the one shown.
    void Vaihda(int arvo, const QString& selite = {});
    void Lisää(int määrä, const QString& selite = {});
    /// True when it was open.
    bool Sulje();

    bool Auki() const { return m_ikkuna != nullptr; }

private:
    class Ikkuna;
    std::unique_ptr<Ikkuna> m_ikkuna;
};

} // namespace orvi
