#pragma once

#include "framework/media/package_pictures.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace orvi {

/// The sign-in form's levels and appearance packages with their previews.
class Valintapaneeli : public QWidget {
public:
    Valintapaneeli(const mAsetukset& asetukset, mKuvaPaketti& kuvat, QWidget* parent);

    /// Shows a pupil's stored choices, except where another has just been made by hand.
    void Näytä(const Oppilasasetukset& valinnat);
    Oppilasasetukset Valittuina(Oppilasasetukset valinnat) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Olemus {
        Olemuslaji laji;
        QComboBox* lista;
        QLabel* esikatselu;
    };

    QLayout* Luo_tasot();
    QLayout* Luo_olemus(Olemuslaji laji, const QString& otsikko);
    void Näytä_esikatselut();
    QString Tasokirjaimet() const;

    const mAsetukset& m_asetukset;
    mKuvaPaketti& m_kuvat;
    std::vector<std::pair<QChar, QCheckBox*>> m_tasot;
    std::vector<Olemus> m_olemukset;
    QCheckBox* m_vaalennus;
    bool m_tasot_valittu = false;
    bool m_olemus_valittu = false;
    bool m_esikatselut_odottavat = false;
};

/// A heading of the sign-in form.
QLabel* Luo_väliotsikko(const QString& teksti);

} // namespace orvi
