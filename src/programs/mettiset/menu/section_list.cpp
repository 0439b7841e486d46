/*
 * Finds a section's picture and task number and computes the start screen's left column: the grade
 * buttons, the box under them and the section list inside it. The buttons are laid out in pixels,
 * the list in twips relative to its box. The list is measured with the caller's measurer and laid
 * out again at each smaller size until it fits, so drawing needs only the final size and
 * positions.
 */
#include "programs/mettiset/menu/section_list.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"

#include <QHash>

namespace orvi {

QString Jaksokuva(int luokka, int jakso)
{
    // The first picture number of each grade and its count of pictures. The runs follow one
    // another, so a changed count moves the starts after it. Grade 2, section 3 gives 4 + 3 - 1 =
    // 6, "Suomi06.jpg".
    static const std::array<int, 6> alku = {1, 4, 12, 15, 16, 18};
    static const std::array<int, 6> jaksoja = {3, 8, 3, 1, 2, 2};
    if (luokka < 1 || luokka > 6 || jakso < 1 || jakso > jaksoja[luokka - 1])
        return {};
    return QStringLiteral("Suomi%1.jpg").arg(zeroPadded(alku[luokka - 1] + jakso - 1, 2));
}

int Hae_jakson_tietonumero(int luokka, int jakso)
{
    // Grade 3's first section has always been 428, and nothing is 423.
    static const QHash<QString, int>& numerot =
        *new QHash<QString, int>{{"11", 410}, {"12", 411}, {"13", 412}, {"21", 413}, {"22", 414}, {"23", 415},
                                 {"24", 416}, {"25", 417}, {"26", 418}, {"27", 419}, {"31", 428}, {"32", 420},
                                 {"33", 421}, {"41", 422}, {"51", 424}, {"52", 425}, {"61", 426}, {"62", 427}};
    // The key is the two numbers written together, and a key not in the table gives 0.
    return numerot.value(QString::number(luokka) + QString::number(jakso));
}

Luokkanappien_asettelu Asettele_luokkanapit(int W, int H)
{
    Luokkanappien_asettelu asettelu;
    // For a width of 801, 745 / 6 gives 124 and the buttons are 161 wide.
    const int kuudesosa = roundToEven(W - 0.07 * W) / 6; // the remainder dropped
    const int a = roundToEven(kuudesosa * 1.3);
    const int b = roundToEven(0.08 * H);
    for (int i = 1; i <= 6; ++i)
        asettelu.napit[i - 1] = QRect(roundToEven(0.01 * W), roundToEven(i * 0.01 * H + b * (i - 1)), a, b);
    const QRect& viimeinen = asettelu.napit[5];
    // The height leaves out six buttons and eight gaps of a hundredth: six above the buttons, one
    // above the box and one below it. At a height of 600 the box runs from 330 to 594.
    asettelu.selite =
        QRect(roundToEven(0.01 * W), roundToEven(viimeinen.top() + b + 0.01 * H), a, roundToEven(H - 0.08 * H - 6 * b));
    return asettelu;
}

QStringList Jakson_sanat(const QString& otsikko)
{
    QStringList sanat;
    for (const QString& sana : otsikko.split(u' ')) {
        // Keeps "Osa 2" as one word, so that a line cannot break before the digit. A 0 or a number
        // of two digits stays a word of its own.
        if (!sanat.isEmpty() && sana.size() == 1 && sana[0] >= u'1' && sana[0] <= u'9')
            sanat.back() += u' ' + sana;
        else
            sanat << sana;
    }
    return sanat;
}

namespace {

constexpr int Pienin_koko = 6;

} // namespace

Jaksoluettelo Asettele_jaksoluettelo(const QStringList& otsikot, QSizeF laatikko, const TextMeasurer& mittaa)
{
    Jaksoluettelo luettelo;
    std::vector<QStringList> sanat;
    QString pisin;
    for (const QString& otsikko : otsikot) {
        sanat.push_back(Jakson_sanat(otsikko));
        // Longest by characters, not by measured width; the first of equals is kept.
        for (const QString& sana : sanat.back())
            if (sana.size() > pisin.size())
                pisin = sana;
    }
    // Reads the current size at each call, so lowering koko changes all later measurements.
    const auto mitta = [&](const QString& teksti) {
        return QSizeF(mittaa(teksti, sansFont(luettelo.koko), 0)) * twipsPerPixel;
    };
    const double W = laatikko.width();
    const double m = roundToEven(0.02 * W);
    while (luettelo.koko > Pienin_koko && m + mitta(QStringLiteral("9) ")).width() + mitta(pisin).width() > 0.98 * W)
        --luettelo.koko;
    for (;;) {
        const double p = mitta(QStringLiteral("9) ")).width();
        const double väli = roundToEven(1.5 * mitta(QStringLiteral("Äy")).height());
        const double rivi = mitta(QStringLiteral("ÄyjÅ")).height();
        const double välilyönti = mitta(QStringLiteral(" ")).width();
        double y = m;
        luettelo.jaksot.clear();
        for (const QStringList& jakson_sanat : sanat) {
            Jaksoluettelo::Jakso& jakso = luettelo.jaksot.emplace_back();
            // The number's text begins with a space, so it starts one space to the left and the
            // digit itself falls on the margin.
            jakso.numero = {m - välilyönti, y};
            double x = p + m;
            for (const QString& sana : jakson_sanat) {
                // The box's width decides the break, and the next line starts under the first
                // word, not under the number.
                if (x + mitta(sana).width() > W) {
                    y += rivi;
                    x = p + m;
                }
                jakso.sanat.emplace_back(sana, QPointF(x, y));
                x += mitta(u' ' + sana).width();
            }
            y += väli;
        }
        // By now y stands where a further section would begin, so the test asks for one more
        // line's height below that. At the smallest size the list is returned even if it is too
        // tall.
        if (luettelo.koko <= Pienin_koko || mitta(QStringLiteral("Åy")).height() + y < laatikko.height())
            return luettelo;
        --luettelo.koko;
    }
}

} // namespace orvi
