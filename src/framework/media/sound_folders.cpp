/*
 * Looks for a sound file in a list of folders and, while none has it, asks for the disc and looks
 * again. Etsi_äänikansio drives this: Kuuluu_tuotteeseen can end the search before it starts,
 * Kansiot gives each round's folders, and Pyydä_levyä decides whether another round follows.
 */
#include "framework/media/sound_folders.h"

#include "framework/content/clip_index.h"
#include "framework/content/program_file.h"
#include "platform/base/files.h"
#include "platform/ui/dialogs.h"

#include <QStorageInfo>

namespace orvi {

// The type is compared in lower case, so "UDF" counts as "udf".
bool Hae_aseman_tyyppi(const QStorageInfo& asema)
{
    return QByteArrayList{"iso9660", "cd9660", "cdfs", "udf"}.contains(asema.fileSystemType().toLower());
}

QStringList Hae_CD_asemat()
{
    QStringList juuret;
    for (const QStorageInfo& asema : QStorageInfo::mountedVolumes()) {
        if (Hae_aseman_tyyppi(asema))
            juuret.append(asema.rootPath());
    }
    juuret.sort();
    return juuret;
}

Äänikansiot::Äänikansiot(const mAsetukset& asetukset, const Nykyinen_harjoitus& harjoitus, Asemat asemat)
    : m_asetukset(asetukset), m_harjoitus(harjoitus), m_asemat(std::move(asemat))
{
}

std::optional<QString> Äänikansiot::Etsi_äänikansio(const QString& tiedosto, Laji laji)
{
    // Cleared first, so that a file outside the product's list gives nothing with the flag false;
    // only a refused disc question sets it.
    m_kysely_peruttu = false;
    if (laji == Laji::Ääni && !Kuuluu_tuotteeseen(tiedosto))
        return std::nullopt;
    do {
        // The folders are gathered anew in each round, so a disc mounted while the question was
        // open is among them.
        for (const QString& kansio : Kansiot(laji)) {
            if (!kansio.isEmpty() && fileExists(pathIn(kansio, tiedosto)))
                return kansio;
        }
    } while (Pyydä_levyä());
    m_kysely_peruttu = true;
    return std::nullopt;
}

bool Äänikansiot::Kuuluu_tuotteeseen(const QString& tiedosto) const
{
    const QString lista = Äänilistan_nimi(m_asetukset.tuote);
    // A product without a list accepts every file.
    return lista.isEmpty() || Lue_ohjelmatiedosto(m_asetukset.Datapolku(lista)).contains(tiedosto, Qt::CaseInsensitive);
}

/// Rule sounds have no folder setting: they are only ever on a disc.
QStringList Äänikansiot::Kansiot(Laji laji) const
{
    QStringList kansiot;
    if (laji == Laji::Ääni)
        kansiot = {m_asetukset.Äänikansio, m_asetukset.Toinen_äänikansio};
    for (const QString& asema : m_asemat())
        kansiot.append(pathIn(asema, laji == Laji::Ääni ? "aanet" : "saanto"));
    return kansiot;
}

bool Äänikansiot::Pyydä_levyä() const
{
    // A disc number of 0 or less asks for disc 1.
    return askOkCancel("Aseta CD-levy asemaan.", QString("Aseta %1 CD-ROM %2 CD-asemaan.")
                                                     .arg(m_asetukset.tuote.Ohjelman_otsikko)
                                                     .arg(std::max(1, m_harjoitus.Levyn_numero)));
}

} // namespace orvi
