/*
 * Puts three buttons, a caption bar, a check box and a text control on one panel and saves a
 * picture of it for looking at. The controls are set up before show(); the mouse events and the
 * text refresh follow, and the picture is grabbed last so that it contains their effects. A few
 * checks on pixels and font size guard the result.
 */
#include "programs/mettiset/controls/button.h"
#include "programs/mettiset/controls/caption_bar.h"
#include "programs/mettiset/controls/check_box.h"
#include "programs/mettiset/controls/text_control.h"

#include "programs/mettiset/controls/mouse.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// A face picture drawn here: a soft green field with a darker sun in the middle.
QImage Kasvokuva(const Kuvalähde& lähde)
{
    QImage kuva(120, 90, QImage::Format_RGB32);
    // Number 2 gives the sand-coloured picture, any other the green one. Smoothing touches just
    // the rim of the sun, so its middle keeps the exact brush colour that the test looks for.
    kuva.fill(lähde.numero == 2 ? QColor(0xE8, 0xD9, 0xA8) : QColor(0xB9, 0xDE, 0xC1));
    QPainter piirtäjä(&kuva);
    piirtäjä.setRenderHint(QPainter::Antialiasing);
    piirtäjä.setBrush(lähde.numero == 2 ? QColor(0xC0, 0x76, 0x2B) : QColor(0x3E, 0x8E, 0x4F));
    piirtäjä.setPen(Qt::NoPen);
    piirtäjä.drawEllipse(QPoint(60, 45), 22, 22);
    return kuva;
}

TEST(Mettisten_ohjaimet, stand_together_on_one_panel)
{
    // Declared first so that it is destroyed last: a QWidget deletes the children it still has,
    // and these live on the stack.
    QWidget paneeli;
    paneeli.resize(640, 360);
    paneeli.setAutoFillBackground(true);
    paneeli.setPalette(QColor(0xFA, 0xF7, 0xF0));

    Näppäin tehty(Kasvokuva, &paneeli);
    tehty.setGeometry(20, 70, 180, 130);
    tehty.Aseta_kehyksen_väri(QColor(0, 160, 0));
    tehty.Aseta_pallon_näkyvyys(true);
    auto& o = tehty.Muokkaa();
    o.TopPicture = o.BallPicture = o.ProgressBarVisible = true;
    o.BallText = "1";
    o.BallColor = QColor(0xFA, 0xF7, 0xF0);
    tehty.Aseta_edistymispalkin_arvo(60);
    tehty.Hae_yläkuva({"jvpkuvat.zad", 1, {}, 1});
    tehty.Hae_pallokuva({"muu.kiz", 2, "nt02.jpg", 1});
    tehty.Päivitä_pallo();

    Näppäin liukuväri(Kasvokuva, &paneeli);
    liukuväri.setGeometry(220, 70, 180, 130);
    liukuväri.Aseta_kehyksen_tyyli(1);
    liukuväri.Aseta_kehyksen_väri(QColor(0x2F, 0x6F, 0xB0));
    liukuväri.Aseta_kehyksen_leveys(200);
    liukuväri.Muokkaa().toptext = "Muistipeli";
    liukuväri.Muokkaa().toptextFontSize = 12;
    liukuväri.Muokkaa().TopColor = QColor(0xB9, 0xDE, 0xC1);
    // TopPicture is not set for this button, so its face shows TopColor.
    liukuväri.Hae_yläkuva({"pin.kiz", 2, {}, 1});
    liukuväri.Keskitä_yläteksti();

    Näppäin painettu(Kasvokuva, &paneeli);
    painettu.setGeometry(420, 70, 180, 130);
    painettu.Muokkaa().TopPicture = true;
    painettu.Aseta_pallon_näkyvyys(true);
    painettu.Hae_yläkuva({"paitau.kiz", 2, {}, 1});

    CaptionBar palkki(&paneeli);
    palkki.setGeometry(20, 16, 600, 36);
    palkki.setCaptionText("Valitse aihepiiri");

    CheckBox ruutu(&paneeli);
    ruutu.setGeometry(20, 230, 26, 26);

    TextControl teksti(&paneeli);
    teksti.setGeometry(220, 220, 380, 120);
    teksti.setPrintMode(1);
    teksti.setText("Koira juoksee pihalla ja kissa istuu aidalla.");

    paneeli.show();
    Paina(ruutu, {13, 13});
    Päästä(ruutu, {13, 13});
    Liiku(painettu, {90, 65});
    // No release follows, so the picture shows this button held.
    Paina(painettu, {90, 65});
    teksti.RefreshTextControl();
    const QImage kuva = paneeli.grab().toImage();
    // save() does not create missing folders.
    QDir().mkpath(QT_TESTCASE_BUILDDIR "/../screens");
    kuva.save(QT_TESTCASE_BUILDDIR "/../screens/mettiset-controls.png");

    // The middle of the first button, 20 + 180 / 2 and 70 + 130 / 2. The box is sampled where it
    // was clicked, at 20 + 13 and 230 + 13.
    EXPECT_EQ(kuva.pixelColor(110, 135), QColor(0x3E, 0x8E, 0x4F)) << "the done face shows its picture";
    EXPECT_EQ(kuva.pixelColor(33, 243), QColor(Qt::black)) << "the box is marked";
    EXPECT_LT(teksti.FontSize(), 90);
}

} // namespace
} // namespace orvi
