#pragma once

namespace orvi {

class TextView;

/// A wavy underline under the text's selection, and off the whole text again (which stays selected). The marks are
/// the view's alone: they change nothing that is stored.
void CurlyUnderline(TextView& teksti);
void RemoveCurlyUnderline(TextView& teksti);

} // namespace orvi
