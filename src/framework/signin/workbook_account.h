#pragma once

#include "framework/signin/pupil_data.h"
#include "framework/signin/user_register.h"

namespace orvi {

/// Where a workbook keeps the results of this user; empty when they have never used it.
QString Tulostiedoston_polku(const Profiilitietue& profiili, const mAsetukset& asetukset);

/// The signed-in user's files in a workbook. On first use their names are drawn and stored. Throws FileError.
Kirjautunut Avaa_tili(const Käyttäjärekisteri& rekisteri, const mAsetukset& asetukset, const QString& nimi,
                      const QString& salasana);

/// Checks that the users folder takes writing, asking the pupil to try again while it does not.
bool Tarkista_käyttäjäkansio(const mAsetukset& asetukset);

} // namespace orvi
