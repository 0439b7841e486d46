/*
 * Loads the terms and finds the one nearest to a word by scanning them all in file order, ending
 * early on an exact match.
 */
#include "programs/tarinvo/terms.h"

#include "platform/base/text.h"

namespace orvi {

std::optional<Ilmoitus> mTerm::Lue_termistö(const QString& polku)
{
    constexpr int Tiedoston_luku = 20;
    m_termit.clear();
    Termistön_hakusana.clear();
    try {
        m_termit = Lue_termistötiedosto(polku);
    } catch (const FileError& virhe) {
        return Virheilmoitus(Anna_syy(virhe), Tiedoston_luku, "luettaessa termistöä.\nTermistö ei ole käytettävissä!");
    }
    return std::nullopt;
}

int mTerm::Etsi_termi(const QString& sana) const
{
    const QString haettu = lower(sana);
    int paras = -1;
    qsizetype pisin_alku = -1;
    for (int i = 0; i < std::ssize(m_termit); ++i) {
        const QString termi = lower(m_termit[i].Termi);
        if (termi == haettu)
            return i;
        // The length of the shared beginning: for "verbit" the term "verbi" gives 5 and "verbaali"
        // 4. Starting from -1 lets the first term win even when nothing is shared, and ties keep
        // the earlier term.
        const qsizetype yhteinen_alku = std::ranges::mismatch(termi, haettu).in1 - termi.begin();
        if (yhteinen_alku > pisin_alku) {
            pisin_alku = yhteinen_alku;
            paras = i;
        }
    }
    return paras;
}

} // namespace orvi
