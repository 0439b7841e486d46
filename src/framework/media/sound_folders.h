#pragma once

#include "framework/content/current_exercise.h"
#include "framework/content/settings.h"

#include <optional>

class QStorageInfo;

namespace orvi {

/// Whether the volume is a CD or DVD.
bool Hae_aseman_tyyppi(const QStorageInfo& asema);
/// The root folders of the discs in the drives, in order.
QStringList Hae_CD_asemat();

/// Finds the folder of a sound file: the school's folders first, then the discs, then it asks for the disc.
class Äänikansiot {
public:
    enum class Laji { Ääni, Sääntö };
    using Asemat = std::function<QStringList()>;

    Äänikansiot(const mAsetukset& asetukset, const Nykyinen_harjoitus& harjoitus, Asemat asemat = Hae_CD_asemat);

    /// Nothing when the product has no such sound file or the pupil gives up; `CD_kysely_peruttu` tells which.
    /// Throws FileError when the product's list of sound files cannot be read.
    std::optional<QString> Etsi_äänikansio(const QString& tiedosto, Laji laji = Laji::Ääni);
    bool CD_kysely_peruttu() const { return m_kysely_peruttu; }

private:
    bool Kuuluu_tuotteeseen(const QString& tiedosto) const;
    QStringList Kansiot(Laji laji) const;
    bool Pyydä_levyä() const;

    const mAsetukset& m_asetukset;
    const Nykyinen_harjoitus& m_harjoitus;
    Asemat m_asemat;
    bool m_kysely_peruttu = false;
};

} // namespace orvi
