/*
 * Turns the menu sources and the course's exercises into data files: type names with their marks,
 * scales, styles and, when the product has a menu file number, a menu for each choice of levels.
 * For a level menu the exercises are filtered and then grouped recursively by topic path. Submenus
 * go into one flat list and a row refers to its submenu by index, so menus may be appended during
 * the recursion but not reordered.
 */
#include "framework/content/exercise_types.h"
#include "framework/content/menu_files.h"
#include "pack/steps.h"
#include "pack/tints.h"
#include "platform/base/numbers.h"

#include <QFileInfo>

namespace orvi {
namespace {

/// A list this long gets a heading for each of its levels, also when all of it is of one, so that every menu tells
/// its levels alike.
constexpr int rowsForHeadings = 3;

// Borrows its exercise, so the course's exercises must outlive the entry. menuRows reads one
// element of the path at each depth, the main topic at depth 0.
struct Entry {
    const ExerciseSource* exercise;
    int position; ///< in the database: the number that the pupil sees

    const Tietokantarivi& row() const { return exercise->row; }
    QStringList path() const { return QStringList{row().Pääaihe} + row().Alavalikot; }
    QString caption() const { return QString::number(position) + ". " + row().Otsikko; }
};

bool isOnLevels(const Tietokantarivi& row, const QString& levels)
{
    // One shared letter is enough: a Tasokoodi of "AE" puts the exercise on the "KE" menu through
    // its E.
    return levels.contains(row.Taso) ||
           std::ranges::any_of(levels, [&](QChar level) { return row.Tasokoodi.contains(level); });
}

QString levelHeading(const QString& level)
{
    // Any level other than A and K gets the last heading.
    return level == "A" ? "Aloittelija" : level == "K" ? "Keskitaso" : "Edistynyt";
}

// Returns the new menu's index for the parent's row to hold. A menu is appended only when its rows
// are complete, so its own submenus have lower indices than it has.
int addMenu(Valikkorakenne& menus, std::vector<Valikkorivi> rows)
{
    menus.Valikot.push_back(std::move(rows));
    return sizeOf(menus.Valikot) - 1;
}

Valikkorivi exerciseRow(Valikkorakenne& menus, const Entry& entry)
{
    const bool triple = entry.row().Tyyppinimi == "Tripla";
    // Counts the menus down to the exercise, the main menu included, and one more for the submenu
    // of a Tripla: with two names in the path that makes 2 + 2 = 4.
    if (entry.path().size() + (triple ? 2 : 1) > Valikkorakenne::Tasoja_enintään)
        entry.exercise->source["valikko"].fail("the menus would nest too deep");
    const int number = entry.row().Numero;
    if (!triple)
        return {entry.caption(), number, true};
    return {entry.caption(),
            addMenu(menus, {{"Aukko", number, true}, {"Cloze", number, true}, {"Valinta", number, true}})};
}

/// The rows of the menu that the entries share at a depth. Its submenus are added to `menus`.
std::vector<Valikkorivi> menuRows(Valikkorakenne& menus, const std::vector<Entry>& entries, int depth)
{
    std::vector<Valikkorivi> rows;
    std::vector<Entry> own;
    for (auto entry = entries.begin(); entry != entries.end();) {
        const QString name = entry->path().value(depth);
        // Groups neighbours only, so a topic that returns after another one gets a second submenu.
        // Past the end of a path value() gives an empty name, which makes the exercise a row of
        // this menu itself.
        const auto end =
            std::find_if(entry, entries.end(), [&](const Entry& e) { return e.path().value(depth) != name; });
        if (name.isEmpty())
            own.insert(own.end(), entry, end);
        else
            rows.push_back({name, addMenu(menus, menuRows(menus, {entry, end}, depth + 1))});
        entry = end;
    }
    const bool headings = sizeOf(own) >= rowsForHeadings;
    QString level;
    for (const Entry& entry : own) {
        // The exchange runs before `headings` is tested and leaves the new level in `level`, which
        // the heading then names. Rows of levels A, A, K get headings before the first A and
        // before K; rows of A, K are too few for any.
        if (std::exchange(level, entry.row().Taso) != entry.row().Taso && headings)
            rows.push_back({levelHeading(level)});
        rows.push_back(exerciseRow(menus, entry));
    }
    return rows;
}

void packMenusOfLevels(Course& course, const QString& levels)
{
    std::vector<Entry> entries;
    int position = 0;
    for (const ExerciseSource& exercise : course.exercises()) {
        // The position grows for skipped exercises too, so an exercise keeps the same number in
        // every level menu.
        if (++position; isOnLevels(exercise.row, levels))
            entries.push_back({&exercise, position});
    }
    Valikkorakenne menus;
    const auto mainMenu = menuRows(menus, entries, 0);
    // The recursion has handed out its indices by now; writing the main menu into the first place,
    // instead of inserting it, keeps them right.
    menus.Valikot.front() = mainMenu;

    Tasotiedot topics;
    // One number for each row of the main menu, in the same order, read from before the first full
    // stop: "3. Ruoka" gives 3.
    for (const Valikkorivi& row : mainMenu)
        topics.Aiheet.push_back(leadingInt(row.Nimi.section(u'.', 0, 0)));
    course.writeLines(Folder::Data, Valikkorakenne::Tiedosto(course.product, levels), menus.Rivit());
    course.writeLines(Folder::Data, Tasotiedot::Tiedosto(course.product, levels), topics.Rivit());
}

/// The rows of the program's types and of the menu's own names for them: a row's mark, which tells the pupil the kind
/// of the exercise, is its name's first letter unless the menu gives it another.
void packTypes(Course& course, const Source& names)
{
    const auto mark = [](const QString& name) { return name.left(1).toUpper(); };
    Tyyppivastaavuudet table;
    for (const Harjoitustyypin_rivi& type : Harjoitustyyppien_taulu)
        if (type.Numero(course.product.ohjelma) > 0)
            table.Vastaavuudet.push_back({type.Nimiteksti(), type.Nimiteksti(), mark(type.Nimiteksti())});
    // A name that the table already holds replaces that row in place, others go to the end. A
    // repeated name therefore keeps its last definition.
    for (const Source& name : names.list()) {
        const QString own = name["nimi"].text();
        const Tyyppivastaavuus row{name.text("tyyppi", own), own, name.text("merkki", mark(own))};
        const auto listed = std::ranges::find(table.Vastaavuudet, own, &Tyyppivastaavuus::Nimi);
        if (listed == table.Vastaavuudet.end())
            table.Vastaavuudet.push_back(row);
        else
            *listed = row;
    }
    course.writeLines(Folder::Data, Tyyppivastaavuudet::Tiedosto(course.product), table.Rivit());
}

void packScale(Course& course, const Source& source)
{
    Arvosteluasteikko scale{.Asteikon_nimi = source["nimi"].text()};
    // The first item of a step is its number and the last its text.
    for (const Source& step : source["arvosanat"].list())
        scale.Portaat.push_back({step.list().front().number(), step.list().back().text()});
    if (scale.Arvosana(100).isEmpty())
        source["arvosanat"].fail("the scale must reach 100");
    course.writeLines(Folder::Data, source["tiedosto"].text() + ".asr", scale.Rivit());
}

void packStyle(Course& course, const QString& path)
{
    // Colours are filled in as decimal parts, pure red as "255 0 0".
    const QString style = Palette(course.product.Korostusväri).fill(path, [](QColor colour) {
        return QString("%1 %2 %3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
    });
    course.writeLines(Folder::Data, QFileInfo(path).fileName(), style.trimmed().split(u'\n'));
}

} // namespace

void packMenus(Course& course)
{
    const Source source = Source::load(course.sourcePath("menu/menu.yaml"));
    packTypes(course, source["tyypit"]);
    for (const Source& scale : source["asteikot"].list())
        packScale(course, scale);
    for (const QString& path : course.sourcePaths("menu", "*.mtk"))
        packStyle(course, path);
    if (course.product.Valikkotiedoston_numero != 0) {
        // Every combination of the three levels has its own file, so an exercise of level A alone
        // goes into four of them: A, AK, AE and AKE.
        for (const char* levels : {"A", "K", "E", "AK", "AE", "KE", "AKE"})
            packMenusOfLevels(course, levels);
    }
}

} // namespace orvi
