#pragma once

#include "exercises/dictation/picture_dictation.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace orvi {

/// The pictures of a picture dictation round the work area, with their marks: a green ring on a picture found, a
/// red cross on one clicked wrong, and the frame of the picture last clicked.
class Kuvasanelutaulu : public QWidget {
public:
    explicit Kuvasanelutaulu(QWidget* parent);

    std::function<void(int kuva)> Napsautettu;
    std::function<void()> Kuvaa_osoitettu;

    /// `paikat` are in this widget's pixels, one for each picture of the model.
    void Näytä(const Kuvasanelu& malli, std::vector<QRect> paikat, std::vector<QPixmap> kuvat, QPixmap tausta);
    QRect Kuvan_alue(int kuva) const { return m_paikat.at(static_cast<size_t>(kuva)); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::optional<int> Kuva_kohdassa(QPoint kohta) const;

    const Kuvasanelu* m_malli = nullptr;
    std::vector<QRect> m_paikat;
    std::vector<QPixmap> m_kuvat;
    QPixmap m_tausta;
};

} // namespace orvi
