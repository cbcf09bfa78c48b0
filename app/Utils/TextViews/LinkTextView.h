#pragma once

#include <QtCore/QUrl>
#include <QtWidgets/QTextBrowser>

#include <functional>

namespace quorva {

// A read-only text view that sits in a layout at its text's height (it never scrolls) and
// hands each tapped link to its owner instead of opening it. Its text can be selected, or not.
class LinkTextView : public QTextBrowser {
public:
    explicit LinkTextView(QWidget* parent = nullptr);

    // Called with the tapped link, after the click's event; the view opens nothing itself.
    std::function<void(const QUrl&)> onTapLink;

    // Off: a selection is cleared as soon as it is made.
    void setSelectable(bool selectable);
    // No inset around the text, so that it lines up with a label above it.
    void removeInsets();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace quorva
