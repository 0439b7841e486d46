#pragma once

#include "exercises/dictation/answer_box.h"
#include "framework/exercise/exercise_window.h"
#include "programs/mettiset/controls/button.h"
#include "programs/mettiset/games/conversation_layout.h"
#include "programs/mettiset/games/conversation_run.h"

#include <QImage>
#include <QScrollBar>

#include <memory>
#include <optional>

namespace orvi {

/// The conversation: two pictured speakers and, between them, the column of their turns. The pupil types each line
/// after hearing it, chooses it among options after hearing it, or chooses it after reading an instruction.
class frmTokaDialogi : public Harjoituslomake {
public:
    /// What its types add to the help and the info line (help_texts.cpp).
    static void Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int tyyppi);

    frmTokaDialogi(Harjoitusympäristö& ympäristö, QWidget* valikko);
    ~frmTokaDialogi() override;

    const Keskustelun_kulku& Kulku() const { return *m_kulku; }
    /// Where things are, in window coordinates, for a pupil's hand.
    QRect Vaihtoehdon_alue(int paikka) const;
    QRect Vuoron_alue(int t) const;
    QRect Palstan_alue() const;
    QRect Ohjepaneeli(int puhuja) const;
    Vastauslaatikko& Vastaus() const { return *m_vastaus; }
    QScrollBar& Vierityspalkki() const { return *m_vieritys; }
    /// The size of every instruction that typing shows.
    double Ohjeen_fonttikoko() const { return m_ohjeen_koko; }
    Näppäin& Kuuntelunappi(int puhuja) { return *m_kuuntelu.at(static_cast<size_t>(puhuja - 1)); }

    void ppApunäyttö() override;
    void ppKuuntelu() override;
    void ppSanakirja() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Puoli;
    class Palsta;

    bool Lataa() override;
    bool Tiimalasi_latauksessa() const override { return true; }
    void Asettele_näkymä() override;
    void Aloita() override;
    void Lopeta() override;
    void AsetaINFO() override;

    /// A conversation starts with its column at the top: the scroll bar hidden, without range, at 0.
    void Nollaa_vieritys();
    void Rakenna_näkymä();
    void Sijoita_vuorolaatikot();
    void Alusta_kuuntelunäppäimet();
    /// One size for every turn label, from the widest line.
    double Sovita_vuorojen_fonttikoko() const;
    double Sovita_vaihtoehtojen_fonttikoko(const Keskusteluvuoro& vuoro) const;
    void Toteuta(const Keskustelun_kulku::Vaikutus& vaikutus);
    void Tikki();
    void Päivitä();
    void Näytä_edistyminen();
    void Vastaus_annettu();
    void Pudotettu(QPoint kohta);
    void Näytä_tila(int viesti);
    int Kohta() const { return m_kulku->Nykyinen_vuoro(); }

    Sanelusäännöt m_säännöt;
    Erikoiskirjaimet m_kirjaimet;
    std::optional<Keskustelun_kulku> m_kulku;
    Keskusteluasettelu m_asettelu;
    std::array<QImage, 2> m_kuvat;
    std::array<QImage, 2> m_haalistetut;
    std::array<Puoli*, 2> m_puolet{};
    Palsta* m_palsta = nullptr;
    std::array<std::unique_ptr<Näppäin>, 2> m_kuuntelu;
    Vastauslaatikko* m_vastaus = nullptr;
    QScrollBar* m_vieritys = nullptr;
    std::vector<Connection> m_yhteydet;
    Timer m_taimeri;
    int m_ajastimen_kerta = -1;
    int m_vastauksen_vuoro = 0;
    double m_vuorojen_koko = 12;
    double m_vaihtoehtojen_koko = 12;
    double m_nimien_koko = 12;
    double m_ohjeen_koko = 10;
    bool m_aloitettu = false;
};

} // namespace orvi
