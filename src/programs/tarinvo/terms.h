#pragma once

#include "framework/content/term_file.h"
#include "programs/tarinvo/notice.h"

#include <optional>

namespace orvi {

/// The terminology list.
class mTerm {
public:
    /// Reads the terms afresh. A failure leaves none, and gives the message to show.
    std::optional<Ilmoitus> Lue_termistö(const QString& polku);
    bool Termistö_käytettävissä() const { return !m_termit.empty(); }
    const std::vector<Termistötietue>& Termit() const { return m_termit; }

    /// The index of the word itself, else of the first term that shares the longest beginning with it, in any letter
    /// case; -1 without terms.
    int Etsi_termi(const QString& sana) const;

    /// The word that was last looked up from an exercise. The window opens on it.
    QString Termistön_hakusana;

private:
    std::vector<Termistötietue> m_termit;
};

} // namespace orvi
