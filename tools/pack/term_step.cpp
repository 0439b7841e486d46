/*
 * Turns the YAML list of terms into one sorted term file, stopping at the line of the first term
 * that cannot be stored or is repeated.
 */
#include "framework/content/term_file.h"
#include "pack/steps.h"
#include "platform/base/text.h"

#include <QCollator>

namespace orvi {

void packTerms(Course& course)
{
    std::vector<Termistötietue> terms;
    for (const auto& [name, explanation] : Source::load(course.sourcePath("terms.yaml")).entries()) {
        const Termistötietue term{name.text(), explanation.text().trimmed().replace(u'\n', Rivinvaihto)};
        if (!canEncode(QString(term.Termi + term.Selitys)))
            name.fail("a character is not in Windows-1252");
        if (std::ranges::count(terms, term.Termi, &Termistötietue::Termi) > 0)
            name.fail("the term is there already");
        terms.push_back(term);
    }
    // Plain code points would put ä before å, so the Finnish collator decides the order.
    std::ranges::sort(terms, QCollator(QLocale(QLocale::Finnish)), &Termistötietue::Termi);
    course.write(Folder::Data, Termistötiedosto, Kirjoita_termistötiedosto(terms));
}

} // namespace orvi
