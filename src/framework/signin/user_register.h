#pragma once

#include "framework/signin/profile.h"
#include "platform/base/files.h"
#include "platform/base/random.h"

namespace orvi {

/// The user files of the users folder. Operations throw FileError.
class Käyttäjärekisteri {
public:
    Käyttäjärekisteri(QString kansio, QString pääte, Random& random);

    QString Polku(const QString& nimi) const;
    /// Takes the lock that every program of the user holds while it writes the user file, waiting a while for another
    /// that holds it (see HeldLock).
    HeldLock Pidä_lukko(const QString& nimi) const;

    /// Nothing when there is no such user; a file that is there but cannot be read is an error.
    std::optional<Profiilitietue> Lue_käyttäjätiedosto(const QString& nimi) const;
    void Tallenna_käyttäjätiedosto(const QString& nimi, const Profiilitietue& profiili) const;
    /// False, changing nothing, when the name is taken.
    bool Luo_käyttäjä(const QString& nimi, const Profiilitietue& profiili) const;
    /// Stores the profile under a new name and only then removes the old file. False when the new name is taken.
    bool Muuta_käyttäjä(const QString& vanha_nimi, const QString& nimi, const Profiilitietue& profiili) const;

    /// Gives a slot whatever it lacks of its folder and file name. True when it lacked something.
    bool Täydennä(Kielipaikka& paikka, const QString& kansio) const;
    /// A random name that no file of the users folder's `kansio` has; empty when the retries run out.
    QString Arvo_käyttäjätiedoston_nimi(const QString& kansio, int kirjaimia = 25, int päätteessä = 3,
                                        int uusintoja = 10) const;

private:
    QString m_kansio;
    QString m_pääte;
    Random& m_random;
};

} // namespace orvi
