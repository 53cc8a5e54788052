/*
 * Builds a caption label parented to the dialog, with its own font enlarged to 16 points and bold.
 */
#include "ui/DialogCaption.h"

#include <QFont>
#include <QLabel>

namespace krn {

QLabel* makeDialogCaption(QWidget* dialog) {
    auto* caption = new QLabel(dialog);
    caption->setObjectName("lblCaption");
    QFont heading = caption->font();
    heading.setPointSize(16);
    heading.setBold(true);
    caption->setFont(heading);
    return caption;
}

} // namespace krn
