#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <optional>

namespace orvi {

/// One command that a workbook sends the reader over its channel, as "name=value" or a bare name.
struct Lukijan_komento {
    enum class Laji {
        Avaa,                ///< "open=": a section, optionally "#" and a place; `teksti`
        Sisällys,            ///< "sisällys"
        Kuva,                ///< "kuva"
        Salli_tulostus,      ///< "enable_print=": `totuus`
        Näkyvyys,            ///< "visible=": `totuus`
        Lopeta,              ///< "quit"
        Hae_ini,             ///< "hae_ini": the skin once more, the panel's controls left as they are
        Äänet,               ///< "sound_master=": `totuus`
        Navi_näkyvyys,       ///< "navi.visible=": `totuus`
        Navi_aktivoi,        ///< "navi.aktivoi=": `luku`
        Navi_etsi_pykälästä, ///< "navi.etsi_pykälästä=": `teksti`
        Navi_etsi_kirjasta,  ///< "navi.etsi_kirjasta=": `teksti`
        Ylä,                 ///< "top=": `luku` twips
        Vasen,               ///< "left="
        Leveys,              ///< "width="
        Korkeus,             ///< "height="
        Irrota,              ///< "unhook"
    };
    Laji laji = Laji::Sisällys;
    QString teksti;
    bool totuus = false;
    double luku = 0;
    bool operator==(const Lukijan_komento&) const = default;
};

/// "true" and "false" in any case, or a whole number (0 false, any other true); nothing for anything else.
std::optional<bool> Lue_totuusarvo(const QString& arvo);

/// The command a text names; nothing for an unknown name or a value that the command cannot take. The name is
/// compared in lower case and trimmed; a value is trimmed. "top=" and its kin are formulas of numbers.
std::optional<Lukijan_komento> Lue_lukijan_komento(const QString& teksti);

/// Holds the commands that arrive while the window is still being built, and hands them on in order once its first
/// view is up, so that an early "open=" is not wiped by the start's own contents view. Unknown or malformed
/// commands are dropped.
class Komentojono {
public:
    explicit Komentojono(std::function<void(const Lukijan_komento&)> suorita) : m_suorita(std::move(suorita)) {}

    void Vastaanota(const QString& teksti);
    /// The first view is up: the held commands run now, later ones at once.
    void Valmis();
    bool On_valmis() const { return m_valmis; }

private:
    std::function<void(const Lukijan_komento&)> m_suorita;
    std::deque<Lukijan_komento> m_jono;
    bool m_valmis = false;
};

} // namespace orvi
