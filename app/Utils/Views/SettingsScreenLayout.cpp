/*
 * Builds the scrolling frame of a screen and colours its root. The two steps are independent:
 * scrollingColumn makes the root fill itself from its palette, and paintBackground sets the
 * palette colour it fills with, so the latter can be repeated without rebuilding the layout.
 */
#include "app/Utils/Views/SettingsScreenLayout.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

QVBoxLayout* SettingsScreenLayout::scrollingColumn(QWidget* root) {
    root->setAutoFillBackground(true);
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(root);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so rows wrap or shrink to fit as far as their
    // minimum widths allow.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 0);
    column->setSpacing(16);
    // The content has its layout before it is handed over, as QScrollArea expects; from here the
    // scroll area owns it.
    scroll->setWidget(content);
    rootLayout->addWidget(scroll);
    return column;
}

void SettingsScreenLayout::paintBackground(QWidget* root) {
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
    root->setPalette(palette);
}

}  // namespace quorva
