/*
 * Turns one accent colour into the application's style, palette, fonts and Finnish locale. The
 * accent travels in the palette's Highlight role: paletteFor stores it there, and the button
 * drawing of FlatStyle reads it back from the option that it is given, so the style needs no
 * accent of its own. What FlatStyle does not draw itself goes on to Fusion, whose sizes and part
 * rectangles it also builds on. applyTheme needs a living QApplication, since the locale step
 * hangs a translator on it.
 */
#include "platform/ui/theme.h"

#include "platform/ui/colours.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QTranslator>

namespace orvi {
namespace {

constexpr QColor edgeColour(0xB9, 0xBD, 0xC8);
constexpr QColor mutedColour(0x94, 0x99, 0xA8);

/// Flat rounded buttons and fields, large enough for a child's aim. The default button has the accent colour.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    // Takes over the panel of command buttons only. The cast gives null for an option that is
    // missing or of another type, and such a call goes to the base style, so drawButton can rely
    // on a button option.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelButtonCommand && qstyleoption_cast<const QStyleOptionButton*>(option))
            drawButton(*option, *painter);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // isPrimary is true only for a button option, so the cast below cannot give null. A
        // disabled default button is not primary and keeps its muted text.
        if (element != CE_PushButtonLabel || !isPrimary(*option))
            return QProxyStyle::drawControl(element, option, painter, widget);
        // A copy, because the option belongs to the caller; only the text colour changes, to stand
        // out on the accent.
        QStyleOptionButton label = *qstyleoption_cast<const QStyleOptionButton*>(option);
        label.palette.setColor(QPalette::ButtonText, Qt::white);
        QProxyStyle::drawControl(element, &label, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        // The base style's size is the start: a push button of 80 x 24 becomes 96 x 32, while a
        // line edit or a combo box only grows 6 pixels taller.
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_PushButton)
            return size + QSize(16, 8);
        return type == CT_LineEdit || type == CT_ComboBox ? size + QSize(0, 6) : size;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control == CC_ScrollBar && bar)
            drawScrollBar(*bar, *painter, widget);
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    static bool isPrimary(const QStyleOption& option)
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
        return button && button->features.testFlag(QStyleOptionButton::DefaultButton) &&
               option.state.testFlag(State_Enabled);
    }

    /// Flat, of opaque fills: a bar is as tall as its view, and the toolkit shares a blend of that many lines among
    /// threads, whose waking took longer than the rest of a window's first painting.
    void drawScrollBar(const QStyleOptionSlider& bar, QPainter& painter, const QWidget* widget) const
    {
        const bool vertical = bar.orientation == Qt::Vertical;
        // A bar whose range is empty, with maximum equal to minimum, gets pale arrows and no
        // slider.
        const bool scrolls = bar.state.testFlag(State_Enabled) && bar.maximum > bar.minimum;
        const auto pressed = [&](SubControl part) {
            return bar.activeSubControls.testFlag(part) && bar.state.testFlag(State_Sunken);
        };
        // A line of a pixel along the bar's side toward the view, or across it.
        const auto line = [&](const QRect& area, bool along) {
            painter.fillRect(along == vertical ? QRect(area.topLeft(), QSize(1, area.height()))
                                               : QRect(area.topLeft(), QSize(area.width(), 1)),
                             edgeColour);
        };
        painter.fillRect(bar.rect, bar.palette.color(QPalette::Base));
        line(bar.rect, true);
        for (const auto part : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
            const QRect button = subControlRect(CC_ScrollBar, &bar, part, widget);
            if (button.isEmpty())
                continue;
            if (pressed(part))
                painter.fillRect(button, paperColour.darker(108));
            line(button, true);
            // The line between the button and the groove.
            const bool first = part == SC_ScrollBarSubLine;
            line(vertical ? QRect(button.left(), first ? button.bottom() : button.top(), button.width(), 1)
                          : QRect(first ? button.right() : button.left(), button.top(), 1, button.height()),
                 !vertical);
            drawArrow(painter, button, vertical, first, scrolls ? mutedColour.darker(120) : edgeColour);
        }
        const QRect slider = subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget);
        if (scrolls && !slider.isEmpty()) {
            const bool hovered =
                bar.activeSubControls.testFlag(SC_ScrollBarSlider) && bar.state.testFlag(State_MouseOver);
            // Pressing is asked first, since a pressed slider is usually under the mouse too.
            const QColor face = pressed(SC_ScrollBarSlider) ? mutedColour.darker(115)
                                : hovered                   ? mutedColour
                                                            : edgeColour;
            // One pixel more is left on the side of the edge line: a vertical slider 16 wide is
            // filled 11 wide from x = 3, which leaves 2 free pixels on either side once the line
            // is counted.
            painter.fillRect(vertical ? slider.adjusted(3, 2, -2, -2) : slider.adjusted(2, 3, -2, -2), face);
        }
    }

    /// A small triangle in the middle of a scroll bar's button, pointing the way that the button scrolls.
    static void drawArrow(QPainter& painter, const QRect& button, bool vertical, bool back, const QColor& colour)
    {
        // The edge line takes the button's first pixel, so the middle of the rest lies half a
        // pixel further: 8.5 instead of 8 in a button 16 wide.
        const QPointF middle = QRectF(button).center() + (vertical ? QPointF(0.5, 0) : QPointF(0, 0.5));
        const double size = 3.5;
        // Half the triangle's length, signed by its direction. Going back on a vertical bar it is
        // -1.75, which puts the base 1.75 below the middle and the tip 1.75 above it.
        const double toward = back ? -size / 2 : size / 2;
        QPolygonF arrow;
        if (vertical) {
            arrow << middle + QPointF(-size, -toward) << middle + QPointF(size, -toward) << middle + QPointF(0, toward);
        } else {
            arrow << middle + QPointF(-toward, -size) << middle + QPointF(-toward, size) << middle + QPointF(toward, 0);
        }
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(arrow);
        painter.restore();
    }

    static void drawButton(const QStyleOption& option, QPainter& painter)
    {
        const QColor accent = option.palette.color(QPalette::Active, QPalette::Highlight);
        QColor face = isPrimary(option) ? accent : option.palette.button().color();
        // Either flag is enough for pressed or checked, but hovering needs both of its flags, so a
        // disabled button does not darken under the mouse.
        if (option.state & (State_Sunken | State_On))
            face = face.darker(115);
        else if (option.state.testFlags(State_MouseOver | State_Enabled))
            face = face.darker(105);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(option.state.testFlag(State_HasFocus) ? QPen(accent.darker(130), 2)
                                                             : QPen(isPrimary(option) ? accent : edgeColour, 1));
        painter.setBrush(face);
        // Inset by 1.5 pixels, the 1-pixel outline covers whole pixels, from 1 to 2 inside the
        // edge, and the 2-pixel focus outline still stays inside, from 0.5 to 2.5.
        painter.drawRoundedRect(QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
        painter.restore();
    }
};

QPalette paletteFor(const QColor& accent)
{
    QPalette palette(Qt::white, paperColour);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        // Without a group setColor writes all of them, so the disabled colour must come after it.
        palette.setColor(role, inkColour);
        palette.setColor(QPalette::Disabled, role, mutedColour);
    }
    palette.setColor(QPalette::Disabled, QPalette::Button, paperColour);
    palette.setColor(QPalette::PlaceholderText, mutedColour);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::ToolTipBase, paperColour);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    return palette;
}

void speakFinnish()
{
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    if (qApp->findChild<QTranslator*>())
        return;
    // The application owns the translator, which is how the check above finds it at a later call.
    // It stays even if loading fails, so the file is looked for once.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_fi"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

void prepareApplication()
{
    // Layouts count 15 twips to a pixel, so a point must be the same part of a pixel everywhere.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
}

void applyTheme(const QColor& accent)
{
    speakFinnish();
    // The application takes ownership of the style. It is set before the palette, because a change
    // of style can put the palette back to its defaults.
    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(paletteFor(accent));
    QApplication::setFont(sansFont(11));
    // Tooltips have a palette and a font of their own. The palette is taken from the application's
    // and so must follow it; wrappedToolTip measures with the font set here.
    QToolTip::setPalette(QApplication::palette());
    QToolTip::setFont(sansFont(10));
}

} // namespace orvi
