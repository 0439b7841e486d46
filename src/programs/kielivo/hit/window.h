#pragma once

#include "framework/exercise/exercise_window.h"
#include "programs/kielivo/hit/panel.h"

namespace orvi {

/// The hit exercise: pictures travel along a band, and the pupil hits the one that belongs to a written or spoken word.
class frmOsuma : public Harjoituslomake, private Osumapaneeli::Kuuntelija {
public:
    /// What its types add to the help and the info line (help_texts.cpp).
    static void Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int tyyppi);

    frmOsuma(Harjoitusympäristö& ympäristö, QWidget* valikko);

    const Osuma& Harjoitus() const { return *m_harjoitus; }
    Osumapaneeli& Paneeli() const { return *m_paneeli; }
    int Askel() const { return m_nopeus.Askel(); }

    void ppApunäyttö() override;
    void ppKuuntelu() override;

private:
    using Laji = Osumapaneeli::Laji;
    using Osa = Osumapaneeli::Osa;

    bool Lataa() override;
    void Asettele_näkymä() override;
    void Aloita() override { Käynnistä_timeri(); }
    void Lopeta() override;
    void AsetaINFO() override { Näytä_pysyvä_inforivi(m_oikeat, m_väärät); }
    std::vector<Kielioppiaihe> Kohdan_aiheet() const override;

    void Painettu(Osa osa, Qt::MouseButton painike, QPoint kohta) override;
    void Napsautettu(Osa osa) override;
    void Tekstiä_kaksoisnapsautettu() override { Kuuntele_valittu(); }
    void Liuku_vedetty(double osuus) override;
    void Osoitettu(Osa osa) override;

    void Käynnistä_timeri();
    void Siirto_timer();
    void Muuta_nopeutta(bool nopeammaksi);
    void Valitse_tyyppi(Osumatila tila);
    void Kuvaan_osuttu(int kuva);
    void Viimeinen_ratkaistu();
    void Näytä_valitun_arvo();
    void Näytä_vihje(const QString& vihje);
    void Osoitin_pysähtyi();
    void Näytä_valikko(QPoint kohta);
    MenuEntry Sanastovalikko(const QString& teksti, QPoint kohta) const;

    void Aloita_lausunta();
    void Lausunta_tauko_Timer();
    void Kuuntele_valittu();
    void Lausu(int paikka);

    std::optional<int> Nykyinen_paikka() const;
    const Osumakohde& Kohde(int paikka) const { return m_harjoitus->Osumapaikat()[paikka]; }

    std::optional<Osuma> m_harjoitus;
    Nopeuden_valitsin m_nopeus;
    Osumapaneeli* m_paneeli;
    /// The size that the panel shows this run at; empty until it does.
    QSize m_näytetty;
    int m_oikeat = 0;
    int m_väärät = 0;
    int m_lausuntakerta = 0;
    int m_osoitettu_teksti = 0;
    /// The slot of the picture that was clicked last.
    std::optional<int> m_säästetty_tunniste;

    Timer m_siirto;
    Timer m_lausunta_tauko;
    Timer m_osoitin_paikallaan;
    Timer m_salli_valinta;
};

} // namespace orvi
