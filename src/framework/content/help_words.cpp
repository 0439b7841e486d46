/*
 * Decides whether a help line repeats an instruction, first by looking for it whole and then by
 * comparing their words of three letters or more.
 */
#include "framework/content/help_words.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace orvi {

namespace {

QStringList Sanat(const QString& teksti)
{
    static const QRegularExpression& sana = *new QRegularExpression(QStringLiteral("\\p{L}{3,}"));
    QStringList sanat;
    for (const auto& osuma : sana.globalMatch(teksti.toLower()))
        sanat << osuma.captured();
    return sanat;
}

} // namespace

bool Ohje_sanoo_jo(const QString& ohje, const QString& rivi)
{
    // Runs of whitespace count as one blank, but case matters here; an empty line counts as said.
    if (ohje.simplified().contains(rivi.simplified()))
        return true;
    const QStringList rivin_sanat = Sanat(rivi);
    const QStringList ohjeen = Sanat(ohje);
    const QSet<QString> sanotut(ohjeen.begin(), ohjeen.end());
    // A word repeated within the line counts each time. Of 8 words at least 5 must recur, since 2
    // * 4 is not above 8.
    const auto toistetut = std::ranges::count_if(rivin_sanat, [&](const QString& s) { return sanotut.contains(s); });
    // A line of three telling words or more, more than half of them said already.
    return rivin_sanat.size() >= 3 && 2 * toistetut > rivin_sanat.size();
}

} // namespace orvi
