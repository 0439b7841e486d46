#pragma once

#include "exercises/dictation/answer_box.h"
#include "framework/exercise/exercise_window.h"
#include "programs/mettiset/reading/big_picture_run.h"

#include <QLabel>

namespace orvi {

/// The big picture: the pupil names its numbered spots by typing, from a card list, or one card at a time.
class frmIsokuva : public Harjoituslomake {
public:
    /// What its types add to the help and the info line (help_texts.cpp).
    static void Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int tyyppi);

    frmIsokuva(Harjoitusympäristö& ympäristö, QWidget* valikko);

    const Isokuva& Harjoitus() const { return *m_harjoitus; }
    QLabel& Numero(int kohde) const { return *m_numerot[kohde - 1]; }
    QLabel& Kortti(int kortti) const { return *m_kortit[kortti - 1]; }
    QLabel& Ruutu(int ruutu) const { return *m_ruudut[ruutu - 1]; }
    Vastauslaatikko& Kirjoituslaatikko() const { return *m_kirjoitus; }
    /// A spot's centre in the picture, in pixels of the window.
    QPoint Kohdan_keskus(int kohde) const;

    void ppKuuntelu() override;
    void ppApunäyttö() override;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
    void keyPressEvent(QKeyEvent* tapahtuma) override;

private:
    bool Lataa() override;
    void Asettele_näkymä() override;
    void AsetaINFO() override;
    void Lopeta() override;

    void Päivitä();
    void Kirjoita();
    void Pudota(QPoint ikkunassa);
    /// Spots near a point of the picture (pixels), or right on it.
    std::vector<int> Kohdat_pisteessä(QPoint kuvassa, bool päällä) const;
    void Kuvaa_painettu(QPoint kuvassa);
    void Jälkeen_tuomion();
    /// What the info bar says while the pointer is over a box, a card or the typing box.
    void Näytä_osoitettu(QObject* kohde);

    std::optional<Isokuva> m_harjoitus;
    Isokuvan_kohdat m_murtokohdat{}; ///< as the spot file has them, read once
    QLabel* m_kuva;
    std::vector<QLabel*> m_numerot;
    std::vector<QLabel*> m_kortit;
    std::vector<QLabel*> m_ruudut;
    Sanelusäännöt m_kirjoitussäännöt;
    Erikoiskirjaimet m_erikoiskirjaimet;
    Vastauslaatikko* m_kirjoitus;
    QRect m_kuva_ala;                     ///< pixels
    std::vector<Isokuvan_kohta> m_kohdat; ///< scaled to the picture, pixels
    std::optional<int> m_raahattu;
    Timer m_ajastin;
    Timer m_leike;
    std::vector<Connection> m_kytkennät;
};

} // namespace orvi
