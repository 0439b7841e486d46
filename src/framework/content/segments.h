#pragma once

#include <QByteArray>
#include <QString>

#include <tuple>
#include <vector>

namespace orvi {

/// A stretch of a text that has a clip of its own. Both bounds belong to it.
struct Tekstisegmentti {
    int Alku = 0;
    int Loppu = 0;
    bool Jatkuu = false;    ///< its sound begins in the segment before it
    bool Ohitetaan = false; ///< it runs on into the next one

    static auto fields(auto& self) { return std::tie(self.Alku, self.Loppu, self.Jatkuu, self.Ohitetaan); }
};

/// A stretch of a text that is linked to textbook topics. Both bounds belong to it.
struct Aihealue {
    int Alku = 0;
    int Loppu = 0;
    QString Aiheet; ///< topic keys separated by ";"

    static auto fields(auto& self) { return std::tie(self.Alku, self.Loppu, self.Aiheet); }
};

/// The segments of an exercise text or a book text. Segments are numbered from 1.
struct Äänisegmenttitietue {
    std::vector<Tekstisegmentti> Lauseet;
    std::vector<Tekstisegmentti> Kappaleet; ///< the listening units; the second starts the body
    std::vector<Aihealue> Aihealueet;

    static auto fields(auto& self) { return std::tie(self.Lauseet, self.Kappaleet, self.Aihealueet); }
};

/// The number of the first segment that holds the position; 0 when none does.
template <class Segmentti>
int Hae_segmentti_kohdasta(const std::vector<Segmentti>& segmentit, int kohta)
{
    for (size_t i = 0; i < segmentit.size(); ++i) {
        if (segmentit[i].Alku <= kohta && kohta <= segmentit[i].Loppu)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

/// The segment, numbered from 1, whose clip also speaks segment `numero`: back over the segments that continue the
/// sound of the one before them, as long as that one runs on.
int Äänen_alku(const std::vector<Tekstisegmentti>& segmentit, int numero);

/// The package, in the sound folder, of the book texts' segments.
inline constexpr QLatin1StringView Segmenttipaketti("rul_rtf.rec");
QString Segmenttijäsenen_nimi(int harjoitus);
QByteArray Kirjoita_äänisegmentit(const Äänisegmenttitietue& segmentit);

/// The segments of an exercise's book text. Empty when the package or its member is missing or damaged: the text
/// can then be read but not heard.
Äänisegmenttitietue Lue_kirjan_äänisegmentit(const QString& paketti, int harjoitus);

} // namespace orvi
