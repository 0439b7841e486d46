#include "reader/skins/skin_values.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>

namespace orvi {

namespace {

constexpr QStringView Operaattorimerkit = u"^/*+-";
constexpr int Suurin_operaattorimäärä = 100;
/// More replacements than any skin needs; beyond them a value is taken to bring its own references back.
constexpr int Suurin_korvausmäärä = 1000;

/// Operands are read with a comma or a point as the decimal point, so a step's own result reads back whole.
double Operandin_arvo(const QString& operandi)
{
    QString teksti = operandi;
    return leadingNumber(teksti.replace(u',', u'.'));
}

bool On_yksi_luku(const QString& teksti)
{
    static const QRegularExpression& luku = *new QRegularExpression(QStringLiteral(R"(^\s*[+-]?\s*\d+([.,]\d+)?\s*$)"));
    return luku.match(teksti).hasMatch();
}

QString Rakenna_uudelleen(const Lausekkeen_osat& osat)
{
    QString teksti;
    const size_t määrä = osat.operandit.size();
    for (size_t i = 0; i < määrä; ++i) {
        // An emptied operand drops with its operator, and the slot after it goes in as it is.
        if (osat.operandit[i].isEmpty() && ++i >= määrä)
            break;
        teksti += osat.operandit[i].trimmed() + osat.operaattorit[i].trimmed();
    }
    return teksti;
}

/// The result of one "^", "/" or "*"; 0 where it has no value that the formula can carry on with.
double Laske_pari(QChar operaattori, double a, double b)
{
    double tulos = 0;
    if (operaattori == u'^')
        tulos = std::pow(a, b);
    else if (operaattori == u'/')
        tulos = b == 0 ? 0 : a / b;
    else
        tulos = a * b;
    return std::isfinite(tulos) ? tulos : 0;
}

double Laske_summa(const Lausekkeen_osat& osat)
{
    double summa = Operandin_arvo(osat.operandit[0]);
    for (size_t m = 1; m < osat.operandit.size(); ++m)
        summa += (osat.operaattorit[m - 1] == u"+" ? 1 : -1) * Operandin_arvo(osat.operandit[m]);
    return std::isfinite(summa) ? summa : 0;
}

QString Ominaisuuden_nimi(const QString& ominaisuus)
{
    static const std::array<QString, 7>& tunnetut =
        *new std::array<QString, 7>{"left", "top", "width", "height", "picture", "text", "autosize"};
    const QString nimi = lower(ominaisuus);
    return std::find(tunnetut.begin(), tunnetut.end(), nimi) != tunnetut.end() ? nimi : QString();
}

Viittauksen_kohde Lue_kohde(const QString& nimi, const QString& ominaisuus)
{
    Viittauksen_kohde kohde;
    kohde.ominaisuus = Ominaisuuden_nimi(ominaisuus);
    if (lower(nimi) == u"frmnavigointi") {
        if (kohde.ominaisuus == u"text" || kohde.ominaisuus == u"autosize")
            kohde.laji = Viittauksen_kohde::Laji::Ei_mitään;
        else
            kohde.laji = kohde.ominaisuus.isEmpty() ? Viittauksen_kohde::Laji::Tyhjä : Viittauksen_kohde::Laji::Paneeli;
        return kohde;
    }
    // "pic_tab" names are looked for on the panel, the window's own tabs included.
    kohde.lomake = lower(nimi).startsWith(u"pic_tab") ? Olemuslomake::Paneeli : Anna_kontrollin_lomake(nimi);
    kohde.kontrolli = nimi;
    if (const qsizetype sulku = nimi.indexOf(u'('); sulku >= 0) {
        kohde.kontrolli = nimi.left(sulku);
        kohde.indeksi = leadingInt(nimi.mid(sulku + 1, nimi.size() - sulku - 2));
    }
    return kohde;
}

std::optional<QString> Lue(const Viittauksen_kohde& kohde, const Kontrollihaku& haku)
{
    switch (kohde.laji) {
    case Viittauksen_kohde::Laji::Ei_mitään:
        return std::nullopt;
    case Viittauksen_kohde::Laji::Tyhjä:
        return QString();
    case Viittauksen_kohde::Laji::Paneeli:
        return haku.Paneelin_ominaisuus(kohde.ominaisuus);
    case Viittauksen_kohde::Laji::Kontrolli:
        break;
    }
    return haku.Ominaisuus(kohde.lomake, kohde.kontrolli, kohde.indeksi, kohde.ominaisuus);
}

/// A reference "$(Name).Property " that begins at `alku`: its name, its property and where its blank stands.
struct Viittauksen_paikka {
    QString nimi;
    QString ominaisuus;
    qsizetype väli = 0;
};

/// Nothing for a malformed one.
std::optional<Viittauksen_paikka> Lue_viittaus(QStringView arvo, qsizetype alku)
{
    const qsizetype piste = arvo.indexOf(u'.', alku + 2);
    if (piste < alku + 3 || arvo[piste - 1] != u')')
        return std::nullopt;
    const qsizetype väli = arvo.indexOf(u' ', piste + 1);
    if (väli < 0)
        return std::nullopt;
    return Viittauksen_paikka{arvo.sliced(alku + 2, piste - 1 - (alku + 2)).toString(),
                              arvo.sliced(piste + 1, väli - piste - 1).trimmed().toString(), väli};
}

} // namespace

namespace {

/// Whether the name, letter by letter in lower case, is `pieni`; as `lower(nimi) == pieni`, without a copy.
bool On_nimi(QStringView nimi, QStringView pieni)
{
    if (nimi.size() != pieni.size())
        return false;
    for (qsizetype i = 0; i < nimi.size(); ++i)
        if (nimi[i].toLower() != pieni[i])
            return false;
    return true;
}

bool Alkaa(QStringView nimi, QStringView pieni)
{
    return nimi.size() >= pieni.size() && On_nimi(nimi.first(pieni.size()), pieni);
}

} // namespace

Olemuslomake Anna_kontrollin_lomake(const QString& nimi)
{
    // Asked for every line of a pass, and more than once.
    for (const char16_t* ikkunan : {u"pic_tab1", u"pic_tab2", u"pic_tab3", u"btnmuistilappu"})
        if (On_nimi(nimi, ikkunan))
            return Olemuslomake::Ikkuna;
    for (const char16_t* alku : {u"pic_tab", u"lbl_tab", u"tv_", u"tb_", u"chk", u"btn", u"opt"})
        if (Alkaa(nimi, alku))
            return Olemuslomake::Paneeli;
    for (const char16_t* hakuvalinta :
         {u"lblsamakirjainkoko", u"lblkokonaisetsanat", u"lblvaintästäpykälästä", u"lblkokokirjasta"})
        if (On_nimi(nimi, hakuvalinta))
            return Olemuslomake::Paneeli;
    return Olemuslomake::Ikkuna;
}

std::optional<QString> Korvaa_viittaukset(const QString& alkuarvo, const Kontrollihaku& haku)
{
    QString arvo = alkuarvo;
    for (int kierros = 0; kierros < Suurin_korvausmäärä; ++kierros) {
        const qsizetype alku = arvo.indexOf(u"$(");
        if (alku < 0)
            return arvo;
        const std::optional<Viittauksen_paikka> paikka = Lue_viittaus(arvo, alku);
        if (!paikka)
            return std::nullopt;
        const std::optional<QString> teksti = Lue(Lue_kohde(paikka->nimi, paikka->ominaisuus), haku);
        if (!teksti)
            return std::nullopt;
        const QString viittaus = "$(" + paikka->nimi + ")." + paikka->ominaisuus;
        arvo.replace(arvo.indexOf(viittaus), viittaus.size(), *teksti);
    }
    return std::nullopt;
}

std::optional<Lausekkeen_osat> Pilko_lauseke(const QString& lauseke)
{
    if (lauseke.trimmed().isEmpty())
        return std::nullopt;
    Lausekkeen_osat osat;
    qsizetype kohta = 0;
    while (true) {
        qsizetype merkki = -1;
        for (qsizetype i = kohta; i < lauseke.size() && merkki < 0; ++i)
            if (Operaattorimerkit.contains(lauseke[i]))
                merkki = i;
        osat.operaattorit.push_back(merkki < 0 ? QString() : QString(lauseke[merkki]));
        // A formula that ends with an operator keeps it in its last operand as well.
        if (merkki < 0 || merkki >= lauseke.size() - 1) {
            osat.operandit.push_back(lauseke.mid(kohta));
            return osat;
        }
        osat.operandit.push_back(lauseke.mid(kohta, merkki - kohta));
        kohta = merkki + 1;
    }
}

std::optional<QString> Laske_lauseke(const QString& lauseke)
{
    if (lauseke.isEmpty())
        return QString();
    QString työ = lauseke;
    // A well-formed formula takes a step an operator, and a step's signed result one more; a formula whose steps
    // give it back, as empty operands between operators can, is malformed.
    int askeleet = 0;
    for (const QChar operaattori : Operaattorimerkit) {
        while (true) {
            if (++askeleet > 2 * (Suurin_operaattorimäärä + 1))
                return std::nullopt;
            std::optional<Lausekkeen_osat> osat = Pilko_lauseke(työ);
            if (!osat)
                break;
            if (std::count_if(osat->operaattorit.begin(), osat->operaattorit.end(),
                              [](const QString& o) { return !o.isEmpty(); }) > Suurin_operaattorimäärä)
                return "0";
            const auto paikka = std::find(osat->operaattorit.begin(), osat->operaattorit.end(), QString(operaattori));
            if (paikka == osat->operaattorit.end())
                break;
            if (operaattori == u'+' || operaattori == u'-')
                return formatNumber(Laske_summa(*osat));
            const size_t k = paikka - osat->operaattorit.begin();
            if (k + 1 >= osat->operandit.size())
                return "0";
            const double tulos =
                Laske_pari(operaattori, Operandin_arvo(osat->operandit[k]), Operandin_arvo(osat->operandit[k + 1]));
            osat->operandit[k].clear();
            osat->operandit[k + 1] = formatNumber(tulos);
            QString seuraava = Rakenna_uudelleen(*osat);
            if (seuraava == työ)
                return std::nullopt;
            työ = std::move(seuraava);
            if (On_yksi_luku(työ))
                return formatNumber(tulos);
        }
    }
    return työ;
}

namespace {

/// Where an unsigned number that begins at `alku` ends, digits with a decimal part after a point or a comma;
/// `alku` where none begins, -1 where its decimal part is missing.
qsizetype Luvun_loppu(QStringView teksti, qsizetype alku)
{
    const auto numero = [&](qsizetype kohta) {
        while (kohta < teksti.size() && teksti[kohta] >= u'0' && teksti[kohta] <= u'9')
            ++kohta;
        return kohta;
    };
    const qsizetype loppu = numero(alku);
    if (loppu == alku || loppu == teksti.size() || (teksti[loppu] != u'.' && teksti[loppu] != u','))
        return loppu;
    const qsizetype desimaalit = numero(loppu + 1);
    return desimaalit == loppu + 1 ? -1 : desimaalit;
}

/// An unsigned number of digits with a decimal point or comma, read as Operandin_arvo reads it.
double Luvun_arvo(QStringView luku)
{
    std::array<char, 64> merkit{};
    if (luku.size() > qsizetype(merkit.size()))
        return Operandin_arvo(luku.toString());
    for (qsizetype i = 0; i < luku.size(); ++i)
        merkit[i] = luku[i] == u',' ? '.' : char(luku[i].unicode());
    double arvo = 0;
    std::from_chars(merkit.data(), merkit.data() + luku.size(), arvo);
    return arvo;
}

/// A formula of unsigned numbers between operators, with references among them where `viittaukset` is set, as a
/// skin's places mostly are. Nothing where the text could read otherwise: a sign, a blank or other text in an
/// operand, a malformed reference, or more operators than allowed.
std::optional<Kaava::Osat> Jäsennä(QStringView lauseke, bool viittaukset)
{
    Kaava::Osat osat;
    const auto välit = [&](qsizetype kohta) {
        while (kohta < lauseke.size() && lauseke[kohta] == u' ')
            ++kohta;
        return kohta;
    };
    for (qsizetype kohta = välit(0);;) {
        if (viittaukset && lauseke.sliced(kohta).startsWith(u"$(")) {
            const std::optional<Viittauksen_paikka> paikka = Lue_viittaus(lauseke, kohta);
            // Korvaa_viittaukset replaces the reference as it rebuilds it, which must be the text that stands here.
            if (!paikka || paikka->väli != kohta + 4 + paikka->nimi.size() + paikka->ominaisuus.size())
                return std::nullopt;
            osat.viittaukset.emplace_back(osat.luvut.size(), Lue_kohde(paikka->nimi, paikka->ominaisuus));
            osat.luvut.push_back(0);
            kohta = paikka->väli;
        } else {
            const qsizetype loppu = Luvun_loppu(lauseke, kohta);
            if (loppu <= kohta)
                return std::nullopt;
            osat.luvut.push_back(Luvun_arvo(lauseke.sliced(kohta, loppu - kohta)));
            kohta = loppu;
        }
        kohta = välit(kohta);
        if (kohta == lauseke.size())
            return osat;
        if (!Operaattorimerkit.contains(lauseke[kohta]) || osat.merkit.size() >= Suurin_operaattorimäärä)
            return std::nullopt;
        osat.merkit.push_back(lauseke[kohta]);
        kohta = välit(kohta + 1);
    }
}

/// The number that formatNumber writes for `luku` reads back as, rounded to fifteen digits the same way without
/// the text, and whether that text has an exponent or a sign.
struct Luettu_teksti {
    double luku = 0;
    bool merkki_tai_eksponentti = false;
};

Luettu_teksti Tekstinä_luettu(double luku)
{
    // Written to fifteen significant digits, with an exponent below -4 and from 15 up, and read back to the nearest
    // double, both rounding correctly; but the text rounds a tie away from zero where the digits here round it to
    // even, so a value that may lie halfway goes the way of the text. Zero is written without its sign.
    if (luku == 0)
        return {};
    std::array<char, 32> merkit{};
    const char* const alku = merkit.data() + (std::signbit(luku) ? 1 : 0);
    char* loppu =
        std::to_chars(merkit.data(), merkit.data() + merkit.size(), luku, std::chars_format::scientific, 16).ptr;
    Luettu_teksti tulos;
    if (loppu - alku < 18 || (alku[16] == '5' && alku[17] == '0')) {
        const QString teksti = formatNumber(luku);
        return {Operandin_arvo(teksti), teksti.contains(u'E') || teksti.startsWith(u'-')};
    }
    loppu = std::to_chars(merkit.data(), merkit.data() + merkit.size(), luku, std::chars_format::general, 15).ptr;
    std::from_chars(merkit.data(), loppu, tulos.luku);
    tulos.merkki_tai_eksponentti = std::any_of(merkit.data(), loppu, [](char c) { return c == 'e' || c == '-'; });
    return tulos;
}

/// Works the numbers out in the steps of Laske_lauseke, each step's result as its text would read back in the
/// text's next step. Nothing for a result written with an exponent or a sign, which the next step would take for
/// an operator.
std::optional<double> Laske_osista(std::vector<double> luvut, std::vector<QChar> merkit)
{
    for (const QChar operaattori : QStringView(u"^/*")) {
        for (auto paikka = std::ranges::find(merkit, operaattori); paikka != merkit.end();
             paikka = std::ranges::find(merkit, operaattori)) {
            const size_t k = paikka - merkit.begin();
            const Luettu_teksti tulos = Tekstinä_luettu(Laske_pari(operaattori, luvut[k], luvut[k + 1]));
            if (tulos.merkki_tai_eksponentti)
                return std::nullopt;
            luvut[k + 1] = tulos.luku;
            luvut.erase(luvut.begin() + qsizetype(k));
            merkit.erase(paikka);
        }
    }
    if (merkit.empty())
        return luvut[0];
    double summa = luvut[0];
    for (size_t m = 1; m < luvut.size(); ++m)
        summa += (merkit[m - 1] == u'+' ? 1 : -1) * luvut[m];
    return Tekstinä_luettu(std::isfinite(summa) ? summa : 0).luku;
}

} // namespace

std::optional<double> Laske_luvuksi(const QString& lauseke)
{
    // Worked out on numbers where that gives what the text gives: a pass reckons some four hundred places.
    if (std::optional<Kaava::Osat> osat = Jäsennä(lauseke, false))
        if (const std::optional<double> luku = Laske_osista(std::move(osat->luvut), std::move(osat->merkit)))
            return *luku;
    const std::optional<QString> teksti = Laske_lauseke(lauseke);
    return teksti ? std::optional(Operandin_arvo(*teksti)) : std::nullopt;
}

Kaava::Kaava(QString teksti) : m_teksti(std::move(teksti)), m_osat(Jäsennä(m_teksti, true)) {}

std::optional<double> Kaava::Arvo(const Kontrollihaku& haku) const
{
    const auto tekstinä = [&]() -> std::optional<double> {
        const std::optional<QString> luettu = Korvaa_viittaukset(m_teksti, haku);
        return luettu ? Laske_luvuksi(*luettu) : std::nullopt;
    };
    if (!m_osat)
        return tekstinä();
    std::vector<double> luvut = m_osat->luvut;
    for (const auto& [kohta, kohde] : m_osat->viittaukset) {
        const std::optional<QString> arvo = Lue(kohde, haku);
        if (!arvo)
            return std::nullopt;
        // A value that is not one unsigned number would join the text around it otherwise.
        if (arvo->isEmpty() || Luvun_loppu(*arvo, 0) != arvo->size())
            return tekstinä();
        luvut[kohta] = Luvun_arvo(*arvo);
    }
    if (const std::optional<double> luku = Laske_osista(std::move(luvut), m_osat->merkit))
        return luku;
    return tekstinä();
}

std::optional<qint32> Muunna_väriksi(const QString& arvo)
{
    if (lower(arvo.left(2).trimmed()) == u"&h")
        return static_cast<qint32>(static_cast<qint64>(leadingNumber(arvo)));
    static const QRegularExpression& paletin_numero = *new QRegularExpression(QStringLiteral(R"(^-?(0|[1-9]\d*)$)"));
    if (paletin_numero.match(arvo).hasMatch()) {
        static constexpr std::array<qint32, 16> Perusvärit{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                           0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                           0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
        const int numero = arvo.size() <= 2 ? arvo.toInt() : -1;
        if (numero < 0 || numero > 15)
            return std::nullopt;
        return Perusvärit[numero];
    }
    if (const QStringList osat = arvo.split(u','); arvo == arvo.trimmed() && osat.size() == 3) {
        qint32 väri = 0;
        for (int i = 0; i < 3; ++i)
            väri |= std::clamp(roundToEven(leadingNumber(osat[i])), 0, 255) << (8 * i);
        return väri;
    }
    return roundToEven(leadingNumber(arvo));
}

} // namespace orvi
