#pragma once

#include <QString>

#include <optional>
#include <vector>

// The value language of a skin's definition text: formulas over numbers, references to the place and size of other
// controls, and colours.

namespace orvi {

/// Which of the two skinned forms holds a control.
enum class Olemuslomake { Ikkuna, Paneeli };

/// The form that holds a control of this name, tested as written: "btnMuistilappu(3)" is not "btnMuistilappu".
Olemuslomake Anna_kontrollin_lomake(const QString& nimi);

/// What a reference may read. `ominaisuus` is one of left, top, width, height, picture, text and autosize, or empty
/// for a property name outside these, which reads as empty text of a control that exists.
class Kontrollihaku {
public:
    virtual ~Kontrollihaku() = default;
    /// The property as text, numbers written with `formatNumber`; nothing when the form has no such control or the
    /// control lacks the property. `indeksi` is -1 for a control outside an array.
    virtual std::optional<QString> Ominaisuus(Olemuslomake lomake, const QString& nimi, int indeksi,
                                              const QString& ominaisuus) const = 0;
    /// The navigation panel form's own left, top, width, height or picture.
    virtual std::optional<QString> Paneelin_ominaisuus(const QString& ominaisuus) const = 0;
};

/// Replaces every "$(Name).Property " in a value by what the control holds. Nothing when a reference is malformed
/// or cannot be resolved, and when replacing goes on without end (a value that brings its own reference back).
std::optional<QString> Korvaa_viittaukset(const QString& arvo, const Kontrollihaku& haku);

/// A formula split at its operators: operator k follows operand k.
struct Lausekkeen_osat {
    std::vector<QString> operandit;
    std::vector<QString> operaattorit;
};

/// Nothing for a formula that is empty or only blanks.
std::optional<Lausekkeen_osat> Pilko_lauseke(const QString& lauseke);

/// The value of a formula of "^", "/", "*", "+" and "-", in that precedence and each from the left, as text with a
/// decimal comma. Text without operators comes back as it is. It always ends: a trailing "^", "/" or "*", a
/// division by zero, a result too large to hold and more than 100 operators all give "0", and a formula whose
/// working would give itself back (operators with nothing between them, such as "2*3**") gives nothing.
std::optional<QString> Laske_lauseke(const QString& lauseke);

/// A formula's value as a number; text without operators reads by its leading number. Nothing where
/// Laske_lauseke gives nothing.
std::optional<double> Laske_luvuksi(const QString& lauseke);

/// What a reference reads, told from its name and property once.
struct Viittauksen_kohde {
    enum class Laji { Kontrolli, Paneeli, Tyhjä, Ei_mitään };
    Laji laji = Laji::Kontrolli;
    Olemuslomake lomake = Olemuslomake::Ikkuna;
    QString kontrolli;
    int indeksi = -1;
    QString ominaisuus; ///< a known property in lower case, or empty
};

/// A formula parsed once with its references, worked out at each pass on their values of the moment. It gives what
/// replacing them as text (Korvaa_viittaukset) and working out that text (Laske_luvuksi) gives, to the last bit: a
/// formula of numbers and references between operators is reckoned on the numbers while every reference reads as an
/// unsigned number, and any other formula, or a reference that reads otherwise, goes the way of the text.
class Kaava {
public:
    explicit Kaava(QString teksti);
    /// Nothing when a reference is malformed or cannot be resolved, or the formula is (Laske_lauseke).
    std::optional<double> Arvo(const Kontrollihaku& haku) const;

    /// Numbers and references between operators; a reference's number is 0 until it is read.
    struct Osat {
        std::vector<double> luvut;
        std::vector<QChar> merkit;
        std::vector<std::pair<std::size_t, Viittauksen_kohde>> viittaukset; ///< the number each gives, what it reads
    };

private:
    QString m_teksti;
    std::optional<Osat> m_osat; ///< nothing for a formula that goes the way of the text
};

/// A colour in the platform's order, red in the low byte: "&H..." as a number, a palette number 0-15, three parts
/// "r,g,b", or any other number. Nothing for a plain number outside the palette.
std::optional<qint32> Muunna_väriksi(const QString& arvo);

} // namespace orvi
