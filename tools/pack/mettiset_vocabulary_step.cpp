// Mettiset's vocabulary, its topic groups and the pictures of its words.

#include "pack/mettiset_drawing.h"
#include "pack/mettiset_steps.h"
#include "platform/base/numbers.h"
#include "programs/mettiset/menu/vocabulary.h"

namespace orvi {
namespace {

struct Word {
    QString hyphenated;
    QString emoji; ///< or, for a word no emoji shows, the path of our own drawing
    bool drawing = false;
};

/// A word's picture on its white face: the emoji, or our own drawing where no emoji shows the word.
QImage wordFace(const Word& word)
{
    if (!word.drawing)
        return emojiFace(word.emoji, Qt::white);
    QImage picture = face(Qt::white);
    drawPictureOn(picture, word.emoji, 0.6);
    return picture;
}

} // namespace

void packVocabulary(Course& course, const Source& source)
{
    std::vector<Aihepiiri> groups;
    std::vector<std::pair<Word, std::vector<int>>> words;
    int counter = 1;
    for (const Source& group : source.list()) {
        Aihepiiri topic{.Nimi = QString::number(course.addToPackage(
                            "AihePics.ozz", {}, jpeg(subjectFace(course, group["kuva"], 0xBFE3F5)))),
                        .Numero = groups.empty() ? 1 : sizeOf(groups) * 15};
        // The text follows the name, each of its words after a space.
        topic.Teksti = u' ' + group["nimi"].text();
        counter = topic.Numero;
        for (const Source& sub : group.list("aiheet")) {
            const int code = ++counter;
            const int picture = sub.has("kuva") ? course.addToPackage("AihePics.ozz", {},
                                                                      jpeg(subjectFace(course, sub["kuva"], 0xFFF1C1)))
                                                : 0;
            topic.Ala_aihepiirit.push_back(
                {.Teksti = u' ' + sub["nimi"].text(), .Nimi = QString::number(picture), .Numero = code});
            for (const Source& word : sub.list("sanat")) {
                const std::vector<Source> parts = word.list();
                if (parts.size() != 2)
                    word.fail("a word is [hyphenated word, picture]");
                const QString hyphenated = parts[0].text();
                const auto known =
                    std::ranges::find(words, hyphenated, [](const auto& w) { return w.first.hyphenated; });
                if (known != words.end())
                    known->second.push_back(code);
                else if (const QString drawing = course.drawingPath(parts[1]); !drawing.isEmpty())
                    words.push_back({{hyphenated, drawing, true}, {code}});
                else
                    words.push_back({{hyphenated, parts[1].text()}, {code}});
            }
        }
        groups.push_back(std::move(topic));
    }
    // The reader takes the last group for a dummy that the picker does not show.
    groups.push_back({.Teksti = " -", .Nimi = "0", .Numero = sizeOf(groups) * 15});

    std::vector<Sanastotietue> hyphenated, plain;
    for (const auto& [word, codes] : words) {
        const QString plainWord = QString(word.hyphenated).remove(u'-');
        const int picture = course.addToPackage("PW.KIZ", {}, jpeg(wordFace(word)));
        // The word tests play their words from the word clips.
        const int clip = course.speech.number({plainWord}, Leikelaji::Sana);
        hyphenated.push_back({word.hyphenated, picture, clip, ' ', codes});
        plain.push_back({plainWord, picture, clip, ' ', codes});
    }
    course.write(Folder::Data, "sanasto1.dic", Kirjoita_sanasto(hyphenated, "sanasto1.dic"));
    course.write(Folder::Data, "sanasto2.dic", Kirjoita_sanasto(plain, "sanasto2.dic"));
    course.writeLines(Folder::Data, "AP3.SAL", Aihepiirien_rivit(groups));
}

} // namespace orvi
