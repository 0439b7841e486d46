/*
 * Moves a button's settings between their struct and a key-to-value store, and gives other
 * controls the colour and default-skipping helpers to do the same. One table pairs each key with a
 * pointer to its field; `Lataa` and `Tallenna` both walk that table, so the two directions can't
 * drift apart. Field types pick the conversion at compile time, with colours passing through as
 * integers.
 */
#include "programs/mettiset/controls/properties.h"

#include <tuple>

namespace orvi {

int Väri_luvuksi(const QColor& väri)
{
    // Blue 255 alone gives 255 << 16 = 16711680, and green 192 alone gives 49152. Alpha is not
    // kept.
    return väri.red() | väri.green() << 8 | väri.blue() << 16;
}

QColor Väri_luvusta(int luku)
{
    // The shifts bind tighter than the masks. Each mask keeps its part within 0-255, the range
    // QColor accepts, and drops whatever the top byte holds.
    return {luku & 0xFF, luku >> 8 & 0xFF, luku >> 16 & 0xFF};
}

void Kirjoita_ominaisuus(Ominaisuusvarasto& varasto, const QString& avain, const QVariant& arvo, const QVariant& oletus)
{
    // Removing matters when the store already holds an older value: left there, it would come back
    // at the next load in place of the default.
    if (arvo == oletus)
        varasto.remove(avain);
    else
        varasto.insert(avain, arvo);
}

namespace {

// The field's type travels with the key, so a row whose type doesn't match its field fails to
// compile.
template <typename Arvo>
struct Avain {
    const char* nimi;
    Arvo Näppäimen_ominaisuudet::*kenttä;
};

// In the order in which a window stores them.
constexpr auto Ominaisuuksien_avaimet = std::make_tuple(
    Avain<double>{"FrameWidth", &Näppäimen_ominaisuudet::frameWidth},
    Avain<int>{"CharacterizingAngle", &Näppäimen_ominaisuudet::CharacterizingAngle},
    Avain<QColor>{"TopColor", &Näppäimen_ominaisuudet::TopColor},
    Avain<int>{"FrameStyle", &Näppäimen_ominaisuudet::frameStyle},
    Avain<QColor>{"FrameColor", &Näppäimen_ominaisuudet::frameColor},
    Avain<int>{"FrameRounding", &Näppäimen_ominaisuudet::FrameRounding},
    Avain<bool>{"TopPicture", &Näppäimen_ominaisuudet::TopPicture},
    Avain<bool>{"BallVisible", &Näppäimen_ominaisuudet::ballVisible},
    Avain<int>{"BallRounding", &Näppäimen_ominaisuudet::BallRounding},
    Avain<int>{"BallWidth", &Näppäimen_ominaisuudet::BallWidth},
    Avain<int>{"BallLeft", &Näppäimen_ominaisuudet::BallLeft}, Avain<int>{"BallTop", &Näppäimen_ominaisuudet::BallTop},
    Avain<bool>{"BallPicture", &Näppäimen_ominaisuudet::BallPicture},
    Avain<QColor>{"BallColor", &Näppäimen_ominaisuudet::BallColor},
    Avain<QString>{"BallText", &Näppäimen_ominaisuudet::BallText},
    Avain<QColor>{"BallTextColor", &Näppäimen_ominaisuudet::BallTextColor},
    Avain<QString>{"BallTextFontName", &Näppäimen_ominaisuudet::BallTextFontName},
    Avain<float>{"BallTextFontSize", &Näppäimen_ominaisuudet::BallTextFontSize},
    Avain<float>{"ProgressBarLeft", &Näppäimen_ominaisuudet::ProgressBarLeft},
    Avain<float>{"ProgressBarTop", &Näppäimen_ominaisuudet::ProgressBarTop},
    Avain<float>{"ProgressBarWidth", &Näppäimen_ominaisuudet::ProgressBarWidth},
    Avain<float>{"ProgressBarHeight", &Näppäimen_ominaisuudet::ProgressBarHeight},
    Avain<int>{"ProgressBarDirection", &Näppäimen_ominaisuudet::ProgressBarDirection},
    Avain<QColor>{"ProgressBarColor", &Näppäimen_ominaisuudet::ProgressBarColor},
    Avain<int>{"ProgressBarValue", &Näppäimen_ominaisuudet::ProgressBarValue},
    Avain<bool>{"ProgressBarVisible", &Näppäimen_ominaisuudet::ProgressBarVisible},
    Avain<QString>{"TopText", &Näppäimen_ominaisuudet::toptext},
    Avain<QString>{"TopTextFontName", &Näppäimen_ominaisuudet::TopTextFontName},
    Avain<int>{"TopTextFontSize", &Näppäimen_ominaisuudet::toptextFontSize},
    Avain<QColor>{"TopTextColor", &Näppäimen_ominaisuudet::toptextColor},
    Avain<int>{"TopTextLeft", &Näppäimen_ominaisuudet::toptextLeft},
    Avain<int>{"TopTextTop", &Näppäimen_ominaisuudet::toptextTop},
    Avain<bool>{"TopTextFontBold", &Näppäimen_ominaisuudet::TopTextFontBold},
    Avain<bool>{"Enabled", &Näppäimen_ominaisuudet::Enabled},
    Avain<QString>{"ToolTipTeksti", &Näppäimen_ominaisuudet::ToolTipTeksti},
    Avain<int>{"ToolTipShowTime", &Näppäimen_ominaisuudet::ToolTipShowTime},
    Avain<QColor>{"FrameMouseEfectColor", &Näppäimen_ominaisuudet::FrameMouseEfectColor},
    Avain<QString>{"topPicturePaketti", &Näppäimen_ominaisuudet::topPicturePaketti},
    Avain<bool>{"TopPictureAutoRedraw", &Näppäimen_ominaisuudet::TopPictureAutoRedraw},
    Avain<QString>{"BallFileName", &Näppäimen_ominaisuudet::BallFileName},
    Avain<QString>{"TopFileName", &Näppäimen_ominaisuudet::TopFileName});

// Counts the rows of the table. A new setting needs a field, a row and a new number here; without
// a row it is neither loaded nor saved. Keys are what stored windows hold, and some differ from
// their field in case, as "TopText" does from `toptext`.
static_assert(std::tuple_size_v<decltype(Ominaisuuksien_avaimet)> == 41);

template <typename Arvo>
QVariant Tallenteeksi(const Arvo& arvo)
{
    if constexpr (std::is_same_v<Arvo, QColor>)
        return Väri_luvuksi(arvo);
    else
        return QVariant::fromValue(arvo);
}

// The inverse of `Tallenteeksi`. A stored value that can't be converted gives zero or an empty
// value, not the field's default, which stands in for a missing key alone.
template <typename Arvo>
Arvo Tallenteesta(const QVariant& tallenne)
{
    if constexpr (std::is_same_v<Arvo, QColor>)
        return Väri_luvusta(tallenne.toInt());
    else
        return tallenne.value<Arvo>();
}

} // namespace

Näppäimen_ominaisuudet Näppäimen_ominaisuudet::Lataa(const Ominaisuusvarasto& varasto)
{
    // Starts out with every default in place, so a key that isn't found needs no handling. Values
    // are taken as stored, without range checks.
    Näppäimen_ominaisuudet ominaisuudet;
    std::apply(
        [&](const auto&... avain) {
            const auto lue = [&](const auto& a) {
                using Arvo = std::remove_reference_t<decltype(ominaisuudet.*a.kenttä)>;
                if (const auto löytö = varasto.find(QString::fromLatin1(a.nimi)); löytö != varasto.end())
                    ominaisuudet.*a.kenttä = Tallenteesta<Arvo>(*löytö);
            };
            (lue(avain), ...);
        },
        Ominaisuuksien_avaimet);
    return ominaisuudet;
}

void Näppäimen_ominaisuudet::Tallenna(Ominaisuusvarasto& varasto) const
{
    const Näppäimen_ominaisuudet oletus;
    std::apply(
        [&](const auto&... avain) {
            const auto kirjoita = [&](const auto& a) {
                // Value and default go through the same conversion, so they compare as variants of
                // one type, and colours compare as numbers. A `ProgressBarValue` of 40 is written;
                // once it is back to 0, the next save removes the key. Keys outside the table stay
                // untouched.
                Kirjoita_ominaisuus(varasto, QString::fromLatin1(a.nimi), Tallenteeksi(this->*a.kenttä),
                                    Tallenteeksi(oletus.*a.kenttä));
            };
            (kirjoita(avain), ...);
        },
        Ominaisuuksien_avaimet);
}

} // namespace orvi
