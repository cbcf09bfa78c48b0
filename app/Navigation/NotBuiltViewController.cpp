/*
 * Shows a screen's name, a fixed sentence and an optional detail, centred on an otherwise blank
 * page. The constructor keeps the texts and sets the title; the widgets are made later, in
 * loadView(), where label() styles each line and hands it to the root widget as its parent.
 */
#include "app/Navigation/NotBuiltViewController.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// Font and colour are looked up separately: where the style yields none, the label keeps Qt's own.
QLabel* label(const QString& text, ZNTTextStyle style, const char* identifier, QWidget* parent) {
    auto* made = new QLabel(text, parent);
    const auto [font, color] = ResourceLookup::fontAndColor(style);
    if (font) made->setFont(*font);
    if (color) {
        // palette() gives read-only access, so a copy is changed and set back; its other roles
        // stay as they were.
        QPalette palette = made->palette();
        palette.setColor(QPalette::WindowText, *color);
        made->setPalette(palette);
    }
    made->setAlignment(Qt::AlignHCenter);
    made->setWordWrap(true);
    made->setObjectName(identifier);
    return made;
}

}  // namespace

NotBuiltViewController::NotBuiltViewController(std::string screen, std::string detail)
    : m_screen(std::move(screen)), m_detail(std::move(detail)) {
    // Reads the member because `screen` has already been moved from.
    setTitle(m_screen);
}

void NotBuiltViewController::loadView() {
    auto* root = new QWidget;
    root->setObjectName(QString::fromStdString("vod.evidavozide." + m_screen + ".notBuilt"));
    // A child widget does not fill its own background by default, so the colour set below would
    // not show.
    root->setAutoFillBackground(true);
    if (const auto background = ResourceLookup::color(R::color::background_Primary())) {
        QPalette palette = root->palette();
        palette.setColor(QPalette::Window, *background);
        root->setPalette(palette);
    }
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    // This stretch and its equal at the end hold the texts in the vertical middle, with or without
    // the detail.
    layout->addStretch(1);
    layout->addWidget(label(QString::fromStdString(m_screen), ZNTTextStyle::f_14_black_darkblue,
                            "vod.evidavozide.notBuilt.screen", root));
    layout->addWidget(label(QStringLiteral("Cet écran n'est pas encore construit."), ZNTTextStyle::m_12_medium_darkblue,
                            "vod.evidavozide.notBuilt.message", root));
    if (!m_detail.empty()) {
        layout->addWidget(label(QString::fromStdString(m_detail), ZNTTextStyle::m_12_medium_darkblue,
                                "vod.evidavozide.notBuilt.detail", root));
    }
    layout->addStretch(1);
    setView(root);
}

}  // namespace quorva
