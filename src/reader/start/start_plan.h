#pragma once

#include "framework/common/reader_channel.h"
#include "reader/services/resource_texts.h"

namespace orvi {

/// The edition of a start: the command line's `kieli`, else literature. It is known before the settings are read,
/// since it picks their section.
QString Käynnistyksen_kieli(const Komentoriviasetukset& komentorivi);

/// What kind of start this is, decided from the command line and the sign-in switch before anything shows.
struct Käynnistystapa {
    Komentoriviasetukset komentorivi;
    bool Komentorivi_annettu = false;
    /// The reader window follows the splash, not the sign-in form.
    bool Ohjattu_tila = false;
    /// A start by hand with sign-in switched off; the window's quit then ends the program.
    bool Suora_käynnistys = false;
    bool Alkukuva = true;
    /// False: no user data is read or written.
    bool Käyttäjätiedot_käytössä = true;
    /// Numbering, targets and hints shown, as a start without a user has them.
    bool Oletusnäkymä = false;
    /// The command line names a user but no password, so a workbook gives it on the standard input.
    bool Lue_salasanarivi = false;
    /// The numbered text of the splash's first status line; the other four follow it.
    Resurssiteksti Ensimmäinen_tilateksti = Resurssiteksti::Kirjautumisen_tilarivi;
};

/// A command line of blanks counts as given, but for the defaults of a start without sign-in it counts as none.
/// One that gives only `kieli` counts as none: it picks the edition of a plain start.
Käynnistystapa Päätä_käynnistys(const QString& komentorivi, bool kirjautuminen_pois);

} // namespace orvi
