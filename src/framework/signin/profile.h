#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace orvi {

/// Where one program keeps a user's data, below the users folder.
struct Kielipaikka {
    QString Tilatiedosto; ///< 25 capitals, a point and 3 capitals; empty until first needed
    QString Kielikansio;  ///< ends in "\"

    /// The folder's name without its "\".
    QString Kansio() const;
    /// Whether the folder and the file are each a plain name one step below the users folder and not a hidden one. The
    /// sign-in makes them of capitals, so any other name was put there by hand, perhaps to hide a file from the
    /// teacher.
    bool Tavallinen() const;

    bool operator==(const Kielipaikka&) const = default;
};

/// A user, as all four programs know them.
struct Profiilitietue {
    QString Nimi;                                            ///< as Sala_salasana gives it
    QString Salasana;                                        ///< an Argon2id hash
    std::array<Kielipaikka, 4> Kielipaikat;                  ///< the reader's, by language
    std::array<std::array<Kielipaikka, 4>, 4> Ainetiedostot; ///< the workbooks', by language and part

    void Aseta_tunnukset(const QString& nimi, const QString& salasana);
    /// Letter case and outer blanks do not count. Takes some 30 ms, on purpose.
    bool Tunnukset_täsmäävät(const QString& nimi, const QString& salasana) const;

    /// The folder and state file of the reader's edition; empty for an unknown language word.
    QString Valitse_kielen_kansio(const QString& kieli) const;

    bool operator==(const Profiilitietue&) const = default;
};

/// A new profile with empty slots.
Profiilitietue Alusta_käyttäjätiedot(const QString& nimi, const QString& salasana);

/// The most that a user file holds: a name, a hash and twenty pairs of short names take a few hundred bytes. A larger
/// file is refused unread and never written over.
inline constexpr qint64 Käyttäjätiedoston_enimmäiskoko = 64 * 1024;

/// Throws FileError, also for a stored name that would lead out of the users folder.
Profiilitietue Pura_profiili(const QByteArray& tavut, const QString& polku);
QByteArray Koodaa_profiili(const Profiilitietue& profiili);

} // namespace orvi
