#include "exercises/gapfill/engine/answers.h"

#include "exercises/gapfill/engine/gap_text.h"
#include "framework/exercise/comparison.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <QRegularExpression>

namespace orvi {

namespace {

constexpr QStringView Lopetusmerkit = u".!?";

/// An item whose model ends in an end mark that its hint leaves out asks the pupil for the mark: a sentence written
/// right from a hint in small letters without its mark.
bool Kysyy_lopetusmerkkiä(const Tehtäväkohta& kohta, const QString& malli)
{
    const QString vihje = kohta.Vihje.trimmed();
    return !malli.isEmpty() && Lopetusmerkit.contains(malli.back()) && !vihje.isEmpty() &&
           !Lopetusmerkit.contains(vihje.back());
}

/// An item whose hint is its sentence begun with a small letter asks the pupil for the capital, as an item whose hint
/// leaves out the end mark asks for the mark. A hint that is another word, such as a verb's base form, asks for none.
bool Kysyy_isoa_alkukirjainta(const Tehtäväkohta& kohta, const QString& malli)
{
    const QString vihje = kohta.Vihje.trimmed();
    const auto ensimmäinen_sana = [](const QString& teksti) { return teksti.section(u' ', 0, 0); };
    return mLausetarkastus::Iso_alkukirjain_puuttuu(malli, vihje) &&
           ensimmäinen_sana(vihje).compare(ensimmäinen_sana(malli), Qt::CaseInsensitive) == 0;
}

Arvio Hae_hyväksytty_vaihtoehto(const Tehtäväkohta& kohta, const QString& vastaus)
{
    for (size_t i = 1; i < kohta.Vastaukset.size(); ++i) {
        const Vastaus& muu = kohta.Vastaukset[i];
        if (!muu.Teksti.isEmpty() && Korjaa_heittomerkit(muu.Teksti) == vastaus)
            return muu.Periaatteessa_oikein ? Arvio::Periaatteessa_oikein : Arvio::Oikein;
    }
    return Arvio::Väärin;
}

/// The index of the accepted answer that is most like `vastaus`; the first wins a tie.
std::optional<size_t> Lähin_hyväksytty(const Tehtäväkohta& kohta, const QString& vastaus)
{
    std::optional<size_t> lähin;
    int paras = 0;
    for (size_t i = 0; i < kohta.Vastaukset.size(); ++i) {
        const Vastaus& malli = kohta.Vastaukset[i];
        if (malli.Periaatteessa_oikein || malli.Teksti.trimmed().isEmpty())
            continue;
        const int pisteet = mLausetarkastus::Vertaa_lauseet(malli.Teksti, vastaus).pisteet;
        if (!lähin || pisteet > paras) {
            lähin = i;
            paras = pisteet;
        }
    }
    return lähin;
}

} // namespace

QString Siisti_vastaus(QString vastaus)
{
    static const QRegularExpression& välit = *new QRegularExpression(" {2,}");
    vastaus.replace(NBSP_merkki, ' ').remove('*').replace(välit, " ");
    return Korjaa_heittomerkit(vastaus.trimmed());
}

QString Mallisana(const Tehtäväkohta& kohta)
{
    return Korjaa_heittomerkit(kohta.Mallivastaus().trimmed());
}

Arvio Arvioi_vastaus(const Tehtäväkohta& kohta, const QString& vastaus)
{
    return vastaus == Mallisana(kohta) ? Arvio::Oikein : Hae_hyväksytty_vaihtoehto(kohta, vastaus);
}

Lähin_vastaus Vertaa_väärä_vastaus(const Tehtäväkohta& kohta, const QString& vastaus, bool isot_pyydetty)
{
    const std::optional<size_t> lähin = Lähin_hyväksytty(kohta, vastaus);
    if (!lähin)
        return {};
    const QString& malli = kohta.Vastaukset[*lähin].Teksti;
    const auto vertailu = mLausetarkastus::Vertaa_lauseet(malli, vastaus);
    const int täydet = mLausetarkastus::Vertaa_lauseet(malli, malli).pisteet;
    int vähennys = 100;
    if (vertailu.pisteet > 0 && täydet > 0)
        vähennys = roundToEven(100 - 100.0 * vertailu.pisteet / täydet);
    // Where the item teaches the end mark or the capital, a missing or wrong one is no slip.
    const QString rajattu = malli.trimmed();
    const bool merkki_väärin = vastaus.isEmpty() || rajattu.isEmpty() || vastaus.back() != rajattu.back();
    if (Kysyy_lopetusmerkkiä(kohta, rajattu) && merkki_väärin)
        vähennys = 100;
    if ((isot_pyydetty || Kysyy_isoa_alkukirjainta(kohta, rajattu)) &&
        mLausetarkastus::Iso_alkukirjain_puuttuu(rajattu, vastaus))
        vähennys = 100;
    return {vertailu.Näytettävä(), vertailu.luokat, int(mLausetarkastus::Läheisen_vastauksen_hinta(vähennys))};
}

int Vastauksen_osa(const Tehtäväkohta& kohta, QString vastaus)
{
    vastaus.remove(NBSP_merkki);
    for (size_t i = 0; i < kohta.Vastaukset.size(); ++i) {
        if (!kohta.Vastaukset[i].Periaatteessa_oikein && kohta.Vastaukset[i].Teksti == vastaus)
            return static_cast<int>(i) + 1;
    }
    return static_cast<int>(Lähin_hyväksytty(kohta, vastaus).value_or(0)) + 1;
}

bool Tyhjä_vastaus(QString vastaus)
{
    return vastaus.remove('_').trimmed().isEmpty();
}

} // namespace orvi
