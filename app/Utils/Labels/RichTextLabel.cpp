/*
 * Switches the label to rich text before handing it the HTML, so the markup is not taken for plain
 * characters.
 */
#include "app/Utils/Labels/RichTextLabel.h"

#include <QtWidgets/QLabel>

namespace quorva::RichTextLabel {

void setHtml(QLabel& label, const QString& html, bool hasLinks) {
    label.setTextFormat(Qt::RichText);
    label.setTextInteractionFlags(hasLinks ? Qt::LinksAccessibleByMouse : Qt::NoTextInteraction);
    label.setText(html);
}

}  // namespace quorva::RichTextLabel
