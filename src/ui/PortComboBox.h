#pragma once

#include <QComboBox>
#include <functional>
#include <utility>

namespace krn {

// The port dialog's port list. Opening it asks for the ports to be listed afresh first; the
// dialog opens the list itself (openList()) once they are in.
class PortComboBox : public QComboBox {
public:
    explicit PortComboBox(std::function<void()> dropDown, QWidget* parent = nullptr)
        : QComboBox(parent)
        , m_dropDown(std::move(dropDown)) {}

    void showPopup() override { m_dropDown(); }
    void openList() { QComboBox::showPopup(); }

private:
    std::function<void()> m_dropDown;
};

} // namespace krn
