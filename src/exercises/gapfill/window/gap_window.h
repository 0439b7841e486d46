#pragma once

#include "exercises/gapfill/window/book_view.h"
#include "exercises/gapfill/window/drag.h"
#include "exercises/gapfill/window/gap_content.h"
#include "exercises/gapfill/window/gap_printing.h"
#include "exercises/gapfill/window/gap_sounds.h"
#include "exercises/gapfill/window/gap_view.h"
#include "exercises/gapfill/window/sections_menu.h"
#include "framework/exercise/exercise_window.h"

class QAbstractButton;

namespace orvi {

/// The window of every gap exercise. It builds the views round the controller, and passes on what the engine has to
/// tell the rest of the program. The pointer is handled in gap_window_pointer.cpp, the popups in gap_window_popup.cpp.
class FrmAukko : public Harjoituslomake, private Aukkotarkkailija {
public:
    /// What the gap family's types add to the help (help_texts.cpp).
    static void Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int tyyppi);

    FrmAukko(Harjoitusympäristö& ympäristö, const Aukkolisät& lisät, Aukkotulostus& tulostus, QWidget* valikko);
    ~FrmAukko() override;

    Aukko_ohjain& Ohjain() const { return *m_ohjain; }
    Aukkoharjoitus& Harjoitus() const { return m_ohjain->Harjoitus(); }

    void ppPalaa() override;
    void ppOppikirja() override;
    void ppTermistö() override;
    void ppApunäyttö() override;
    void ppKuuntelu() override;
    void ppTulosta() override;
    void ppEdellinenharjoitus() override {}
    void ppSeuraavaharjoitus() override {}

private:
    using Valikko = std::vector<MenuEntry>;

    bool Lataa() override;
    void Asettele_näkymä() override;
    bool Näytön_ohje_alussa() const override;
    void Aloita() override;
    void Lopeta() override;
    void AsetaINFO() override;
    void paintEvent(QPaintEvent* event) override;

    void Kirjaa_tapahtuma(int kohta, Tapahtuma tapahtuma, double prosentti, const QString& aihe) override;
    void Soita_aukon_ääni(int aukko) override;
    void Toista_ratkaisu(int aukko) override;
    void Ilmoita(const QString& teksti) override;
    void Harjoitus_päättyi() override;
    Paikkaväli Näkyvät_aukot() override;

    const Aukkoajo& Ajo() const { return Harjoitus().Ajo(); }
    /// The exercise and its text; its pictures come while the rest of the window is built.
    Harjoituksen_kuvat Rakenna_harjoitus(Aukkoajo ajo);
    void Alusta_pisteytys();
    void Jätä_vapaat_opettajalle();
    void Luo_tekstinäkymä();
    void Luo_paneeli();
    void Luo_kirjapaneeli();
    void Luo_videopainike();
    void Aktiivinen_vaihtui(int aukko);
    /// Shows the outcome of a move.
    void Päivitä();
    void Päätä_yhden_kohdan_pisteytys();
    void Muokkaa_tulkintaa();
    enum class Kysymys { Kysytään, Ei_kysytä };
    /// Back's way: the composition goes to the notebook and to the file of unfinished answers.
    void Tallenna_kirjoitelma(Kysymys kysymys);
    QStringList Kirjoitelman_vastaukset() const;
    /// While the pupil writes, so that a crash loses little.
    void Tallenna_välillä();

    void TXa_MouseDown(const QMouseEvent& event);
    void TXa_MouseMove(const QMouseEvent& event);
    void TXa_MouseUp(const QMouseEvent& event);
    void TXa_FieldClick(const Field& linkki, QPoint näytöllä);
    void Vedä(const QMouseEvent& event);
    void Osoita_tekstiä(QPoint piste);
    void Osoita_aukkoa(int aukko);
    Osoitusviestit Aukon_viestit(const Aukkotietue& aukko) const;
    void Näytä_osoitus(QWidget& ohjain, const Osoitusviestit& viestit);
    void MuutaInforiviä(const QString& teksti);

    void Avaa_tekstin_valikko(QPoint piste, QPoint näytöllä);
    void Avaa_kirjan_valikko(int kohta, QPoint näytöllä);
    void Paneelin_oikea_painike(std::optional<Puhuttava> puhuttava, QPoint näytöllä);
    void Näytä_valikko(const Valikko& valikko, QPoint näytöllä);
    /// The topic keys of the range that holds a character of the text.
    QStringList TutkiKoppiMenu(int kohta) const;
    void Lisää_laatikot(Valikko& valikko);
    void Lisää_pykälät(Valikko& valikko, const QStringList& aukon, const QStringList& tekstin) const;
    void Lisää_apukeinot(Valikko& valikko, bool apunäyttö);
    QString Painettu_sana() const;

    const Aukkolisät& m_lisät;
    Aukkotulostus& m_tulostus;
    Aukkosisältö m_sisältö;
    std::unique_ptr<Aukko_ohjain> m_ohjain;
    std::unique_ptr<Tehtävän_ohjeet> m_ohjeet;
    std::unique_ptr<Aukkoäänet> m_äänet;
    Äänisegmenttitietue Kirjan_äänisegmentit;
    std::unique_ptr<QTextDocument> m_tulkinta;

    // The views show the controller's state, so they must go before it does.
    std::unique_ptr<Aukkonäkymä> TXa;
    std::unique_ptr<Sivupaneeli> fC;
    std::unique_ptr<Kirjanäkymä> TXKirja;
    std::unique_ptr<Sivunäkymä> txtulkinta;
    std::unique_ptr<Raahaus> m_raahaus;
    QAbstractButton* Pic_sääntö = nullptr;

    Timer m_pankin_täyttö;
    Timer TimerInfoPois;
    Timer m_välitallennus;
    std::vector<Connection> m_yhteydet;

    struct Painallus {
        QPoint Piste;
        bool Kaksois = false;
        bool Vedetty = false;
    };
    std::optional<Painallus> m_painallus; ///< while the left button is down in the text
    /// The character last pressed, for the word look-ups; -1 = none. At most one of the two is set.
    int Viimeisin_painalluskohta = -1;
    int Kirjan_painalluskohta = -1;
    bool m_yksi_kohta_päätetty = false;
    bool m_kirjoitelma_tallennettu = false;
    bool m_aiempi_tulkinta = false; ///< the pupil had answers saved when the exercise opened
    /// The file holds this composition, or nothing, so the program's own saves may replace it.
    bool m_oma_tulkintatiedosto = false;
    QStringList m_tallennetut_vastaukset; ///< what the file holds of this composition
};

} // namespace orvi
