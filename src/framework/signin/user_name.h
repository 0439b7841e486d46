#pragma once

#include <QString>

namespace orvi {

inline constexpr int Nimen_enimmäispituus = 45;
inline constexpr int Salasanan_enimmäispituus = 15;

/// Keeps letters, hyphens and single blanks, and gives each word a capital: "Matti Meikä-Läinen".
QString Siisti_nimi(const QString& teksti);

/// The 50 characters that name a user's file. Letter case and outer blanks do not count.
QString Laske_Tunnusluku(const QString& nimi);

/// The scrambled form in which a name is stored. It is easily undone, so passwords are hashed instead.
QString Sala_salasana(const QString& teksti);

} // namespace orvi
