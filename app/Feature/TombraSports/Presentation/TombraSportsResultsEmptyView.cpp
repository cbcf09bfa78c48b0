/*
 * Lays out a centred picture above a wrapping text, once, in the constructor; nothing is updated
 * afterwards. The object names are built from the caller's prefix, so two lists can use the view
 * under different names.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsEmptyView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

TombraSportsResultsEmptyView::TombraSportsResultsEmptyView(const QString& identifierPrefix, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 40, 16, 16);
    layout->setSpacing(12);
    auto* picture = new QLabel(this);
    // The prefix is joined as it is and must bring its own separator: "results." gives
    // "results.empty.image".
    picture->setObjectName(identifierPrefix + QStringLiteral("empty.image"));
    // If the image can't be found, the label stays in the layout without a picture and the text is
    // still shown.
    if (const auto image = ResourceLookup::image(ImageResource{&R::hostingBundle(), "TombraSports/search"}, QSize(56, 56))) {
        picture->setPixmap(QPixmap::fromImage(*image));
    }
    picture->setAlignment(Qt::AlignHCenter);
    layout->addWidget(picture);
    m_titleLabel = new ZNTLabel(this);
    m_titleLabel->setObjectName(identifierPrefix + QStringLiteral("empty"));
    m_titleLabel->setTextStyle(ZNTTextStyle::m_14_semibold_darkblue);
    m_titleLabel->setText(QString::fromStdString(R::string::tombraSports::tombrasportsResultsEmpty()));
    m_titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_titleLabel->setWordWrap(true);
    layout->addWidget(m_titleLabel);
    // Keeps the picture and text at the top when the view is taller than they need.
    layout->addStretch(1);
}

ZNTLabel* TombraSportsResultsEmptyView::titleLabel() const { return m_titleLabel; }

}  // namespace quorva
