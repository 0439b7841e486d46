#pragma once

#include "platform/base/files.h"
#include "support/journey.h"

namespace orvi {

/// Gives a journey under Mettiset's rules the tile package that the sample lacks: pale yellow tiles, and one pale
/// green.
inline void installTiles(const Journey& journey, int greenTile)
{
    const QString tile = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
        <rect width="8" height="8" fill="%1"/></svg>)";
    std::vector<Ohjelmapaketti::Member> tiles(64, {"", tile.arg("#ffffcc").toUtf8()});
    tiles.at(greenTile - 1).bytes = tile.arg("#ccffcc").toUtf8();
    saveFile(journey.contentPath("Kuvat/pin.kiz"), Ohjelmapaketti::write(tiles));
}

} // namespace orvi
