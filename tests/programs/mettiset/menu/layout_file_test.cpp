/*
 * Writes nine layout points to bytes, reads them back and scales them to a screen, then gives the
 * reader damaged bytes and expects a FileError that carries the file name it was called with.
 */
#include "programs/mettiset/menu/layout_file.h"

#include "platform/base/error.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvi {
namespace {

TEST(Asettelutiedosto, nine_points_scale_x_by_the_width_and_y_and_z_by_the_height)
{
    Asettelupisteet pisteet{};
    pisteet[0] = {0.25, 0.5, 0.1};
    pisteet[8] = {1, 1, 0.2};
    const QByteArray tavut = Kirjoita_asettelutiedosto(pisteet);
    // Nine points of three doubles, 8 bytes each: 9 x 3 x 8 = 216.
    ASSERT_EQ(tavut.size(), 216);
    const Asettelupisteet luetut = Lue_asettelutiedosto(tavut, "L1.ppd");
    const Asettelupisteet skaalatut = Skaalaa_asettelu(luetut, {12000, 8000});
    EXPECT_EQ(skaalatut[0].x, 3000);
    EXPECT_EQ(skaalatut[0].y, 4000);
    EXPECT_EQ(skaalatut[0].z, 800);
    EXPECT_EQ(skaalatut[8].z, 1600);
}

TEST(Asettelutiedosto, another_length_or_no_number_is_a_damaged_file)
{
    const QByteArray tavut = Kirjoita_asettelutiedosto({});
    Asettelupisteet ei_luku{};
    ei_luku[3].y = std::numeric_limits<double>::quiet_NaN();
    // Finite values that no screen holds would overflow the buttons' rectangles once scaled.
    Asettelupisteet valtava{}, int_max{};
    valtava[0].x = 1e308;
    int_max[8].z = std::numeric_limits<int>::max();
    // One byte short, one byte over, and three of the right length with values that must be
    // refused. A check of the length alone would let the NaN and the huge values through to the
    // scaling.
    for (const QByteArray& vika : {tavut.left(215), tavut + 'x', Kirjoita_asettelutiedosto(ei_luku),
                                   Kirjoita_asettelutiedosto(valtava), Kirjoita_asettelutiedosto(int_max)}) {
        try {
            Lue_asettelutiedosto(vika, "L2.ppd");
            ADD_FAILURE() << vika.size();
        } catch (const FileError& virhe) {
            EXPECT_EQ(virhe.path(), "L2.ppd");
        }
    }
}

} // namespace
} // namespace orvi
