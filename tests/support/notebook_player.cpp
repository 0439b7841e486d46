/*
 * Works the notebook through its tree, tabs and editor as a pupil would. Lines and text are found
 * by a part of their content, turned into a point, and clicked on the widget's viewport.
 */
#include "support/notebook_player.h"

#include "platform/base/files.h"
#include "support/gap_player.h"

#include <QTabBar>

namespace orvi {

void NotebookPlayer::compose(int exercise, const QString& text)
{
    m_journey.openExercise(exercise);
    GapPlayer(m_journey).type(1, text);
    m_journey.clickBar(Palkkiosa::Palaa);
    // Returning may bring up the feedback window, which is closed so that it does not cover what
    // comes next.
    if (m_journey.find<frmPalaute>())
        m_journey.act([this] { m_journey.window()->close(); });
}

QString NotebookPlayer::file() const
{
    const Harjoituspalvelut& services = m_journey.services();
    return pathIn(services.asetukset.Vihkokansio, services.oppilas.Käyttäjä().Tiedostotunnus + ".VHK");
}

void NotebookPlayer::clickTab(int tab)
{
    auto& tabs = m_journey.get<QTabBar>();
    m_journey.click(tabs, tabs.tabRect(tab).center());
}

QStringList NotebookPlayer::lines() const
{
    QStringList lines;
    // The iterator visits items in collapsed branches too, so the list does not depend on what is
    // open.
    for (QTreeWidgetItemIterator item(&tree()); *item; ++item)
        lines << (*item)->text(0);
    return lines;
}

QPoint NotebookPlayer::linePoint(const QString& part) const
{
    // Without the recursive flag only top-level items would be searched.
    const auto items = tree().findItems(part, Qt::MatchContains | Qt::MatchCaseSensitive | Qt::MatchRecursive);
    if (items.isEmpty())
        throw std::runtime_error("the notebook has no line with " + part.toStdString());
    // The rectangle is in viewport coordinates and is empty for an item inside a collapsed branch,
    // so the branch must be open before its line is clicked.
    return tree().visualItemRect(items.first()).center();
}

void NotebookPlayer::clickLine(const QString& part)
{
    m_journey.click(*tree().viewport(), linePoint(part));
}

void NotebookPlayer::openText(const QString& part)
{
    m_journey.doubleClick(*tree().viewport(), linePoint(part));
}

void NotebookPlayer::clickText(const QString& part)
{
    // The part must occur in the text; the range of one character after this position gives the
    // rectangle to click.
    const auto position = static_cast<int>(text().indexOf(part));
    m_journey.click(*editor().viewport(), editor().rangeRects(position, position + 1).at(0).center().toPoint());
}

void NotebookPlayer::append(const QString& text)
{
    // Ctrl+End goes to the end of the whole document, where End alone would stop at the line's
    // end.
    m_journey.key(Qt::Key_End, Qt::ControlModifier);
    m_journey.type(text);
}

} // namespace orvi
