// What the reading exercises add to the help: picture words with the word tests, the big picture and comprehension.

#include "programs/mettiset/reading/window/big_picture_window.h"
#include "programs/mettiset/reading/window/comprehension_window.h"
#include "programs/mettiset/reading/window/picture_word_window.h"

namespace orvi {

namespace {

Tyypin_ohjeet Ohjeet(std::vector<Tyypin_ohjeet::Näytön_ohje> näytön_ohjeet, const QString& pohja)
{
    return {.Näytön_ohjeet = std::move(näytön_ohjeet), .Apunäytön_pohja = Tyypin_ohjeet::Pohja{pohja}};
}

} // namespace

/// The first word test runs as the getting-to-know type.
void frmKuvasana::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma)
{
    ohjeet.Lisää(Mettisten_tyyppi::Kuvasana,
                 Ohjeet({{1, {260}}, {2, {520}}, {3, {420}}, {4, {320}}, {5, {440}}}, "KUVASANA.TX"));
    ohjeet.Lisää(Mettisten_tyyppi::Tutustuminen, Ohjeet({{0, {320}}}, "TUTUSTUMINEN.TX"));
}

void frmIsokuva::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma)
{
    ohjeet.Lisää(Mettisten_tyyppi::Isokuva, Ohjeet({{1, {330}}, {2, {330}}, {3, {330}}}, "ISOKUVA.TX"));
}

void frmYmmärtäminen::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma)
{
    ohjeet.Lisää(Mettisten_tyyppi::Ymmärtäminen, Ohjeet({{1, {360}}, {2, {370}}}, "YMMÄRTÄMINEN.TX"));
}

} // namespace orvi
