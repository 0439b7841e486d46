/*
 * Prepares a story's text for reading, fits its page to the view, and converts between playing
 * time and the slider's segment numbers. While a story plays, Seuraa_tarinaa reads the player and
 * lets Tarinan_liukusäädin work out the slider's value.
 */
#include "programs/mettiset/reading/story.h"

#include "platform/base/numbers.h"

#include "platform/audio/player.h"
#include "platform/richtext/document.h"

#include <QSlider>
#include <QTextCursor>
#include <QtMath>

#include <cmath>

namespace orvi {

void Valmistele_tarina(QTextDocument& tarina, int kysymyksiä, qreal pistekoko)
{
    QTextCursor kursori(&tarina);
    kursori.select(QTextCursor::Document);
    QTextCharFormat koko;
    koko.setFontPointSize(pistekoko);
    kursori.mergeCharFormat(koko);

    const QString teksti = tarina.toPlainText();
    if (!teksti.startsWith(u'\n')) {
        kursori.movePosition(QTextCursor::Start);
        kursori.insertBlock(kursori.blockFormat(), kursori.charFormat());
    }
    // Each search starts at the top, so the lowest occurrence of a number's marker goes and later
    // ones stay.
    for (int i = 1; i <= kysymyksiä; ++i) {
        QTextCursor merkki = tarina.find(QString("(%1)").arg(i), 0, QTextDocument::FindCaseSensitively);
        if (!merkki.isNull())
            merkki.removeSelectedText();
    }
}

Tarinan_mitat Tarinan_mitat_näkymään(int leveys, double sivun_leveys, int pienin_zoomi)
{
    const double näkymä = leveys * twipsPerDocumentPixel;
    const int zoomi = std::max(10, qFloor(100 * näkymä / sivun_leveys));
    if (zoomi >= pienin_zoomi)
        return {zoomi, sivun_leveys};
    // A 6000-twip view of a 12000-twip page gives zoom 50; with a minimum of 80 the page becomes
    // 7500 wide.
    return {pienin_zoomi, std::floor(100 * näkymä / pienin_zoomi)};
}

std::optional<int> Tarinan_aloitussegmentti(const std::vector<Tekstisegmentti>& kappaleet, int liukusäädin)
{
    if (kappaleet.empty())
        return std::nullopt;
    return Äänen_alku(kappaleet, std::clamp(liukusäädin, 1, sizeOf(kappaleet)));
}

std::optional<int> Tarinan_liukusäädin(int alku, int viimeinen, qint64 ensimmäinen_ms, qint64 loppu_ms, qint64 kohta)
{
    if (alku >= viimeinen)
        return std::nullopt;
    // Segments count as equally long: from 3 to 7 in 8000 ms is 2000 each, so 5000 ms in gives 2 +
    // 3 = 5.
    const qint64 pituus = (loppu_ms - ensimmäinen_ms) / (viimeinen - alku);
    if (pituus <= 0)
        return std::nullopt;
    return int((kohta - ensimmäinen_ms) / pituus + alku);
}

bool Seuraa_tarinaa(const Player& soitin, int aloitus, QSlider& liukusäädin)
{
    const qint64 alku = soitin.positionMs() + soitin.remainingMs() - soitin.lengthMs();
    if (const auto arvo =
            Tarinan_liukusäädin(aloitus, liukusäädin.maximum(), alku, alku + soitin.lengthMs(), soitin.positionMs()))
        liukusäädin.setValue(*arvo);
    return soitin.isPlaying();
}

} // namespace orvi
