#include "framework/content/edition.h"
#include "pack/drawing.h"
#include "pack/steps.h"
#include "platform/base/cipher.h"
#include "platform/base/package.h"
#include "platform/richtext/markup.h"

#include <QRegularExpression>

namespace orvi {
namespace {

constexpr double templatePointSize = 10;
constexpr QSize AboutPictureSize(960, 718); // twice the box, for sharp screens

/// An HTML source, in the style sheet of its folder, as enciphered RTF. The source writes the tag <NAME> as {NAME};
/// {{program}} names the course's program, {{description}} says what it is, {{topics}} and anything in `more` stand for
/// the texts given; a {{name}} left without a text stops the pack at the page's line.
QByteArray compilePage(const Course& course, const QString& name, const QString& topics = {},
                       const std::vector<std::pair<QString, QString>>& more = {})
{
    QString styleSheet = readSourceText(course.sourcePath(name.section(u'/', 0, 0) + "/style.css"));
    styleSheet.replace("{{accent}}", course.product.Korostusväri.name());
    QString html = readSourceText(course.sourcePath(name));
    html.replace("{{program}}", course.product.Ohjelman_otsikko)
        .replace("{{description}}", course.product.Kuvaus)
        .replace("{{topics}}", topics);
    for (const auto& [tag, text] : more)
        html.replace("{{" + tag + "}}", text);
    if (const auto left = QRegularExpression(R"(\{\{\w+\}\})").match(html); left.hasMatch())
        throw SourceError(course.sourcePath(name), int(html.left(left.capturedStart()).count(u'\n')) + 1,
                          "no text for " + left.captured());
    html.replace(u'{', "&lt;").replace(u'}', "&gt;").remove(QRegularExpression(R"((?<=>)\n)"));
    return SalaaTeksti(markupToRtf(html, Markup::Html, {.pointSize = templatePointSize, .styleSheet = styleSheet}));
}

} // namespace

void packTemplates(Course& course)
{
    const Source list = Source::load(course.sourcePath("templates/templates.yaml"));
    std::vector<std::pair<QString, QString>> texts;
    if (list.has("tekstit"))
        for (const auto& [tag, text] : list["tekstit"].entries())
            texts.emplace_back(tag.text(), text.text());
    for (const auto& [name, source] : list["pohjat"].entries()) {
        course.write(Folder::Data, course.product.Pohjien_etuliite + name.text() + ".TX",
                     compilePage(course, "templates/" + source.text(), list.text("aiheet"), texts));
    }
}

void packNotebookTemplate(Course& course)
{
    course.write(Folder::Exercises, "RULTVP.TX", compilePage(course, "notebook/page.html"));
}

void packAboutBox(Course& course)
{
    const Tuote& product = course.product;
    const QString package = product.Tuotekoodi + "Tietoja.KIZ";
    const QString accent = product.Korostusväri.name();
    std::vector<Ohjelmapaketti::Member> members;
    const auto add = [&](const QString& member, const QByteArray& bytes) {
        course.addToPackage(package, member, bytes);
        members.push_back({member, bytes});
    };
    const auto addPicture = [&](const char* member, const QString& opacity, const QString& text) {
        const QByteArray svg = fillSvg(course.sourcePath("about/background.svg"),
                                       {{"accent", accent}, {"opacity", opacity}, {"text", text}});
        add(member, renderSvg(course.cache, svg, "JPG", AboutPictureSize));
    };
    addPicture("tietoja_a.jpg", "0.16", "#FFFFFF");
    addPicture("tietoja_b.jpg", "1", accent);

    const std::pair<QString, QString> pages[] = {
        {"yhtiedot.sal", "contact"},
        {"lisehdot.sal", "terms"},
        {"kuvasto.sal", "catalogue"},
        {"tekijat_" + product.Oppiaineen_tunnus + ".sal", "credits"},
    };
    for (const auto& [member, source] : pages)
        add(member, compilePage(course, "about/" + source + ".html"));

    // The textbook reader of the edition shows the same box with its own first page, which tells of its book.
    const Painos* painos = product.Oppikirja ? Hae_painos(product.Oppiaineen_tunnus) : nullptr;
    if (!painos)
        return;
    const QString book = painos->Kieli == u"suomikir" ? "kirjallisuuden oppikirja" : "kieliopin oppikirja";
    for (Ohjelmapaketti::Member& member : members)
        if (member.name == u"yhtiedot.sal")
            member.bytes = compilePage(course, "about/book_contact.html", {}, {{"book", book}});
    course.write(Folder::BookTexts, "info" + painos->Pääte, Ohjelmapaketti::write(members));
}

} // namespace orvi
