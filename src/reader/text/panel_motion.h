#pragma once

#include <QRect>
#include <QString>

#include <vector>

namespace orvi {

class Kontrollihaku;
class Paneelisiirrot;

/// How the skin moves a panel as it opens and closes: the edge it rolls from (1 bottom, 2 top, 3 left, 4 right;
/// with any other the panel shows or hides at once) and how far it slides out of its place first, in pixels.
struct Paneelin_liike {
    int Suunta = -1;
    QPoint Siirtymä;
};

/// The panel's motion as the skin gives it now: a move that refers to other controls reads their places at this
/// moment. "unknown", a reference that cannot be read and a control the skin does not name all move nothing.
Paneelin_liike Lue_paneelin_liike(const Paneelisiirrot& siirrot, const QString& nimi, const Kontrollihaku& haku);

/// One frame of a panel's motion.
struct Paneelin_kehys {
    QRect Paikka;
    bool Näkyvä = true;
    bool operator==(const Paneelin_kehys&) const = default;
};

/// The frames of a roll of the panel at `täysi` in `askeleet` steps: opening from nothing to its full size, or
/// closing to nothing and then hidden at its full size. The edge of the direction stays where it is. Without a
/// direction, without steps or with a panel smaller than the steps there is only the end.
std::vector<Paneelin_kehys> Rullauksen_kehykset(QRect täysi, int suunta, int askeleet, bool avautuu);

/// The frames of a visible slide from `alku` to `loppu`: the vertical axis first when `pystyensin`, otherwise the
/// horizontal one, in steps of 2 pixels, each axis ending exactly at its end.
std::vector<Paneelin_kehys> Liukumisen_kehykset(QRect alku, QPoint loppu, bool pystyensin);

} // namespace orvi
