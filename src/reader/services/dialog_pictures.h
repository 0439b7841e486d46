#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <map>

namespace orvi {

class Lukijan_paketit;

/// The pictures of the reader's own message and input boxes, from the common package.
struct Dialogikuvat {
    QImage Tausta;
    std::map<QString, std::array<QImage, 2>> Napit; ///< by the button's word: normal, pressed
    bool Ladattu = false;                           ///< all nine came; until then the boxes are the plain ones

    /// The look of a button "ok", "kyllä", "ei" or "peruuta" in any case; null for another word.
    QImage Napin_kuva(const QString& nappi, bool painettu) const;
};

/// Loads in order and stops at the first picture that cannot be had, keeping those loaded.
Dialogikuvat Lataa_dialogikuvat(Lukijan_paketit& paketit);

/// A picture of the edition's sign-in package by its member name; null where there is none.
using Kirjautumiskuvahaku = std::function<QImage(const QString& nimi)>;

/// The pictures of the sign-in window: its background, the user-data box's frame and the six buttons' looks.
struct Kirjautumiskuvat {
    QImage Tausta;
    QImage Kehys;
    std::map<QString, std::array<QImage, 3>> Napit; ///< by the button's word: normal, pressed, not available
};
/// Every picture is taken as it comes: a missing one stays null and its control draws its plain look.
Kirjautumiskuvat Lataa_kirjautumiskuvat(const Kirjautumiskuvahaku& kuvat);
/// The three looks of a button word from a package: word + "_a.jpg", "_b.jpg" and "_c.jpg".
std::array<QImage, 3> Napin_kuvat(const Kirjautumiskuvahaku& kuvat, const QString& nappi);

/// The member of a sign-in button's state: 2 normal "_a", 1 pressed "_b", any other "_c".
QString Kirjautumisnapin_jäsen(const QString& nappi, int tila);

} // namespace orvi
