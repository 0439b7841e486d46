#pragma once

#include "exercises/crossword/window/board.h"
#include "framework/exercise/exercise_window.h"

namespace orvi {

/// The crossword: the pupil types the words that the clues and pictures ask for, and Enter judges the letters.
class frmIsoristikko : public Harjoituslomake, private Ristikkotaulu::Kuuntelija {
public:
    /// What its types add to the help and the info line (help_texts.cpp).
    static void Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int tyyppi);

    frmIsoristikko(Harjoitusympäristö& ympäristö, QWidget* valikko);

    const mIsoristikko& Ristikko() const { return *m_ristikko; }
    const Kuvapaikat& Paikat() const { return m_paikat; }
    Ristikkotaulu& Taulu() const { return *m_taulu; }
    /// Sets the scoring up for the grid's letter cells, an item each, with the topics of their words; the letters
    /// typed, the colours and the counters stay as they are.
    void Alusta_harjoitus_uudestaan();

    void ppOppikirja() override;
    void ppSanakirja() override;
    void ppApunäyttö() override;
    void ppKuuntelu() override;
    void ppEdellinenharjoitus() override;
    void ppSeuraavaharjoitus() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    /// Tab belongs to the grid.
    bool focusNextPrevChild(bool) override { return false; }

private:
    using Kohde = Ristikkotaulu::Kohde;

    bool Lataa() override;
    void Asettele_näkymä() override;
    void Aloita() override;
    void Lopeta() override { m_lisävihjeen_kello.stop(); }
    void AsetaINFO() override;

    /// Returns false, for `Lataa`.
    bool Ilmoita_latausvirhe(const Ristikkovirhe& virhe);
    QPixmap Tausta(const Ristikkonäkymä& näkymä);
    /// Brings the pictures, the grid and the extra hint up to date after the model has changed.
    void Päivitä();
    void Näytä_lisävihje();
    void Näytä_ruudun_arvo();
    const Sanataulukon_rivi& Sana() const { return m_ristikko->Sana(m_ristikko->Nykyinen_sana()); }
    bool Sana_ratkaistu() const { return m_ristikko->Ratkaistu(m_ristikko->Nykyinen_sana()); }

    void Näytä_sanavalikko(QPoint kohta);
    void Kirjaa_sanalle(Tapahtuma tapahtuma);

    // The keys and the mouse, in window_input.cpp.
    bool Käsittele_siirto(int näppäin, Qt::KeyboardModifiers vaihto);
    void Liiku(QPoint askel, bool hyppää);
    void Käsittele_Ctrl(int näppäin);
    void Kirjoita(const QString& teksti);
    void Tarkista();
    void Painettu(Kohde kohde, Qt::MouseButton painike, QPoint kohta) override;
    void Ruudukkoa_painettu(Kohde kohde, Qt::MouseButton painike, QPoint kohta);
    void Napsautettu(Kohde kohde) override;
    void Kaksoisnapsautettu(Kohde kohde) override;
    void Osoitettu(Kohde kohde) override;
    void Ruutua_osoitettu(QPoint paikka);
    QString Ratkaistun_vihje() const;

    Ristikkosäännöt m_säännöt;
    std::vector<Kielioppiaihe> m_tehtävän_aiheet;
    std::optional<mIsoristikko> m_ristikko;
    Kuvapaikat m_paikat;
    Ristikkotaulu* m_taulu;
    int m_vihjeen_sana = 0; ///< the word whose extra hint was offered last
    Timer m_lisävihjeen_kello;
};

} // namespace orvi
