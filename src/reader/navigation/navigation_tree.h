#pragma once

#include "reader/navigation/hover_tip.h"

#include <QTreeWidget>

#include <functional>

namespace orvi {

/// A tree of the panel: it selects the row under the pointer, shows that row's tip and takes sections dropped on it.
class Navigointipuu : public QTreeWidget {
public:
    explicit Navigointipuu(QWidget* isä);

    std::function<QString(QTreeWidgetItem*, QColor& tausta, QColor& teksti)> Vihje;
    std::function<void(QTreeWidgetItem*, const QString& numero)> Pudotus;
    std::function<void(QPoint)> Valikko;
    std::function<void(int näppäin)> Näppäin_vapautettu;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Värivihje m_vihje;
};

} // namespace orvi
