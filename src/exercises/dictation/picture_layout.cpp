/*
 * Places square pictures along the edges of a rectangle and works out the free middle between
 * them. The count alone fixes how many go in the top row, the bottom row and the sides; the width
 * and height then set the picture size and the gaps. The second overload runs the first and
 * reports a refused count.
 */
#include "exercises/dictation/picture_layout.h"

#include "platform/base/numbers.h"

namespace orvi {

QString Skaalausvirhe(int n)
{
    return QStringLiteral("Skaalattavien uvien määrä %1. Funktio 'SkaalaaKuvat' voi skaalata vain 1-26 kuvaa. "
                          "Skaalausta ei suoriteta")
        .arg(n);
}

namespace {

/// Pictures in the top row, in the bottom row, and at the sides.
struct Rivit {
    int A, B, K;
};

// K always comes out even, because B equals A for an even n and A - 1 for an odd one, so the side
// pictures pair up: 15 gives 6, 5 and 4.
Rivit Rivien_koot(int n)
{
    if (n <= 12)
        return {n - n / 2, n / 2, 0};
    int A = 9;
    if (n <= 16)
        A = 6;
    else if (n <= 20)
        A = 7;
    else if (n <= 22)
        A = 8;
    const int B = n == 21 ? 7 : n % 2 == 0 ? A : A - 1;
    return {A, B, n - A - B};
}

} // namespace

Kuvien_asettelu SkaalaaKuvat(int n, int W, int H)
{
    Kuvien_asettelu asettelu;
    asettelu.paikat.assign(std::max(0, n + 1), QRect());
    if (n < 1 || n > 26)
        return asettelu;
    const int M = roundToEven(W / 40.0);
    const int L = roundToEven(H / 4.0);
    const auto [A, B, K] = Rivien_koot(n);
    const int R = K / 2;
    // With W 10000, H 8000 and 4 pictures, S is min(3571, 2000) = 2000 and the gaps are (10000 -
    // 4000) / 3 = 2000.
    int S = std::min(roundToEven(double(W) / A / 1.4), L);
    const auto väli = [&](int määrä) { return roundToEven(double(W - määrä * S) / (määrä + 1)); };
    const auto pystyväli = [&] { return roundToEven(double(H - 2 * M - 2 * S - R * S) / (R + 1)); };
    int V = pystyväli();
    // On a wide area the side rows would overlap the top and bottom rows: make the pictures fit the height.
    if (V < 0) {
        S = (H - 2 * M) / (R + 2);
        V = pystyväli();
    }
    // The gaps wait until S is final, since väli reads the S that the branch above may have
    // shrunk.
    const int GA = väli(A), GB = väli(B);
    auto& p = asettelu.paikat;
    // Top and bottom rows by turns; the one slot past them is the spare entry, or the first side picture.
    for (int i = 0; i <= A + B; ++i) {
        const int j = i / 2;
        p[i] = i % 2 == 0 ? QRect(GA + j * (S + GA), M, S, S) : QRect(GB + j * (S + GB), H - S - M, S, S);
    }
    for (int pari = 0; pari < R; ++pari) {
        const int ylä = M + S + V + pari * (S + V);
        p[A + B + 2 * pari] = QRect(GA, ylä, S, S);
        p[A + B + 2 * pari + 1] = QRect(W - GA - S, ylä, S, S);
    }
    QRect& sisä = asettelu.sisä;
    if (K == 0) {
        sisä.setLeft(p[0].left());
        sisä.setTop(p[0].top() + S + M);
        sisä.setWidth(p[n - 1].left() + S - sisä.left());
        sisä.setHeight(p[1].top() - M - sisä.top());
    } else if (K == 2) {
        // The second and the second-last picture of a row bound the middle, which keeps it clear
        // of the side columns.
        sisä.setLeft(p[2].left());
        sisä.setTop(p[0].top() + S + M);
        sisä.setWidth(p[A + B - 3].left() + S - sisä.left());
        sisä.setHeight(p[1].top() - M - sisä.top());
    } else {
        sisä.setLeft(p[2].left());
        sisä.setTop(p[A + B].top());
        sisä.setWidth(p[A + B - 3].left() + S - 1 - sisä.left());
        sisä.setHeight(p[n - 1].top() + S - sisä.top());
    }
    asettelu.tehty = true;
    return asettelu;
}

Kuvien_asettelu SkaalaaKuvat(int n, int W, int H, const QString& otsikko, const TellFailure& ilmoita)
{
    Kuvien_asettelu asettelu = SkaalaaKuvat(n, W, H);
    if (!asettelu.tehty)
        ilmoita(
            {.title = otsikko, .text = Skaalausvirhe(n), .doing = "Kuvien asettelu", .box = Failure::Box::Information});
    return asettelu;
}

} // namespace orvi
