#pragma once

#include "framework/common/reader_link.h"
#include "framework/common/wait_dialog.h"
#include "framework/content/current_exercise.h"
#include "framework/content/database.h"
#include "framework/content/messages.h"
#include "framework/content/settings.h"
#include "framework/content/topic_index.h"
#include "framework/media/package_pictures.h"
#include "framework/media/sounds.h"
#include "framework/signin/pupil_data.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"

namespace orvi {

/// What the windows of a workbook share. The start-up object owns all of it; models take only the parts they need.
struct Palvelut {
    Clock& clock;
    Random& random;
    mAsetukset& asetukset;
    const Viestitaulu& viestit;
    const Aiheindeksi& aiheindeksi;
    const Harjoitustietokanta& tietokanta;
    const std::vector<int>& levyluettelo;
    Nykyinen_harjoitus& harjoitus;
    mKuvaPaketti& kuvat;
    mSounds& äänet;
    mOppilastiedot& oppilas;
    const Virheloki& loki;
    clOdotusDlg& odotus;
    mSendMessage& oppikirja;
    /// Sent when a logout or a shutdown ends the program: save what the pupil has not saved, asking nothing.
    const Signal<>& Istunto_päättyy;

    /// These return at once; the open windows close and the rest happens from the event loop.
    std::function<void()> Vaihda_käyttäjää;
    std::function<void()> Lopeta_ohjelma;
    /// Tells the pupil which program file is missing or damaged, and ends the program.
    std::function<void(const FileError&)> Lopeta_virheeseen;
};

} // namespace orvi
