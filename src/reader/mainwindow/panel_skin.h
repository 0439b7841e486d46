#pragma once

#include "reader/navigation/navigation_panel.h"
#include "reader/skins/skin_applier.h"

#include <map>
#include <memory>

namespace orvi {

/// The navigation panel's controls as the skin's lines reach them. Each keeps what its lines set (places in twips
/// of the panel, pictures, fonts, colours); when a pass ends, the panel gets its looks ready: the background, the
/// buttons' normal and pressed looks cut from the background's two pictures at their places, the option boxes'
/// pictures and the outer shape, all at the panel's present size.
class Paneelin_olemuskohde : public Olemuskohde {
public:
    explicit Paneelin_olemuskohde(frmNavigointi& paneeli);
    ~Paneelin_olemuskohde() override;

    Olemuskontrolli* Hae(Olemuslomake lomake, const QString& nimi, int indeksi) override;
    /// The panel has no arrays.
    bool Luo_elementit(Olemuslomake, const QString&, int) override { return false; }
    /// The panel reads no pictures of its own: the window's pass reads them.
    QImage Pura_kuva(Paketin_tyyppi, const QString&) override { return {}; }
    void Olemus_luettu(Olemuskohde& lähde) override;

    /// What the last pass gave the panel.
    const Paneelin_olemus& Olemus() const { return m_olemus; }

private:
    class Kontrolli;

    frmNavigointi& m_paneeli;
    std::map<QString, std::unique_ptr<Kontrolli>> m_kontrollit; ///< by the name in lower case
    Paneelin_olemus m_olemus;
};

} // namespace orvi
