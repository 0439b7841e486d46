#pragma once

#include "framework/exercise/environment.h"
#include "programs/tarinvo/notebook.h"
#include "programs/tarinvo/notebook_page.h"

#include <QDialog>

class QAbstractButton;
class QComboBox;
class QTabWidget;

namespace orvi {

class Muotoilupalkki;
class Vihkoeditori;
class Vihkopuu;

/// Where the notebook window first opens on a screen.
QRect Vihkoikkunan_oletuspaikka(const QRect& näyttö);

/// The notebook window: the tree of texts on one tab and the chosen text on the other.
class frmTekstivihko : public QDialog {
public:
    frmTekstivihko(mVihko& vihko, const Harjoitusympäristö& ympäristö, QWidget* parent);

    /// The exercise whose link closed the window.
    std::optional<int> Vihkosta_käynnistettävä_harjoitus() const { return m_käynnistettävä; }

    void done(int tulos) override;

private:
    enum Välilehti { Valikko, Valittu_teksti };

    QWidget* Luo_valikkolehti();
    QWidget* Luo_tekstilehti();
    QComboBox* Luo_zoomauslista();
    QWidget* Luo_painikepalkki();
    void Kytke_tapahtumat();

    void Rivi_valittu();
    void Avaa_valittu_teksti();
    void Välilehti_vaihtui(int välilehti);
    void Näytä_tekstipainikkeet(bool näkyvissä);

    bool Näytä_teksti(int numero);
    QByteArray Lue_pohja() const;
    Sivun_tiedot Anna_sivun_tiedot(const Vihkoteksti& teksti) const;
    void Tallenna_näytetty_teksti();
    void Poista_valittu_teksti();

    void Seuraa_linkkiä(Otsikon_linkki linkki);
    void Siirry_harjoitukseen(int numero);
    void Avaa_oppikirjan_kohta(const QString& kohta);

    mVihko& m_vihko;
    const Harjoitusympäristö& m_ympäristö;
    const Harjoituspalvelut& m_palvelut;
    QTabWidget* m_välilehdet;
    Vihkopuu* m_puu;
    Vihkoeditori* m_editori;
    Muotoilupalkki* m_muotoilu;
    std::vector<QAbstractButton*> m_tekstipainikkeet;

    std::optional<int> m_näytetty;
    std::optional<int> m_käynnistettävä;
    std::vector<Connection> m_yhteydet;
};

} // namespace orvi
