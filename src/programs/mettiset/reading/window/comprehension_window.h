#pragma once

#include "framework/content/segments.h"
#include "framework/exercise/answer_marks.h"
#include "framework/exercise/exercise_window.h"
#include "platform/richtext/text_view.h"
#include "programs/mettiset/controls/button.h"
#include "programs/mettiset/reading/questions.h"

#include <QLabel>
#include <QSlider>

namespace orvi {

/// Reading comprehension: multiple-choice questions on a story that is shown and read aloud (variant 1) or only heard
/// (variant 2).
class frmYmmärtäminen : public Harjoituslomake {
public:
    /// What its types add to the help and the info line (help_texts.cpp).
    static void Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int tyyppi);

    frmYmmärtäminen(Harjoitusympäristö& ympäristö, QWidget* valikko);

    const Ymmärtäminen& Harjoitus() const { return *m_harjoitus; }
    QLabel& Kysymysteksti() const { return *m_kysymys; }
    Sananappi& Vaihtoehto(int j) const { return *m_vaihtoehdot[j]; }
    Näppäin& Numeronappi(int i) const { return *m_numerot[i]; }
    const TextView& Tarina() const { return m_teksti; }
    Näppäin& Soita() { return m_soita; }
    Näppäin& Pysäytä() { return m_pysäytä; }
    QSlider& Liukusäädin() { return m_kohta; }
    const QLabel& Kuva() const { return *m_kuva; }

    void ppKuuntelu() override;
    void ppApunäyttö() override;
    void ppSanakirja() override;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
    void keyPressEvent(QKeyEvent* tapahtuma) override;

private:
    void Piirrä_tausta(const QRect& tarina);
    bool Lataa() override;
    void Asettele_näkymä() override;
    void AsetaINFO() override;
    void Lopeta() override;

    void Lataa_tarina();
    void Päivitä();
    void Jälkeen_vastauksen();
    void Soita_tarina();
    void Seuraa_soittoa();
    /// What the info bar says while the pointer is over a part.
    void Näytä_info(int viesti);

    std::optional<Ymmärtäminen> m_harjoitus;
    QLabel* m_kuva;
    QLabel* m_kysymys;
    std::vector<Sananappi*> m_vaihtoehdot;
    std::vector<Näppäin*> m_numerot;
    TextView m_teksti;
    /// The story's viewport, which the event filter knows by its address alone: it also sees the story being taken
    /// down.
    QWidget* m_tekstin_alue = nullptr;
    Näppäin m_soita;
    Näppäin m_pysäytä;
    QSlider m_kohta;
    bool m_tarina_näkyy = false;
    std::vector<Tekstisegmentti> m_kappaleet;
    int m_tehtävä = 0; ///< the story's task number, whose clips read it
    int m_aloitusleike = 0;
    double m_fonttikoko = 12;
    QString m_painettu_sana;
    bool m_sana_tarinasta = false;
    Timer m_uusi_kysymys;
    Timer m_seuranta;
    std::vector<Connection> m_kytkennät;
    std::vector<Connection> m_numeroyhteydet; ///< of the present exercise's number buttons
};

} // namespace orvi
