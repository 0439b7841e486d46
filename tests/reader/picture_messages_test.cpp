/*
 * Opens real modal boxes and answers them from inside. Each test first queues an action with
 * Kun_auki, then makes the call that blocks until its box closes, and last checks the answer
 * together with what the action noted down. Kuvailmoitukset draws its boxes from a picture set
 * fetched from the source it was given, and falls back on a plain QMessageBox while it has no full
 * set, so the type of the box tells the two kinds apart.
 */
#include "reader/mainwindow/picture_messages.h"
#include "reader/start/picture_button.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace orvi {
namespace {

QImage Kuva(QColor väri)
{
    QImage kuva(60, 22, QImage::Format_RGB32);
    kuva.fill(väri);
    return kuva;
}

Dialogikuvat Kaikki_kuvat()
{
    Dialogikuvat kuvat;
    kuvat.Tausta = Kuva(QColor("#FAF7F0"));
    for (const char* sana : {"ok", "peruuta", "ei", "kyllä"})
        kuvat.Napit[QString::fromUtf8(sana)] = {Kuva(Qt::white), Kuva(Qt::darkGray)};
    // This flag alone marks the set as complete; the last test clears it and gets plain boxes from
    // the same pictures.
    kuvat.Ladattu = true;
    return kuvat;
}

/// Runs what a pupil does in the box that is about to open, once it is up.
void Kun_auki(std::function<void(QWidget& laatikko)> tee, int kertaa = 50)
{
    // The timer fires in the event loop that the box itself runs, so this has to be queued before
    // the blocking call.
    QTimer::singleShot(0, [tee = std::move(tee), kertaa]() mutable {
        QWidget* laatikko = QApplication::activeModalWidget();
        // Until the box is visible the action queues itself again with one try fewer: 50 further
        // looks, then a failure.
        if (!laatikko || !laatikko->isVisible()) {
            ASSERT_GT(kertaa, 0) << "no box came up";
            return Kun_auki(std::move(tee), kertaa - 1);
        }
        tee(*laatikko);
        // A box the action left open would keep the caller blocked.
        if (laatikko->isVisible())
            laatikko->close();
    });
}

std::vector<QString> Napit(const QWidget& laatikko)
{
    std::vector<QString> sanat;
    for (const QWidget* osa : laatikko.findChildren<QWidget*>())
        if (dynamic_cast<const Kuvanappi*>(osa))
            sanat.push_back(osa->objectName());
    return sanat;
}

TEST(Kuvailmoitukset, the_box_has_the_pictures_buttons_and_answers_by_the_one_clicked)
{
    Kuvailmoitukset ilmoitukset;
    int latauksia = 0;
    ilmoitukset.Aseta_kuvalähde([&] {
        ++latauksia;
        return Kaikki_kuvat();
    });
    struct Tapaus {
        Viestipainikkeet painikkeet;
        std::vector<QString> napit;
        const char* painettava;
        Viestin_vastaus vastaus;
    };
    // Kyllä answers with the same value as OK, so callers compare with one value for either
    // wording.
    const std::vector<Tapaus> tapaukset{
        {Viestipainikkeet::OK, {"ok"}, "ok", Viestin_vastaus::OK},
        {Viestipainikkeet::OK_Peruuta, {"ok", "peruuta"}, "peruuta", Viestin_vastaus::Peruuta},
        {Viestipainikkeet::Kyllä_Ei, {"kyllä", "ei"}, "ei", Viestin_vastaus::Ei},
        {Viestipainikkeet::Kyllä_Ei_Peruuta, {"kyllä", "ei", "peruuta"}, "kyllä", Viestin_vastaus::OK},
    };
    for (const Tapaus& t : tapaukset) {
        std::vector<QString> napit;
        QString teksti;
        // The names and the text are copied out while the box is up, as the call that shows it
        // returns only the answer.
        Kun_auki([&](QWidget& laatikko) {
            EXPECT_EQ(qobject_cast<QMessageBox*>(&laatikko), nullptr);
            napit = Napit(laatikko);
            teksti = laatikko.findChild<QLabel*>("teksti")->text();
            QTest::mouseClick(laatikko.findChild<Kuvanappi*>(QString::fromUtf8(t.painettava)), Qt::LeftButton);
        });
        EXPECT_EQ(ilmoitukset.Näytä_viesti("Varmistus!", "Poistetaanko?\rKaikki", Viestikuvake::Huomio, t.painikkeet),
                  t.vastaus);
        EXPECT_EQ(napit, t.napit);
        // The carriage return in the message has become a line feed.
        EXPECT_EQ(teksti, "Poistetaanko?\nKaikki");
    }
    // The first button has the focus, so Enter answers with it; a box closed otherwise has no answer.
    Kun_auki([](QWidget& laatikko) { QTest::keyClick(laatikko.focusWidget(), Qt::Key_Return); });
    EXPECT_EQ(
        ilmoitukset.Näytä_viesti("Varmistus!", "Poistetaanko?", Viestikuvake::Kysymys, Viestipainikkeet::Kyllä_Ei),
        Viestin_vastaus::OK);
    Kun_auki([](QWidget& laatikko) { QTest::keyClick(&laatikko, Qt::Key_Escape); });
    EXPECT_EQ(
        ilmoitukset.Näytä_viesti("Varmistus!", "Poistetaanko?", Viestikuvake::Kysymys, Viestipainikkeet::Kyllä_Ei),
        Viestin_vastaus::Ei_vastausta);
    // Six boxes have been shown by now, so the set is fetched once and kept.
    EXPECT_EQ(latauksia, 1);
}

TEST(Kuvailmoitukset, the_input_box_gives_what_was_typed_over_the_selected_default)
{
    Kuvailmoitukset ilmoitukset;
    ilmoitukset.Aseta_kuvalähde(Kaikki_kuvat);
    Kun_auki([](QWidget& laatikko) {
        auto* kenttä = laatikko.findChild<QLineEdit*>();
        // With the default selected, the first key typed replaces it; otherwise the answer would
        // hold both texts.
        EXPECT_EQ(kenttä->selectedText(), "Uusi otsikko");
        QTest::keyClicks(kenttä, "Verbit");
        QTest::keyClick(kenttä, Qt::Key_Return);
    });
    EXPECT_EQ(ilmoitukset.Kysy_teksti("Luo otsikko", "Otsikon nimi:", "Uusi otsikko"), "Verbit");
    Kun_auki([](QWidget& laatikko) {
        QTest::keyClicks(laatikko.findChild<QLineEdit*>(), "Verbit");
        QTest::mouseClick(laatikko.findChild<Kuvanappi*>("peruuta"), Qt::LeftButton);
    });
    EXPECT_EQ(ilmoitukset.Kysy_teksti("Luo otsikko", "Otsikon nimi:", "Uusi otsikko"), "");
}

TEST(Kuvailmoitukset, without_every_picture_and_while_they_load_the_boxes_are_plain)
{
    Kuvailmoitukset ilmoitukset;
    bool tavallinen = false;
    const auto vastaa_tavallisena = [&] {
        Kun_auki([&](QWidget& laatikko) {
            auto* laatikko_ = qobject_cast<QMessageBox*>(&laatikko);
            tavallinen = laatikko_ != nullptr;
            if (laatikko_)
                laatikko_->buttons().front()->click();
        });
    };
    // No source yet, as at the very start.
    vastaa_tavallisena();
    ilmoitukset.Näytä_viesti("Virhe!", "Ei kuvia vielä.", Viestikuvake::Huomio, Viestipainikkeet::OK);
    EXPECT_TRUE(tavallinen);

    // Loading shows its own box about a missing picture, and then stops short of the full set.
    ilmoitukset.Aseta_kuvalähde([&] {
        // Cleared again so that the check below sees the kind of this inner box and not an earlier
        // one's.
        tavallinen = false;
        vastaa_tavallisena();
        // This asks for a box while the source is still running; fetching the pictures for it
        // would call the source again without end.
        ilmoitukset.Näytä_viesti("Virhe!", "Kuvanlatausvirhe paketista:", Viestikuvake::Huomio, Viestipainikkeet::OK);
        EXPECT_TRUE(tavallinen);
        Dialogikuvat vajaat = Kaikki_kuvat();
        vajaat.Ladattu = false;
        return vajaat;
    });
    tavallinen = false;
    vastaa_tavallisena();
    ilmoitukset.Näytä_viesti("Virhe!", "Puuttuu.", Viestikuvake::Huomio, Viestipainikkeet::OK);
    EXPECT_TRUE(tavallinen);
}

} // namespace
} // namespace orvi
