/*
 * Takes the version out of a definition text, then has Käy_skinirivit walk the remaining lines and
 * collects the key lines it reports.
 */
#include "reader/skins/skin_file.h"

#include "platform/base/numbers.h"

#include <QStringList>

namespace orvi {

std::vector<Skinirivi> Olemusmuoto::Lue(const QString& teksti)
{
    QStringList rivit = QString(teksti).remove(u'\r').remove(u'\t').split(u'\n');
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        if (rivit[i].compare(u"[skini]", Qt::CaseInsensitive) != 0)
            continue;
        const QString versiorivi = i + 1 < rivit.size() ? rivit[i + 1] : QString();
        m_versio = leadingInt(versiorivi.mid(versiorivi.lastIndexOf(u'=') + 1));
        // Removes one line where the text ends there; stepping back then lets the loop see the
        // line that moved up.
        rivit.remove(i, std::min<qsizetype>(2, rivit.size() - i));
        --i;
    }
    std::vector<Skinirivi> avaimet;
    Käy_skinirivit(rivit.join(u'\n'), u'\n', [&](const Skinirivi& rivi) { avaimet.push_back(rivi); });
    return avaimet;
}

} // namespace orvi
