#include "pack/drawing.h"
#include "pack/exercise_file.h"
#include "pack/exercise_steps.h"
#include "platform/base/files.h"
#include "platform/ui/pictures.h"
#include "programs/mettiset/reading/big_picture.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace orvi {
namespace {

constexpr QSize kuvan_koko(1200, 800);
/// How far a spot's number stands from the middle of its thing, in the thing's side.
constexpr double Numeron_siirtymä = 0.36;

double Osuus(const Source& prosentti)
{
    const int arvo = prosentti.number();
    if (arvo < 0 || arvo > 100)
        prosentti.fail("a place is a percentage from 0 to 100");
    return arvo / 100.0;
}

/// The scene: a sky or wall above, the ground or floor below, and each spot's picture where its number goes, so that
/// the picture and the spot file come from the one source.
QImage Piirrä_näkymä(const Course& course, const Source& tausta,
                     const std::vector<std::pair<Source, Isokuvan_kohta>>& kohdat)
{
    QImage kuva(kuvan_koko, QImage::Format_RGB32);
    QPainter piirtäjä(&kuva);
    const int raja = int(kuvan_koko.height() * Osuus(tausta["raja"]));
    QLinearGradient ylä(0, 0, 0, raja);
    ylä.setColorAt(0, QColor(tausta.text("ylä")).lighter(115));
    ylä.setColorAt(1, QColor(tausta.text("ylä")));
    piirtäjä.fillRect(0, 0, kuvan_koko.width(), raja, ylä);
    QLinearGradient ala(0, raja, 0, kuvan_koko.height());
    ala.setColorAt(0, QColor(tausta.text("ala")));
    ala.setColorAt(1, QColor(tausta.text("ala")).darker(115));
    piirtäjä.fillRect(0, raja, kuvan_koko.width(), kuvan_koko.height() - raja, ala);
    for (const auto& [merkki, kohta] : kohdat) {
        const int sivu = int(kohta.koko * kuvan_koko.height());
        const QPoint keskus(int(kohta.x * kuvan_koko.width()), int(kohta.y * kuvan_koko.height()));
        const QString piirros = course.drawingPath(merkki);
        piirtäjä.drawImage(keskus - QPoint(sivu / 2, sivu / 2),
                           piirros.isEmpty() ? drawEmoji(merkki.text(), sivu)
                                             : decodePicture(readFile(piirros), piirros, {sivu, sivu}));
    }
    return kuva;
}

} // namespace

// Mettiset's big pictures: the exercise files, the spot files and the scenes, all from one source.
void packBigPictures(Course& course)
{
    for (const ExerciseSource& exercise : course.exercises()) {
        if (exercise.row.Tyyppinimi != "Isokuva")
            continue;
        Harjoitustietue record = readExerciseHead(course, exercise, "isokuva");
        const std::vector<Source> lähteet = exercise.source["kohdat"].list();
        if (lähteet.empty() || lähteet.size() > Isokuvan_kohtia)
            exercise.source["kohdat"].fail("a big picture has 1 to 20 spots");

        Isokuvan_kohdat kohdat{};
        std::vector<std::pair<Source, Isokuvan_kohta>> merkit;
        for (std::size_t i = 0; i < lähteet.size(); ++i) {
            const Source& lähde = lähteet[i];
            Harjoituskohde item = readItemHead(course, lähde);
            const QString sana = lähde["sana"].text();
            item.Osat.push_back({.Sana = sana, .Ääninumero = course.speech.number({sana})});
            record.Harjoituskohteet.push_back(std::move(item));

            const std::vector<Source> paikka = lähde.list("paikka");
            if (paikka.size() != 2)
                lähde["paikka"].fail("a place is [across, down] in percent");
            Isokuvan_kohta& kohta = kohdat[i];
            kohta.x = Osuus(paikka[0]);
            kohta.y = Osuus(paikka[1]);
            kohta.koko = Osuus(lähde["koko"]);
            // The word goes under its thing unless the source says where.
            const std::vector<Source> vastaus = lähde.list("vastaus");
            kohta.vastaus_x = vastaus.size() == 2 ? Osuus(vastaus[0]) : kohta.x;
            kohta.vastaus_y = vastaus.size() == 2 ? Osuus(vastaus[1]) : std::min(0.95, kohta.y + kohta.koko * 0.75);
            merkit.emplace_back(lähde["kuva"], kohta);
            // The number stands at the lower left corner of its thing, not on its middle, where a face would be.
            const double leveys = kohta.koko * kuvan_koko.height() / kuvan_koko.width();
            kohta.x = std::clamp(kohta.x - Numeron_siirtymä * leveys, 0.03, 0.97);
            kohta.y = std::clamp(kohta.y + Numeron_siirtymä * kohta.koko, 0.03, 0.97);
        }
        writeExerciseFile(course, record);
        course.write(Folder::Data, Isokuvan_kohtatiedoston_nimi(record.Numero), Kirjoita_isokuvan_kohdat(kohdat));
        course.addToPackage("isokuva.kiz", QString::number(record.Numero) + ".jpg",
                            encodePicture(Piirrä_näkymä(course, exercise.source["tausta"], merkit), "JPG"));
    }
}

} // namespace orvi
