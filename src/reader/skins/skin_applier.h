#pragma once

#include "reader/services/packages.h"
#include "reader/services/skin_lines.h"
#include "reader/skins/skin_values.h"

#include <QColor>
#include <QImage>
#include <QRectF>

#include <array>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <unordered_map>

namespace orvi {

/// What a skin line can change: labels (transparent, a caption), picture boxes, text boxes.
enum class Olemuskontrollin_laji { Nimiö, Kuva, Tekstikenttä };

/// One control of a skinned window as the skin sees it. Places and sizes are twips in its container.
class Olemuskontrolli {
public:
    virtual ~Olemuskontrolli() = default;

    virtual Olemuskontrollin_laji Laji() const = 0;
    virtual QRectF Sijainti() const = 0;
    virtual void Aseta_sijainti(const QRectF& twipit) = 0;
    virtual void Aseta_näkyvyys(bool näkyvä) = 0;
    virtual QString Teksti() const = 0;
    virtual void Aseta_teksti(const QString& teksti) = 0;
    virtual void Aseta_tagi(const QString& tagi) = 0;
    /// The skin's tooltip; a control that shows none ignores it.
    virtual void Aseta_vihje(const QString&) {}
    virtual void Aseta_väri(bool etuväri, const QColor& väri) = 0;
    /// Whether the system has a font of that name.
    virtual bool Aseta_fontti(const QString& nimi) = 0;
    virtual void Aseta_fonttikoko(int koko) = 0;
    virtual QFont Fontti() const = 0;
    /// 0 left, 1 right, 2 centred; labels only.
    virtual void Aseta_tasaus(int tasaus) = 0;
    virtual bool Automaattikoko() const = 0;
    virtual void Aseta_automaattikoko(bool päällä) = 0;
    /// The picture number or file the skin gave last, as text.
    virtual QString Kuvan_nimi() const = 0;
    /// A whole area's looks (normal, pressed, disabled), or one picture of its own; null pictures clear.
    virtual void Aseta_kuvat(const QString& nimi, std::array<QImage, 3> kuvat) = 0;
    /// Stretch the control's own picture over it.
    virtual void Venytä() {}
    /// The text control's document from a file.
    virtual void Lataa_tiedosto(const QString&) {}
    /// The skin's region file for this control; the window builds the shape.
    virtual void Aseta_alue(const QString&) {}
};

/// The controls of the two skinned windows, for the applier.
class Olemuskohde {
public:
    virtual ~Olemuskohde() = default;
    /// The control of that name (letter case ignored) and element (-1 for a single control); null for none.
    virtual Olemuskontrolli* Hae(Olemuslomake lomake, const QString& nimi, int indeksi) = 0;
    /// Creates the elements 1 to `määrä` of an array that are missing, hidden; whether the array exists.
    virtual bool Luo_elementit(Olemuslomake lomake, const QString& nimi, int määrä) = 0;
    /// A picture of a package, decoded; null when it is missing.
    virtual QImage Pura_kuva(Paketin_tyyppi paketti, const QString& nimi) = 0;
    /// A file in the skin folder; nothing for a path that leads out of it or a missing file.
    virtual QString Olemuskansion_tiedosto(const QString&) { return {}; }
    /// A file of the skin's package as text; empty when it is missing.
    virtual QString Olemuksen_tiedosto(const QString&) { return {}; }
    /// A pass over the skin has ended: a target that gathers what the lines set takes it into use now, reading
    /// pictures and files through `lähde`.
    virtual void Olemus_luettu(Olemuskohde& /*lähde*/) {}
};

/// The pictures a skin's picture numbers name, each decoded once a run.
class Olemuksen_kuvat {
public:
    QImage Hae(Olemuskohde& kohde, Paketin_tyyppi paketti, const QString& nimi);
    /// The same, without waiting for a picture still decoding.
    std::shared_future<QImage> Tuleva(Olemuskohde& kohde, Paketin_tyyppi paketti, const QString& nimi);
    /// The package's bytes of a picture; nothing for a missing one, which stays null as Pura_kuva leaves it.
    using Tavut = std::function<std::optional<QByteArray>(Paketin_tyyppi, const QString&)>;
    /// Starts decoding the whole-area pictures that these key lines name and that are not kept yet, side by side and
    /// beside the pass that follows, which waits for a picture only where it takes it.
    void Esihae(const Tavut& tavut, const std::vector<Skinirivi>& rivit);
    /// The skin changed: its own pictures are read again at their next use.
    void Unohda_olemus();
    /// The whole-area pictures are held by their areas now: a later reading of the skin decodes them again.
    void Unohda_alueiden_kuvat();

private:
    std::map<std::pair<int, QString>, std::shared_future<QImage>> m_kuvat;
};

/// The entries a picture number stands for: "1" the background, "3" the search panel, "5" the tool box, "8" the
/// recording panel (normal, pressed, disabled), "14"-"18" the note icons and the eraser, "19" and "20" the check
/// boxes. Nothing for any other value.
struct Kuvanumero {
    Paketin_tyyppi paketti = Paketin_tyyppi::Olemus;
    std::vector<QString> nimet;
};
std::optional<Kuvanumero> Lue_kuvanumero(const QString& numero);

/// Whether a key line gives a result that the window's size can change: a place or size (its value can refer to
/// the window's), a font fitted to its control, a picture stretched over it, a shape scaled to it. A pass also
/// sets a control's visibility and text back to the skin's, so a pass at a new size applies those too; the rest
/// (pictures, fonts, colours, tags, tooltips, files, the elements made) stay as the last pass left them.
bool Riippuu_koosta(const Skinirivi& rivi);

/// Applies a skin's key lines to the controls, in the current format (one applier for the whole window) or the
/// older one (each key by itself), and keeps what the window needs after a pass.
class Olemusten_lukija {
public:
    enum class Tulos { Sovellettu, Ohitettu, Virhe };

    /// The state across passes.
    bool Skini_luettu = false; ///< the first package pass has ended
    bool Vain_paneeli = false; ///< only the navigation panel is skinned again
    QString Ikkunan_aluetiedosto;
    QString Ikkunan_ulkoaluetiedosto;
    int Kumin_indeksi = -1;
    Paneelisiirrot Siirrot;

    /// While set, a whole area's pictures that are still decoding go to their area only at Anna_odottavat_kuvat,
    /// so that the lines after them need not wait; the area's picture name is set at once.
    bool Kuvat_odottavat = false;
    /// The areas' pictures that waited, each to its area in the order of their lines.
    void Anna_odottavat_kuvat();
    /// A new reading of the skin: its places' formulas are parsed again as its lines first give them.
    void Unohda_kaavat() { m_kaavat.clear(); }

    /// One line of a version-2 skin. `uudelleenluku` for the skin pass, false for the contents layout. A control
    /// that does not exist is an error, one that the pass must not touch is passed over.
    Tulos Lataa_skini_päälomakkeelle(Olemuskohde& kohde, Olemuksen_kuvat& kuvat, const Skinirivi& rivi,
                                     bool uudelleenluku);
    /// A line of the panel's own section, on the panel form: its place and size, visibility, tag, colours and
    /// "formregion".
    Tulos Aseta_lomakkeen_ominaisuus(Olemuskohde& kohde, Olemuskontrolli& lomake, const Skinirivi& rivi);
    /// One line of an older skin: the keys of the first table, "picture" and "icon_" naming files.
    Tulos Aseta_kontrollin_ominaisuus(Olemuskohde& kohde, const Skinirivi& rivi);

private:
    Tulos Aseta(Olemuskohde& kohde, Olemuslomake lomake, Olemuskontrolli& kontrolli, const Skinirivi& rivi, bool vanha);
    /// The largest font size of the range that fits the control's text in its box.
    int Sovita(const Olemuskontrolli& kontrolli, int leveys, int korkeus, int pienin, int Suurin);

    /// The texts' sizes in the fonts that fitting tried, as every new size of the window fits the same texts again
    /// over much the same font sizes.
    std::map<std::pair<QString, QString>, QSize> m_mitat;
    /// The places' formulas by their text, parsed once a reading as every pass works them out again.
    std::unordered_map<QString, Kaava> m_kaavat;
    struct Odottava_kuva {
        Olemuskontrolli* kontrolli;
        QString nimi;
        std::array<std::shared_future<QImage>, 3> kuvat;
    };
    std::vector<Odottava_kuva> m_odottavat;
    bool Aseta_kuva(Olemuskohde& kohde, Olemuksen_kuvat& kuvat, Olemuskontrolli& kontrolli, const Skinirivi& rivi);
};

/// Reads the controls' places and texts for the references of a value.
class Kohteen_haku : public Kontrollihaku {
public:
    explicit Kohteen_haku(Olemuskohde& kohde) : m_kohde(kohde) {}
    std::optional<QString> Ominaisuus(Olemuslomake lomake, const QString& nimi, int indeksi,
                                      const QString& ominaisuus) const override;
    std::optional<QString> Paneelin_ominaisuus(const QString& ominaisuus) const override;

private:
    Olemuskohde& m_kohde;
};

} // namespace orvi
