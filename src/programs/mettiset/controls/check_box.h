#pragma once

#include "platform/base/signal.h"
#include "programs/mettiset/controls/mouse_event.h"
#include "programs/mettiset/controls/properties.h"

#include <QWidget>

namespace orvi {

/// A box without a caption of its own: a click of any button but the right one toggles `arvo` between 0 and 1,
/// which shows as a black X. Grey while a button is held on it.
class CheckBox : public QWidget {
public:
    explicit CheckBox(QWidget* parent = nullptr);

    int arvo() const { return m_arvo; }
    void setArvo(int arvo);
    const QColor& TaustaVäri() const { return m_tausta; }
    /// Taken on at the next release on the box.
    void setTaustaVäri(const QColor& väri) { m_tausta = väri; }
    const QString& ToolTippi() const { return m_vihje; }
    void setToolTippi(const QString& teksti) { m_vihje = teksti; }

    /// A loaded box is white whatever "TaustaVäri" holds.
    void Lataa(const Ominaisuusvarasto& varasto);
    void Tallenna(Ominaisuusvarasto& varasto) const;

    Signal<> Click;
    Signal<const Hiiren_tila&> MouseMove;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_arvo = 0;
    QColor m_tausta = Qt::white;
    QColor m_näkyvä = Qt::white; // the background on show
    QString m_vihje;
};

} // namespace orvi
