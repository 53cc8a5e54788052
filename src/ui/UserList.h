#pragma once

#include "console/WelcomeView.h"

#include <QListWidget>
#include <string>
#include <vector>

namespace krn {

// The welcome window's users (`lbProfilesList`): each row the name in large type and, under it,
// when that user last logged in.
class UserList : public QListWidget {
    Q_OBJECT
public:
    explicit UserList(QWidget* parent = nullptr);

    // Fills the list; the active user's row is highlighted.
    void showRows(const std::vector<UserListRow>& rows, const std::string& activeUser);
    // The highlight one row up (-1) or down (+1); it stays at the first and the last row.
    void moveHighlight(int step);

    static constexpr int kLastEnteredRole = Qt::UserRole + 1;

signals:
    // A click on a user's row (not a move of the highlight).
    void userClicked(const QString& name);
};

} // namespace krn
