#include "reader/skins/skin_values.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <QRegularExpression>

#include <array>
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
    static const QRegularExpression luku(QStringLiteral(R"(^\s*[+-]?\s*\d+([.,]\d+)?\s*$)"));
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
    static const std::array<QString, 7> tunnetut{"left", "top", "width", "height", "picture", "text", "autosize"};
    const QString nimi = lower(ominaisuus);
    return std::find(tunnetut.begin(), tunnetut.end(), nimi) != tunnetut.end() ? nimi : QString();
}

std::optional<QString> Viittauksen_arvo(const QString& nimi, const QString& ominaisuus, const Kontrollihaku& haku)
{
    const QString tunnettu = Ominaisuuden_nimi(ominaisuus);
    if (lower(nimi) == u"frmnavigointi") {
        if (tunnettu == u"text" || tunnettu == u"autosize")
            return std::nullopt;
        return tunnettu.isEmpty() ? std::optional<QString>(QString()) : haku.Paneelin_ominaisuus(tunnettu);
    }
    // "pic_tab" names are looked for on the panel, the window's own tabs included.
    const Olemuslomake lomake =
        lower(nimi).startsWith(u"pic_tab") ? Olemuslomake::Paneeli : Anna_kontrollin_lomake(nimi);
    QString kontrolli = nimi;
    int indeksi = -1;
    if (const qsizetype sulku = nimi.indexOf(u'('); sulku >= 0) {
        kontrolli = nimi.left(sulku);
        indeksi = leadingInt(nimi.mid(sulku + 1, nimi.size() - sulku - 2));
    }
    return haku.Ominaisuus(lomake, kontrolli, indeksi, tunnettu);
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
        const qsizetype piste = arvo.indexOf(u'.', alku + 2);
        if (piste < alku + 3 || arvo[piste - 1] != u')')
            return std::nullopt;
        const qsizetype väli = arvo.indexOf(u' ', piste + 1);
        if (väli < 0)
            return std::nullopt;
        const QString nimi = arvo.mid(alku + 2, piste - 1 - (alku + 2));
        const QString ominaisuus = arvo.mid(piste + 1, väli - piste - 1).trimmed();
        const std::optional<QString> teksti = Viittauksen_arvo(nimi, ominaisuus, haku);
        if (!teksti)
            return std::nullopt;
        const QString viittaus = "$(" + nimi + ")." + ominaisuus;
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

QString Laske_lauseke(const QString& lauseke)
{
    if (lauseke.isEmpty())
        return {};
    QString työ = lauseke;
    for (const QChar operaattori : Operaattorimerkit) {
        while (true) {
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
            työ = Rakenna_uudelleen(*osat);
            if (On_yksi_luku(työ))
                return formatNumber(tulos);
        }
    }
    return työ;
}

namespace {

/// A formula of unsigned numbers between operators, as a skin's places mostly are, worked out on the numbers in the
/// steps of Laske_lauseke, each step's result read back from its text as the text's next step would read it. Nothing
/// where the text could read otherwise: a sign, a blank or other text in an operand, more operators than allowed, or
/// a result written with an exponent, whose sign the next step would take for an operator.
std::optional<double> Laske_luvuista(QStringView lauseke)
{
    std::vector<double> luvut;
    std::vector<QChar> merkit;
    const auto numero = [&](qsizetype kohta) {
        while (kohta < lauseke.size() && lauseke[kohta] >= u'0' && lauseke[kohta] <= u'9')
            ++kohta;
        return kohta;
    };
    const auto välit = [&](qsizetype kohta) {
        while (kohta < lauseke.size() && lauseke[kohta] == u' ')
            ++kohta;
        return kohta;
    };
    for (qsizetype kohta = välit(0);;) {
        const qsizetype alku = kohta;
        kohta = numero(kohta);
        if (kohta == alku)
            return std::nullopt;
        if (kohta < lauseke.size() && (lauseke[kohta] == u'.' || lauseke[kohta] == u',')) {
            const qsizetype desimaalit = kohta + 1;
            kohta = numero(desimaalit);
            if (kohta == desimaalit)
                return std::nullopt;
        }
        luvut.push_back(Operandin_arvo(lauseke.sliced(alku, kohta - alku).toString()));
        kohta = välit(kohta);
        if (kohta == lauseke.size())
            break;
        if (!Operaattorimerkit.contains(lauseke[kohta]) || merkit.size() >= Suurin_operaattorimäärä)
            return std::nullopt;
        merkit.push_back(lauseke[kohta]);
        kohta = välit(kohta + 1);
    }
    for (const QChar operaattori : QStringView(u"^/*")) {
        for (auto paikka = std::ranges::find(merkit, operaattori); paikka != merkit.end();
             paikka = std::ranges::find(merkit, operaattori)) {
            const size_t k = paikka - merkit.begin();
            const QString teksti = formatNumber(Laske_pari(operaattori, luvut[k], luvut[k + 1]));
            if (teksti.contains(u'E') || teksti.startsWith(u'-'))
                return std::nullopt;
            luvut[k + 1] = Operandin_arvo(teksti);
            luvut.erase(luvut.begin() + qsizetype(k));
            merkit.erase(paikka);
        }
    }
    if (merkit.empty())
        return luvut[0];
    double summa = luvut[0];
    for (size_t m = 1; m < luvut.size(); ++m)
        summa += (merkit[m - 1] == u'+' ? 1 : -1) * luvut[m];
    return Operandin_arvo(formatNumber(std::isfinite(summa) ? summa : 0));
}

} // namespace

double Laske_luvuksi(const QString& lauseke)
{
    // Worked out on numbers where that gives what the text gives: a pass reckons some four hundred places.
    if (const std::optional<double> luku = Laske_luvuista(lauseke))
        return *luku;
    return Operandin_arvo(Laske_lauseke(lauseke));
}

std::optional<qint32> Muunna_väriksi(const QString& arvo)
{
    if (lower(arvo.left(2).trimmed()) == u"&h")
        return static_cast<qint32>(static_cast<qint64>(leadingNumber(arvo)));
    static const QRegularExpression paletin_numero(QStringLiteral(R"(^-?(0|[1-9]\d*)$)"));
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
