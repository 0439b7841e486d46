/*
 * Makes up a course in memory and saves it over the journey's exercise database, menu file and
 * topic list. Rows and menu entries are added in the same loop, which keeps their exercise numbers
 * in step.
 */
#include "support/large_course.h"

#include "framework/content/menu_files.h"
#include "framework/content/program_file.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"

namespace orvi {

void writeLargeCourse(const Journey& journey, const LargeCourse& shape)
{
    std::vector<Tietokantarivi> rows;
    Valikkorakenne menus;
    QStringList topicNumbers;
    // An entry names its submenu by index, so the size is read before the menu is added: with
    // three menus the entry gets 3, the new menu lands at 3, and 3 is returned. Indexes stay valid
    // when the vector grows, unlike references.
    const auto addSubmenu = [&](int parent, const QString& name) {
        menus.Valikot[parent].push_back({name, sizeOf(menus.Valikot)});
        menus.Valikot.emplace_back();
        return sizeOf(menus.Valikot) - 1;
    };
    for (int topic = 1; topic <= shape.topics; ++topic) {
        const QString name = QString("%1. Aihe").arg(topic);
        const int topicMenu = addSubmenu(0, name);
        topicNumbers << QString::number(topic);
        for (int i = 0, menu = topicMenu; i < shape.exercisesPerTopic; ++i) {
            // With partSize 10, exercise index 20 opens "Osa 3". A partSize of 0 skips the
            // division and leaves the topic's own menu in use.
            if (shape.partSize > 0 && i % shape.partSize == 0)
                menu = addSubmenu(topicMenu, "Osa " + QString::number(i / shape.partSize + 1));
            // Numbers run on across topics: with 50 exercises each, the second topic starts at 51.
            const int number = sizeOf(rows) + 1;
            rows.push_back({.Numero = number,
                            .Otsikko = "Harjoitus",
                            .Pääaihe = name,
                            .Tasokoodi = "A",
                            .Taso = "A",
                            .Tyyppinimi = "Aukko"});
            menus.Valikot[menu].push_back({"Harjoitus " + QString::number(number), number, true});
        }
    }
    const Tuote& product = journey.description.tuote;
    saveFile(journey.contentPath("Data/" + product.Tuotekoodi + ".KT"),
             Kirjoita_harjoitustietokanta(Harjoitustietokanta(rows)));
    saveFile(journey.contentPath("Data/" + Valikkorakenne::Tiedosto(product, "AKE")),
             Kirjoita_ohjelmatiedosto(menus.Rivit()));
    saveFile(journey.contentPath("Data/" + Tasotiedot::Tiedosto(product, "AKE")),
             Kirjoita_ohjelmatiedosto(topicNumbers));
}

} // namespace orvi
