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

/// Reads the lines of a ".mtk" file and derives whatever they leave unset. A bad value throws `FileError` for `polku`.
Valikkotyyli Jäsennä_valikkotyyli(const QStringList& rivit, bool kiinteät_marginaalit, const QString& polku = {});

} // namespace orvi
