/*
 * Builds a clickable row from a title label and an image label, and draws the image for the
 * current selection. Both setSelected and a style change go through showImage, which picks the
 * image, tints it and hands it to the label. A click changes nothing here: the owner listens for
 * it and calls setSelected. State that is read back, such as the image name and the selected
 * trait, is kept as properties on the image label.
 */
#include "app/Utils/Views/RadioButtonView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>

namespace quorva {

RadioButtonView::RadioButtonView(QWidget* parent)
    : QAbstractButton(parent), m_titleLabel(new ZNTLabel(this)), m_radioImage(new QLabel(this)) {
    m_titleLabel->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
    setupView();
}

void RadioButtonView::setupView() {
    // A button's roles would make the labels inside draw in the button-text colour rather than
    // the colour their text style gives them.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    // The labels cover most of the row; letting the mouse through makes presses on them reach the
    // button itself.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_radioImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    m_radioImage->setFixedSize(24, 24);
    layout->addWidget(m_radioImage, 0, Qt::AlignVCenter);
    showImage(false);
    setMinimumHeight(48);
}

void RadioButtonView::showImage(bool selected) {
    const ImageResource& resource = selected ? R::image::sportsFilterRadioSelected() : R::image::sportsFilterRadioNormal();
    // Set before the lookup, so the name tells which image was asked for even when none is found;
    // in that case the label keeps its previous pixmap.
    m_radioImage->setProperty("imageName", QString::fromStdString(resource.name));
    auto image = ResourceLookup::image(resource, QSize(24, 24));
    if (image) {
        // Tinted with the primary colour, as a template image.
        if (const auto tint = ResourceLookup::color(R::color::content_Primary_ZNT())) {
            // The SourceIn fill below relies on an alpha channel, which the looked-up image's
            // format may lack.
            QImage tinted = image->convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&tinted);
            // SourceIn keeps the image's alpha and replaces its colour: a half-transparent edge
            // pixel becomes the tint at half strength, and a clear pixel stays clear.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(tinted.rect(), *tint);
            // Painting must end before the image is copied, as the painter still holds it.
            painter.end();
            image = tinted;
        }
        m_radioImage->setPixmap(QPixmap::fromImage(*image));
    }
}

void RadioButtonView::setSelected(bool selected) {
    m_selected = selected;
    showImage(selected);
    m_radioImage->setAccessibleName(QString::fromStdString(
        selected ? R::string::atoms::radioButtonEnabledAccessibilityLabel()
                 : R::string::atoms::radioButtonDisabledAccessibilityLabel()));
    m_radioImage->setProperty("selectedTrait", selected);
}

void RadioButtonView::setAccessibilityIdentifiers(const QString& view, const QString& title, const QString& image) {
    setObjectName(view);
    m_titleLabel->setObjectName(title);
    m_radioImage->setObjectName(image);
}

void RadioButtonView::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The tint follows the appearance.
    if (event->type() == QEvent::StyleChange) {
        showImage(m_selected);
    }
}

// QAbstractButton leaves painting to its subclasses. Only the background is drawn here; the labels
// are child widgets and paint themselves on top.
void RadioButtonView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
}

}  // namespace quorva
