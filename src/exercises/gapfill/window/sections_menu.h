#pragma once

#include "framework/common/services.h"
#include "platform/ui/dialogs.h"

namespace orvi {

/// "Title §12 -->heading"; `viite` may carry its heading after "#".
QString Muodosta_pykälämerkit(const Aiheindeksi& indeksi, const QString& viite);

/// The textbook sections round a click, the nearest first.
struct Pykäläryhmät {
    QStringList Aukon;   ///< of the gap or link
    QStringList Tekstin; ///< of the topic range
    QStringList Tehtävän;
};

/// The entries that open them in the reader. An exercise without sections offers the contents.
std::vector<MenuEntry> Pykälävalikko(const Aiheindeksi& aiheindeksi, mSendMessage& oppikirja,
                                     const Pykäläryhmät& pykälät);

QStringList Pykälien_kohteet(const std::vector<Kielioppiaihe>& aiheet);

} // namespace orvi
