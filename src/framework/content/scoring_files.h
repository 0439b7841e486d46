#pragma once

#include <QStringList>

#include <array>
#include <vector>

// The ".khk" files of scoring and feedback. `Jäsennä` takes the deciphered lines and throws FileError naming `polku`
// when they are damaged; `Rivit` gives the lines to write.

namespace orvi {

/// What wrong answers and aids cost ("Pisteet.khk").
struct Pisteytystaulukko {
    struct Rivi {
        int Tyyppi = 0;
        int Alatyyppi = 0;
        int Taso = 0;
        std::array<int, 4> Prosentit{}; ///< wrong answer, help, vocabulary, listening
    };

    std::vector<Rivi> Vähennykset;

    static Pisteytystaulukko Jäsennä(const QStringList& rivit, const QString& polku);
    QStringList Rivit() const;

    /// The percentages of the first row that fits; zeros when none does.
    std::array<int, 4> Prosentit(int tyyppi, int alatyyppi, int taso) const;
};

struct Palauteteksti {
    QString Äänilinkki; ///< shown above the text; a click plays the clip
    QString Teksti;
    int Alin_pistemäärä = 0;
    int Ylin_pistemäärä = 0;
    int Äänen_numero = 0;
};

/// The sentences of the final feedback ("pal" + product code + ".khk").
struct Palautetekstitiedosto {
    /// With `Linkit` a line starts with its link text, and a number field must be a number as a whole.
    enum class Muoto { Tekstit, Linkit };

    std::vector<Palauteteksti> Palautetekstit;

    static Muoto Tuotteen_muoto(const QString& tuotekoodi);
    /// The last line is never read, so the last text needs its line break.
    static Palautetekstitiedosto Jäsennä(const QStringList& rivit, Muoto muoto, const QString& polku);
    QStringList Rivit(Muoto muoto) const;
};

/// The sentences on a topic, by the share of right answers ("KumuPal.khk").
struct Kumupalautetiedosto {
    static constexpr int Ryhmiä = 6;

    std::array<QStringList, Ryhmiä> Kumupalauteryhmät;

    /// Groups the lines by their category digit; other lines are ignored.
    static Kumupalautetiedosto Laske_kumupalaute_ryhmät(const QStringList& rivit);
    QStringList Rivit() const;

    /// The sentences for a percentage of right answers; there may be none.
    const QStringList& Ryhmä(int osaaminen) const;
};

} // namespace orvi
