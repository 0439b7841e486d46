// What the reading exercises add to the help: picture words with the word tests, the big picture and comprehension.

#include "programs/mettiset/reading/window/big_picture_window.h"
#include "programs/mettiset/reading/window/comprehension_window.h"
#include "programs/mettiset/reading/window/picture_word_window.h"

namespace orvi {

namespace {

Tyypin_ohjeet Ohjeet(const QString& pohja)
{
    return {.Apunäytön_pohja = Tyypin_ohjeet::Pohja{pohja}};
}

} // namespace

/// The first word test runs as the getting-to-know type.
void frmKuvasana::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma, int)
{
    ohjeet.Lisää(Mettisten_tyyppi::Kuvasana, Ohjeet("KUVASANA.TX"));
    ohjeet.Lisää(Mettisten_tyyppi::Tutustuminen, Ohjeet("TUTUSTUMINEN.TX"));
}

void frmIsokuva::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma, int)
{
    ohjeet.Lisää(Mettisten_tyyppi::Isokuva, Ohjeet("ISOKUVA.TX"));
}

void frmYmmärtäminen::Lisää_ohjeet(Tyyppien_ohjeet& ohjeet, Ohjelma, int)
{
    ohjeet.Lisää(Mettisten_tyyppi::Ymmärtäminen, Ohjeet("YMMÄRTÄMINEN.TX"));
}

} // namespace orvi
