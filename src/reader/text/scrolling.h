#pragma once

#include <QtGlobal>

namespace orvi {

/// A text that the own scroll bar moves: its scroll position in twips from its top, which it keeps in its range.
class Vieritettävä {
public:
    virtual ~Vieritettävä() = default;
    virtual qint32 Vierityskohta() const = 0;
    virtual void Aseta_vierityskohta(qint32 kohta) = 0;
    /// Where the text's last line stands at the bottom of its view.
    virtual qint32 Suurin_vierityskohta() const = 0;
};

/// The section text's own scroll bar: a track, a thumb in it and two arrows, which move the text and follow it.
/// Twips throughout; the thumb top counts from the top of the track. The range is the text's whole height, so at
/// the thumb's end the text stands at the range less the track's height and its last line is in view.
class Tekstin_vieritys {
public:
    explicit Tekstin_vieritys(Vieritettävä& teksti) : m_teksti(teksti) {}

    /// Measures anew for a track of `raide` and a text `alue` high; the thumb follows the text's place.
    void Asettele(qint32 raide, qint32 alue);

    double Raide() const { return m_raide; }
    double Korkeus() const { return m_korkeus; }
    double Yläreuna() const { return m_yläreuna; }
    float Suhde() const { return m_suhde; }
    /// The thumb has reached the end of the track.
    bool Lopussa() const;

    /// Scrolls the text to where a thumb top puts it, keeping the thumb inside the track.
    void Siirrä_TX(qint32 yläreuna);
    /// The text scrolled, by any means: the thumb follows, unless the caller places it itself.
    void Teksti_vierityi();
    /// Set by whoever scrolls the text and puts the thumb on its own; every move of the bar clears it.
    bool Palkin_päivitys_estetty = false;

    /// One pass of a held arrow or track; false when the hold has nothing more to do.
    bool Alas_askel();
    bool Ylös_askel();
    /// `osoitin` is the pointer's place over the track.
    bool Raidan_askel(double osoitin);

    /// The thumb dragged by `siirtymä` from where it was grabbed.
    void Vedä(double siirtymä);

    enum class Näppäin { Sivu_alas, Sivu_ylös, Alkuun, Loppuun };
    void Näppäin_alas(Näppäin näppäin);

    static constexpr qint32 Nuolen_askel = 200;
    static constexpr qint32 Raidan_askel_twipeinä = 400;
    static constexpr qint32 Sivun_askel = 800;

private:
    void Rajaa_palkki();
    void Seuraa_tekstiä();
    void Aseta_teksti(qint32 kohta);

    Vieritettävä& m_teksti;
    double m_raide = 0;
    double m_korkeus = 0;
    double m_yläreuna = 0;
    float m_suhde = 0;
};

/// How far below the top of its frame the text stands at a scroll position: 200 twips at the top, closing as it
/// scrolls.
qint32 Tekstin_yläväli(qint32 vierityskohta);

} // namespace orvi
