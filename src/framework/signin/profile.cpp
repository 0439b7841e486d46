#include "framework/signin/profile.h"

#include "framework/content/edition.h"
#include "framework/signin/user_name.h"
#include "platform/base/binary.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

#include <sodium.h>

namespace orvi {
namespace {

constexpr unsigned Tiivisteen_kierrokset = 2;
constexpr std::size_t Tiivisteen_muisti = std::size_t{19} << 20;

QByteArray Vertailumuoto(const QString& salasana)
{
    return upper(trimBlanks(salasana)).toUtf8();
}

QString Tiiviste(const QString& salasana)
{
    const QByteArray selvä = Vertailumuoto(salasana);
    std::array<char, crypto_pwhash_STRBYTES> tiiviste{};
    if (sodium_init() < 0 ||
        crypto_pwhash_str_alg(tiiviste.data(), selvä.constData(), selvä.size(), Tiivisteen_kierrokset,
                              Tiivisteen_muisti, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::bad_alloc();
    return QString::fromLatin1(tiiviste.data());
}

/// A hash states its own cost, and a damaged one must not make the check take all the memory or time there is.
bool Kelpo_tiiviste(const QString& tiiviste)
{
    return sodium_init() >= 0 && tiiviste.size() < crypto_pwhash_STRBYTES &&
           crypto_pwhash_str_needs_rehash(tiiviste.toLatin1().constData(), Tiivisteen_kierrokset, Tiivisteen_muisti) ==
               0;
}

/// Every pair of names, in the order of the file.
template <typename Profiili, typename Käsittele>
void Jokainen_pari(Profiili& profiili, Käsittele käsittele)
{
    for (auto& paikka : profiili.Kielipaikat)
        käsittele(paikka);
    for (std::size_t osa = 0; osa < 4; ++osa)
        for (auto& kieli : profiili.Ainetiedostot)
            käsittele(kieli[osa]);
}

void Pura_profiilin_parit(Profiilitietue& profiili)
{
    Jokainen_pari(profiili, [](Kielipaikka& pari) {
        for (QString* teksti : {&pari.Tilatiedosto, &pari.Kielikansio})
            *teksti = decode(PuraSalaus(encode(*teksti))).remove(QChar::Null);
    });
}

bool Pysyy_kansiossaan(const Kielipaikka& pari)
{
    return (pari.Tilatiedosto.isEmpty() || isPlainName(pari.Tilatiedosto)) &&
           (pari.Kielikansio.isEmpty() || isPlainName(pari.Kansio()));
}

} // namespace

QString Kielipaikka::Kansio() const
{
    return Kielikansio.endsWith(u'\\') ? Kielikansio.chopped(1) : Kielikansio;
}

bool Kielipaikka::Tavallinen() const
{
    const auto tavallinen = [](const QString& nimi) { return isPlainName(nimi) && !nimi.startsWith(u'.'); };
    return tavallinen(Kansio()) && tavallinen(Tilatiedosto);
}

void Profiilitietue::Aseta_tunnukset(const QString& nimi, const QString& salasana)
{
    Nimi = Sala_salasana(trimBlanks(nimi));
    Salasana = Tiiviste(salasana);
}

bool Profiilitietue::Tunnukset_täsmäävät(const QString& nimi, const QString& salasana) const
{
    const QByteArray selvä = Vertailumuoto(salasana);
    return Nimi == Sala_salasana(trimBlanks(nimi)) && Kelpo_tiiviste(Salasana) &&
           crypto_pwhash_str_verify(Salasana.toLatin1().constData(), selvä.constData(), selvä.size()) == 0;
}

QString Profiilitietue::Valitse_kielen_kansio(const QString& kieli) const
{
    const Painos* painos = Hae_painos(kieli);
    if (!painos)
        return {};
    const Kielipaikka& paikka = Kielipaikat[painos->Paikka];
    return paikka.Kielikansio + paikka.Tilatiedosto;
}

Profiilitietue Alusta_käyttäjätiedot(const QString& nimi, const QString& salasana)
{
    Profiilitietue profiili;
    profiili.Aseta_tunnukset(nimi, salasana);
    return profiili;
}

Profiilitietue Pura_profiili(const QByteArray& tavut, const QString& polku)
{
    BinaryReader in(tavut, polku);
    Profiilitietue profiili;
    profiili.Nimi = in.string();
    profiili.Salasana = in.string();
    Jokainen_pari(profiili, [&](Kielipaikka& pari) { pari = {in.string(), in.string()}; });
    const bool Parit_salattu = in.truth();
    const bool Tunnukset_sekoitettu = in.truth();
    if (!Tunnukset_sekoitettu || !Kelpo_tiiviste(profiili.Salasana))
        in.fail("the password is not a hash");
    if (Parit_salattu)
        Pura_profiilin_parit(profiili);
    Jokainen_pari(profiili, [&](const Kielipaikka& pari) {
        if (!Pysyy_kansiossaan(pari))
            in.fail("a name leads out of the users folder");
    });
    return profiili;
}

QByteArray Koodaa_profiili(const Profiilitietue& profiili)
{
    BinaryWriter out;
    out.string(profiili.Nimi);
    out.string(profiili.Salasana);
    Jokainen_pari(profiili, [&](const Kielipaikka& pari) {
        out.bytes(SalaaTeksti(encode(pari.Tilatiedosto)));
        out.bytes(SalaaTeksti(encode(pari.Kielikansio)));
    });
    out.truth(true); // Parit_salattu
    out.truth(true); // Tunnukset_sekoitettu
    return out.data();
}

} // namespace orvi
