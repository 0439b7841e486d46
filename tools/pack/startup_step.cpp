#include "framework/content/messages.h"
#include "framework/content/program_file.h"
#include "pack/steps.h"
#include "platform/base/files.h"

namespace orvi {
namespace {

void packTopics(Course& course)
{
    QStringList index;
    QStringList discs;
    for (int number = 1; number <= course.topics().Määrä(); ++number) {
        const auto& topic = course.topics()[number];
        index << topic.Avain + u' ' + topic.Otsikko;
        if (topic.Pääaihe())
            discs << "1";
    }
    const Tuote& product = course.product;
    course.writeLines(Folder::Data, "index." + product.Tuotekoodi, index);
    course.writeLines(Folder::Data, product.Tuotekoodi + QString::number(product.Tasojen_määrä) + ".Pak", discs);
}

} // namespace

/// Each source maps numbers to texts, or to "teksti" and "ääni". The program's own messages replace common ones.
Viestitaulu readMessages(const Course& course)
{
    Viestitaulu table;
    for (const QString& path : course.sourcePaths("messages", "*.yaml")) {
        for (const auto& [number, message] : Source::load(path).entries()) {
            const QString text = message.isText() ? message.text() : message["teksti"].text();
            table.Viestit[number.number()] = {text.trimmed(), message.number("ääni")};
        }
    }
    return table;
}

void packStartupFiles(Course& course)
{
    for (const char* name : {"OrviVR.ini", "Extra.ini"})
        course.write(Folder::Program, name, readFile(course.sourcePath(name)));
    const QString& code = course.product.Tuotekoodi;
    // Mettiset's table of grades and sections has a form of its own.
    if (!course.rules.boards)
        course.write(Folder::Data, code + ".KT", Kirjoita_harjoitustietokanta(course.database()));
    course.write(Folder::Data, code + Viestitiedosto, Kirjoita_viestit(readMessages(course)));
    // The words that a sentence of a matching or a hit exercise may begin with.
    course.writeLines(Folder::Data, Alkusanatiedosto,
                      readSourceText(course.sourcePath("leading_words.txt")).simplified().split(u' '));
    packTopics(course);
}

} // namespace orvi
