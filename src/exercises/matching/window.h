#pragma once

#include "exercises/matching/board.h"
#include "framework/exercise/exercise_window.h"

namespace orvi {

/// The matching exercise: the pupil pairs each word with the sentence that it completes.
class frmYhdistely : public Harjoituslomake, private Yhdistelytaulu::Kuuntelija {
public:
    /// What its types add to the help and the info line (help_texts.cpp).
    static void Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int tyyppi);

    frmYhdistely(Harjoitusympäristö& ympäristö, QWidget* valikko);

    const Yhdistely& Harjoitus() const { return *m_harjoitus; }
    Yhdistelytaulu& Taulu() const { return *m_taulu; }

    /// These load the exercise's practice or test set anew. The window itself always opens with the practice set.
    void Harjoitustila() { Vaihda_joukko(Kohdejoukko::Harjoitus); }
    void Testitila() { Vaihda_joukko(Kohdejoukko::Testi); }

    void ppPoistu() override { ppExit(); }
    void ppSanakirja() override;
    void ppApunäyttö() override;
    void ppKuuntelu() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    using Nimiö = Yhdistelytaulu::Nimiö;

    bool Lataa() override;
    void Asettele_näkymä() override;
    void AsetaINFO() override;
    std::vector<Kielioppiaihe> Kohdan_aiheet() const override;

    void Painettu(Nimiö nimiö, Qt::MouseButton painike, QPoint kohta) override;
    void Sana_vapautettu(int sana) override;
    void Kaksoisnapsautettu(Nimiö nimiö) override;
    void Raahaus_alkoi(int sana) override;
    void Pudotettu(int lause) override;
    void Taustaa_napsautettu() override;
    void Osoitettu(std::optional<Nimiö> nimiö) override;

    void Vaihda_joukko(Kohdejoukko joukko);
    QPixmap Tausta(const Yhdistelyasettelu& asettelu);
    void Näytä_lauseen_arvo(int lause);
    void Näytä_tuomio(std::optional<Yhdistely::Tuomio> tuomio);
    void Näytä_valikko(QPoint kohta);
    void Hae(const QString& sana);
    Osoitettu_sana Painettu_sana() const;
    const Yhdistelykohde& Kohde(int kohde) const { return m_harjoitus->Yhdistelykohteet()[kohde]; }
    void Soita_kohdan_äänet(int kohde);
    void Soita_lause(int kohde);

    Yhdistelysäännöt m_säännöt;
    Kohdejoukko m_seuraava_joukko = Kohdejoukko::Harjoitus;
    std::optional<Yhdistely> m_harjoitus;
    Yhdistelytaulu* m_taulu;
    QStringList m_alkusanat;
    QPoint m_painallus; ///< from the corner of the label that was pressed last
};

} // namespace orvi
