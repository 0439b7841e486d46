#pragma once

#include "framework/signin/pupil_data.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;

namespace orvi {

/// A language that the word book has translations for.
struct Sanastokieli {
    int Numero = 0; ///< from 1
    QString Nimi;
};

/// The settings dialog. OK and the apply button take the choices into use and save them with the pupil's data.
class frmAsetukset : public QDialog {
public:
    /// Without languages there is no page for the word book.
    frmAsetukset(mAsetukset& asetukset, mOppilastiedot& oppilas, const std::vector<Sanastokieli>& kielet,
                 QWidget* parent);

private:
    template <typename T>
    using Vaihtoehdot = std::vector<std::pair<QString, T>>;

    void Luo_yleiset(QFormLayout& sivu);
    void Luo_harjoitukset(QFormLayout& sivu);
    void Luo_päävalikko(QFormLayout& sivu);
    void Luo_sanasto(QFormLayout& sivu, const std::vector<Sanastokieli>& kielet);

    QCheckBox* Lisää_kytkin(QFormLayout& sivu, const QString& nimi, bool Oppilasasetukset::*valinta);
    template <typename T>
    QComboBox* Lisää_lista(QFormLayout& sivu, const QString& nimi, T Oppilasasetukset::*valinta,
                           const Vaihtoehdot<T>& vaihtoehdot);
    void Ota_käyttöön();

    mAsetukset& m_asetukset;
    mOppilastiedot& m_oppilas;
    Oppilasasetukset m_valinnat; ///< follows the controls
};

} // namespace orvi
