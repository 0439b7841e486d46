/*
 * Builds and draws the panel beside the exercise's text, as boxes, a word bank, option lists or
 * side hints. Luo_sivupaneeli chooses the subclass by what the controller holds. In each one
 * Mitoita settles the font from the sizes of the panel and the text, and Laput then works out the
 * labels afresh from the exercise's state. The base class draws and hit-tests those labels and
 * hands a label's number back to Paina, Kaksoisnapsauta and Puhuttavaksi. That number is a gap for
 * side hints and an index into the controller's list elsewhere, so Laput must count in the same
 * order as that list.
 */
#include "exercises/gapfill/window/panels.h"

#include "exercises/gapfill/engine/layout.h"
#include "exercises/gapfill/window/gap_view.h"
#include "framework/content/gap_clips.h"
#include "platform/base/numbers.h"
#include "platform/ui/colours.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <map>

namespace orvi {

namespace {

constexpr int Reuna = 10;
constexpr int Lappujen_väli = 6;

/// The size of a label whose text wraps to fit `leveys`.
QSize Lapun_koko(const QString& teksti, const QFont& fontti, int leveys)
{
    const int tilaa = leveys - Lapun_reunat.left() - Lapun_reunat.right();
    // An empty text is measured as a space, so that its label still gets the height of one line.
    return {leveys, measureText(teksti.isEmpty() ? " " : teksti, fontti, tilaa).grownBy(Lapun_reunat).height()};
}

// Must take off the same margins as Lapun_koko, or a font fitted to this width would wrap
// differently in the label.
int Tekstin_tila(int lapun_leveys)
{
    return lapun_leveys - Lapun_reunat.left() - Lapun_reunat.right();
}

/// Aukko2: each gap's hint level with it.
class Sivuvihjeet : public Sivupaneeli {
public:
    // The hints are built once, here, because Mitoita needs them to fit the font. Later changes of
    // size touch the font alone.
    Sivuvihjeet(Aukko_ohjain& ohjain, const Aukkonäkymä& teksti, QWidget* parent) : Sivupaneeli(ohjain, teksti, parent)
    {
        Muodosta_sulkuvihjeet();
    }

    void Mitoita() override
    {
        // The hints are never set larger than the text of the first gap.
        const double Suurin = m_teksti.Aukon_fonttikoko(m_harjoitus.Aukko_paikalla(1));
        m_fontti = sansFont(Sovita_fontin_koko(m_vihjeet, Tekstin_tila(Leveys()), Suurin));
    }

    std::vector<Lappu> Laput() const override
    {
        std::vector<Lappu> kaikki;
        std::vector<Sivuryhmä> ryhmät;
        // Labels and groups are filled side by side, so index i means the same gap in both. A
        // skipped gap must be left out of both.
        for (const int aukko : m_harjoitus.Teksti().Aukkojärjestys()) {
            const Aukkotietue& tietue = m_harjoitus.Aukko(aukko);
            // Item numbers start from 1 and must follow text order, as the hints were appended in
            // that order.
            const QString& vihje = m_vihjeet[tietue.Kohdan_numero - 1];
            if (vihje.isEmpty() || (tietue.Ratkaistu && m_harjoitus.Ajo().Asetukset.Vihjeen_piilotus))
                continue;
            const bool aktiivinen = aukko == m_harjoitus.Aktiivinen_aukko();
            const QSize koko = Lapun_koko(vihje, m_fontti, Leveys());
            kaikki.push_back({aukko, {{Reuna, 0}, koko}, vihje, m_fontti, aktiivinen});
            // The label starts higher than the gap by its own top margin, which brings the hint's
            // text, not its frame, level with the gap.
            ryhmät.push_back(
                {m_teksti.Hae_aukon_sijainti(aukko).top() - Lapun_reunat.top(), double(koko.height()), aktiivinen});
        }
        std::vector<Lappu> näkyvät;
        // The labels were made at height 0 and get their real place here. One for which no place
        // comes back is not shown.
        const auto yläreunat = Sijoita_sivuvihjeet(ryhmät, height(), 2);
        for (size_t i = 0; i < kaikki.size(); ++i)
            if (yläreunat[i])
                näkyvät.emplace_back(kaikki[i]).Alue.moveTop(qRound(*yläreunat[i]));
        return näkyvät;
    }

private:
    int Leveys() const { return width() - 2 * Reuna; }

    void Muodosta_sulkuvihjeet()
    {
        // The number is the count of hints so far plus one, so the first hint begins with "(1) ".
        const bool numeroin = m_harjoitus.Ajo().Numeroidaan(Aukkotyyppi::Aukko2);
        for (const int aukko : m_harjoitus.Teksti().Aukkojärjestys()) {
            // A bracket stays on the line of the word that it encloses.
            QString vihje = m_harjoitus.Kohta(aukko).Tyypin_vihje(Aukkotyyppi::Aukko2);
            vihje.replace("( ", "(\u00a0").replace(" )", "\u00a0)");
            m_vihjeet << (numeroin ? QString("(%1) ").arg(m_vihjeet.size() + 1) + vihje : vihje);
        }
    }

    void Paina(int aukko) override { m_harjoitus.Vaihda_AktiivinenAukkokohta(aukko); }
    Osoitusviestit Viestit(int) const override
    {
        return {.Inforivi = 178, .Kuunteluvihje = "Kuuntele aukko hiiren kakkospainikkeella"};
    }
    std::optional<Puhuttava> Puhuttavaksi(int aukko) const override { return Puhuttava{aukko}; }

    QStringList m_vihjeet; ///< in text order
    QFont m_fontti;
};

/// Cloze2 and placing: the words to drag.
class Pankkipaneeli : public Sivupaneeli {
public:
    using Sivupaneeli::Sivupaneeli;

    void Mitoita() override { Muodosta_sanalaput(); }

    std::vector<Lappu> Laput() const override
    {
        const Sanapankki& pankki = *m_ohjain.Pankki();
        std::vector<Lappu> laput;
        int ylä = Reuna;
        // The label's number is its index in the bank's list, which Valitse and Puhuttavaksi use
        // as well.
        for (const Sanalappu& sana : pankki.Laput()) {
            const int numero = sizeOf(laput);
            const bool valittu = numero == pankki.Valittu_sanalappu();
            // Measured in bold even when drawn in regular type, so choosing a word does not change
            // its height and shift the words below it.
            const QSize koko = Lapun_koko(sana.Sana, sansFont(m_koko, true), Leveys());
            laput.push_back({numero,
                             {{(width() - Leveys()) / 2, ylä}, koko},
                             sana.Sana,
                             sansFont(m_koko, valittu || m_harjoitus.Kuvaus().Sijoittelu()),
                             valittu,
                             numero == pankki.Odottava_virhe()});
            ylä += koko.height() + Väli();
        }
        return laput;
    }

private:
    static constexpr int Sijoittelun_rivit = 10;

    int Leveys() const { return qRound(width() * (m_harjoitus.Kuvaus().Sijoittelu() ? 0.6 : 0.8)); }
    // Grows with the font between 2 and 6 pixels: 8 points give 2, 12 points give 3 and 18 points
    // give 6.
    int Väli() const { return std::clamp(qRound(m_koko / 2) - 3, 2, Lappujen_väli); }

    /// As large as the text, or the width, allows; a long bank is set smaller, down to the program's most rows.
    void Muodosta_sanalaput()
    {
        const Aukkosäännöt& säännöt = m_harjoitus.Ajo().Säännöt;
        const bool sijoittelu = m_harjoitus.Kuvaus().Sijoittelu();
        QStringList sanat;
        // A no-break space keeps a phrase in one piece, as Sovita_fontin_koko puts each word
        // between ordinary spaces on a line of its own. The size comes from the bank's full word
        // list, not from the labels on view.
        for (const Sanalappu& lappu : m_ohjain.Pankki()->Kaikki_sanat())
            sanat << QString(lappu.Sana).replace(' ', QChar::Nbsp);
        const double Suurin = m_teksti.Aukon_fonttikoko(m_harjoitus.Aukko_paikalla(1)) * (sijoittelu ? 1.8 : 1);
        m_koko = Sovita_fontin_koko(sanat, Tekstin_tila(Leveys()), Suurin, true);

        const auto rivejä = [&] {
            // The last row needs no gap after it, so one gap is added to the free height before
            // dividing. With a height of 420, rows of 30 and a gap of 3 this is (420 - 20 + 3) /
            // 33, or 12 rows.
            return (height() - 2 * Reuna + Väli()) / (Lapun_koko("X", sansFont(m_koko), Leveys()).height() + Väli());
        };
        const int tavoite = std::min(sizeOf(sanat), sijoittelu ? Sijoittelun_rivit : säännöt.Pankin_rivit - 1);
        // Both the row height and the gap depend on m_koko, so the rows are counted again after
        // each step. The size drops one point at a time and stops at 8 even if the target is not
        // met.
        while (rivejä() < tavoite && m_koko > 8)
            m_koko = std::ceil(m_koko) - 1;
        // Must come after the loop, so that the bank learns how many rows fit at the final size.
        m_ohjain.Pankki()->Aseta_rivit(rivejä());
    }

    void Paina(int lappu) override { m_ohjain.Pankki()->Valitse(lappu); }

    Osoitusviestit Viestit(int) const override
    {
        const Aukkosäännöt::Viestit& viestit = m_harjoitus.Ajo().Säännöt.Osoitus;
        if (m_harjoitus.Kuvaus().Sijoittelu())
            return {viestit.Sijoituslappu, viestit.Sijoituslapun_vihje};
        return {viestit.Pankkilappu, viestit.Pankkilapun_vihje, {}, m_harjoitus.Ajo().Säännöt.Pankin_kuunteluvihje};
    }

    std::optional<Raahattava> Raahattavaksi(const Lappu& lappu) const override
    {
        return Raahattava{Raahattava::Laji::Sanalappu, lappu.Numero, lappu.Teksti};
    }

    std::optional<Puhuttava> Puhuttavaksi(int lappu) const override
    {
        const Sanalappu& sana = m_ohjain.Pankki()->Laput()[lappu];
        // A word without a gap of its own is a distractor and is spoken by its distractor number.
        return sana.Aukko != 0 ? Puhuttava{sana.Aukko} : Puhuttava{0, sana.Harhasana};
    }

    double m_koko = 12;
};

/// Valinta2: each open gap's options level with it, after its number.
class Vaihtoehtopaneeli : public Sivupaneeli {
public:
    using Sivupaneeli::Sivupaneeli;

    void Mitoita_fontti()
    {
        QStringList otsikot;
        for (const Vaihtoehtolappu& lappu : m_ohjain.Listat()->Laput())
            otsikot << lappu.Vaihtoehto.Teksti;
        // Options are set at no more than seven tenths of the gap's size, so a 20-point text gives
        // at most 14 points.
        const double Suurin = 0.7 * m_teksti.Aukon_fonttikoko(m_harjoitus.Aukko_paikalla(1));
        m_fontti = sansFont(Sovita_fontin_koko(otsikot, Tekstin_tila(Leveys()), Suurin));
    }

    std::vector<Lappu> Laput() const override
    {
        const Vaihtoehtolistat& listat = *m_ohjain.Listat();
        std::vector<std::vector<Lappu>> ryhmien_laput;
        std::vector<Sivuryhmä> ryhmät;
        // Solved gaps are skipped but still counted, which keeps the number an index into the full
        // list, as Valittu and Odottava_virhe expect.
        for (int numero = 0; numero < sizeOf(listat.Laput()); ++numero) {
            const Vaihtoehtolappu& lappu = listat.Laput()[numero];
            if (m_harjoitus.Aukko(lappu.Aukko).Ratkaistu)
                continue;
            // Place 0 opens a new group. The list must therefore keep a gap's options together
            // with place 0 first, since later options join the latest group.
            if (lappu.Paikka == 0) {
                ryhmät.push_back(
                    {m_teksti.Hae_aukon_sijainti(lappu.Aukko).top(), 0, lappu.Aukko == m_harjoitus.Aktiivinen_aukko()});
                ryhmien_laput.emplace_back();
            }
            // The top is relative to the group for now. Two options of 24 pixels lie at 0 and 25
            // and make the group 50 high.
            const QRect alue({Vasen(), qRound(ryhmät.back().Korkeus)}, Lapun_koko(lappu.Otsikko(), m_fontti, Leveys()));
            ryhmien_laput.back().push_back({numero, alue, lappu.Otsikko(), m_fontti, numero == listat.Valittu(),
                                            numero == listat.Odottava_virhe()});
            ryhmät.back().Korkeus += alue.height() + 1;
        }
        std::vector<Lappu> näkyvät;
        const auto yläreunat = Sijoita_sivuvihjeet(ryhmät, height(), Lappujen_väli);
        // A group that got no place contributes no labels; the others move down as a whole.
        for (size_t i = 0; i < ryhmät.size(); ++i)
            for (const Lappu& lappu : yläreunat[i] ? ryhmien_laput[i] : std::vector<Lappu>())
                näkyvät.emplace_back(lappu).Alue.translate(0, qRound(*yläreunat[i]));
        return Pysyvinä(std::move(näkyvät));
    }

    void Mitoita() override
    {
        // The remembered places belong to the old size and would put the options wrongly after a
        // resize.
        m_paikat.clear();
        Mitoita_fontti();
    }

private:
    /// An answer shortens the text and moves the lists beside it. While the pointer is over the panel the options stay
    /// where the pupil saw them, so that the next double click lands on the option aimed at; they move on leaving.
    std::vector<Lappu> Pysyvinä(std::vector<Lappu> laput) const
    {
        if (!underMouse()) {
            m_paikat.clear();
            return laput;
        }
        // The first place seen for an option wins: try_emplace leaves an existing entry alone and
        // returns it. Options not seen before keep their new place.
        for (Lappu& lappu : laput)
            lappu.Alue = m_paikat.try_emplace(lappu.Numero, lappu.Alue).first->second;
        return laput;
    }

    void leaveEvent(QEvent*) override
    {
        m_paikat.clear();
        update();
    }

    bool Numeroin() const { return m_harjoitus.Ajo().Numeroidaan(Aukkotyyppi::Valinta2); }
    // Numbered lists leave 14 per cent of the width for the numbers, so 42 pixels of 300.
    int Vasen() const { return Numeroin() ? qRound(0.14 * width()) : Reuna; }
    int Leveys() const { return width() - Vasen() - Reuna; }
    const Vaihtoehtolappu& Vaihtoehto(int lappu) const { return m_ohjain.Listat()->Laput()[lappu]; }

    void Piirrä(QPainter& painter, const Lappu& lappu) const override
    {
        Sivupaneeli::Piirrä(painter, lappu);
        const Vaihtoehtolappu& vaihtoehto = Vaihtoehto(lappu.Numero);
        // The number stands beside the first option and serves the whole group.
        if (!Numeroin() || vaihtoehto.Paikka != 0)
            return;
        const bool aktiivinen = vaihtoehto.Aukko == m_harjoitus.Aktiivinen_aukko();
        painter.setPen(aktiivinen ? m_harjoitus.Ajo().Värit.Valinnan_väri : inkColour);
        painter.setFont(sansFont(m_fontti.pointSizeF(), true));
        painter.drawText(QRect(0, lappu.Alue.top() + Lapun_reunat.top(), Vasen() - 4, lappu.Alue.height()),
                         Qt::AlignRight, QString("%1.").arg(m_harjoitus.Aukko(vaihtoehto.Aukko).Kohdan_numero));
    }

    void Paina(int lappu) override { m_ohjain.Listat()->Valitse(lappu); }
    bool Kaksoisnapsauta(int lappu) override
    {
        m_ohjain.Listat()->Vahvista(lappu);
        // True tells the base class that the double click is dealt with, so it is not handled as
        // another press.
        return true;
    }
    Osoitusviestit Viestit(int) const override { return {182, m_harjoitus.Ajo().Säännöt.Kirjallisuus ? 181 : 0}; }

    std::optional<Raahattava> Raahattavaksi(const Lappu& lappu) const override
    {
        return Raahattava{Raahattava::Laji::Vaihtoehto, lappu.Numero, lappu.Teksti};
    }

    std::optional<Puhuttava> Puhuttavaksi(int lappu) const override
    {
        // Option number 0 is spoken as part 1, and the others as parts counted on from
        // Vaihtoehtojen_osat.
        const int numero = Vaihtoehto(lappu).Vaihtoehto.Numero;
        return Puhuttava{Vaihtoehto(lappu).Aukko, numero == 0 ? 1 : Äänitunnukset::Vaihtoehtojen_osat + numero};
    }

    QFont m_fontti;
    mutable std::map<int, QRect> m_paikat; ///< where each option was seen
};

/// A tile of wood grain that repeats without a seam.
QPixmap Puupinta(const QColor& väri)
{
    QPixmap pinta(287, 75);
    pinta.fill(väri);
    QPainter painter(&pinta);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int syy = 0; syy < 6; ++syy) {
        const double y = 6 + 12.5 * syy;
        const double kaari = syy % 2 == 0 ? 2.0 + syy : -5;
        QPainterPath viiva({0, y});
        // The curve ends at the height where it began, and its control points lie 96 pixels from
        // either end with opposite offsets. Height and slope thus agree where two tiles meet;
        // moving one point alone would show a kink.
        viiva.cubicTo(96, y + kaari, 191, y - kaari, pinta.width(), y);
        painter.strokePath(viiva, QPen(väri.darker(106 + 3 * (syy % 3)), 1 + syy % 2));
    }
    return pinta;
}

/// Sorting and picking: a column of named boxes.
class Laatikkopaneeli : public Sivupaneeli {
public:
    using Sivupaneeli::Sivupaneeli;

    void Mitoita() override { Muodosta_laatikot(); }

    std::vector<Lappu> Laput() const override
    {
        const Laatikot& laatikot = *m_ohjain.Laatikosto();
        std::vector<Lappu> laput;
        for (const Laatikkotietue& laatikko : laatikot.Laatikkolista()) {
            const int numero = sizeOf(laput);
            const QRect alue(Lappujen_väli, Lappujen_väli + numero * Korkeus(), width() - 2 * Lappujen_väli,
                             Korkeus() - Lappujen_väli);
            const bool valittu = numero == laatikot.Valittu();
            // A missing result compares unequal to false, so a box is marked wrong only after a
            // wrong answer.
            laput.push_back(
                {numero, alue, laatikko.Otsikko, m_fontti, valittu, valittu && laatikot.Viime_tulos() == false});
        }
        return laput;
    }

private:
    // Needs at least one box, as their number is the divisor. With a height of 406 and four boxes
    // each takes 100 pixels: 94 for the box and 6 for the space.
    int Korkeus() const { return (height() - Lappujen_väli) / sizeOf(m_ohjain.Laatikosto()->Laatikkolista()); }
    int Nimen_leveys() const { return qRound(0.7 * width()); }

    /// One font for all names: at most three lines each, well inside the box.
    void Muodosta_laatikot()
    {
        QStringList nimet;
        for (const Laatikkotietue& laatikko : m_ohjain.Laatikosto()->Laatikkolista())
            nimet << laatikko.Otsikko;
        // Reads m_fontti at each call, so the loop below tests the size it has just set. In a box
        // step of 100 pixels a name may be at most 80 high.
        const auto mahtuu = [&](const QString& nimi) {
            const int korkeus = measureText(nimi, m_fontti, Nimen_leveys()).height();
            return korkeus <= 3 * measureText("X", m_fontti).height() + 2 && korkeus <= 0.8 * Korkeus();
        };
        // This fits the longest word to the width; the loop then shrinks the font for the height
        // of the wrapped names, down to 8 points.
        m_fontti = sansFont(Sovita_fontin_koko(nimet, Nimen_leveys(), 20));
        while (m_fontti.pointSizeF() > 8 && !std::ranges::all_of(nimet, mahtuu))
            m_fontti = sansFont(m_fontti.pointSizeF() - 1);
    }

    void Piirrä_tausta(QPainter& painter) override { painter.fillRect(rect(), QColor(64, 0, 0)); }

    void Piirrä(QPainter& painter, const Lappu& lappu) const override
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(IM_Lootatausta[lappu.Valittu ? 1 : 0]);
        painter.drawRoundedRect(lappu.Alue, 10, 10);

        const Aukkovärit& värit = m_harjoitus.Ajo().Värit;
        // The latest result colours the chosen box alone; the other names stay on white.
        const std::optional<bool> tulos = lappu.Valittu ? m_ohjain.Laatikosto()->Viime_tulos() : std::nullopt;
        QRect nimi({}, measureText(lappu.Teksti, lappu.Fontti, Nimen_leveys()));
        nimi.moveCenter(lappu.Alue.center());
        painter.setBrush(!tulos ? QColor(Qt::white) : *tulos ? värit.Oikea_väri : värit.Väärä_väri);
        painter.drawRoundedRect(nimi.adjusted(-12, -4, 12, 4), 6, 6);
        painter.setPen(tulos ? QColor(Qt::white) : inkColour);
        painter.setFont(lappu.Fontti);
        painter.drawText(nimi.adjusted(-1, 0, 1, 0), Qt::AlignCenter | Qt::TextWordWrap, lappu.Teksti);
    }

    void Paina(int laatikko) override { m_ohjain.Paina_laatikkoa(laatikko); }

    // In sorting a double click puts the word into the box. In picking it returns false, and the
    // base class then treats the click as one more press.
    bool Kaksoisnapsauta(int laatikko) override
    {
        const bool luokittelu = m_harjoitus.Kuvaus().Luokittelu();
        if (luokittelu)
            m_ohjain.Pane_laatikkoon(laatikko);
        return luokittelu;
    }

    Osoitusviestit Viestit(int laatikko) const override
    {
        return {.Inforivi = 236, .Oma_vihje = m_ohjain.Laatikosto()->Laatikkolista()[laatikko].Sanat.join(", ")};
    }

    QFont m_fontti;
    // Indexed by whether the box is chosen: the darker wood is for the others, the lighter for the
    // chosen one.
    const QPixmap IM_Lootatausta[2]{Puupinta({0xB9, 0x85, 0x52}), Puupinta({0xEB, 0xC9, 0x94})};
};

} // namespace

// Must agree with the choices in Luo_sivupaneeli, whose last branch takes for granted that one of
// these conditions holds.
bool On_sivupaneeli(const Aukko_ohjain& ohjain)
{
    return ohjain.Laatikosto() || ohjain.Pankki() || ohjain.Listat() ||
           ohjain.Harjoitus().Sisältää(Aukkotyyppi::Aukko2);
}

// The order decides when several conditions hold: side hints come last, so they appear only
// without boxes, bank and lists. The parent widget owns the new panel.
Sivupaneeli* Luo_sivupaneeli(Aukko_ohjain& ohjain, const Aukkonäkymä& teksti, QWidget* parent)
{
    if (!On_sivupaneeli(ohjain))
        return nullptr;
    if (ohjain.Laatikosto())
        return new Laatikkopaneeli(ohjain, teksti, parent);
    if (ohjain.Pankki())
        return new Pankkipaneeli(ohjain, teksti, parent);
    if (ohjain.Listat())
        return new Vaihtoehtopaneeli(ohjain, teksti, parent);
    return new Sivuvihjeet(ohjain, teksti, parent);
}

} // namespace orvi
