#pragma once

#include "framework/media/package_pictures.h"
#include "framework/signin/pupil_data.h"
#include "framework/signin/sign_in.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace orvi {

class Valintapaneeli;

/// The workbooks' sign-in form. When it is accepted the pupil's results are open and their choices in use;
/// when it is rejected they have chosen to quit.
class frmKirjautuminen : public QDialog {
public:
    frmKirjautuminen(mAsetukset& asetukset, mOppilastiedot& oppilas, const Virheloki& loki, mKuvaPaketti& kuvat,
                     Clock& clock, Random& random);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLayout* Luo_käyttäjätiedot();
    QLayout* Luo_alarivi();
    QPushButton* Luo_painike(const QString& teksti, std::function<void()> toiminto);

    void Nimeä_muokattiin(const QString& teksti);
    void Päivitä();
    void Näytä_tunnistettu();
    QString Opastus() const;
    void Jatka(Kirjautuminen::Tulos tulos);
    bool Avaa_oppilas();
    void Lopeta();

    mAsetukset& m_asetukset;
    mOppilastiedot& m_oppilas;
    const Clock& m_clock;
    Käyttäjärekisteri m_rekisteri;
    Kirjautuminen m_kirjautuminen;
    Timer m_otsikkoajastin;
    std::vector<Connection> m_yhteydet;
    bool m_tunnistettu = false;
    QString m_viimeksi_käytetty;

    QLabel* m_otsikko = nullptr;
    QLineEdit* m_nimi = nullptr;
    QLineEdit* m_salasana = nullptr;
    QLabel* m_opastus = nullptr;
    QPushButton* m_uusi = nullptr;
    QPushButton* m_muuta = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_peruuta = nullptr;
    Valintapaneeli* m_valinnat = nullptr;
};

} // namespace orvi
