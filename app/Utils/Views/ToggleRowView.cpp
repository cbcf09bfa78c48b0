/*
 * Lays out a settings row with a title above a detail text and a switch at the right. The
 * constructor does all the assembly and then colours the texts; the child widgets belong to the
 * row through their parent.
 */
#include "app/Utils/Views/ToggleRowView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/SettingsSwitch.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

ToggleRowView::ToggleRowView(const QString& title, const QString& details, const QString& identifier, QWidget* parent)
    : QWidget(parent),
      m_title(new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_semiBold_14, std::nullopt, true, this)),
      m_detail(new ZNTLabel(ZNTDesignSystem::ZNTTextStyle2::text_medium_12, std::nullopt, true, this)),
      m_switch(new SettingsSwitch(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_title->setText(title);
    m_title->setWordWrap(true);
    // The three parts derive their names from one identifier: "news" gives "news.title",
    // "news.detail" and "news.switch". Identifiers must differ between rows for these names to be
    // unique.
    m_title->setObjectName(identifier + QStringLiteral(".title"));
    m_detail->setText(details);
    m_detail->setWordWrap(true);
    m_detail->setObjectName(identifier + QStringLiteral(".detail"));
    texts->addWidget(m_title);
    texts->addWidget(m_detail);
    // The texts take all the width the switch leaves, since the switch has a fixed size.
    row->addLayout(texts, 1);
    m_switch->setObjectName(identifier + QStringLiteral(".switch"));
    // The switch shows no text of its own, so the title tells assistive tools what it controls.
    m_switch->setAccessibleName(title);
    // Keeps the switch level with the top of the title when the texts wrap and the row grows.
    row->addWidget(m_switch, 0, Qt::AlignTop);
    applyColors();
}

void ToggleRowView::applyColors() {
    // A colour that cannot be found leaves the label as it was; the two lookups are independent.
    if (const auto color = ResourceLookup::color(R::color::content_Reverse1())) m_title->setTextColor(*color);
    if (const auto color = ResourceLookup::color(R::color::content_Reverse2())) m_detail->setTextColor(*color);
}

}  // namespace quorva
