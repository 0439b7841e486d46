#include "reader/skins/skin_applier.h"
#include "reader/skins/skin_file.h"

#include <QFont>

#include <gtest/gtest.h>

#include <map>

namespace orvi {
namespace {

/// A control that records what the skin gave it.
struct Kirjattu_kontrolli : Olemuskontrolli {
    explicit Kirjattu_kontrolli(Olemuskontrollin_laji l) : laji(l) {}
    Olemuskontrollin_laji laji;
    // A test that sets only some sides sees these values in the others, as with the height of 375
    // that remains in the formula test.
    QRectF paikka{0, 0, 375, 375};
    bool näkyvä = true;
    QString teksti;
    QString kuvan_nimi;
    std::array<QImage, 3> kuvat;
    QColor taustaväri;
    int tasaus = 0;

    Olemuskontrollin_laji Laji() const override { return laji; }
    QRectF Sijainti() const override { return paikka; }
    void Aseta_sijainti(const QRectF& p) override { paikka = p; }
    void Aseta_näkyvyys(bool n) override { näkyvä = n; }
    QString Teksti() const override { return teksti; }
    void Aseta_teksti(const QString& t) override { teksti = t; }
    // Setters with empty bodies take the value and forget it, as no test here looks at it.
    void Aseta_tagi(const QString&) override {}
    void Aseta_väri(bool etuväri, const QColor& v) override
    {
        // Only the background colour is recorded; a foreground colour is dropped.
        if (!etuväri)
            taustaväri = v;
    }
    bool Aseta_fontti(const QString&) override { return false; }
    void Aseta_fonttikoko(int) override {}
    QFont Fontti() const override { return {}; }
    void Aseta_tasaus(int t) override { tasaus = t; }
    bool Automaattikoko() const override { return false; }
    void Aseta_automaattikoko(bool) override {}
    QString Kuvan_nimi() const override { return kuvan_nimi; }
    // The three pictures are the looks of one control: normal, pressed and disabled, in that
    // order. A null image means that the control has no such look.
    void Aseta_kuvat(const QString& nimi, std::array<QImage, 3> k) override
    {
        kuvan_nimi = nimi;
        kuvat = std::move(k);
    }
};

/// The two windows' controls by name and element, and a package of pictures that counts what it decodes.
struct Kirjattu_kohde : Olemuskohde {
    // The key is the lower-cased name and the element, with -1 for a control that stands alone.
    // The pointers keep a control in place while the map grows, so references from Lisää stay
    // valid.
    std::map<std::pair<QString, int>, std::unique_ptr<Kirjattu_kontrolli>> kontrollit;
    std::map<QString, int> puretut;
    // Tells which of the two windows this target stands for; lookups in the other one find
    // nothing.
    bool paneeli = false;

    Kirjattu_kontrolli& Lisää(const QString& nimi, int indeksi, Olemuskontrollin_laji laji)
    {
        // Adding the same name and element again replaces the control, and references to the
        // former one end there.
        return *(kontrollit[{nimi.toLower(), indeksi}] = std::make_unique<Kirjattu_kontrolli>(laji));
    }
    Olemuskontrolli* Hae(Olemuslomake lomake, const QString& nimi, int indeksi) override
    {
        // The search box is the exception that is found through either window; everything else
        // must be asked for from the window this target stands for.
        if ((lomake == Olemuslomake::Paneeli) != paneeli && nimi.toLower() != "tb_etsi")
            return nullptr;
        const auto löytö = kontrollit.find({nimi.toLower(), indeksi});
        return löytö == kontrollit.end() ? nullptr : löytö->second.get();
    }
    bool Luo_elementit(Olemuslomake, const QString& nimi, int määrä) override
    {
        // Elements run from 1 up to the asked number. Existing ones keep their state and new ones
        // start hidden; element 0 is not made here.
        for (int i = 1; i <= määrä; ++i)
            if (!kontrollit.contains({nimi.toLower(), i}))
                Lisää(nimi, i, Olemuskontrollin_laji::Kuva).näkyvä = false;
        return true;
    }
    QImage Pura_kuva(Paketin_tyyppi, const QString& nimi) override
    {
        // Counted under the name exactly as asked, so a test can tell a second decoding from a
        // picture taken from the store.
        ++puretut[nimi];
        // Every name gives a real picture, so a null look on a control means the reader did not
        // give it one.
        QImage kuva(4, 4, QImage::Format_RGB32);
        kuva.fill(Qt::red);
        return kuva;
    }
};

struct SkinApplier : testing::Test {
    Kirjattu_kohde kohde;
    Olemuksen_kuvat kuvat;
    Olemusten_lukija lukija;

    Olemusten_lukija::Tulos Sovella(const QString& osio, int indeksi, const QString& avain, const QString& arvo,
                                    bool uudelleenluku = true)
    {
        // Calls share the same reader and picture store, and count as part of a re-read unless the
        // caller says otherwise.
        return lukija.Lataa_skini_päälomakkeelle(kohde, kuvat, {osio, indeksi, avain, arvo}, uudelleenluku);
    }
};

TEST_F(SkinApplier, PlacesByFormulasOverOtherControls)
{
    // The width of 19200 is chosen to divide evenly: 19200 / 1280 is 15, so the factor 96 gives a
    // left of 1440 and the factor 66 a width of 990.
    kohde.Lisää("Tausta", -1, Olemuskontrollin_laji::Kuva).paikka = {0, 0, 19200, 15360};
    Kirjattu_kontrolli& nappi = kohde.Lisää("Pic_Tab2", -1, Olemuskontrollin_laji::Nimiö);
    EXPECT_EQ(Sovella("Pic_Tab2", -1, "Left", "$(Tausta).Width / 1280 * 96"), Olemusten_lukija::Tulos::Sovellettu);
    EXPECT_EQ(Sovella("Pic_Tab2", -1, "width", "$(Tausta).Width / 1280 * 66"), Olemusten_lukija::Tulos::Sovellettu);
    EXPECT_EQ(nappi.paikka, QRectF(1440, 0, 990, 375));
    // A formula that names an unknown control is an error, not a zero.
    EXPECT_EQ(Sovella("Pic_Tab2", -1, "top", "$(Olematon).Height + 5"), Olemusten_lukija::Tulos::Virhe);
    EXPECT_EQ(Sovella("Pic_Tab2", -1, "top", "$(Tausta).Width *2**"), Olemusten_lukija::Tulos::Virhe)
        << "a malformed formula";
    EXPECT_EQ(Sovella("Pic_Tab9", -1, "top", "5"), Olemusten_lukija::Tulos::Virhe) << "no such control";
    EXPECT_EQ(Sovella("Pic_Tab2", -1, "alignment", "2"), Olemusten_lukija::Tulos::Sovellettu);
    EXPECT_EQ(nappi.tasaus, 2);
}

TEST_F(SkinApplier, PictureNumbersGiveWholeAreasOnceARun)
{
    Kirjattu_kontrolli& tausta = kohde.Lisää("Tausta", -1, Olemuskontrollin_laji::Kuva);
    Kirjattu_kontrolli& laatikko = kohde.Lisää("Pic_Työkalut", -1, Olemuskontrollin_laji::Kuva);
    Kirjattu_kontrolli& nimiö = kohde.Lisää("LbL_Otsikko", -1, Olemuskontrollin_laji::Nimiö);
    Kirjattu_kontrolli& väri = kohde.Lisää("Pic_Tussin_Väri", 6, Olemuskontrollin_laji::Kuva);
    Sovella("Tausta", -1, "picture", "1");
    Sovella("Pic_Työkalut", -1, "picture", "5");
    // The same line again must be served from the store, as the count of one decoding below shows.
    Sovella("Tausta", -1, "picture", "1");
    EXPECT_EQ(tausta.kuvan_nimi, "1");
    EXPECT_FALSE(tausta.kuvat[1].isNull()) << "the pressed look is kept for the buttons";
    EXPECT_TRUE(tausta.kuvat[2].isNull()) << "the background has no disabled look";
    EXPECT_FALSE(laatikko.kuvat[2].isNull());
    EXPECT_EQ(kohde.puretut["tausta_a_1280x1024.jpg"], 1) << "decoded once";
    EXPECT_EQ(kohde.puretut["box_c_1280x1024.jpg"], 1);

    Sovella("LbL_Otsikko", -1, "picture", "1");
    EXPECT_TRUE(nimiö.kuvan_nimi.isEmpty()) << "a label keeps no picture";
    Sovella("Pic_Tussin_Väri", 6, "picture", "18");
    // A picture given to an element of the highlighter colours also leaves that element's number
    // in the reader.
    EXPECT_EQ(lukija.Kumin_indeksi, 6);
    EXPECT_EQ(väri.kuvan_nimi, "18");
    Sovella("Pic_Työkalut", -1, "picture", "tausta.jpg");
    EXPECT_TRUE(laatikko.kuvat[0].isNull()) << "any other value empties the picture";
}

TEST_F(SkinApplier, SectionsThatAPassLeavesAlone)
{
    kohde.Lisää("Pic_Työkalu_Nasta", -1, Olemuskontrollin_laji::Nimiö);
    kohde.Lisää("Pic_Muistilappu", 0, Olemuskontrollin_laji::Kuva);
    kohde.Lisää("Pic_Työkalut", -1, Olemuskontrollin_laji::Kuva);
    // Asked with element 3 although the control is stored under -1: the reader must drop the
    // element for this name.
    EXPECT_EQ(Sovella("Pic_Työkalu_Nasta", 3, "visible", "0"), Olemusten_lukija::Tulos::Sovellettu)
        << "the pin is one control whatever the element";
    EXPECT_FALSE(kohde.kontrollit.at({"pic_työkalu_nasta", -1})->näkyvä);
    // The notes exist only as elements, so a line without an element is passed over and does not
    // count as an error.
    EXPECT_EQ(Sovella("Pic_Muistilappu", -1, "visible", "0"), Olemusten_lukija::Tulos::Ohitettu);

    // Creates the elements 1 to 5 through the target, beside the element 0 that was there already.
    EXPECT_EQ(Sovella("Pic_Muistilappu", 0, "load", "5"), Olemusten_lukija::Tulos::Sovellettu);
    EXPECT_TRUE(kohde.kontrollit.contains({"pic_muistilappu", 5}));

    // A re-read after the first pass leaves the panel's controls alone.
    lukija.Skini_luettu = true;
    // No search box was added to this target, yet the result is "skipped" and not an error.
    EXPECT_EQ(Sovella("TB_Etsi", -1, "left", "10"), Olemusten_lukija::Tulos::Ohitettu);

    // The move keys count only on a single control or element 0.
    Sovella("Pic_Työkalut", -1, "direction", "2");
    Sovella("Pic_Työkalut", -1, "movetop", "$(Picture1).Top + 0");
    Sovella("Pic_Muistilappu", 0, "direction", "3");
    kohde.Lisää("Pic_Muistilappu", 2, Olemuskontrollin_laji::Kuva);
    // Element 2 exists, but its direction must not overwrite the 3 that element 0 stored for the
    // whole name.
    Sovella("Pic_Muistilappu", 2, "direction", "4");
    EXPECT_EQ(lukija.Siirrot.Anna_paneelin_tila("Pic_Työkalut"), 2);
    // The move is kept as the text of the formula; Picture1 does not exist in this target, and
    // storing the text does not need it.
    EXPECT_EQ(lukija.Siirrot.Anna_paneelin_siirto("Pic_Työkalut", true), "$(Picture1).Top + 0");
    EXPECT_EQ(lukija.Siirrot.Anna_paneelin_tila("Pic_Muistilappu"), 3);

    // The region keys name files for the window itself, whichever control's section they stand in,
    // and the reader only keeps the names.
    Sovella("Pic_Työkalut", -1, "ulkoregion", "ikkuna.rgn");
    Sovella("Pic_Työkalut", -1, "region", "kirja.inv");
    EXPECT_EQ(lukija.Ikkunan_ulkoaluetiedosto, "ikkuna.rgn");
    EXPECT_EQ(lukija.Ikkunan_aluetiedosto, "kirja.inv");
}

TEST_F(SkinApplier, TheOlderFormatTakesPicturesAsFilesAndColoursAsValues)
{
    Kirjattu_kontrolli& väri = kohde.Lisää("Pic_Tussin_Väri", 0, Olemuskontrollin_laji::Kuva);
    // The older format goes straight to the property setter without a picture store. The colour is
    // three numbers in the order red, green, blue.
    EXPECT_EQ(lukija.Aseta_kontrollin_ominaisuus(kohde, {"Pic_Tussin_Väri", 0, "backcolor", "255,235,59"}),
              Olemusten_lukija::Tulos::Sovellettu);
    EXPECT_EQ(väri.taustaväri, QColor(255, 235, 59));
    EXPECT_EQ(lukija.Aseta_kontrollin_ominaisuus(kohde, {"Pic_Tussin_Väri", 0, "picture", "..\\muualla.bmp"}),
              Olemusten_lukija::Tulos::Virhe)
        << "no file outside the skin folder";
    // A single number is not a colour and gives an error.
    EXPECT_EQ(lukija.Aseta_kontrollin_ominaisuus(kohde, {"Pic_Tussin_Väri", 0, "backcolor", "99"}),
              Olemusten_lukija::Tulos::Virhe);
}

} // namespace
} // namespace orvi
