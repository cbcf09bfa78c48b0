#pragma once

class QLabel;
class QString;

namespace quorva::RichTextLabel {

// Shows `html` in `label`. A rich-text label takes every press and release for its own text
// handling, so a tap on its text would never reach the row or header under it: only a label
// with links keeps the mouse.
void setHtml(QLabel& label, const QString& html, bool hasLinks = false);

}  // namespace quorva::RichTextLabel
