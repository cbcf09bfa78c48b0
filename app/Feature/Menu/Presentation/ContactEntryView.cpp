/*
 * Lays out a pictogram, a title and a text in one clickable row and fills them from a model.
 * configure keeps a copy of the model, looks up the image, fonts and colours at that moment and
 * writes the results into the labels. Since those colours are fixed once written, changeEvent runs
 * configure again on the kept copy when the style changes. A colour looked up by hand therefore
 * belongs in configure, where the second run renews it.
 */
#include "app/Feature/Menu/Presentation/ContactEntryView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtWidgets/QGridLayout>

namespace quorva {

ContactEntryView::ContactEntryView(QWidget* parent)
    : QAbstractButton(parent),
      m_pictoImageView(new QLabel(this)),
      m_titleLabel(new ZNTLabel(this)),
      m_bodyLabel(new ZNTLabel(this)) {
    setCursor(Qt::PointingHandCursor);
    // As tall as its wrapped body needs: a button's fixed height would clip the second line.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* grid = new QGridLayout(this);
    // No bottom margin: the next entry's 24 px top margin makes the gap. In a 390 px wide row the
    // text column gets 390 - 16 - 24 - 16 - 16 = 318 px.
    grid->setContentsMargins(16, 24, 16, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    m_pictoImageView->setFixedSize(24, 24);
    grid->addWidget(m_pictoImageView, 0, 0, Qt::AlignTop);
    m_titleLabel->setTextStyle(ZNTTextStyle::m_14_bold_darkblue);
    grid->addWidget(m_titleLabel, 0, 1);
    m_bodyLabel->setWordWrap(true);
    grid->addWidget(m_bodyLabel, 1, 1);
    grid->setColumnStretch(1, 1);
    // Taps land on the entry, not on its labels.
    for (QWidget* child : std::initializer_list<QWidget*>{m_pictoImageView, m_titleLabel, m_bodyLabel}) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void ContactEntryView::configure(const ContactEntryUIModel& model) {
    // When changeEvent calls, model refers to the value inside m_model, so this assigns it to
    // itself. Resetting m_model first would destroy the text still to be read.
    m_model = model;
    if (model.picto) {
        if (const auto image = ResourceLookup::image(*model.picto, QSize(24, 24))) {
            const auto tint = ResourceLookup::color(R::color::content_Primary_ZNT());
            m_pictoImageView->setPixmap(QPixmap::fromImage(tint ? tintedTemplate(*image, *tint) : *image));
        }
    }
    m_titleLabel->setText(QString::fromStdString(model.title));
    const QString body = QString::fromStdString(model.body);
    AttributedString text = styledText(body, ZNTTextStyle::m_12_medium_darkblue);
    if (model.underlinedBody) {
        const auto underline = ResourceLookup::color(R::color::content_Reverse1());
        // Positions are counted in the QString, not in the UTF-8 bytes of the model, where an
        // accented letter would shift them. indexOf gives the first match, or -1 when the part is
        // not in the body, and the text then stays plain.
        const int at = body.indexOf(QString::fromStdString(*model.underlinedBody));
        if (underline && at >= 0) {
            TextAttributes attributes;
            attributes.underlineStyle = 1;
            attributes.underlineColor = *underline;
            text.addAttributes(attributes, at, static_cast<int>(QString::fromStdString(*model.underlinedBody).size()));
        }
    }
    if (model.boldSecondaryBody) {
        const QString bold = QString::fromStdString(*model.boldSecondaryBody);
        const auto [font, color] = ResourceLookup::fontAndColor(ZNTTextStyle::m_12_semibold_darkblue);
        const auto secondary = ResourceLookup::color(R::color::content_Secondary());
        const int at = body.indexOf(bold);
        if (font && secondary && at >= 0) {
            TextAttributes attributes;
            // The style's own font is semibold, so a copy is raised to bold. These attributes
            // cover just the found range; the rest of the body keeps the base style.
            QFont heavier = *font;
            heavier.setWeight(QFont::Bold);
            attributes.font = heavier;
            attributes.foregroundColor = *secondary;
            text.addAttributes(attributes, at, static_cast<int>(bold.size()));
        }
    }
    m_bodyLabel->setAttributedText(text);
}

void ContactEntryView::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The colours follow a switch of appearance.
    if (event->type() == QEvent::StyleChange && m_model) configure(*m_model);
}

}  // namespace quorva
