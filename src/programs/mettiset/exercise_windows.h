#pragma once

#include "exercises/crossword/window/window.h"
#include "exercises/dictation/window.h"
#include "exercises/gapfill/window/gap_window.h"
#include "exercises/matching/window.h"
#include "programs/mettiset/games/conversation_window.h"
#include "programs/mettiset/games/hidden_window.h"
#include "programs/mettiset/games/which_one_window.h"
#include "programs/mettiset/reading/window/big_picture_window.h"
#include "programs/mettiset/reading/window/comprehension_window.h"
#include "programs/mettiset/reading/window/picture_word_window.h"

#include <type_traits>

namespace orvi {

/// Mettiset's exercise windows, the one list of them: calls `ikkuna(std::type_identity<Lomake>{}, tyyppi)` for each,
/// with its dispatch type (none for the gap family, which registers its many itself). The program registers its
/// windows through it, and the packer speaks the same windows' screen help.
template <typename Ikkuna>
void Mettisten_ikkunat(Ikkuna&& ikkuna)
{
    ikkuna(std::type_identity<FrmAukko>{}, nullptr);
    ikkuna(std::type_identity<frmYhdistely>{}, "Yhdistely");
    ikkuna(std::type_identity<frmIsoristikko>{}, "Ristikko");
    ikkuna(std::type_identity<frmSanelu>{}, "Sanelu");
    ikkuna(std::type_identity<frmIsokuva>{}, "Isokuva");
    ikkuna(std::type_identity<frmKuvasana>{}, "Kuvasana");
    ikkuna(std::type_identity<frmYmmärtäminen>{}, "L/K ymmärtäminen");
    ikkuna(std::type_identity<frmPiilosana>{}, "Piilosana");
    ikkuna(std::type_identity<frmKummankuulet>{}, "Kumman kuulet");
    ikkuna(std::type_identity<frmTokaDialogi>{}, "Keskustelu");
}

} // namespace orvi
