#pragma once

#include "platform/base/signal.h"
#include "programs/mettiset/controls/button.h"
#include "programs/mettiset/controls/caption_bar.h"
#include "programs/mettiset/controls/check_box.h"
#include "programs/mettiset/menu/word_tests.h"

#include <QWidget>

#include <memory>

namespace orvi {

/// The topic picker of the word tests: the main topics as buttons, and an open one's sub-topics to mark under
/// its caption bar, whose close square leaves the choice as it was.
class Aihepiirisivu : public QWidget {
public:
    Aihepiirisivu(Kuvanlataaja lataaja, Aihevalinta& valinta, const std::vector<Aihepiiri>& aihepiirit,
                  QWidget* parent = nullptr, TextMeasurer mittaa = measureText);

    /// The main topics, with no sub-topic list open.
    void Näytä_pääaihepiirit();
    void Avaa_pääaihepiiri(int aihe);
    bool Alaluettelo_auki() const { return m_otsikko.isVisible(); }

    Näppäin& Pääaihepiiri(int aihe) { return *m_pääaiheet.at(aihe); }
    CheckBox& Ala_aihepiiri(int ala) { return *m_merkit.at(ala); }
    CaptionBar& Otsikko() { return m_otsikko; }
    Näppäin& Hyväksy() { return m_hyväksy; }

    Signal<int> Pääaihepiiri_avattu;
    /// The pupil accepted a choice of one sub-topic or more.
    Signal<> Valinta_hyväksytty;
    /// The close square: the sub-topic list closes and the choice stays as it was.
    Signal<> Valinta_peruttu;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Asettele();
    QRect Alaluettelo() const;

    Kuvanlataaja m_lataaja;
    TextMeasurer m_mittaa;
    Aihevalinta& m_valinta;
    const std::vector<Aihepiiri>& m_aihepiirit;
    std::vector<std::unique_ptr<Näppäin>> m_pääaiheet;
    CaptionBar m_otsikko;
    std::vector<std::unique_ptr<CheckBox>> m_merkit;
    std::vector<Connection> m_merkkien_yhteydet;
    Näppäin m_hyväksy;
    std::vector<Connection> m_yhteydet;
};

} // namespace orvi
