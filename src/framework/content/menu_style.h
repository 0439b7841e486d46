#pragma once

#include <QColor>
#include <QStringList>

#include <array>

namespace orvi {

/// One text look of a menu style.
struct Valikkofontti {
    QString FontName;
    double FontSize = -1;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    QColor FontColor;
};

/// The colours and fonts of the main menu. The arrays go by the level class of an exercise.
struct Valikkotyyli {
    QString Nimi = "Default";
    Valikkofontti ValikkoTxt{.FontColor = Qt::black};
    Valikkofontti HarjoitusTxt;
    Valikkofontti PassiiviValikkoTxt;
    Valikkofontti PassiiviHarjoitusTxt;
    Valikkofontti AktiiviHarjoitusTxt{.FontBold = true};
    Valikkofontti AktiiviValikkoTxt{.FontBold = true, .FontColor = Qt::white};
    QColor ValikkoColor;
    std::array<QColor, 3> HarjoitusColor;
    QColor PassiiviValikkoColor;
    std::array<QColor, 3> PassiiviHarjoitusColor;
    QColor AktiiviValikkoColor;
    QColor PassiiviAktiiviColor;
    QColor ValintaColor;
    int Left = 64;
    int Top = 32;
    int Tulosleveys = 32;
    struct {
        int Left = 6, Top = 6, Right = 6, Bottom = 6;
    } Marginaali;

    /// Rows are measured in bold whenever one of them may be drawn so.
    bool Mitataan_lihavana() const
    {
        return ValikkoTxt.FontBold || AktiiviValikkoTxt.FontBold || AktiiviHarjoitusTxt.FontBold;
    }
};

/// What a ".mtk" file sets, before the menu derives what it leaves unset.
struct Valikkotyylin_arvot {
    Valikkotyyli Tyyli;
    double Tasosävyero = 0.13; ///< how much darker each level's rows are than the one before
};

/// Reads the lines of a ".mtk" file. A bad value throws `FileError` for `polku`.
Valikkotyylin_arvot Lue_valikkotyyli(const QStringList& rivit, const QString& polku = {});

/// The name by which the settings list a style file: the text between the first and the second "=" of the first line
/// that holds both a "=" and the letters NIMI in any case, trimmed, whether or not that line is an entry.
QString Valikkotyylin_nimi(const QStringList& rivit);

} // namespace orvi
