#pragma once

#include "framework/content/settings.h"
#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/base/signal.h"

namespace orvi {

/// The log of the login that runs the program, "virheet-<login>.log". Each login's programs write their own log and
/// reports, which the class's group reads, so that no pupil can erase or add to what another's programs logged.
QString Lokin_nimi();

/// The log and the ".ul" reports, for whoever looks after the school's machines. They go to the users folder or, when
/// that takes no writing, to the spare folder.
class Virheloki {
public:
    Virheloki(const mAsetukset& asetukset, const Clock& clock, QString varakansio);

    /// Adds a line when the INI switch "VirheLogi" is on.
    void Kirjaa(const QString& käyttäjä, const QString& yhteys, const QString& viesti) const;
    void Kirjoita_raportti(const QString& käyttäjä, const FileError& virhe) const;

    /// The pupil's log or report in the users folder is another login's, such as a classmate's made at its name
    /// beforehand: told once a session, with the refusal that names the file and its owner, and the file where the
    /// lines went instead (empty where none took them). They go to a file of the pupil's own beside it, where the
    /// teacher reads them, and to the spare folder only where the users folder takes none.
    Signal<const FileError&, const QString&> Toisen_loki;

private:
    void Lisää(const QString& tiedosto, const QString& teksti) const;
    /// Adds the lines to a file of this login's beside the one that another's took; where it went, or empty.
    QString Lisää_omaan(const QString& tiedosto, const QByteArray& rivit) const;

    const mAsetukset& m_asetukset;
    const Clock& m_clock;
    QString m_varakansio;
    mutable bool m_toisen_loki_kerrottu = false;
    mutable QString m_oma_loki; ///< the log's name in the users folder where another's took its own
};

} // namespace orvi
