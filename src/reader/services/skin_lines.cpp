/*
 * Splits a skin's ini-like text into section, index, key and value, and passes each setting to a
 * callback; Lue_ikkuna_alueet uses this to fill a window area. Paneelisiirrot separately keeps a
 * direction and two shifts per panel name, making a row at the first store.
 */
#include "reader/services/skin_lines.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace orvi {

// The section and index last seen apply to the lines after them. When given, `oma_rivi` sees each
// trimmed line first, headers included, and a line it accepts goes no further.
void Käy_skinirivit(const QString& teksti, QChar erotin, const std::function<void(const Skinirivi&)>& käsittele,
                    const std::function<bool(const QString&)>& oma_rivi)
{
    QString osio;
    int indeksi = -1;
    for (QString rivi : teksti.split(erotin)) {
        // Splitting "\r\n" text at "\r" leaves the "\n" on the next line, so it is removed here.
        rivi = rivi.trimmed().remove(u'\n');
        if (oma_rivi && oma_rivi(rivi))
            continue;
        if (rivi.startsWith(u'[') && rivi.contains(u']')) {
            const qsizetype sulku = rivi.indexOf(u'(');
            // "[Pic(3)]" gives section "Pic" and index 3; "[Pic]" gives index -1.
            osio = rivi.mid(1, (sulku >= 0 ? sulku : rivi.indexOf(u']')) - 1).trimmed();
            indeksi = sulku >= 0 ? leadingInt(rivi.mid(sulku + 1)) : -1;
            continue;
        }
        if (rivi.isEmpty() || rivi.startsWith(u'[') || rivi.startsWith(u';') || osio.isEmpty())
            continue;
        const QStringList osat = rivi.split(u'=');
        if (osat.size() < 2)
            continue;
        // Further equals signs are lost: "a = b = c" gives the value "bc".
        QString arvo;
        for (qsizetype i = 1; i < osat.size(); ++i)
            arvo += osat[i].trimmed();
        käsittele({osio, indeksi, lower(osat[0].trimmed()), arvo});
    }
}

void Lue_ikkuna_alueet(Näkymäalue& alue, const QString& region_ini)
{
    // Sections are not looked at, so a later line with the same key wins. Fields without a line
    // keep their values.
    Käy_skinirivit(region_ini, u'\r', [&](const Skinirivi& rivi) {
        const std::pair<const char*, qint32*> kentät[] = {{"x", &alue.x},         {"y", &alue.y},
                                                          {"left", &alue.left},   {"top", &alue.top},
                                                          {"width", &alue.width}, {"height", &alue.height}};
        for (const auto& [nimi, kenttä] : kentät)
            if (rivi.avain == QLatin1StringView(nimi))
                *kenttä = roundToEven(leadingNumber(rivi.arvo));
    });
}

Paneelisiirrot::Rivi& Paneelisiirrot::Rivi_nimelle(const QString& nimi)
{
    for (Rivi& rivi : m_rivit)
        if (rivi.nimi == nimi)
            return rivi;
    return m_rivit.emplace_back(Rivi{.nimi = nimi});
}

const Paneelisiirrot::Rivi* Paneelisiirrot::Hae(const QString& nimi) const
{
    for (const Rivi& rivi : m_rivit)
        if (rivi.nimi == nimi)
            return &rivi;
    return nullptr;
}

void Paneelisiirrot::Tallenna_paneelin_suunta(const QString& nimi, int suunta)
{
    Rivi_nimelle(nimi).suunta = suunta;
}

int Paneelisiirrot::Anna_paneelin_tila(const QString& nimi) const
{
    const Rivi* rivi = Hae(nimi);
    return rivi ? rivi->suunta : -1;
}

void Paneelisiirrot::Tallenna_paneelin_siirto(const QString& nimi, const QString& arvo, bool ylös)
{
    Rivi& rivi = Rivi_nimelle(nimi);
    (ylös ? rivi.movetop : rivi.moveleft) = arvo;
}

QString Paneelisiirrot::Anna_paneelin_siirto(const QString& nimi, bool ylös) const
{
    const Rivi* rivi = Hae(nimi);
    // "0" stands for a panel with no row; an existing row returns what it holds.
    if (!rivi)
        return "0";
    return ylös ? rivi->movetop : rivi->moveleft;
}

} // namespace orvi
