#pragma once

#include "framework/content/segments.h"

#include <QTextDocument>

class QSlider;

#include <optional>

namespace orvi {

class Player;

/// The story as the pupil reads it: in one size, a line feed in front, and without the question markers "(1)",
/// "(2)", ... of which the first of each is removed.
void Valmistele_tarina(QTextDocument& tarina, int kysymyksiä, qreal pistekoko = 22);

/// The story's zoom and the width of its page, in twips, in a view `leveys` pixels wide: the page's width fits the
/// view, or where that would zoom the story below `pienin_zoomi`, the story keeps that zoom on a page narrowed to the
/// view.
struct Tarinan_mitat {
    int Zoomi = 100;
    double Sivun_leveys = 0;
};
Tarinan_mitat Tarinan_mitat_näkymään(int leveys, double sivun_leveys, int pienin_zoomi);

/// The smallest zoom of the story of a pupil who is still learning to read: its letters are then as large as those
/// of a gap text at its smallest zoom, 14 points at 125 %.
constexpr int Lukemaan_oppivan_zoomi = 80;

/// Where playing starts for the slider's segment (0 counts as 1). None without segments, as when the story's task
/// file is missing.
std::optional<int> Tarinan_aloitussegmentti(const std::vector<Tekstisegmentti>& kappaleet, int liukusäädin);

/// The slider while a story plays from segment `alku` to the last one, `viimeinen`: `kohta` within the clip range
/// `ensimmäinen_ms` to `loppu_ms`. None while it cannot be told, and the slider stays.
std::optional<int> Tarinan_liukusäädin(int alku, int viimeinen, qint64 ensimmäinen_ms, qint64 loppu_ms, qint64 kohta);

/// Moves the slider with a story that plays from the slider's value `aloitus` to its maximum. False once the player
/// has stopped, when following can end.
bool Seuraa_tarinaa(const Player& soitin, int aloitus, QSlider& liukusäädin);

} // namespace orvi
