#pragma once

#include "platform/base/signal.h"
#include "platform/richtext/text_view.h"
#include "programs/mettiset/controls/button.h"

#include <QSlider>
#include <QWidget>

namespace orvi {

/// A section's info flash: its text on the left page of the open book, its picture on the right, and under the
/// picture the player that reads the text aloud sentence by sentence from the slider's place.
class Tietoiskusivu : public QWidget {
public:
    Tietoiskusivu(Kuvanlataaja lataaja, QWidget* parent = nullptr, const TextMeasurer& mittaa = measureText);

    /// `lauseita` is the number of sentences of the section's reading task; 0 when it has none.
    void Näytä(const QByteArray& rtf, const QImage& kuva, int lauseita, const QString& soita_vihje,
               const QString& pysäytä_vihje);

    const TextView& Teksti() const { return m_teksti; }
    Näppäin& Soita() { return m_soita; }
    Näppäin& Pysäytä() { return m_pysäytä; }
    QSlider& Kohta() { return m_kohta; }
    QRect Kuva() const { return m_kuva_alue; }

    /// Play from this sentence, 1 upward.
    Signal<int> Soitto_pyydetty;
    Signal<> Pysäytys_pyydetty;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Asettele();

    Kuvanlataaja m_lataaja;
    TextView m_teksti;
    Näppäin m_soita;
    Näppäin m_pysäytä;
    QSlider m_kohta;
    std::vector<Connection> m_yhteydet;
    QImage m_kirja;
    QImage m_kuva;
    QRect m_kuva_alue;
};

} // namespace orvi
