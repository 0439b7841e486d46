#pragma once

#include "framework/scoring/scoring.h"
#include "programs/mettiset/reading/big_picture.h"
#include "programs/mettiset/reading/typed_answer.h"

#include <functional>
#include <optional>

namespace orvi {

/// One run of a big-picture exercise. Items, their number boxes and the word cards count from 1 as the pupil sees
/// them; 0 is none. Variant 1 scores by item, variants 2 and 3 by card.
class Isokuva {
public:
    enum class Ilme { Tavallinen, Valittu, Vastattu, Väärin };
    enum class Viimeksi { Kortti, Numero };

    /// What the run asks of its window: to book an event of an item, and to say an item's word.
    struct Toimet {
        std::function<void(int kohta, Tapahtuma)> Kirjaa;
        std::function<void(int kohde)> Sano;
    };

    /// At least one item.
    Isokuva(std::vector<Isokuvakohde> kohteet, int sovellus, Random& random, Toimet toimet);

    int Kohtia() const { return sizeOf(m_kohteet); }
    int Sovellus() const { return m_sovellus; }
    const Isokuvakohde& Kohde(int kohde) const { return m_kohteet[kohde - 1]; }
    int Vihjeen_kohde(int kortti) const { return m_kartta.Vihjeen_kohde[kortti - 1] + 1; }
    int Vihjeen_paikka(int kohde) const { return m_kartta.Vihjeen_paikka[kohde - 1] + 1; }
    /// Card k shows the word of this item; once matched in variant 2 with the number it went to in front.
    QString Kortin_teksti(int kortti) const;
    /// A solved number box of variant 1 reads " word - translation ".
    QString Numeron_teksti(int kohde) const;

    Ilme Numeron_ilme(int kohde) const;
    Ilme Kortin_ilme(int kortti) const;
    bool Kohde_vastattu(int kohde) const { return m_kohde_vastattu[kohde - 1]; }
    bool Kortti_vastattu(int kortti) const { return m_kortti_vastattu[kortti - 1]; }

    int Nykyinen() const { return m_nykyinen; }
    int Valittu_numero() const { return m_valittu_numero; }
    int Valittu_vihje() const { return m_valittu_vihje; }
    /// Variant 3: the one card shown below the picture.
    int Näkyvä_kortti() const { return m_näkyvä_kortti; }
    Viimeksi Viimeksi_valittu() const { return m_viimeksi; }
    int Oikeat() const { return m_oikeat; }
    int Väärät() const { return m_väärät; }
    bool Valmis() const { return m_oikeat == Kohtia(); }

    /// The second after an answer (the window's one-second timer), or the clip after a right match: no input counts.
    /// A wrong match's red stays after it until the next press, drop or Enter.
    bool Lukittu() const { return m_ajastin || m_odottaa_leikettä; }
    bool Ajastin_käy() const { return m_ajastin; }
    bool Odottaa_leikettä() const { return m_odottaa_leikettä; }
    void Ajastimen_tikitys();
    /// The clip of a right match has played.
    void Leike_soitettu();

    // Variant 1.
    /// The typing box at a spot; none once all are named.
    std::optional<int> Kirjoituskohta() const { return m_kirjoituskohta; }
    bool Vastaus_odottaa() const { return m_vastaus_odottaa; }
    void Vastaus_muuttui() { m_vastaus_odottaa = true; }
    /// Enter in the typing box; nothing for an empty text, the last wrong one, or an unedited marked one.
    std::optional<Kirjoitustulos> Kirjoita(const QString& teksti);

    // All variants.
    /// A click on number box i, or a press on the picture near spot i.
    void Paina_numeroa(int kohde, bool kuvalla = false);
    void Kaksoisnapsauta_numeroa(int kohde);
    /// A card or small box dropped on number box i, or on the picture near it.
    void Pudota_numerolle(int kohde);
    void Enter();

    // Variants 2 and 3.
    /// A press on card k, or in variant 3 on small box k. Says whether the card can be dragged.
    bool Paina_korttia(int kortti);
    /// Variant 3's small box b, which shows card b. The window ignores it while sounds wait in the queue.
    bool Paina_ruutua(int ruutu);
    void Kaksoisnapsauta_korttia(int kortti);

    /// The toolbar's Listen.
    void Kuuntele();
    /// The answer screen: the item shown, the number it goes under, and the entry that pays.
    struct Apunäyttö {
        int kohde = 0;
        int numero = 0;
        int maksaja = 0;
    };
    Apunäyttö Apunäytön_kohde();

private:
    void Avaa_kirjoitus(int kohde);
    void Tuomitse(int kohde);
    void Pyyhi_väärä();
    int Ensimmäinen_avoin_kohde() const;
    int Ensimmäinen_avoin_kortti() const;

    std::vector<Isokuvakohde> m_kohteet;
    int m_sovellus;
    Toimet m_toimet;
    Vihjekartta m_kartta;
    std::vector<bool> m_kohde_vastattu;
    std::vector<bool> m_kortti_vastattu;
    std::vector<int> m_kortin_numero; ///< by card: the number it was matched to
    int m_väärä_kortti = 0;
    int m_väärä_numero = 0;
    int m_nykyinen = 0;
    int m_valittu_numero = 0;
    int m_valittu_vihje = 0;
    int m_edellinen_vihje = 0;
    int m_näkyvä_kortti = 0;
    Viimeksi m_viimeksi = Viimeksi::Kortti;
    int m_oikeat = 0;
    int m_väärät = 0;
    bool m_ajastin = false;
    bool m_odottaa_leikettä = false;
    bool m_seuraavaan = false;
    std::optional<int> m_kirjoituskohta;
    bool m_vastaus_odottaa = true;
    QString m_viimeisin_väärä;
};

} // namespace orvi
