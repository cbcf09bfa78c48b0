/*
 * Builds a gallery page as one vertical column: the constructor paints the background and puts the
 * title first, then headings, captioned rows and bare widgets are appended in the order they are
 * requested. Colours are resolved from resources while the page is built and copied into palettes,
 * so the page keeps the colours that were current at that moment. Labels are created without a
 * parent and become owned by the page or row whose layout receives them.
 */
#include "GalleryPage.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace quorva::gallery {

GalleryPage::GalleryPage(const QString& title, QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color(R::color::background_Primary()));
    palette.setColor(QPalette::WindowText, color(R::color::content_Reverse1()));
    setPalette(palette);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(16, 16, 16, 16);
    m_layout->setSpacing(8);
    m_layout->addWidget(label(styledText(title, ZNTTextStyle::f_16_black_darkblue)));
}

// A resource the lookup can't resolve shows as magenta, so a missing colour stands out in the
// picture instead of failing the build.
QColor GalleryPage::color(const ColorResource& resource) {
    return ResourceLookup::color(resource).value_or(QColor(Qt::magenta));
}

QLabel* GalleryPage::label(const AttributedString& text) {
    auto* result = new QLabel;
    result->setTextFormat(Qt::RichText);
    result->setText(text.toHtml());
    result->setWordWrap(true);
    return result;
}

QLabel* GalleryPage::plainLabel(const QString& text, int pixelSize, bool secondary) {
    auto* result = new QLabel(text);
    QFont font = result->font();
    font.setPixelSize(pixelSize);
    result->setFont(font);
    QPalette palette = result->palette();
    palette.setColor(QPalette::WindowText,
                     color(secondary ? R::color::content_Reverse2() : R::color::content_Reverse1()));
    result->setPalette(palette);
    result->setWordWrap(true);
    return result;
}

void GalleryPage::addSection(const QString& title) {
    // Adds to the layout's own spacing of 8, which sets a heading further from the section above
    // than rows are from each other.
    m_layout->addSpacing(8);
    m_layout->addWidget(label(styledText(title.toUpper(), ZNTTextStyle::m_12_bold_blue)));
    auto* divider = new QWidget;
    divider->setFixedHeight(1);
    // The divider is an empty widget, so its line appears only because the background is filled.
    divider->setAutoFillBackground(true);
    QPalette palette = divider->palette();
    palette.setColor(QPalette::Window, color(R::color::content_Divider()));
    divider->setPalette(palette);
    m_layout->addWidget(divider);
}

void GalleryPage::addRow(const QString& caption, QWidget* widget) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    QLabel* captionLabel = plainLabel(caption, 10, true);
    // The same width in each row lines the widgets up in one column; a longer caption wraps, since
    // plainLabel turns wrapping on.
    captionLabel->setFixedWidth(130);
    captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(captionLabel);
    layout->addWidget(widget, 1);
    m_layout->addWidget(row);
}

void GalleryPage::addWidget(QWidget* widget) {
    m_layout->addWidget(widget);
}

}  // namespace quorva::gallery
