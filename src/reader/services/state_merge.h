#pragma once

#include "reader/services/state_record.h"

namespace orvi {

/// What a save writes when the file has changed since this reader last read or wrote it, as when the pupil works on a
/// second machine: `luettu` is the record as this reader last read or wrote it, `oma` as it is now and `levyllä` the
/// file as it is now. Notes, highlights and the own collection are the pupil's work: what either side added is kept,
/// in this reader's order and then the other's, and what either side deleted goes, so a note edited on both sides
/// is kept in both forms. Any other setting keeps this reader's value where it changed it and the file's where it
/// did not; the trees' state and the page histories are this reader's own, and the date of use the later one.
Kielen_tilatietue Yhdistä_kielen_tilat(const Kielen_tilatietue& luettu, Kielen_tilatietue oma,
                                       const Kielen_tilatietue& levyllä);

} // namespace orvi
