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
#include "framework/signin/failure_notice.h"
#include "framework/signin/pupil_data.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"

namespace orvi {

// The start-up object owns the services of a workbook and hands each part only the ones it uses, in one of these
// bundles or as plain references. The running exercise is written by the menu's dispatch alone; everyone else reads
// it.

/// How a window ends the session. These return at once; the open windows close and the rest happens from the event
/// loop.
struct Istunnon_lopetus {
    std::function<void()> Vaihda_käyttäjää;
    std::function<void()> Lopeta_ohjelma;
    /// Tells the pupil which program file is missing or damaged, and ends the program.
    std::function<void(const FileError&)> Lopeta_virheeseen;
};

/// What the toolbar reads and plays.
struct Palkin_palvelut {
    mAsetukset& asetukset;
    const Viestitaulu& viestit;
    const Nykyinen_harjoitus& harjoitus;
    mKuvaPaketti& kuvat;
    mSounds& äänet;
    clOdotusDlg& odotus;
};

/// What the feedback, help, report and about windows work with.
struct Arvioinnin_palvelut {
    Clock& clock;
    Random& random;
    mAsetukset& asetukset;
    const Viestitaulu& viestit;
    const Aiheindeksi& aiheindeksi;
    const Harjoitustietokanta& tietokanta;
    const Nykyinen_harjoitus& harjoitus;
    mKuvaPaketti& kuvat;
    mSounds& äänet;
    mOppilastiedot& oppilas;
    clOdotusDlg& odotus;
    mSendMessage& oppikirja;
    const Virheloki& loki;

    /// Tells the pupil of a failure and logs it under the pupil's name.
    void Ilmoita_virhe(const Failure& virhe) const { orvi::Ilmoita_virhe(loki, oppilas.Käyttäjä().Nimi, virhe); }
    /// The same, for a window below that hands its failures up.
    TellFailure Ilmoittaja() const
    {
        return [this](const Failure& virhe) { Ilmoita_virhe(virhe); };
    }
};

/// What the menu's model and dispatch work with: the one that fills the running exercise.
struct Valikon_palvelut {
    mAsetukset& asetukset;
    const Harjoitustietokanta& tietokanta;
    const std::vector<int>& levyluettelo;
    Nykyinen_harjoitus& harjoitus;
    mSounds& äänet;
    mOppilastiedot& oppilas;
    const Virheloki& loki;

    /// Tells the pupil of a failure and logs it under the pupil's name.
    void Ilmoita_virhe(const Failure& virhe) const { orvi::Ilmoita_virhe(loki, oppilas.Käyttäjä().Nimi, virhe); }
};

/// What the workbooks' main menu window works with.
struct Päävalikon_palvelut {
    Clock& clock;
    mAsetukset& asetukset;
    const Harjoitustietokanta& tietokanta;
    const Nykyinen_harjoitus& harjoitus;
    clOdotusDlg& odotus;
    mSendMessage& oppikirja;
    const Istunnon_lopetus& lopetus;
};

/// What an exercise window, and a program's window that runs as one, works with: what the assessment does, and the
/// log and the session's end. A window steps to another exercise through `Harjoitustyypit::Aseta_nykyinen`.
struct Harjoituspalvelut : Arvioinnin_palvelut {
    /// Sent when a logout or a shutdown ends the program: save what the pupil has not saved, asking nothing.
    const Signal<>& Istunto_päättyy;
    const Istunnon_lopetus& lopetus;
};

} // namespace orvi
