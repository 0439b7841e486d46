#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace orvi {
namespace {

int runBox(QMessageBox::Icon icon, const QString& title, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, frontWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    // A box may come up in the middle of work that shows the hourglass.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // A box with no window of the program behind it, as when the reader that a workbook started hidden cannot
    // open its book, is asked to take the focus once it shows: a window manager need not give it to a new window
    // of a program that the pupil has not touched yet, and the box waits for the keyboard.
    QTimer::singleShot(0, &box, [&box] { box.activateWindow(); });
    const int answer = box.exec();
    QApplication::restoreOverrideCursor();
    return answer;
}

void fill(QMenu& menu, const std::vector<MenuEntry>& entries, std::function<void()>& chosen)
{
    for (const MenuEntry& entry : entries) {
        QAction* action = nullptr;
        if (entry.caption == u"-") {
            action = menu.addSeparator();
        } else if (!entry.children.empty()) {
            QMenu* submenu = menu.addMenu(entry.caption);
            fill(*submenu, entry.children, chosen);
            action = submenu->menuAction();
        } else {
            action = menu.addAction(entry.caption, [&chosen, run = entry.action] { chosen = run; });
        }
        action->setEnabled(entry.enabled);
        action->setCheckable(entry.checked);
        action->setChecked(entry.checked);
    }
}

} // namespace

QWidget* frontWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
            return window;
    return nullptr;
}

void showInformation(const QString& title, const QString& text)
{
    runBox(QMessageBox::Information, title, text, QMessageBox::Ok);
}

void showWarning(const QString& title, const QString& text)
{
    runBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void showError(const QString& title, const QString& text)
{
    runBox(QMessageBox::Critical, title, text, QMessageBox::Ok);
}

bool askYesNo(const QString& title, const QString& text)
{
    return runBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool askOkCancel(const QString& title, const QString& text)
{
    return runBox(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

std::optional<QString> askText(const QString& title, const QString& prompt, const QString& initial)
{
    bool accepted = false;
    const QString text = QInputDialog::getText(frontWindow(), title, prompt, QLineEdit::Normal, initial, &accepted);
    return accepted ? std::optional(text) : std::nullopt;
}

void showPopupMenu(QWidget* parent, QPoint globalPosition, const std::vector<MenuEntry>& entries)
{
    if (entries.empty())
        return;
    std::function<void()> chosen;
    {
        QMenu menu(parent);
        fill(menu, entries, chosen);
        menu.exec(globalPosition);
    }
    if (chosen)
        chosen();
}

void closeModalWindows()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->hide();
    while (QWidget* modal = QApplication::activeModalWidget())
        modal->hide();
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace orvi
