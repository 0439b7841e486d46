#pragma once

#include <QString>

#include <optional>

namespace orvi {

/// The info bar's exercise-number box: it shows a number, or takes one from the keys.
struct Numerolaatikko {
    QString Harjoitusnumero;
    std::optional<int> Kohdistimen_paikka; ///< Set while a number is being typed.
    bool Kohdistin_näkyvissä = false;

    /// Empties the box and starts the typing.
    void Tyhjennä();
    void Lopeta_kirjoitus();
    /// Edits the number with a `Qt::Key`. Enter and Esc end the typing.
    void Näppäile(int näppäin);
};

} // namespace orvi
