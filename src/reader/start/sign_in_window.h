#pragma once

#include "framework/signin/sign_in.h"
#include "platform/base/clock.h"
#include "reader/services/dialog_pictures.h"
#include "reader/start/picture_button.h"
#include "reader/start/skin_chooser_panel.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace orvi {

class Lukijan_ilmoitukset;
struct Painos;

/// How the pupil left the reader's sign-in form.
enum class Kirjautumisen_loppu { Käyttäjä, Ilman_käyttäjää, Lopeta };

/// The reader's full-screen sign-in form: the stretched background and, in the lower middle, the framed user-data
/// box with name, password and the picture buttons. The rules are the shared `Kirjautuminen`; on OK the edition's
/// slot of the signed-in user is opened with `Avaa_lukijan_tili`.
class fKirjautuminen : public QWidget {
public:
    using Kuvahaku = std::function<QImage(const QString& nimi)>;
    /// Runs once: the user's profile is filled only for `Käyttäjä`.
    using Loppu = std::function<void(Kirjautumisen_loppu loppu, const Profiilitietue& profiili)>;

    fKirjautuminen(const Käyttäjärekisteri& rekisteri, const Painos& painos, const QString& käyttäjäkansio,
                   bool käyttäjäkansio_käytössä, const Olemuspaneeli::Lähteet& lähteet,
                   Lukijan_ilmoitukset& ilmoitukset, Clock& kello, Loppu loppu);

    /// Covers the screen and puts the focus into the name field.
    void Näytä();
    /// The skin that signing in gave; set once the form has ended with a user or without one.
    const Olemusvalitsin::Valinta& Olemus() const { return m_olemus; }
    /// The name as the pupil signed in with it.
    QString Nimi() const { return m_kirjautuminen.Nimi(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* kohde, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Kuvanappi* Luo_nappi(const QString& laji, const QString& vihje, int ylä, std::function<void()> toiminto);
    QLineEdit* Luo_kenttä(const QString& otsikko, int ylä, int leveys, int pituus);
    void Päivitä();
    void Avaa_olemukset();
    void Sulje_olemukset();
    void Näytä_viimeksi_käytetty();
    void Jatka(Kirjautuminen::Tulos tulos);
    void Peruuta_tai_lopeta();
    void Lopeta();
    void Päätä(Kirjautumisen_loppu loppu, const Profiilitietue& profiili = {});

    const Käyttäjärekisteri& m_rekisteri;
    const Painos& m_painos;
    const QString m_käyttäjäkansio;
    Lukijan_ilmoitukset& m_ilmoitukset;
    Clock& m_kello;
    Kirjautuminen m_kirjautuminen;
    Loppu m_loppu;
    Timer m_otsikkoajastin;
    std::vector<Connection> m_yhteydet;
    Olemuspaneeli::Lähteet m_lähteet;
    Olemusvalitsin m_valitsin;
    Kirjautumiskuvat m_kuvat;
    Olemusvalitsin::Valinta m_tallennettu_olemus; ///< the matched pupil's skin in this edition
    Olemusvalitsin::Valinta m_olemus;
    bool m_päättynyt = false;
    bool m_tunnistettu = false;
    int m_sarake = 113; ///< left edge of the name and password fields

    QWidget* m_laatikko = nullptr;
    QLabel* m_otsikko = nullptr;
    QLineEdit* m_nimi = nullptr;
    QLineEdit* m_salasana = nullptr;
    QLabel* m_viimeksi = nullptr;
    Kuvanappi* m_ok = nullptr;
    Kuvanappi* m_peruuta = nullptr;
    Kuvanappi* m_lopeta = nullptr;
    Kuvanappi* m_uusi = nullptr;
    Kuvanappi* m_muuta = nullptr;
    Kuvanappi* m_skini = nullptr;
    Olemuspaneeli* m_paneeli = nullptr;
    QWidget* m_palautettava = nullptr; ///< the field that had the focus before the chooser opened
};

} // namespace orvi
