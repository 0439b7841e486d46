#pragma once

#include "framework/signin/user_register.h"
#include "platform/base/error.h"
#include "platform/base/signal.h"
#include "platform/ui/failure.h"

#include <QStringList>

namespace orvi {

/// The rules of the sign-in forms: name and password, new users and changed user data.
/// A form forwards its fields and buttons here and shows the state after each call.
class Kirjautuminen {
public:
    enum class Kirjautumistila { Tunnettu = 1, Muutos = 2, Uusi = 3 };
    enum class Kenttä { Nimi, Salasana };
    enum class Tulos { Kesken, Kirjautui, Ilman_käyttäjää };

    explicit Kirjautuminen(const Käyttäjärekisteri& rekisteri);

    void Aseta_nimi(const QString& teksti);
    void Aseta_salasana(const QString& teksti);
    Tulos Enter(Kenttä kenttä);

    Tulos OK();
    void Uusi_käyttäjä();
    void Muuta_käyttäjätiedot();
    void Peruuta();

    /// Puts the ordinary title back after a notice of success.
    void Palauta_otsikko();
    bool Otsikko_ilmoittaa_onnistumisen() const;
    bool Otsikko_ilmoittaa_virheen() const;

    const QString& Nimi() const { return m_nimi; }
    const QString& Salasana() const { return m_salasana; }
    const QString& Otsikko() const { return m_otsikko; }
    Kirjautumistila Tila() const { return m_tila; }
    bool Toistetaan_salasanaa() const { return m_ensimmäinen_salasana.has_value(); }
    /// The user file of the name, when it is there but cannot be read; empty otherwise.
    const QString& Lukukelvoton_tiedosto() const { return m_lukukelvoton_tiedosto; }
    /// Why the name cannot sign in, for the pupil: the user file that cannot be read and, where another login owns
    /// it, whose it is. Empty when the file is readable or not there.
    QString Lukuvirhe() const;

    bool OK_käytössä() const;
    bool Uusi_käytössä() const;
    bool Muuta_käytössä() const { return Tunnistettu() != nullptr; }
    /// Cancel and quit share a place.
    bool Peruuta_käytössä() const { return !m_nimi.isEmpty() || m_tila == Kirjautumistila::Muutos; }

    /// The profile of the user whose password has matched; null otherwise.
    const Profiilitietue* Tunnistettu() const;

    Signal<Kenttä> Kohdistus_siirtyy;
    Signal<const QString&, const QString&> Ilmoitus; ///< title and text of a message box
    /// A user file that could not be written: told to the pupil with the file and the system's reason, and logged.
    Signal<const Failure&> Virhe;
    /// A user file of a name that is there but cannot be read, such as a classmate's at the name: once for each file,
    /// for the log.
    Signal<const FileError&> Lukematon;

private:
    void Hae_käyttäjä();
    void Tarkista_salasana();
    void Pyydä_salasana(const QString& otsikko);
    void Pyydä_toisto();
    bool Toisto_täsmää();
    void Luo_käyttäjä();
    void Vahvista_muutos();
    void Tallenna_muutos();
    void Valmis(Profiilitietue profiili, const QString& otsikko);

    const Käyttäjärekisteri& m_rekisteri;
    Kirjautumistila m_tila = Kirjautumistila::Uusi;
    QString m_nimi;
    QString m_salasana;
    QString m_otsikko;
    std::optional<Profiilitietue> m_profiili; ///< empty for a known user when the file cannot be read
    QString m_lukukelvoton_tiedosto;
    QString m_lukukelvottoman_omistaja;
    QStringList m_kerrotut; ///< the unreadable files already handed to the log
    bool m_täsmää = false;
    std::optional<QString> m_ensimmäinen_salasana; ///< set while a new password is being repeated
    QString m_vanha_nimi;
    QString m_vanha_salasana;
};

} // namespace orvi
