#pragma once

#include "framework/content/product.h"

#include <map>

namespace orvi {

/// What a workbook sends after "open=", each with where it stands.
using Viitteet = std::map<QString, QStringList>;

/// What a workbook's pupil can have the reader open, from the compiled files as the program reads them once signed
/// in: its exercises' and their items' topics, the topics over their texts and the links in their texts,
/// instructions and hints, and the topics of the topic index, which the feedback and the report link to.
struct Työkirjan_viitteet {
    explicit Työkirjan_viitteet(Ohjelma ohjelma);
    Viitteet viitteet;
    QString painos; ///< the edition of the book it opens
};

} // namespace orvi
