#pragma once

#include "framework/exercise/exercise_window.h"
#include "programs/mettiset/games/hidden_puzzle.h"

#include <optional>

namespace orvi {

/// The hidden-word puzzle: the hint words on the left, the letter grid on its sign beside them. Found words
/// uncover their cells' pieces of a picture.
class frmPiilosana : public Harjoituslomake {
public:
    /// What its types add to the help and the info line (help_texts.cpp).
    static void Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int tyyppi);

    frmPiilosana(Harjoitusympäristö& ympäristö, QWidget* valikko);

    const Piilosana& Peli() const { return *m_peli; }
    /// Where cell (column, row) lies in the window.
    QRect Ruudun_alue(QPoint ruutu) const;
    /// Where hint line k lies in the window.
    QRect Vihjeen_alue(int k) const;
    /// The picture under the grid, at the grid's size on the screen.
    const QImage& Piilokuva() const { return m_piilokuva; }

    void ppApunäyttö() override;
    void ppKuuntelu() override;
    void ppSanakirja() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// The arrows, paging keys and Enter belong to the grid.
    bool focusNextPrevChild(bool) override { return false; }

private:
    class Ruudukko;
    class Vihjeet;

    bool Lataa() override;
    bool Tiimalasi_latauksessa() const override { return true; }
    void Asettele_näkymä() override;
    void AsetaINFO() override;

    void Toteuta(const Piilosanan_vaikutus& vaikutus);
    void Päivitä();

    std::optional<Piilosana> m_peli;
    QImage m_alkuperäinen_piilokuva; ///< as loaded: every layout scales this one, never its own last copy
    QImage m_piilokuva;
    Ruudukko* m_ruudukko;
    Vihjeet* m_vihjeet;
    QWidget* m_kyltti;
    QWidget* m_tausta; ///< the background picture, stretched over the play area
};

} // namespace orvi
