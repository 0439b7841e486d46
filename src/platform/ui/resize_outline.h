#pragma once

#include <QWidget>

namespace orvi {

/// The 5-pixel frame in the ink colour that shows where a window being resized will lie, until the drag ends and the
/// window takes its place. It stays above its owner, never takes the keyboard and lets the mouse through.
class ResizeOutline : public QWidget {
public:
    explicit ResizeOutline(QWidget* owner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace orvi
