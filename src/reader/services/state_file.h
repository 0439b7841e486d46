#pragma once

#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "reader/services/resource_texts.h"
#include "reader/services/state_record.h"

#include <QString>

#include <functional>
#include <optional>

namespace orvi {

class Lukijan_ilmoitukset;
struct Profiilitietue;
struct Painos;

/// The pupil's state for one edition slot, and the file that keeps it between runs.
class mKielen_tila {
public:
    mKielen_tila(Lukijan_ilmoitukset& ilmoitukset, Clock& kello);

    Kielen_tilatietue tila;

    /// Where the file lies: the users folder and the slot's folder and file names. An empty name, or a users folder
    /// that cannot be used, means that nothing is read or written. So does a name that is not one plain, visible
    /// step below the users folder, since a pupil can edit another's profile: the next read tells the pupil.
    void Aseta_paikka(const QString& käyttäjäkansio, bool käytössä, const Profiilitietue& profiili,
                      const Painos& painos);
    void Unohda_paikka();
    const QString& Polku() const { return m_polku; }

    /// Called before every write, so that the views can put what they hold back into the record.
    std::function<void(Kielen_tilatietue&)> Kerää;
    /// Called after a write that took in what another machine had saved meanwhile: the record holds more, or less,
    /// than the views show.
    std::function<void()> Muuttui_muualla;

    /// Whether a save may wait for another reader of the pupil's that holds the lock.
    enum class Odotus { Saa_odottaa, Ei_odoteta };

    /// Writes the record, offering to try again after a failure. The old file stays whole until the new one is in.
    /// A record that has not changed since it was last read or written is not written: true. One that has is
    /// merged with the file, when another machine has saved the pupil's state since (`Yhdistä_kielen_tilat`), and the
    /// record becomes what was written.
    /// A link on the way, or a file with a second name, is refused and told once; nothing is written after that.
    ///
    /// The window never waits for the lock: while another reader of the pupil's holds it, the save is left to a
    /// timer, which tries again until it is let go, or until the holder has had it so long that it is stuck, when the
    /// save goes on without it and the pupil is told. A save that may not wait, as at the end, waits a moment in place
    /// for a holder that is saving, and then goes on without it. Without the lock the file is replaced only while it
    /// is still what was merged (`SharedFolder::replace`). True while the save waits: the record keeps what is to be
    /// saved.
    bool Tallenna_kielen_tila(Odotus odotus = Odotus::Saa_odottaa);
    /// Whether a save waits for the lock.
    bool Odottaa_lukkoa() const { return m_odotus_alkoi.has_value(); }
    /// Reads the file into a fresh record. A missing file keeps the record as it is; a damaged one is told, set
    /// aside and the record kept. A file that cannot be read, or a link, is told and never written over.
    bool Lue_kielen_tila();
    /// What the file holds, for a glance before the book opens: read without a word and nothing set aside, since
    /// the book's own read tells the pupil. Nothing for a missing, damaged or refused file.
    std::optional<Kielen_tilatietue> Katso_kielen_tila() const;

private:
    /// How a read, merge and replace under the lock went.
    enum class Kirjoitus { Kirjoitettu, Yhdistetty, Lukko_varattu, Ei_käytetä };

    /// Tells why the file is not used, and uses it no more.
    void Hylkää(Resurssiteksti otsikko, const QString& syy);
    /// Sets a damaged file aside, or stops using it when that cannot be done; gives what the pupil is told of it.
    std::function<void()> Siirrä_sivuun();
    /// What the file holds now, nothing for none; a damaged one is set aside and `kerro` set to tell the pupil.
    /// `tavut` gets the file's bytes, nothing for no file. Throws FileError as `SharedFolder`.
    std::optional<Kielen_tilatietue> Lue_levyltä(std::function<void()>& kerro,
                                                 std::optional<QByteArray>* tavut = nullptr);
    /// Reads the file, merges what another reader of the pupil saved since and replaces the file, all under the
    /// lock of the pupil's readers, so that no save of another comes between; where the lock is another reader's and
    /// `odotus` lets it, nothing is written. Nothing waits for the pupil meanwhile: what is to be told is left in
    /// `kerro`. Throws FileError.
    Kirjoitus Kirjoita_lukon_alla(std::function<void()>& kerro, Odotus odotus);
    /// The timer's turn while a save waits for the lock.
    void Yritä_uudelleen();
    /// Throws FileError for a link on the way from the users folder or a file with another name elsewhere.
    void Tarkista_linkit(FileError::Kind laji) const;
    /// Makes the edition's folder in the users folder as the class's folders are made; the refusal when it cannot be
    /// made.
    std::optional<FileError> Tee_kansio() const;

    Lukijan_ilmoitukset& m_ilmoitukset;
    Clock& m_kello;
    QString m_käyttäjäkansio;
    QString m_kansio;
    QString m_polku;
    QString m_hylätty_nimi; ///< a name from the profile that is not used
    /// The record as the file held it when this reader last read or wrote it; nothing before either.
    std::optional<Kielen_tilatietue> m_levyllä;
    Timer m_uusinta;
    std::optional<qint64> m_odotus_alkoi; ///< while a save waits for the lock
    bool m_ohitus_kerrottu = false;
    bool m_jumi_kerrottu = false;
    bool m_haltija_jumissa = false; ///< held the lock for the whole wait, and is not waited for again
};

} // namespace orvi
