#pragma once

#include "framework/signin/pupil_data.h"
#include "framework/signin/user_register.h"

namespace orvi {

/// Where a workbook keeps the results of this user; empty when they have never used it. Throws FileError, with a
/// message of its own, when the profile's names for it are not the sign-in's plain ones.
QString Tulostiedoston_polku(const Profiilitietue& profiili, const mAsetukset& asetukset);

/// The signed-in user's files in a workbook. On first use their names are drawn and stored. Throws FileError.
Kirjautunut Avaa_tili(const Käyttäjärekisteri& rekisteri, const mAsetukset& asetukset, const QString& nimi,
                      const QString& salasana);

struct Painos;

/// How opening the reader's account went.
enum class Lukijan_tili { Avattu, Ilman_käyttäjää, Tallennus_epäonnistui };

/// The reader's user in one edition, whether named on the command line or signed in on the form. Name and
/// password must both match; a name without a file is created with the password when `uusi_sallittu`. The edition's
/// slot gets what it lacks, and the profile, read just before, is written only when it changed, so the workbooks'
/// names in it survive. Everything else (a name that is no user's name, a wrong password, a file that cannot be read)
/// runs without a user and writes nothing; a failed write says so. Fills `profiili` only when the account opened.
Lukijan_tili Avaa_lukijan_tili(const Käyttäjärekisteri& rekisteri, const Painos& painos, const QString& nimi,
                               const QString& salasana, bool uusi_sallittu, Profiilitietue& profiili);

/// Checks that the users folder takes writing, asking the pupil to try again while it does not.
bool Tarkista_käyttäjäkansio(const mAsetukset& asetukset);

} // namespace orvi
