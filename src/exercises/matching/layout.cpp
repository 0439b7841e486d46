/*
 * Works out the places and font sizes of a matching exercise, and finds which word of the chosen
 * label was clicked. The layout is built in a fixed order: the pictures give the row positions and
 * the line unit, the sentences are fitted to these, and the words are placed to the right of the
 * sentences. All sentences share one font size and all words another. Places are in twips while
 * the text measurer works in pixels, so measures are converted on the way.
 */
#include "exercises/matching/layout.h"

#include "platform/base/text.h"
#include "platform/ui/units.h"

namespace orvi {

namespace {

constexpr int Kehyksen_reuna = 100;
constexpr int Suurin_lauseen_koko = 48;
constexpr int Pienin_yksirivinen_sana = 14;
constexpr int Suurin_kaksirivinen_sana = 28;

// Keeps references to the exercise and the measurer, so both must outlive it; it is made for a
// single layout.
class Asettelija {
public:
    Asettelija(const Yhdistely& harjoitus, QSize alue, int näytön_leveys, bool joustava, const TextMeasurer& mittaa)
        : m_harjoitus(harjoitus), m_alue(alue), m_määrä(harjoitus.Yhdistelykohteiden_määrä()),
          m_asetteluyksikkö(näytön_leveys / 10), m_joustava(joustava), m_mittaa(mittaa)
    {
    }

    Yhdistelyasettelu Asettele()
    {
        // The later steps read the first row and take the smallest and largest of the items, which
        // needs at least one.
        if (m_määrä == 0)
            return {};
        m_tulos.Rivit.resize(m_määrä);
        Skaalaa_kuvat();
        Skaalaa_lauseet();
        Skaalaa_sanat();
        const int koko = m_tulos.Lauseen_fonttikoko;
        // The shadow grows with the letters: size 24 gives 20, size 17 gives 14.5, and size 15
        // gives 10.5 or 9.5.
        m_tulos.Varjon_siirto = koko > 18 ? 20 : koko >= 16 ? 14.5 : m_joustava ? 10.5 : 9.5;
        // A share of the area's width. All sentences have the same left edge and width, so the
        // first row speaks for all.
        m_tulos.Kaistojen_raja = (m_tulos.Rivit[0].Lause.right() + Kuvan_sisennys) / m_alue.width();
        return m_tulos;
    }

private:
    static constexpr int Kuvan_sisennys = 65;

    struct Sovitus {
        int koko = Suurin_lauseen_koko;
        bool kolmirivinen = false;
    };

    QSize Mitat(const QString& teksti, int koko) const { return m_mittaa(teksti, sansFont(koko), 0) * twipsPerPixel; }
    // Two line units make up four fifths of the picture's height: a picture of 1000 gives 400 for
    // a line.
    int Riviyksikkö() const { return int(m_tulos.Kuvan_koko * 0.4); }
    double Lauseen_leveys() const { return m_alue.width() * 0.6 - 4 * m_asetteluyksikkö; }

    void Skaalaa_kuvat()
    {
        // The side is the smaller of what the width and the height allow. For five items in 15000
        // by 9000 with a unit of 100, the width allows 1700 and the height 1350, so the side is
        // 1350 and the gap 250.
        const int sivu = std::min(roundToEven(m_alue.width() * 0.08 + 5 * m_asetteluyksikkö),
                                  (m_alue.height() - (m_määrä + 4) * m_asetteluyksikkö) / (m_määrä + 1));
        const int kuvaväli = (m_alue.height() - m_määrä * sivu) / (m_määrä + 4);
        // An area too low for its rows gives a negative side, which becomes a picture size of
        // zero.
        m_tulos.Kuvan_koko = std::max(sivu, 0);

        // Of the gaps, two lie above the first picture, one between neighbours and three below the
        // last.
        int kuvan_ylälaita = 2 * kuvaväli;
        for (auto& rivi : m_tulos.Rivit) {
            const QRectF kuva(2 * m_asetteluyksikkö, kuvan_ylälaita, m_tulos.Kuvan_koko, m_tulos.Kuvan_koko);
            rivi.Kehys = kuva.adjusted(-Kehyksen_reuna, -Kehyksen_reuna, Kehyksen_reuna, Kehyksen_reuna);
            kuvan_ylälaita += m_tulos.Kuvan_koko + kuvaväli;
        }
    }

    /// Breaking a line is allowed only while a line is no higher than the line unit.
    bool Mahtuu(const QString& lause, Sovitus& sovitus) const
    {
        const int korkeus = Mitat(lause, sovitus.koko).height();
        if (korkeus > 2 * Riviyksikkö())
            return false;
        const QStringList sanat = lause.split(u' ');
        QString rivi;
        // Fills lines word by word; a word that makes the line too wide starts the next. The space
        // after a word counts towards the width, except after the last.
        for (int i = 0, rivejä = 1; i < sanat.size(); ++i) {
            const QString sana = i + 1 < sanat.size() ? sanat[i] + u' ' : sanat[i];
            rivi += sana;
            if (Mitat(rivi, sovitus.koko).width() <= Lauseen_leveys())
                continue;
            if (korkeus > Riviyksikkö() || ++rivejä > (m_joustava ? 3 : 2))
                return false;
            sovitus.kolmirivinen = sovitus.kolmirivinen || rivejä == 3;
            rivi = sana;
        }
        return true;
    }

    Sovitus Sovita(const QString& lause) const
    {
        Sovitus sovitus;
        // Tries 48, 44, 40 and so on downwards. The smallest size is accepted even if the sentence
        // doesn't fit.
        while (!Mahtuu(lause, sovitus) && sovitus.koko > Pienin_fonttikoko)
            sovitus.koko = Pienennä_Fonttikokoa(sovitus.koko);
        return sovitus;
    }

    /// Every sentence has room for the longer of its two forms, so that solving it moves nothing.
    void Skaalaa_lauseet()
    {
        QStringList lauseet;
        std::vector<Sovitus> sovitukset;
        for (const Yhdistelykohde& kohde : m_harjoitus.Yhdistelykohteet()) {
            const QString aukollinen = trimBlanks(kohde.Aukkolause);
            const QString kokonainen = trimBlanks(kohde.Kokonainen_lause);
            lauseet.append(aukollinen.size() > kokonainen.size() ? aukollinen : kokonainen);
            sovitukset.push_back(Sovita(lauseet.back()));
        }
        // The sentence that needs the smallest letters decides for all: 28, 20 and 24 give 20.
        const int koko = m_tulos.Lauseen_fonttikoko = std::ranges::min(sovitukset, {}, &Sovitus::koko).koko;

        for (int i = 0; i < m_määrä; ++i) {
            auto& rivi = m_tulos.Rivit[i];
            rivi.Lause = QRectF(5 * m_asetteluyksikkö + m_tulos.Kuvan_koko,
                                rivi.Kehys.top() + std::floor(m_tulos.Kuvan_koko / 10.0) + 200, Lauseen_leveys(),
                                2 * Riviyksikkö());
            if (!m_joustava)
                continue;
            // The longer form was chosen by its number of characters, but the one with blanks may
            // still be wider or higher when drawn, so both are measured.
            const QSize mitat = Mitat(lauseet[i], koko)
                                    .expandedTo(Mitat(trimBlanks(m_harjoitus.Yhdistelykohteet()[i].Aukkolause), koko));
            const int rivejä = mitat.width() <= Lauseen_leveys() ? 1 : sovitukset[i].kolmirivinen ? 3 : 2;
            // The height must be set before the label is centred on its frame, since the centring
            // reads it.
            rivi.Lause.setHeight(rivejä * mitat.height());
            rivi.Lause.moveTop(rivi.Kehys.center().y() - rivi.Lause.height() / 2);
        }
    }

    QString Pisin_sana() const
    {
        QStringList sanat;
        for (int i = 0; i < m_määrä; ++i)
            sanat.append(m_harjoitus.Sanan_teksti(i));
        // The longest is the widest when drawn, not the one with the most characters.
        return std::ranges::max(sanat, {},
                                [&](const QString& sana) { return Mitat(sana, m_tulos.Lauseen_fonttikoko).width(); });
    }

    int Kaksirivisen_koko(const QString& sana, int sarake) const
    {
        for (int koko = Suurin_kaksirivinen_sana; koko > Pienin_fonttikoko;) {
            // The wrapping reports the font size it ended up with, and the next try starts two
            // below that: three lines at 28 lead to a try at 26.
            const Rivitys rivitys = Rivitä_teksti(sana, sarake / twipsPerPixel, sansFont(koko), m_mittaa);
            if (rivitys.Rivejä < 3)
                return rivitys.Fonttikoko;
            koko = rivitys.Fonttikoko - 2;
        }
        return Pienin_fonttikoko;
    }

    void Skaalaa_sanat()
    {
        const QString pisin = Pisin_sana();
        const int sarake = roundToEven(m_alue.width() * 0.27 - 2 * m_asetteluyksikkö);
        int koko = Sovita_fonttikoko(pisin, sansFont(Pienin_fonttikoko), sarake, m_tulos.Kuvan_koko, Pienin_fonttikoko,
                                     m_tulos.Lauseen_fonttikoko, m_mittaa);
        // Two lines are a last resort of the flexible layout: a size of 13 leads to them, 14 stays
        // on one line.
        const bool kaksirivisiä = m_joustava && koko < Pienin_yksirivinen_sana;
        if (kaksirivisiä)
            koko = Kaksirivisen_koko(pisin, sarake);
        m_tulos.Sanan_fonttikoko = koko;

        for (int i = 0; i < m_määrä; ++i) {
            auto& rivi = m_tulos.Rivit[i];
            QSize mitat = Mitat(m_harjoitus.Sanan_teksti(i), koko);
            // Only words wider than the column get the double height; shorter ones keep one line
            // at the same size.
            if (kaksirivisiä && mitat.width() > sarake)
                mitat = {sarake, 2 * mitat.height()};
            // Leans on the sentence's right edge, so the sentences must have been placed already.
            rivi.Sana = QRectF(
                QPointF(rivi.Lause.right() + 2 * m_asetteluyksikkö, rivi.Kehys.center().y() - mitat.height() / 2.0),
                mitat);
        }
    }

    const Yhdistely& m_harjoitus;
    QSize m_alue;
    int m_määrä;
    int m_asetteluyksikkö;
    bool m_joustava;
    const TextMeasurer& m_mittaa;
    Yhdistelyasettelu m_tulos;
};

/// A label that is only a leading word and its head word is looked up whole.
Osoitettu_sana Sana_sanatekstistä(const QString& teksti, int x, const QFont& fontti, const QStringList& alkusanat,
                                  const TextMeasurer& mittaa)
{
    const QStringList sanat = Pilko_merkkijono(teksti, " ");
    const bool kokonaan = sanat.size() == 1 || (sanat.size() == 2 && Poista_alkusana(teksti, alkusanat) != teksti);
    QString alku;
    for (int i = 0; !kokonaan && i < sanat.size(); ++i) {
        alku += sanat[i] + u' ';
        // The beginning of the text is measured with its trailing space, so a gap belongs to the
        // word before it. If the beginnings are 40 and 95 wide, a press at 60 gives the second
        // word, number 1. A press beyond the last word gives the whole text.
        if (mittaa(alku, fontti, 0).width() >= x)
            return {Poista_loppumerkki(sanat[i]), i};
    }
    return {Poista_loppumerkki(teksti)};
}

/// The text stands in the middle of its label's height; lines below the third count as the third.
Osoitettu_sana Sana_lauseesta(const QString& teksti, QPoint painallus, QSize alue, const QFont& fontti,
                              const TextMeasurer& mittaa)
{
    const QStringList sanat = Pilko_merkkijono(teksti, " ");
    if (sanat.size() == 1)
        return {Poista_loppumerkki(teksti)};
    // At least 1, as it is a divisor below.
    const int riviväli = std::max(1, mittaa(teksti, fontti, 0).height());
    const int korkeus = mittaa(teksti, fontti, alue.width()).height();
    const int rivejä = std::clamp(roundToEven(double(korkeus) / riviväli), 1, 3);
    // With an area 100 high, text 60 high and lines of 20, the text starts at 20, so a press at 45
    // falls on row 1, the second. Presses above or below the text count as the first or last line.
    const int rivi = std::clamp((painallus.y() - (alue.height() - korkeus) / 2) / riviväli, 0, rivejä - 1);
    return Sana_rivillä(sanat, rivi, painallus.x(), alue.width(), fontti, mittaa).value_or(Osoitettu_sana());
}

} // namespace

Yhdistelyasettelu Asettele_harjoitus(const Yhdistely& harjoitus, QSize alue, int näytön_leveys,
                                     const Yhdistelysäännöt& säännöt, const TextMeasurer& mittaa)
{
    return Asettelija(harjoitus, alue, näytön_leveys, säännöt.Joustava_asettelu, mittaa).Asettele();
}

// The steps shrink with the size: 32 becomes 28, 30 becomes 28, and 20 becomes 19.
int Pienennä_Fonttikokoa(int koko)
{
    return koko - (koko > 30 ? 4 : koko > 20 ? 2 : 1);
}

// The press counts from the label's corner in pixels, which is why the sentence's area is
// converted before use. With nothing chosen the result is empty.
Osoitettu_sana Anna_Sana(const Yhdistely& harjoitus, const Yhdistelyasettelu& asettelu, QPoint painallus,
                         const QStringList& alkusanat, const TextMeasurer& mittaa)
{
    if (!harjoitus.Valittu_kohde())
        return {};
    if (harjoitus.Sana_painettu())
        return Sana_sanatekstistä(harjoitus.Sanan_teksti(*harjoitus.Valittu_sana()), painallus.x(),
                                  sansFont(asettelu.Sanan_fonttikoko), alkusanat, mittaa);
    const int lause = *harjoitus.Valittu_lause();
    return Sana_lauseesta(harjoitus.Lauseen_teksti(lause), painallus, toPixels(asettelu.Rivit[lause].Lause).size(),
                          sansFont(asettelu.Lauseen_fonttikoko), mittaa);
}

} // namespace orvi
