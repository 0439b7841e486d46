#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// Every call here blocks until the pupil has answered. Boxes stand over the front window and show plain text.

namespace orvi {

/// The window that the pupil is working in: the parent for a new modal window. Null before the first one shows.
QWidget* frontWindow();

/// The frame of a dialog that can be closed but not minimised or maximised.
inline constexpr Qt::WindowFlags closeOnlyDialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

void showInformation(const QString& title, const QString& text);
void showWarning(const QString& title, const QString& text);
void showError(const QString& title, const QString& text);

bool askYesNo(const QString& title, const QString& text);
bool askOkCancel(const QString& title, const QString& text);
std::optional<QString> askText(const QString& title, const QString& prompt, const QString& initial = {});

/// One entry of a popup menu: a command, or a submenu when it has children. The caption "-" makes a separator.
struct MenuEntry {
    QString caption;
    std::function<void()> action;
    std::vector<MenuEntry> children;
    bool enabled = true;
    bool checked = false;
};

/// Shows the menu, unless it is empty, and runs the chosen entry's action after the menu has closed.
void showPopupMenu(QWidget* parent, QPoint globalPosition, const std::vector<MenuEntry>& entries);

/// Closes every popup and modal window, front first, so that the blocking calls return.
void closeModalWindows();

/// The hourglass, for as long as this lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY_MOVE(WaitCursor)
};

} // namespace orvi
