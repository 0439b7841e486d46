#pragma once

#include "reader/content/reader_settings.h"

namespace orvi {

/// An edition's settings as the build ships them, with the pupils' files in a folder of the test's own.
inline Lukumon_asetukset Näytteen_asetukset(const QString& kieli, const QString& käyttäjät,
                                            Lukijan_ilmoitukset& ilmoitukset)
{
    return Lue_ohjelman_asetukset({.Ini_polku = ORVI_BUILD_DIR "/bin/OrviLM.ini",
                                   .Ohjelmakansio = ORVI_BUILD_DIR "/bin",
                                   .Omat_tiedot = käyttäjät,
                                   .Kieli = kieli,
                                   .Hiljaa = true},
                                  ilmoitukset);
}

/// The literature edition's.
inline Lukumon_asetukset Kirjallisuuden_asetukset(const QString& käyttäjät, Lukijan_ilmoitukset& ilmoitukset)
{
    return Näytteen_asetukset("suomikir", käyttäjät, ilmoitukset);
}

} // namespace orvi
