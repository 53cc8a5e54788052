#pragma once

#include <QScrollArea>
#include <vector>

class QGridLayout;
class QGroupBox;

namespace krn {

// A parameter page's stages: coloured group boxes in as many columns as the width holds (never
// more than the page was drawn with), wrapping into more rows on a narrow screen. The page
// scrolls up and down when the rows are taller than the room; it never scrolls sideways.
class StageFlow : public QScrollArea {
    Q_OBJECT
public:
    StageFlow(int maxColumns, QWidget* parent = nullptr);

    // The content widget the stage boxes are created in.
    QWidget* content() const { return m_content; }
    void addStage(QGroupBox* stage);
    int columns() const { return m_columns; }
    // The height the page needs to show every row without scrolling at its present width.
    QSize sizeHint() const override;
    // Lays the stages out again, after their titles changed their widths.
    void relayout();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int fittingColumns() const;
    int columnsFor(int width) const;
    int heightIn(int columns) const;
    void reflow(int columns);

    int m_maxColumns;
    int m_columns = 0;
    QWidget* m_content = nullptr;
    QGridLayout* m_grid = nullptr;
    std::vector<QGroupBox*> m_stages;
};

} // namespace krn
