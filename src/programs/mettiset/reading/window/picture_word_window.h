#pragma once

#include "exercises/dictation/answer_box.h"
#include "framework/exercise/exercise_window.h"
#include "programs/mettiset/reading/picture_word_run.h"

#include <QLabel>

namespace orvi {

/// Pictures and their words: matched by dragging (variants 1 to 3, the third heard first), revealed or typed on a
/// grid of pictures (the word tests' variants 4 and 5).
class frmKuvasana : public Harjoituslomake {
public:
    /// What its types add to the help and the info line (help_texts.cpp).
    static void Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int tyyppi);

    frmKuvasana(Harjoitusympäristö& ympäristö, QWidget* valikko);

    const Kuvasana& Harjoitus() const { return *m_harjoitus; }
    QLabel& Kuva(int i) const { return *m_kuvat[i]; }
    QLabel& Sana(int i) const { return *m_sanat[i]; }
    QLabel& Kuvateksti(int i) const { return *m_kuvatekstit[i]; }
    /// The line right of word column `i` (0 or 1), drawn while the words of variants 1 to 3 wait on two or three
    /// columns.
    QWidget& Erotinviiva(int i) const { return *m_erotinviivat.at(i); }
    QLabel& Kuuntelunappi() const { return *m_kuuntele; }
    Vastauslaatikko& Kirjoituslaatikko() const { return *m_kirjoitus; }

    void ppKuuntelu() override;
    void ppApunäyttö() override;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
    void keyPressEvent(QKeyEvent* tapahtuma) override;
    bool focusNextPrevChild(bool seuraava) override;

private:
    /// The board's pictures in the order in which they stand on the screen.
    std::vector<int> Kuvien_järjestys() const;
    std::optional<int> Tilateksti(QObject* kohde, int kuva, int teksti, int sana) const;
    bool Lataa() override;
    void Asettele_näkymä() override;
    void AsetaINFO() override;
    void Aloita() override;
    void Lopeta() override;

    void Päivitä();
    void Jälkeen();
    void Kirjoita();
    void Pudota(QPoint ikkunassa);
    /// The items' pictures at the sizes of their labels, faded while the words are heard.
    std::vector<QPixmap> Kuvien_pixmapit() const;
    void Yhdistelyyn();

    std::optional<Kuvasana> m_harjoitus;
    std::vector<QLabel*> m_kuvat;
    std::vector<QLabel*> m_kuvatekstit;
    std::vector<QLabel*> m_sanat; ///< n + 1: the last is the empty cell
    std::array<QWidget*, 2> m_erotinviivat;
    int m_viivoja = 0; ///< how many lines the word list has now
    QLabel* m_kuuntele;
    QLabel* m_osoitin;
    Sanelusäännöt m_kirjoitussäännöt;
    Erikoiskirjaimet m_erikoiskirjaimet;
    Vastauslaatikko* m_kirjoitus;
    std::vector<bool> m_piilossa; ///< pictures hidden while listening
    std::optional<int> m_raahattu;
    Timer m_kello;
    int m_kellon_kierros = 0;
    std::vector<Connection> m_kytkennät;
};

} // namespace orvi
