#pragma once

#include <QLabel>

namespace krn {

// A user's name in at most two lines: it wraps between words, or anywhere in a word too long for
// a line (a name may be 150 characters without a blank), and what does not fit ends in "…". The
// whole name is its hint.
class NameLabel : public QLabel {
public:
    static constexpr int kLines = 2;

    explicit NameLabel(QWidget* parent = nullptr);

    void setName(const QString& name);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace krn
