#pragma once

#include "exercises/dictation/board.h"
#include "exercises/dictation/listen_button.h"
#include "exercises/dictation/picture_board.h"
#include "framework/exercise/exercise_window.h"

#include <QLabel>

namespace orvi {

/// The dictation: the pupil hears a word or a sentence and types it.
class frmSanelu : public Harjoituslomake, private Sanelu::Kuuntelija, private Sanelutaulu::Kuuntelija {
public:
    /// What its types add to the help and the info line (help_texts.cpp).
    static void Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int tyyppi);

    static constexpr int Aloituksen_viive = 500;

    /// A program with a listen button of its own look gives its maker; the button then shows above a picture, or
    /// among the pictures of a picture dictation.
    frmSanelu(Harjoitusympäristö& ympäristö, QWidget* valikko, Kuuntelupainikkeen_tekijä kuuntelupainike = {});
    ~frmSanelu() override;

    const Sanelu& Harjoitus() const { return *m_harjoitus; }
    Sanelutaulu& Taulu() const { return *m_taulu; }
    /// The picture dictation, in `Mettiset`'s picture variants only.
    const Kuvasanelu* Kuvat() const { return m_kuvasanelu ? &*m_kuvasanelu : nullptr; }
    Kuvasanelutaulu& Kuvataulu() const { return *m_kuvataulu; }
    Vastauslaatikko& Kuvan_vastaus() const { return *m_kuvan_vastaus; }
    Kuuntelupainike* Kuuntelunappi() const { return m_kuuntele.get(); }
    /// The picture beside the boxes, in a program with its own listen button.
    const QLabel& Sanelun_kuva() const { return *m_kuva; }

    void ppSanakirja() override;
    void ppApunäyttö() override;
    void ppKuuntelu() override;

private:
    bool Lataa() override;
    Alkukirjaimen_sääntö Alkukirjain(const Harjoitustietue& tietue) const;
    bool Tiimalasi_latauksessa() const override { return true; }
    void Asettele_näkymä() override;
    int Aloitusviive() const override { return Aloituksen_viive; }
    void Aloita() override;
    void Lopeta() override;
    void AsetaINFO() override;
    std::vector<Kielioppiaihe> Kohdan_aiheet() const override;

    void Kohta_valittu(int rivi) override;
    void Kohta_tarkistettu(int rivi, const Sanelutuomio& tuomio) override;
    void Kaikki_ratkaistu() override;
    void Soita_kohdan_ääni(int rivi) override;
    void Pysäytä_äänet() override;

    void Laatikkoa_painettu(int rivi, Qt::MouseButton painike, QPoint kohta) override;
    void Kaiutinta_painettu(int rivi, Qt::MouseButton painike, QPoint kohta) override;
    void Osoitettu(std::optional<int> rivi) override;
    void Enter_painettu() override;

    QPixmap Tausta(const Saneluasettelu& asettelu);
    bool Kuvasanelua() const { return m_kuvasanelu.has_value(); }
    void Aseta_kuvasanelun_ikkuna();
    void Sijoita_kuvat();
    void Luo_kuvasanelun_kuvat();
    void Näytä_sanelun_kuva();
    void Aseta_kuuntelun_vihje(const QString& vihje);
    void Kuuntelu_Näppäin_Vapautettu();
    void Kuuntelunappia_osoitettu();
    void Toteuta(const Kuvasanelu::Vaikutus& vaikutus);
    void Päivitä_kuvasanelu();
    void Kuvan_vastaus_annettu();
    void Näytä_INFO(int rivi);
    void Näytä_valikko(QPoint kohta, const std::vector<Kielioppiaihe>& aiheet);
    const Sanelurivi& Nykyinen_rivi() const { return m_harjoitus->Rivi(m_harjoitus->Nykyinen_kohta()); }

    Sanelusäännöt m_säännöt;
    std::optional<Sanelu> m_harjoitus;
    std::unique_ptr<Sanelutaulu> m_taulu;

    Kuuntelupainikkeen_tekijä m_kuuntelupainikkeen_tekijä;
    std::unique_ptr<Kuuntelupainike> m_kuuntele;
    std::vector<Connection> m_yhteydet;
    QLabel* m_kuva = nullptr; ///< the exercise's one picture, beside the boxes
    QRect m_kuvan_alue;       ///< where that picture stands under the listen button; empty without the button
    int m_kuvan_rivi = 0;     ///< the row picture it shows, 0 for none
    std::optional<Kuvasanelu> m_kuvasanelu;
    Kuvasanelutaulu* m_kuvataulu = nullptr;
    Erikoiskirjaimet m_kirjaimet;
    Vastauslaatikko* m_kuvan_vastaus = nullptr;
    Timer m_kuuntelukello;
    Timer m_palautuskello;
    int m_kuuntelun_kerta = -1;
    int m_palautuksen_kerta = -1;
};

} // namespace orvi
