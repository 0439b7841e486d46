#pragma once

#include "reader/services/common.h"
#include "reader/services/state_record.h"

#include <optional>

namespace orvi {

/// The highlighter pen: reading or colouring, the colour, the pin, and the stroke under way. What a stroke colours
/// is stored, and nothing else: a press and release without a move colours nothing, and neither does a stroke that
/// began off the text.
class Tussi {
public:
    enum class Tila { Lukeminen = 1, Kynä = 2 };

    Tila Väritystila() const { return m_tila; }
    bool Kynätila() const { return m_tila == Tila::Kynä; }
    bool Kiinnitetty() const { return m_kiinnitetty; }
    Rgb Väri() const { return m_väri; }

    /// A swatch chosen: its colour, and the pen on.
    void Valitse_väri(Rgb väri);
    /// The pin clicked (or a swatch double-clicked): pins a free pen and frees a pinned one. Pinning takes the
    /// first swatch's colour when the pen's colour is none of theirs; `värit` are the swatches' in order.
    void Vaihda_kiinnitys(const std::vector<Rgb>& värit);
    /// Another button of the window, or the note tool: the pin lets go, and a pinned pen ends.
    void Irrota();
    /// The note tool: reading again, the pin loose.
    void Lopeta();

    /// A press on the text at character `merkki` (-1 off the text).
    void Paina(int merkki);
    /// A move with the button down over `merkki`. The range to colour and store now, from the press to here with
    /// both characters, never into the text's last three characters; nothing when nothing is to be coloured.
    /// `väri_kelpaa` is false when no swatch has the pen's colour.
    std::optional<Väritys> Liiku(int merkki, int tekstin_pituus, bool väri_kelpaa);
    /// The release. Whether the pen ended with it (an unpinned pen colours one stroke).
    bool Päästä();

private:
    Tila m_tila = Tila::Lukeminen;
    bool m_kiinnitetty = false;
    Rgb m_väri = Rgb_arvo(255, 128, 128);
    int m_alku = -1;
    bool m_painettu = false;
};

} // namespace orvi
