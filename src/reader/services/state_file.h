#pragma once

#include "reader/services/state_record.h"

#include <QString>

#include <functional>

namespace orvi {

class Clock;
class Lukijan_ilmoitukset;
struct Profiilitietue;
struct Painos;

/// The pupil's state for one edition slot, and the file that keeps it between runs.
class mKielen_tila {
public:
    mKielen_tila(Lukijan_ilmoitukset& ilmoitukset, const Clock& kello);

    Kielen_tilatietue tila;

    /// Where the file lies: the users folder and the slot's folder and file names. An empty name, or a users folder
    /// that cannot be used, means that nothing is read or written.
    void Aseta_paikka(const QString& käyttäjäkansio, bool käytössä, const Profiilitietue& profiili,
                      const Painos& painos);
    void Unohda_paikka();
    const QString& Polku() const { return m_polku; }

    /// Called before every write, so that the views can put what they hold back into the record.
    std::function<void(Kielen_tilatietue&)> Kerää;

    /// Writes the record, offering to try again after a failure. The old file stays whole until the new one is in.
    bool Tallenna_kielen_tila();
    /// Reads the file into a fresh record. A missing file keeps the record as it is; a damaged one is told, set
    /// aside and the record kept.
    bool Lue_kielen_tila();

private:
    Lukijan_ilmoitukset& m_ilmoitukset;
    const Clock& m_kello;
    QString m_kansio;
    QString m_polku;
};

} // namespace orvi
