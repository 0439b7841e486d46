#pragma once

#include <optional>

#include "framework/content/edition.h"
#include "reader/services/packages.h"

#include <QString>

#include <functional>

namespace orvi {

class Lukijan_ilmoitukset;

/// The book files of one edition. Folders are located paths without a final separator.
struct Kielen_tiedostot {
    QString index;  ///< the contents list
    QString target; ///< the link targets
    QString search; ///< the search package
    QString bjv;    ///< a file name: the photographs
    QString bwp;    ///< a file name: the drawings
    QString text;   ///< the section texts
    QString info;   ///< the about box's package
    QString bsound; ///< a file name: the spoken words
    QString Kuvat;
    QString Äänet;
    QString Tekstit;
};

/// The reader's settings from OrviLM.ini, read once at the start and never written.
struct Lukumon_asetukset {
    QString Ohjelmakansio;
    const Painos* painos = nullptr; ///< the edition that the command line named; null for an unknown word
    QString Olemuskansio;
    QString Käyttäjäkansio;
    bool Käyttäjäkansio_käytössä = false; ///< the pupils' state is saved only then
    bool Kirjautuminen_pois = false;
    /// The sound switch at the start; nothing for on when there is an output, which is asked at its first need.
    std::optional<bool> Äänet_käytössä = false;
    Kielen_tiedostot tiedostot; ///< of the edition

    /// The path for a key word of the edition ("koppitiedosto", "teksti" …) in any case; empty for others.
    QString Anna_tiedostopolku(const QString& avain) const;
    /// The file name of the edition's photograph or drawing package.
    QString Anna_kielen_tunnus(bool jv) const;
    /// What the packages of the edition are found by.
    Painoksen_kansiot Kansiot() const;
};

/// What reading the settings needs from outside.
struct Asetusten_lähde {
    QString Ini_polku;
    QString Ohjelmakansio;
    QString Omat_tiedot; ///< what "$(USERDATA)" stands for
    QString Kieli;       ///< the edition's word
    bool Hiljaa = false; ///< started with a command line: no questions about the users folder
    /// The users folder of the class that a workbook signed its pupil in to, in place of the INI's; empty for none.
    QString Luokan_käyttäjäkansio;
};

/// A missing INI file gives the defaults. The users folder is created and tested, asking whether to try again
/// when that fails, unless told to stay quiet. A class's users folder is only tested: the workbook made it, and the
/// INI's folder is left alone.
Lukumon_asetukset Lue_ohjelman_asetukset(const Asetusten_lähde& lähde, Lukijan_ilmoitukset& ilmoitukset);

} // namespace orvi
