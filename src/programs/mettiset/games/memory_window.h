#pragma once

#include "framework/common/services.h"
#include "framework/toolbar/bar_window.h"
#include "programs/mettiset/games/memory_content.h"
#include "programs/mettiset/games/memory_game.h"

#include <QPixmap>

namespace orvi {

/// What the memory game draws, shuffles and times with, and whose best results it keeps.
struct Muistipelin_palvelut {
    Clock& clock;
    Random& random;
    mKuvaPaketti& kuvat;
    const mOppilastiedot& oppilas;
    TellFailure ilmoita; ///< content that cannot be played
};

/// The memory game beside its side panel of instructions, score bar and the run's best results. It is no exercise:
/// it books no events, and the menu lowers the section's plays when a pair was found.
class frmMuistipeli : public Palkkilomake {
public:
    frmMuistipeli(Muistipelin_palvelut palvelut, mRamoPalkkiKoodi& palkki, Muistipelin_sisältö sisältö,
                  Muistipelin_parhaat& parhaat, QWidget* parent = nullptr);

    const Muistipeli& Peli() const { return *m_peli; }
    /// How the cards show the pairs: 1 words, 2 words and pictures, 3 pictures.
    int Pelitapa() const { return m_sisältö.Pelitapa; }
    /// The best results that the side panel lists.
    const Muistipelin_parhaat& Parhaat() const { return m_parhaat; }
    /// Where card k lies in the window.
    QRect Kortin_alue(int k) const;

    void ppPalaa() override { close(); }
    void ppPoistu() override { close(); }
    void ppExit() override { close(); }

private:
    class Lauta;
    class Paneeli;

    void Asettele() override;
    void Sekoita_kortit();
    void Piirrä_etupuolet();
    void Napsautettu(int kortti);
    void Tikki();

    const Muistipelin_palvelut m_palvelut;
    Muistipelin_sisältö m_sisältö;
    Muistipelin_parhaat& m_parhaat;
    std::optional<Muistipeli> m_peli;
    std::vector<int> m_paikat; ///< the grid place of each card, shuffled
    Korttiruudukko m_ruudukko;
    std::vector<QPixmap> m_etupuolet; ///< drawn once at opening
    QPixmap m_selkä;
    Lauta* m_lauta;
    Paneeli* m_paneeli;
    Timer m_kello;
};

/// Opens the memory game of a section: false, after the message, when its content has no usable pair. Returns
/// whether the game used up a play.
bool Pelaa_muistipeliä(Muistipelin_palvelut palvelut, mRamoPalkkiKoodi& palkki, const QStringList& pelisisältö,
                       int luokka, int jakso, Muistipelin_parhaat& parhaat, QWidget* valikko);

} // namespace orvi
