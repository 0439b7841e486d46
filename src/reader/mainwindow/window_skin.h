#pragma once

#include "reader/services/packages.h"
#include "reader/services/skin_lines.h"
#include "reader/skins/skin_applier.h"
#include "reader/skins/skin_file.h"
#include "reader/text/panel_motion.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace orvi {

/// The book window's skin: the window's controls by the names the skin gives them, the skin's lines as the last
/// reading of its package gave them, and their pictures. A pass applies the lines to the controls, and those of the
/// navigation panel through the panel's own controls once they are given. The window makes and registers its
/// controls and lays itself out after a pass; a skin reaches no widget that is not registered here.
class Ikkunan_olemus : public Olemuskohde {
public:
    /// `olemuskansio` holds the loose files that a skin's lines may name, and the designers' loose skin.ini.
    Ikkunan_olemus(Lukijan_paketit& paketit, QString olemuskansio);
    ~Ikkunan_olemus() override;
    Ikkunan_olemus(const Ikkunan_olemus&) = delete;
    Ikkunan_olemus& operator=(const Ikkunan_olemus&) = delete;

    /// A control of the window under its name and element (-1 for a single one); the widget takes the name too,
    /// unless it has one.
    void Rekisteröi(QWidget* kontrolli, const QString& nimi, int indeksi, Olemuskontrollin_laji laji);
    /// The control of that name (letter case ignored) and element, or null.
    QWidget* Kontrolli(const QString& nimi, int indeksi = -1) const;

    // What only the window knows, which a pass asks of it.
    /// Makes element `indeksi` of a button array that the skin extends, and registers it; the window's buttons
    /// carry its actions.
    std::function<void(const QString& nimi, int indeksi)> Luo_nappi;
    /// The maximize button's picture, which follows the window's state rather than the skin's line.
    std::function<void()> Suurennusnapin_kuva;
    /// After each line that a pass or the loose definition applied.
    std::function<void(const Skinirivi& rivi)> Rivi_sovellettu;

    /// The skin's lines from its package; in the current format its full-screen pictures start decoding, except
    /// for the panel's while the panel has no controls given.
    void Lue_rivit();
    /// A sign-in chose the skin: its pictures are read again at their next use.
    void Olemus_vaihtui() { m_kuvat.Unohda_olemus(); }
    /// The panels' rolls as the skin gave them are forgotten, for a reading of the whole skin.
    void Unohda_siirrot() { m_lukija.Siirrot.Tyhjennä(); }
    /// The kept lines applied; with `vain_koko` only those that the window's size changes, and with
    /// `lomakkeen_koko` the panel's own size too, which stays as the pupil left it otherwise. The pass stops at a
    /// line that cannot be applied and gives it; the skin counts as read once a pass has gone through.
    std::optional<Skinirivi> Sovella(bool vain_koko, bool lomakkeen_koko);
    /// The end of a pass: the panel takes its looks (unless only the size changed), and after a pass of the panel
    /// alone the skin's pictures of the areas are not kept besides.
    void Päätä_kierros(bool vain_koko);
    /// The lines of a contents layout, applied to its hot spots.
    void Sovella_asettelu(const std::vector<Skinirivi>& rivit);
    /// The designers' pass: every control takes the keys that the loose skin.ini of the skin folder gives it.
    void Lue_irrallinen_olemus();

    /// Whether the first pass over the package has gone through.
    bool Luettu() const { return m_lukija.Skini_luettu; }
    /// Whether the skin is of the current format, which has the panel's lines and the thumb's pieces.
    bool Nykyinen_muoto() const { return m_nykyinen_muoto; }
    /// While set, a pass and a reading reach only the navigation panel's controls.
    bool Vain_paneeli() const { return m_lukija.Vain_paneeli; }
    void Aseta_vain_paneeli(bool vain) { m_lukija.Vain_paneeli = vain; }

    /// The panel's controls as the skin reaches them; given after the first pass, they are skinned at once from
    /// its lines, the panel's size among them.
    void Aseta_paneelin_kohde(Olemuskohde* kohde);
    /// The search options' labels at one size, the progress bar over the search box, the trees at the options'.
    void Sovita_paneelin_nimiöt();
    /// Of the areas' pressed and disabled looks only what lies under their buttons is kept.
    void Pidä_nappien_osat();

    /// How a panel of the window rolls out, as the skin gave it.
    Paneelin_liike Liike(const QString& paneeli);
    /// The eraser's element among the pen's colours, or -1.
    int Kumin_indeksi() const { return m_lukija.Kumin_indeksi; }
    /// The skin's outer region file, the window's shape.
    const QString& Ulkoaluetiedosto() const { return m_lukija.Ikkunan_ulkoaluetiedosto; }
    /// The skin's region file as a control's shape; a missing or empty file keeps the shape it has.
    void Aseta_alue(QWidget& kontrolli, const QString& nimi);
    /// The three pieces of the scroll bar's thumb.
    std::array<QImage, 3> Peukalon_palat();

    Olemuskontrolli* Hae(Olemuslomake lomake, const QString& nimi, int indeksi) override;
    bool Luo_elementit(Olemuslomake lomake, const QString& nimi, int määrä) override;
    QImage Pura_kuva(Paketin_tyyppi paketti, const QString& nimi) override;
    QString Olemuskansion_tiedosto(const QString& nimi) override;
    QString Olemuksen_tiedosto(const QString& nimi) override;

private:
    struct Kontrollitieto {
        QWidget* kontrolli = nullptr;
        Olemuskontrollin_laji laji = Olemuskontrollin_laji::Kuva;
    };
    using Kontrolliavain = std::pair<QString, int>; ///< lower-case name and element

    void Etsi_toiminnon_labelit();
    void Navi_labelit();

    Lukijan_paketit& m_paketit;
    QString m_olemuskansio;
    std::map<Kontrolliavain, Kontrollitieto> m_kontrollit;
    std::map<QWidget*, std::unique_ptr<Olemuskontrolli>> m_kohteet;
    Olemuskohde* m_paneelin_kohde = nullptr;
    Olemusten_lukija m_lukija;
    Olemusmuoto m_muoto;
    std::vector<Skinirivi> m_rivit; ///< the skin's lines as the last reading gave them
    bool m_nykyinen_muoto = false;
    Olemuksen_kuvat m_kuvat;
};

} // namespace orvi
