/*
 * Gives menu tests a small self-made course. The constructor writes the exercise database, menu
 * structure and level data into the journey's content folder, then registers a bare window for
 * several exercise types. Tests next point at menu rows by box depth and row number, and read back
 * which rows are selected.
 */
#pragma once

#include "framework/content/program_file.h"
#include "framework/menu/menu_window.h"
#include "platform/base/files.h"
#include "support/journey.h"

namespace orvi {

/// A workbook with a small course of its own, whose exercises open an empty window that carries the bars.
class MenuJourney : public Journey {
public:
    // The Journey base is built first, so the content path and product description are ready when
    // the course is written.
    explicit MenuJourney(Ohjelma program = Ohjelma::Kielivo) : Journey(program)
    {
        writeCourse();
        // The callbacks capture this journey, so it must stay alive and in place while the
        // workbook can call them. exec() keeps the exercise modal until it is closed.
        description.Asenna = [this](Työkirja& workbook) {
            for (const QString type : {"Aukko", "Cloze", "Valinta", "Yhdistely", "Tekstin tuottaminen"})
                workbook.harjoitustyypit().Rekisteröi(type,
                                                      [this](QWidget* menu) { Exercise(toolbar(), menu).exec(); });
            return nullptr;
        };
    }

    frmPäävalikko& menu() const { return get<frmPäävalikko>(); }
    // Depth counts from 0 and row numbers from 1: row(0, 1) reads the first row of the outermost
    // box, at index 0.
    const Rivin_ulkoasu& row(int depth, int number) const { return menu().Laatikot().at(depth).Rivit.at(number - 1); }
    void hoverRow(int depth, int number) { hover(menu(), rowCentre(depth, number)); }
    void clickRow(int depth, int number) { click(menu(), rowCentre(depth, number)); }

    /// The text of the selected row of each open box.
    QString selection() const
    {
        // Boxes are joined from the outermost inwards, and one without a selected row gives "-".
        // With the first topic selected and nothing yet in its submenu, the result is "1.
        // Sanaluokat > -".
        QStringList texts;
        for (const auto& box : menu().Laatikot()) {
            const auto selected = std::ranges::find_if(box.Rivit, &Rivin_ulkoasu::Valittu);
            texts << (selected == box.Rivit.end() ? "-" : selected->Teksti);
        }
        return texts.join(" > ");
    }

    void writeData(const QString& name, const QStringList& lines) const
    {
        saveFile(contentPath("Data/" + name), Kirjoita_ohjelmatiedosto(lines));
    }

private:
    // The smallest window that can stand in for an exercise: pressing the bar's return button
    // accepts the dialog, which ends exec() and gives control back to the menu.
    struct Exercise : Palkkilomake {
        using Palkkilomake::Palkkilomake;
        void ppPalaa() override { accept(); }
    };

    // The row area is relative to its box, so the box's position is added to get a point in the
    // menu window. The number is passed on counting from 1, unlike the index used in row().
    QPoint rowCentre(int depth, int number) const
    {
        const auto& box = menu().Laatikot().at(depth);
        return box.Paikka + box.Mitat.Rivin_alue(number).center();
    }

    // The menu rows refer to the database by exercise number, so a number changed in one must be
    // changed in the other.
    void writeCourse() const
    {
        const QString words = "1. Sanaluokat", verbs = "3. Verbit";
        const Harjoitustietokanta database({
            {.Numero = 901,
             .Otsikko = "Substantiivit",
             .Pääaihe = words,
             .Tasokoodi = "A",
             .Taso = "A",
             .Tyyppinimi = "Aukko",
             .Tekstilainaukset = "Kalevala"},
            {.Numero = 902,
             .Otsikko = "Adjektiivit",
             .Pääaihe = words,
             .Tasokoodi = "MAK",
             .Taso = "A",
             .Tyyppinimi = "Aukko"},
            {.Numero = 903,
             .Otsikko = "Pronominit",
             .Pääaihe = words,
             .Tasokoodi = "E",
             .Taso = "E",
             .Tyyppinimi = "Tulkinta"},
            {.Numero = 904,
             .Otsikko = "Aikamuodot",
             .Pääaihe = verbs,
             .Tasokoodi = "K",
             .Taso = "K",
             .Tyyppinimi = "Tripla",
             .Alatyyppi_cloze = 2},
            {.Numero = 905,
             .Otsikko = "Parit",
             .Pääaihe = verbs,
             .Tasokoodi = "K",
             .Taso = "K",
             .Tyyppinimi = "Yhdistely"},
        });
        // A row marked true carries an exercise number; a number without the mark is an index into
        // this list of menus. "3. Verbit" leads to menu 2, where "4. Aikamuodot" leads to menu 3,
        // whose three rows all name exercise 904. Rows with text alone have no target.
        const Valikkorakenne menus{.Valikot = {{{words, 1}, {verbs, 2}},
                                               {{"Aloittelija"},
                                                {"1. Substantiivit", 901, true},
                                                {"2. Adjektiivit", 902, true},
                                                {"Edistynyt"},
                                                {"3. Pronominit", 903, true}},
                                               {{"4. Aikamuodot", 3}, {"5. Parit", 905, true}},
                                               {{"Aukko", 904, true}, {"Cloze", 904, true}, {"Valinta", 904, true}}}};
        const Tuote& product = description.tuote;
        // The file names come from the product, so the same course serves whichever program the
        // journey was started with.
        saveFile(contentPath("Data/" + product.Tuotekoodi + ".KT"), Kirjoita_harjoitustietokanta(database));
        writeData(Valikkorakenne::Tiedosto(product, "AKE"), menus.Rivit());
        writeData(Tasotiedot::Tiedosto(product, "AKE"), {"1", "3"});
    }
};

} // namespace orvi
