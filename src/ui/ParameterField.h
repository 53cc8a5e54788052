#pragma once

#include <QLineEdit>
#include <cstddef>

class QToolButton;

namespace krn {

// A parameter field of the parameter pages (`Edit1`..`Edit20` for firing, `Edit21`..`Edit28`
// for pressing; the parameter number is the field's tag). It filters the typed keys as the
// program editor wants them, shows the factory mark in its left button and reports taps, Enter
// and leaving the field.
class ParameterField : public QLineEdit {
    Q_OBJECT
public:
    ParameterField(std::size_t parameter, bool pressing, QWidget* parent = nullptr);

    std::size_t parameter() const { return m_parameter; }
    bool pressing() const { return m_pressing; }
    // The firing hold and the vacuum switch-off may be typed as "m:ss".
    bool acceptsTime() const;

    // The left button's image and hint: shown with a hint, no image with an empty one.
    void setFactoryMark(const QString& hint);
    QString factoryMark() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // What the keypad shows above its keys: the field's description and its range.
    void setKeypadNote(const QString& note) { m_keypadNote = note; }
    const QString& keypadNote() const { return m_keypadNote; }

    // The error colour of a text outside the field's range.
    void setOutOfRange(bool outOfRange);
    bool outOfRange() const;

signals:
    void touched();      // Edit1Click / Edit21Click: the numeric keypad comes up
    void enterPressed(); // Enter runs the range test
    void escapePressed();
    // The focus moved to another control of the window (not to a message box or another
    // window): the range test runs.
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::size_t m_parameter;
    bool m_pressing;
    QToolButton* m_factoryMark = nullptr;
    QString m_keypadNote;
};

} // namespace krn
