/*
 * Turns a text into a typed command and runs it at once or when the window is ready.
 * Lue_lukijan_komento splits the text into name and value and looks the name up in tables grouped
 * by the value they take; Lue_totuusarvo and Lue_mitta read the truth values and measures.
 * Komentojono parses on arrival, so its queue holds only well-formed commands, which wait there
 * until Valmis.
 */
#include "reader/mainwindow/window_commands.h"

#include "platform/base/text.h"
#include "reader/skins/skin_values.h"

namespace orvi {

std::optional<bool> Lue_totuusarvo(const QString& arvo)
{
    const QString sana = lower(arvo.trimmed());
    if (sana == u"true")
        return true;
    if (sana == u"false")
        return false;
    bool luku = false;
    // Read in base 10: "-1" gives true and "0" false, while "1.5", an empty value or one too large
    // for 64 bits gives nothing.
    const qlonglong n = sana.toLongLong(&luku);
    if (!luku)
        return std::nullopt;
    return n != 0;
}

namespace {

std::optional<double> Lue_mitta(const QString& kaava)
{
    if (kaava.trimmed().isEmpty())
        return std::nullopt;
    // A formula with operators is worked out first; the result, as any plain value, must then be a number.
    std::optional<QString> laskettu = Laske_lauseke(kaava.trimmed());
    if (!laskettu)
        return std::nullopt;
    QString tulos = laskettu->replace(u',', u'.');
    bool luku = false;
    const double arvo = tulos.trimmed().toDouble(&luku);
    if (!luku)
        return std::nullopt;
    return arvo;
}

} // namespace

std::optional<Lukijan_komento> Lue_lukijan_komento(const QString& teksti)
{
    using Laji = Lukijan_komento::Laji;
    const qsizetype erotin = teksti.indexOf(u'=');
    // Without an equals sign erotin is -1, and left(-1) gives the whole text, so a bare "quit" is
    // its own name. With several, the first one splits: "open=a=b" has the value "a=b".
    const QString nimi = lower(teksti.left(erotin).trimmed());
    const bool arvollinen = erotin >= 0;
    const QString arvo = arvollinen ? teksti.mid(erotin + 1).trimmed() : QString();

    struct Paljas {
        const char16_t* nimi;
        Laji laji;
    };
    static constexpr Paljas Paljaat[] = {{u"sisällys", Laji::Sisällys},
                                         {u"kuva", Laji::Kuva},
                                         {u"quit", Laji::Lopeta},
                                         {u"hae_ini", Laji::Hae_ini},
                                         {u"unhook", Laji::Irrota}};
    // These names take no equals sign at all: "quit=" gives nothing, although its value is empty.
    for (const Paljas& p : Paljaat)
        if (nimi == p.nimi)
            return arvollinen ? std::nullopt : std::optional(Lukijan_komento{.laji = p.laji});
    if (!arvollinen)
        return std::nullopt;

    static constexpr Paljas Totuudet[] = {{u"enable_print", Laji::Salli_tulostus},
                                          {u"visible", Laji::Näkyvyys},
                                          {u"sound_master", Laji::Äänet},
                                          {u"navi.visible", Laji::Navi_näkyvyys}};
    for (const Paljas& p : Totuudet)
        if (nimi == p.nimi) {
            const std::optional<bool> totuus = Lue_totuusarvo(arvo);
            if (!totuus)
                return std::nullopt;
            return Lukijan_komento{.laji = p.laji, .totuus = *totuus};
        }

    static constexpr Paljas Tekstikomennot[] = {{u"open", Laji::Avaa},
                                                {u"navi.etsi_pykälästä", Laji::Navi_etsi_pykälästä},
                                                {u"navi.etsi_kirjasta", Laji::Navi_etsi_kirjasta}};
    // Any text will do here, the empty one too: "open=" gives Avaa with an empty teksti.
    for (const Paljas& p : Tekstikomennot)
        if (nimi == p.nimi)
            return Lukijan_komento{.laji = p.laji, .teksti = arvo};

    if (nimi == u"navi.aktivoi") {
        bool luku = false;
        // Must be a whole number, but its range is not tested here: "2" is kept as 2.0, "2.5"
        // gives nothing.
        const int sivu = arvo.toInt(&luku);
        if (!luku)
            return std::nullopt;
        return Lukijan_komento{.laji = Laji::Navi_aktivoi, .luku = double(sivu)};
    }

    static constexpr Paljas Mittakomennot[] = {
        {u"top", Laji::Ylä}, {u"left", Laji::Vasen}, {u"width", Laji::Leveys}, {u"height", Laji::Korkeus}};
    for (const Paljas& p : Mittakomennot)
        if (nimi == p.nimi) {
            const std::optional<double> mitta = Lue_mitta(arvo);
            if (!mitta)
                return std::nullopt;
            return Lukijan_komento{.laji = p.laji, .luku = *mitta};
        }
    return std::nullopt;
}

void Komentojono::Vastaanota(const QString& teksti)
{
    const std::optional<Lukijan_komento> komento = Lue_lukijan_komento(teksti);
    if (!komento)
        return;
    if (m_valmis)
        m_suorita(*komento);
    else
        m_jono.push_back(*komento);
}

void Komentojono::Valmis()
{
    m_valmis = true;
    while (!m_jono.empty()) {
        // Copied and taken off the queue before it runs, so a handler that calls Valmis again does
        // not meet the same command twice.
        const Lukijan_komento komento = m_jono.front();
        m_jono.pop_front();
        m_suorita(komento);
    }
}

} // namespace orvi
