#pragma once

#include <QColor>
#include <QString>
#include <QVariantMap>

namespace orvi {

/// The stored properties of a control placed on a window: key to value. A missing key is the default.
using Ominaisuusvarasto = QVariantMap;

/// Colours are stored as 32-bit numbers, red in the lowest byte.
int Väri_luvuksi(const QColor& väri);
QColor Väri_luvusta(int luku);

/// Stores a value under its key, or removes the key when the value is its default.
void Kirjoita_ominaisuus(Ominaisuusvarasto& varasto, const QString& avain, const QVariant& arvo,
                         const QVariant& oletus);

/// The settings of one `Näppäin`. Lengths are twips; the placement of the progress bar is fractions of the top
/// picture. The names keep their historical spelling, because hosts and stored windows use them.
struct Näppäimen_ominaisuudet {
    double frameWidth = 100;
    int CharacterizingAngle = 45;
    QColor TopColor{0, 0, 255};
    int frameStyle = 0; ///< 1 = gradient frame, other = one colour
    QColor frameColor{255, 0, 0};
    int FrameRounding = 20;
    bool TopPicture = false;
    bool ballVisible = false;
    int BallRounding = 100;
    int BallWidth = 815;
    int BallLeft = 30;
    int BallTop = 30;
    bool BallPicture = false;
    QColor BallColor{255, 0, 0};
    QString BallText;
    QColor BallTextColor{0, 0, 0};
    QString BallTextFontName = QStringLiteral("Arial");
    float BallTextFontSize = 15;
    float ProgressBarLeft = 0.11f;
    float ProgressBarTop = 0.75f;
    float ProgressBarWidth = 0.15f;  ///< the bar's thickness, a share of the height
    float ProgressBarHeight = 0.85f; ///< the bar's length, a share of the width
    int ProgressBarDirection = 1;    ///< 1 = horizontal, other = vertical
    QColor ProgressBarColor{0, 192, 0};
    int ProgressBarValue = 0; ///< percent; a set caps it at 100, a load does not
    bool ProgressBarVisible = false;
    QString toptext;
    QString TopTextFontName = QStringLiteral("Arial");
    int toptextFontSize = 15;
    QColor toptextColor{0, 0, 0};
    int toptextLeft = 500;
    int toptextTop = 500;
    bool TopTextFontBold = false;
    bool Enabled = true; ///< false blocks the mouse only
    QString ToolTipTeksti;
    int ToolTipShowTime = 30000; ///< milliseconds
    QColor FrameMouseEfectColor{255, 255, 0};
    QString topPicturePaketti;
    bool TopPictureAutoRedraw = false;
    QString BallFileName;
    QString TopFileName;

    /// Every key that is missing gives its default.
    static Näppäimen_ominaisuudet Lataa(const Ominaisuusvarasto& varasto);
    /// Only the values that differ from their defaults are written.
    void Tallenna(Ominaisuusvarasto& varasto) const;

    bool operator==(const Näppäimen_ominaisuudet&) const = default;
};

} // namespace orvi
