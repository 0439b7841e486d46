#pragma once

#include <QObject>
#include <QString>

namespace orvi {

/// The text as a tooltip that Qt wraps at `width` pixels: Qt wraps only one that is rich text.
QString wrappedToolTip(const QString& text, int width);

/// While it lives, every tooltip of the program is wrapped at `width` pixels and stays up `ms` milliseconds.
class ToolTipStyle : public QObject {
public:
    ToolTipStyle(int width, int ms);
    ~ToolTipStyle() override;
    ToolTipStyle(const ToolTipStyle&) = delete;
    ToolTipStyle& operator=(const ToolTipStyle&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_width;
    int m_ms;
};

} // namespace orvi
