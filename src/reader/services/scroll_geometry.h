#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

namespace orvi {

/// A tab's scroll bar, kept for the run. Twips.
struct Vieritystila {
    qint32 Palkin_korkeus = 0;
    qint32 Palkin_yläreuna = 0;
    qint32 Vierityskohta = 0;
    qint32 Vieritysalue = 0; ///< as measured at the load, before the zoom; 0 = not measured
};
using Vieritystilat = std::array<Vieritystila, 3>;

/// The thumb of a track for a text: the track's height over the text's range, and the thumb's height.
struct Palkin_mitat {
    float Palkkisuhde = 0; ///< 0 when the text cannot scroll
    float Palkin_korkeus = 0;
};

/// The measured range as it counts at a zoom other than 100 %.
qint32 Korjattu_vieritysalue(qint32 alue, int zoom);

/// The thumb for a track of `raide` twips and a text whose measured range is `alue`. A text that cannot scroll,
/// or a short one, gets a thumb that fills the track.
Palkin_mitat Asettele_vierityspalkki(qint32 raide, qint32 alue, int zoom);

/// The text position for a thumb top, and the thumb top for a text position.
double Tekstin_kohta(double palkin_yläreuna, float palkkisuhde);
double Palkin_kohta(double tekstin_kohta, float palkkisuhde);

/// The thumb kept inside its track; when it was pushed past the bottom the text follows it.
struct Palkin_rajaus {
    double Palkin_yläreuna = 0;
    std::optional<int> Siirrä_teksti; ///< the thumb top that the text now follows
};
Palkin_rajaus Vieritä_palkin_mukaan(double yläreuna, double korkeus, double raide);

/// Whether the thumb has reached the bottom of the track.
bool Palkki_pohjassa(double yläreuna, double korkeus, double raide);

} // namespace orvi
