/*
 * Paints a 60 by 40 flag pixmap for a language and wraps it in an icon. Any language other than
 * English gets the Russian stripes, and each flag gets a one-pixel grey border.
 */
#include "ui/LanguageFlags.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace krn {

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 40;

void paintRussian(QPainter& painter) {
    // Three stripes of 13 pixels each; the last one takes the remainder, 40 - 26 = 14, so no row
    // is left unpainted.
    const int stripe = kHeight / 3;
    painter.fillRect(0, 0, kWidth, stripe, QColor(255, 255, 255));
    painter.fillRect(0, stripe, kWidth, stripe, QColor(0, 57, 166));
    painter.fillRect(0, 2 * stripe, kWidth, kHeight - 2 * stripe, QColor(213, 43, 30));
}

void paintEnglish(QPainter& painter) {
    const QColor blue(1, 33, 105);
    const QColor red(200, 16, 46);
    painter.fillRect(0, 0, kWidth, kHeight, blue);
    // Wide white diagonals go down first with narrower red ones over them, then the white bands
    // under the red cross, so each red stroke keeps a white edge.
    painter.setPen(QPen(Qt::white, 8));
    painter.drawLine(0, 0, kWidth, kHeight);
    painter.drawLine(0, kHeight, kWidth, 0);
    painter.setPen(QPen(red, 3));
    painter.drawLine(0, 0, kWidth, kHeight);
    painter.drawLine(0, kHeight, kWidth, 0);
    painter.fillRect(kWidth / 2 - 7, 0, 14, kHeight, Qt::white);
    painter.fillRect(0, kHeight / 2 - 7, kWidth, 14, Qt::white);
    painter.fillRect(kWidth / 2 - 4, 0, 8, kHeight, red);
    painter.fillRect(0, kHeight / 2 - 4, kWidth, 8, red);
}

} // namespace

QIcon languageFlag(Language language) {
    QPixmap flag(kWidth, kHeight);
    QPainter painter(&flag);
    painter.setRenderHint(QPainter::Antialiasing);
    if (language == Language::English)
        paintEnglish(painter);
    else
        paintRussian(painter);
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.setBrush(Qt::NoBrush);
    // Drawn at width - 1 and height - 1, so the border stays inside the pixmap.
    painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
    return QIcon(flag);
}

} // namespace krn
