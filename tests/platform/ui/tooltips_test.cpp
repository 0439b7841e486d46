/*
 * Checks the wrapping of tool tips first as a function of text and width, then through a style
 * that applies it while it lives. The second case sends a label the event that asks for a tip and
 * reads QToolTip, whose state the whole application shares, so each tip is hidden before going on.
 */
#include "platform/ui/tooltips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(ToolTips, OnlyALongOrRichTipIsWrappedAndItsTextIsKeptAsItIs)
{
    EXPECT_EQ(wrappedToolTip("Etsi", 300), "Etsi");
    const QString long_ = QString("Sulje navigointi-ikkuna ").repeated(6);
    EXPECT_EQ(wrappedToolTip(long_, 300), "<table width=300><tr><td>" + long_ + "</td></tr></table>");
    // A short tip with markup is wrapped too, and its tags are escaped so that they show as text.
    EXPECT_EQ(wrappedToolTip("<b>a</b>", 300), "<table width=300><tr><td>&lt;b&gt;a&lt;/b&gt;</td></tr></table>");
}

TEST(ToolTips, AStyleShowsEveryTipWrappedWhileItLives)
{
    QLabel with("a");
    with.setToolTip(QString("Asettamalla tämän valinnan ohjelma valitsee skinin. ").repeated(4));
    with.show();
    {
        const ToolTipStyle style(300, 5000);
        QHelpEvent event(QEvent::ToolTip, {1, 1}, with.mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(&with, &event);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), wrappedToolTip(with.toolTip(), 300));
        QToolTip::hideText();
    }
    QHelpEvent after(QEvent::ToolTip, {1, 1}, with.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&with, &after);
    EXPECT_EQ(QToolTip::text(), with.toolTip()) << "without the style Qt shows the tip as it is";
    QToolTip::hideText();
}

} // namespace
} // namespace orvi
