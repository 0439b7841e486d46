#pragma once

#include "framework/assessment/small_window.h"
#include "framework/scoring/feedback_text.h"
#include "platform/ui/failure.h"

class QTabBar;

namespace orvi {

/// An exercise's own instruction, for the second tab of the screen help.
struct Tehtävän_ohje {
    std::vector<QByteArray> Rtf; ///< shown one after another
    QString Ohjeleike;           ///< the clip that their sound fields play; empty: each names its own
    QString Teksti;              ///< shown when there is no `Rtf`; "#" stands for a space
};

/// The window of the final feedback and of the screen help. Its text never scrolls: the font shrinks until it fits.
class frmPalaute : public Pienikkuna {
public:
    enum class Välilehti { Näytön_ohje, Tehtävän_ohje };

    /// A field of an instruction whose data holds this plays the clip named after it.
    static constexpr char Äänikenttä[] = "Ääninumero:";

    frmPalaute(const QString& otsikko, TellFailure ilmoita, const Palkkikuvat& kuvat, QWidget* parent);

    void Aseta_palaute(std::vector<Tekstipala> palat);
    void Aseta_ohje(const QString& näytön_ohje);
    /// Puts the screen help on a tab, and the exercise's instruction, if any, on a second one.
    void Lisää_välilehdet(std::optional<Tehtävän_ohje> ohje, Välilehti avoin);
    void Lisää_kaiutin(std::function<void()> lue_ääneen);
    void Lisää_tulostus(std::function<void()> tulosta);

protected:
    void Asettele(QRect alue) override;

private:
    void Täytä();
    void Kirjoita(const std::vector<Tekstipala>& palat, int suurin_koko);
    bool Kirjoita_muotoiltu(const Tehtävän_ohje& ohje);

    std::vector<Tekstipala> m_palat;
    std::optional<Tehtävän_ohje> m_tehtävän_ohje;
    TellFailure m_ilmoita;
    QTabBar* m_välilehdet = nullptr;
};

} // namespace orvi
