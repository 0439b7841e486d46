/*
 * Feeds one table of cases through the function that lays a new colour range over older ones.
 * Ranges are half open, start included and end not, which is why 0 to 10 and 10 to 20 don't
 * overlap. The order of the result is compared too.
 */
#include "reader/services/highlights.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

// The low byte is red, the reverse of the usual RRGGBB reading.
constexpr qint32 punainen = 0x0000FF;
constexpr qint32 sininen = 0xFF0000;

TEST(Highlights, ANewRangeTrimsSplitsOrJoinsWhatLiesBelow)
{
    struct Case {
        const char* what;
        std::vector<Väritys> vanhat;
        Väritys uusi;
        std::vector<Väritys> tulos;
    };
    // Another colour below is cut back to what the new range leaves free, and the new range goes
    // last. The same colour is stretched instead: 0 to 10 and 5 to 15 become 0 to 15.
    const Case cases[] = {
        {"empty", {}, {5, 9, punainen}, {{5, 9, punainen}}},
        {"covered whole", {{5, 9, sininen}}, {4, 9, punainen}, {{4, 9, punainen}}},
        {"same range again goes last",
         {{5, 9, punainen}, {20, 30, sininen}},
         {5, 9, punainen},
         {{20, 30, sininen}, {5, 9, punainen}}},
        {"other colour over the start", {{5, 15, sininen}}, {0, 10, punainen}, {{10, 15, sininen}, {0, 10, punainen}}},
        {"same colour over the start", {{5, 15, punainen}}, {0, 10, punainen}, {{0, 15, punainen}}},
        {"other colour over the end", {{0, 10, sininen}}, {5, 15, punainen}, {{0, 5, sininen}, {5, 15, punainen}}},
        {"same colour over the end", {{0, 10, punainen}}, {5, 15, punainen}, {{0, 15, punainen}}},
        {"blue in the middle of red",
         {{0, 30, punainen}},
         {10, 20, sininen},
         {{0, 10, punainen}, {20, 30, punainen}, {10, 20, sininen}}},
        {"inside the same colour", {{0, 30, punainen}}, {10, 20, punainen}, {{0, 30, punainen}}},
        {"touching is no overlap", {{0, 10, sininen}}, {10, 20, punainen}, {{0, 10, sininen}, {10, 20, punainen}}},
        {"one colour may be stretched twice",
         {{0, 10, punainen}, {20, 30, punainen}},
         {5, 25, punainen},
         {{0, 25, punainen}, {5, 30, punainen}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Yhdistä_väritys(c.vanhat, c.uusi), c.tulos) << c.what;
}

} // namespace
} // namespace orvi
