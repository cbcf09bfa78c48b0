#include "app/Feature/Arjel/Presentation/ArjelView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/AccessibilityIdentifier.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace quorva {

namespace {
constexpr int kImageSize = 24;
constexpr int kMargin = 8;

// Draws its icon where a label draws its picture. The notice mostly sits below a list's last
// row, out of sight at first: its pictogram is drawn when it is first painted.
class IconLabel final : public QLabel {
public:
    IconLabel(QIcon icon, QWidget* parent) : QLabel(parent), m_icon(std::move(icon)) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        m_icon.paint(&painter, contentsRect(), alignment());
    }

private:
    QIcon m_icon;
};

}  // namespace

ArjelView::ArjelView(QWidget* parent) : QAbstractButton(parent) {
    m_arjelLabel = new ZNTLabel(this);
    m_ageImageView = new IconLabel(ResourceLookup::icon(R::image::commonIconsAge(), QSize(kImageSize, kImageSize)), this);
    layoutView();
}

void ArjelView::layoutView() {
    applyBackground();
    m_ageImageView->setFixedSize(kImageSize, kImageSize);
    // The style's font; its black would be unreadable on the dark appearance's background, so
    // the text takes the notice's own content colour, which follows the appearance.
    if (const auto font = ResourceLookup::fontAndColor(ZNTTextStyle::o_11_regular_black).first) {
        m_arjelLabel->setFont(*font);
    }
    // Inside a button a label would draw with the button's text role.
    m_arjelLabel->setForegroundRole(QPalette::WindowText);
    applyTextColor();
    m_arjelLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_arjelLabel->setWordWrap(true);
    m_arjelLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    row->setSpacing(kMargin);
    row->addWidget(m_ageImageView, 0, Qt::AlignVCenter);
    row->addWidget(m_arjelLabel, 1);
    platform::ui::setAccessibilityIdentifier(this, "vod.evidavozide.lists_arjel");
}

void ArjelView::applyBackground() {
    QPalette palette = this->palette();
    if (const auto color = ResourceLookup::color(R::color::background_Arjel())) palette.setColor(QPalette::Window, *color);
    setPalette(palette);
}

void ArjelView::applyTextColor() {
    if (const auto color = ResourceLookup::color(R::color::content_Arjel())) m_arjelLabel->setTextColor(*color);
}

void ArjelView::showMessage(const std::string& message) {
    m_arjelLabel->setText(QString::fromStdString(message).toUpper());
    updateGeometry();
}

QSize ArjelView::sizeHint() const {
    const int width = 390;
    return {width, heightForWidth(width)};
}

int ArjelView::heightForWidth(int width) const {
    const int labelWidth = std::max(1, width - 3 * kMargin - kImageSize);
    const int labelHeight = m_arjelLabel->heightForWidth(labelWidth);
    return std::max(kImageSize, labelHeight > 0 ? labelHeight : m_arjelLabel->sizeHint().height()) + 2 * kMargin;
}

void ArjelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

void ArjelView::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The colour follows the light or dark appearance.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::ApplicationPaletteChange) {
        applyBackground();
        applyTextColor();
    }
}

}  // namespace quorva
