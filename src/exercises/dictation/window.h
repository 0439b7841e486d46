#pragma once

#include "exercises/dictation/board.h"
#include "framework/exercise/exercise_window.h"

namespace orvi {

/// The dictation: the pupil hears a word or a sentence and types it.
class frmSanelu : public Harjoituslomake, private Sanelu::Kuuntelija, private Sanelutaulu::Kuuntelija {
public:
    static constexpr int Aloituksen_viive = 500;

    frmSanelu(Harjoitusympäristö& ympäristö, QWidget* valikko);

    const Sanelu& Harjoitus() const { return *m_harjoitus; }
    Sanelutaulu& Taulu() const { return *m_taulu; }

    void ppSanakirja() override;
    void ppApunäyttö() override;
    void ppKuuntelu() override;

private:
    bool Lataa() override;
    void Asettele_näkymä() override;
    int Aloitusviive() const override { return Aloituksen_viive; }
    void Aloita() override;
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
    void Näytä_INFO(int rivi);
    void Näytä_valikko(QPoint kohta, const std::vector<Kielioppiaihe>& aiheet);
    const Sanelurivi& Nykyinen_rivi() const { return m_harjoitus->Rivi(m_harjoitus->Nykyinen_kohta()); }

    Sanelusäännöt m_säännöt;
    std::optional<Sanelu> m_harjoitus;
    std::unique_ptr<Sanelutaulu> m_taulu;
};

} // namespace orvi
