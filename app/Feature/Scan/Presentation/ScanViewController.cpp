/*
 * Shows the frames of a capture source on a dimmed preview, reads a DataMatrix out of the target
 * square and reports the outcome to the presenter. viewDidLoad builds the widgets and installs the
 * frame handlers, viewWillAppear attaches the presenter, and the ScanViewProtocol calls then drive
 * capture, loading, pop-in and alerts. A frame goes through onFrame, which stores it in m_frame,
 * where the preview paints it by reference, and paces the reads. Painting and reading share
 * targetIn and aspectFill, so the square the player sees is the area that is read.
 */
#include "app/Feature/Scan/Presentation/ScanViewController.h"

#include "app/Feature/Scan/Presentation/ScanCameraModule.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/PopIn/ZNTLoadingAlertViewController.h"
#include "app/Utils/Resources/R.h"
#include "app/Feature/Scan/Presentation/ScanBackground.h"
#include "designsystem/ZNTFontRegistry.h"
#include "platform/ui/Animations.h"
#include "widgetshared/AppConstants.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace quorva {

namespace {

constexpr double kPopinTitleSize = 14;
constexpr double kPopinFadeSeconds = ZNTWidgetCommon::AppConstants::animationDuration;

// The fallback applies when the resource gives no colour.
QColor color(const ColorResource& resource, QColor fallback) { return ResourceLookup::color(resource).value_or(fallback); }

// A square of 62% of the shorter side, centred across and raised by a tenth of the height. Bounds
// of 390 by 760 give a side of 241 (241.8 cut down) with its corner at (74, 183): 194 - 120 across
// and 379 - 120 - 76 down.
QRect targetIn(const QRect& bounds) {
    const int side = static_cast<int>(std::min(bounds.width(), bounds.height()) * 0.62);
    return QRect(bounds.center().x() - side / 2, bounds.center().y() - side / 2 - bounds.height() / 10, side, side);
}

// Where an aspect-filled frame lands in `bounds`: its scale and offset.
struct Fill {
    double scale = 1;
    QPointF offset;
};

// Takes the larger of the two ratios, so the frame covers the bounds and its overflow is cut
// equally on both sides, which makes the offset zero or negative. A 720 by 1280 frame in 390 by
// 760 gets the scale 0.59375 (the height's ratio, against 0.5417 for the width) and the offset
// (-18.75, 0). An empty size gives the scale 1, so callers can divide by the scale.
Fill aspectFill(const QSize& frame, const QSize& bounds) {
    if (frame.isEmpty() || bounds.isEmpty()) return {};
    const double scale = std::max(double(bounds.width()) / frame.width(), double(bounds.height()) / frame.height());
    return {scale, QPointF((bounds.width() - frame.width() * scale) / 2, (bounds.height() - frame.height() * scale) / 2)};
}

// The camera picture, darkened everywhere but over the target, with the target's frame.
class PreviewView final : public QWidget {
public:
    explicit PreviewView(const QImage& frame, QWidget* parent) : QWidget(parent), m_frame(frame) {
        // paintEvent starts by filling the whole widget, so Qt need not erase the background
        // before it.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (!m_frame.isNull()) {
            const Fill fill = aspectFill(m_frame.size(), size());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(fill.offset, QSizeF(m_frame.size()) * fill.scale), m_frame);
        }
        const QRect target = targetIn(rect());
        QPainterPath mask;
        // With the odd-even rule the target, inside both rectangles, counts as outside the path
        // and stays clear, while the rest is darkened.
        mask.setFillRule(Qt::OddEvenFill);
        mask.addRect(rect());
        mask.addRect(target);
        painter.fillPath(mask, color(R::color::background_Overlay(), QColor(0, 0, 0, 150)));
        static const ImageResource kTarget{&R::hostingBundle(), "Scan/targetShape"};
        // Without the shape picture a plain white outline still marks where to hold the ticket.
        if (const auto shape = ResourceLookup::image(kTarget, target.size())) {
            painter.drawImage(target, *shape);
        } else {
            painter.setPen(QPen(Qt::white, 3));
            painter.drawRect(target);
        }
    }

private:
    // A reference to the controller's m_frame, not a copy: assigning a new frame there and calling
    // update() is enough to show it. The image must exist for as long as this widget can paint.
    const QImage& m_frame;
};

}  // namespace

ScanViewController::ScanViewController(std::shared_ptr<ScanPresenter> presenter, std::unique_ptr<ScanFrameSource> frameSource,
                                       std::shared_ptr<const platform::ClockProtocol> clock)
    : m_presenter(std::move(presenter)), m_frameSource(std::move(frameSource)), m_clock(std::move(clock)) {}

// The source's handlers hold a bare this, so the source is stopped before the members they use are
// destroyed.
ScanViewController::~ScanViewController() {
    if (m_frameSource) m_frameSource->stop();
}

void ScanViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitle(R::string::menuView::recuCheckerTitle());
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.scan"));
    auto* stack = new QVBoxLayout(root);
    stack->setContentsMargins(0, 0, 0, 0);
    m_previewView = new PreviewView(m_frame, root);
    m_previewView->setObjectName(QStringLiteral("vod.evidavozide.scan.preview"));
    stack->addWidget(m_previewView);

    // This layout sits on the preview itself, so the message and the pop-in lie over the picture.
    // The stretches share the free height 3 to 1, which puts the message in the lower part.
    auto* overlay = new QVBoxLayout(m_previewView);
    overlay->setContentsMargins(24, 24, 24, 24);
    overlay->addStretch(3);
    m_centerCodeLabel = new ZNTLabel(m_previewView);
    m_centerCodeLabel->setObjectName(QStringLiteral("vod.evidavozide.scan.centerCode.message"));
    m_centerCodeLabel->setWordWrap(true);
    m_centerCodeLabel->setTextStyle(ZNTTextStyle::m_16_semibold_white);
    m_centerCodeLabel->setTextAlignment(Qt::AlignCenter);
    m_centerCodeLabel->setText(QString::fromStdString(R::string::scan::centerCodeMessage()));
    overlay->addWidget(m_centerCodeLabel);
    overlay->addStretch(1);

    // The result pop-in: a coloured header with the title and picture, the text, a close button.
    m_popin = new QWidget(m_previewView);
    m_popin->setObjectName(QStringLiteral("vod.evidavozide.scan.popin"));
    m_popin->setAttribute(Qt::WA_StyledBackground);
    paintBackground(*m_popin, ResourceLookup::color(R::color::background_Primary()).value_or(Qt::white));
    auto* popinLayout = new QVBoxLayout(m_popin);
    popinLayout->setContentsMargins(0, 0, 0, 16);
    popinLayout->setSpacing(12);
    m_popinHeader = new QWidget(m_popin);
    m_popinHeader->setAttribute(Qt::WA_StyledBackground);
    auto* headerLayout = new QHBoxLayout(m_popinHeader);
    headerLayout->setContentsMargins(16, 10, 16, 10);
    m_popinImageView = new QLabel(m_popinHeader);
    m_popinImageView->setFixedSize(24, 24);
    m_popinTitleLabel = new QLabel(m_popinHeader);
    m_popinTitleLabel->setObjectName(QStringLiteral("vod.evidavozide.scan.popin.title"));
    headerLayout->addWidget(m_popinImageView);
    headerLayout->addWidget(m_popinTitleLabel, 1);
    popinLayout->addWidget(m_popinHeader);
    m_popinBodyLabel = new ZNTLabel(m_popin);
    m_popinBodyLabel->setObjectName(QStringLiteral("vod.evidavozide.scan.popin.body"));
    m_popinBodyLabel->setWordWrap(true);
    m_popinBodyLabel->setTextStyle(ZNTTextStyle::m_16_semibold_darkblue);
    m_popinBodyLabel->setContentsMargins(16, 0, 16, 0);
    popinLayout->addWidget(m_popinBodyLabel);
    m_popinCloseButton = new PrimaryButton(m_popin);
    m_popinCloseButton->setObjectName(QStringLiteral("vod.evidavozide.scan.popin.button"));
    m_popinCloseButton->setTitle(QString::fromStdString(R::string::common::close()));
    m_popinCloseButton->setFixedHeight(44);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(16, 0, 16, 0);
    buttonRow->addWidget(m_popinCloseButton);
    popinLayout->addLayout(buttonRow);
    overlay->addWidget(m_popin);
    // Hidden widgets take no room in the layout, so the message has the lower part to itself until
    // showPopin.
    m_popin->hide();
    QObject::connect(m_popinCloseButton, &QAbstractButton::clicked, m_popinCloseButton, [this] {
        if (m_presenter) m_presenter->onClosePopin();
    });

    if (m_frameSource) {
        // Set here, once the preview and the labels exist, because a source may deliver a frame
        // from within start().
        m_frameSource->setHandlers([this](const QImage& frame) { onFrame(frame); },
                                   [this](ScanFrameSource::Failure failure) {
                                       if (!m_presenter) return;
                                       if (failure == ScanFrameSource::Failure::cancelled) {
                                           m_presenter->onCaptureCancelled();
                                       } else {
                                           m_presenter->onCaptureFailed();
                                       }
                                   });
    }
}

// The view is attached here and not in the constructor, where shared_from_this cannot be used yet.
// The presenter gets a weak pointer, since this controller already owns it and a shared one would
// keep both alive. setView comes first so that onViewWillAppear finds the view in place.
void ScanViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    m_presenter->setView(std::weak_ptr<ScanViewProtocol>(std::static_pointer_cast<ScanViewController>(shared_from_this())));
    m_presenter->onViewWillAppear();
}

void ScanViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->onViewDidDisappear();
}

// targetIn answers in the preview's own coordinates; adding the preview's position turns them into
// the root view's. Empty before viewDidLoad.
QRect ScanViewController::targetRect() const {
    if (!m_previewView) return {};
    return targetIn(m_previewView->rect()).translated(m_previewView->pos());
}

// Every frame is painted, but a read needs a running source, a presenter and kReadIntervalMs since
// the last one. A read ends in one presenter call: a code found, no code, or a failed capture once
// a still picture has missed too often.
void ScanViewController::onFrame(const QImage& frame) {
    m_frame = frame;
    if (m_previewView) m_previewView->update();
    if (!m_frameSource || !m_frameSource->isRunning() || !m_presenter) return;
    const auto now = m_clock->now();
    // The first frame is read at once. Frames 100 ms apart are read every second time: at 0, not
    // at 100 (under 120), again at 200.
    if (m_lastReadAt && now - *m_lastReadAt < std::chrono::milliseconds(kReadIntervalMs)) return;
    m_lastReadAt = now;
    // The target in the frame's own pixels.
    const Fill fill = aspectFill(frame.size(), m_previewView->size());
    const QRect target = targetIn(m_previewView->rect());
    // Undoes the fill: a preview point is offset + pixel * scale, so a pixel is (point - offset) /
    // scale. For a 720 by 1280 frame in a 390 by 760 preview, the corner (74, 183) becomes (156,
    // 308) and the side 241 becomes 406.
    const QRect inFrame(QPointF((target.topLeft() - fill.offset) / fill.scale).toPoint(),
                        QSizeF(QSizeF(target.size()) / fill.scale).toSize());
    // Reads without a code tell the presenter when the ticket has left the frame.
    const auto text = ScanCameraModule::shared().readDataMatrix(frame, inFrame);
    // A picked picture does not change: without a code the player is told so instead of
    // waiting for nothing.
    m_stillPictureMisses = text || !m_frameSource->isStillPicture() ? 0 : m_stillPictureMisses + 1;
    // The count covers misses in a row: a code, or a source that is not a still picture, sets it
    // back to 0. The first nine misses go to onNoDataMatrixFound and the tenth ends here. The
    // count is cleared so that a restarted source gets its full number of reads again, and the
    // source stops before the presenter is told.
    if (m_stillPictureMisses >= kStillPictureReads) {
        m_stillPictureMisses = 0;
        m_frameSource->stop();
        m_presenter->onCaptureFailed();
        return;
    }
    if (text) {
        m_presenter->onDataMatrixFound(*text);
    } else {
        m_presenter->onNoDataMatrixFound();
    }
}

void ScanViewController::startCaptureSession() {
    // A source may call its handlers before start() returns, as StillImageFrameSource does with
    // its first frame or a failure, so onFrame and the presenter can run inside this call.
    if (m_frameSource && !m_frameSource->isRunning()) m_frameSource->start();
}

void ScanViewController::stopCaptureSession() {
    if (m_frameSource && m_frameSource->isRunning()) m_frameSource->stop();
}

void ScanViewController::showLoading() {
    auto loading = ZNTLoadingAlertViewController::instantiate();
    if (!loading) return;
    loading->setModalPresentationStyle(platform::ui::ModalPresentationStyle::overFullScreen);
    loading->setModalTransitionStyle(platform::ui::ModalTransitionStyle::crossDissolve);
    // Kept so that hideLoading can dismiss it; isLoadingShown is true from here until that
    // dismissal has ended.
    m_loading = loading;
    present(loading, true);
}

// The dismissal may end after the screen is gone, so its callback holds a weak pointer and then
// drops the completion. m_loading is cleared before the completion runs, so the completion already
// sees isLoadingShown as false.
void ScanViewController::hideLoading(std::function<void()> completion) {
    if (!m_loading) return;
    const std::weak_ptr<platform::ui::ViewController> weakSelf = shared_from_this();
    m_loading->dismiss(true, [weakSelf, completion = std::move(completion)] {
        const auto self = std::static_pointer_cast<ScanViewController>(weakSelf.lock());
        if (!self) return;
        self->m_loading.reset();
        if (completion) completion();
    });
}

// Fills the pop-in from the model, then cross-fades it with the centre message. The style alone
// selects the title, its colour, the header colour and the picture; the model brings the body and
// the optional amount.
void ScanViewController::showPopin(const ScanPopinUIModel& model) {
    if (!m_popin) return;
    const QColor titleColor = color(ColorResource{&R::hostingBundle(), ScanPopinUIModel::titleColor(model.style)}, Qt::black);
    const QColor headerColor = color(ColorResource{&R::hostingBundle(), ScanPopinUIModel::headerColor(model.style)}, Qt::white);
    paintBackground(*m_popinHeader, headerColor);
    m_popinTitleLabel->setFont(ZNTDesignSystem::ZNTFontRegistry::font(ZNTDesignSystem::ZNTFont::velmoraExtendedBlackItalic, kPopinTitleSize)
                                   .value_or(m_popinTitleLabel->font()));
    m_popinTitleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(titleColor.name()));
    m_popinTitleLabel->setText(QString::fromStdString(ScanPopinUIModel::title(model.style)).toUpper());
    if (const auto picture = ResourceLookup::image(ImageResource{&R::hostingBundle(), ScanPopinUIModel::picture(model.style)},
                                                   m_popinImageView->size())) {
        m_popinImageView->setPixmap(QPixmap::fromImage(*picture));
    }
    // The amount follows the body directly, in its own style.
    AttributedString body = styledText(QString::fromStdString(model.body), ZNTTextStyle::m_14_medium_darkblue, Qt::AlignHCenter);
    if (model.amount) body.append(styledText(QString::fromStdString(*model.amount), ZNTTextStyle::m_14_bold_darkgreen));
    m_popinBodyLabel->setAttributedText(body);

    // The pop-in fades in over the preview while the centre message fades out.
    auto* effect = new QGraphicsOpacityEffect(m_popin);
    // Transparent before show(), so the pop-in does not flash at full opacity before the fade.
    // setGraphicsEffect passes the effect to the widget, which deletes the one it had.
    effect->setOpacity(0.0);
    m_popin->setGraphicsEffect(effect);
    m_popin->show();
    auto* messageEffect = new QGraphicsOpacityEffect(m_centerCodeLabel);
    messageEffect->setOpacity(1.0);
    m_centerCodeLabel->setGraphicsEffect(messageEffect);
    platform::ui::Animations::animateProperty(messageEffect, "opacity", 0.0, kPopinFadeSeconds, QEasingCurve::OutQuad);
    platform::ui::Animations::animateProperty(effect, "opacity", 1.0, kPopinFadeSeconds, QEasingCurve::OutQuad,
                                              [popin = m_popin, label = m_centerCodeLabel](bool) {
                                                  if (popin) popin->setGraphicsEffect(nullptr);
                                                  if (label) {
                                                      label->hide();
                                                      label->setGraphicsEffect(nullptr);
                                                  }
                                              });
}

// The reverse of showPopin. It does nothing unless the pop-in is on screen; isVisible is also
// false while a parent widget is hidden.
void ScanViewController::hidePopin(bool animated) {
    if (!m_popin || !m_popin->isVisible()) return;
    if (!animated) {
        m_popin->hide();
        // Removes effects a fade may have left, so that neither widget keeps a partial opacity.
        m_popin->setGraphicsEffect(nullptr);
        m_centerCodeLabel->setGraphicsEffect(nullptr);
        m_centerCodeLabel->show();
        return;
    }
    // The pop-in fades out while the centre message fades back in.
    auto* effect = new QGraphicsOpacityEffect(m_popin);
    effect->setOpacity(1.0);
    m_popin->setGraphicsEffect(effect);
    auto* messageEffect = new QGraphicsOpacityEffect(m_centerCodeLabel);
    messageEffect->setOpacity(0.0);
    m_centerCodeLabel->setGraphicsEffect(messageEffect);
    // Shown once its opacity is 0, so it appears through the fade and not at once.
    m_centerCodeLabel->show();
    platform::ui::Animations::animateProperty(messageEffect, "opacity", 1.0, kPopinFadeSeconds, QEasingCurve::InQuad,
                                              [label = m_centerCodeLabel](bool) {
                                                  if (label) label->setGraphicsEffect(nullptr);
                                              });
    platform::ui::Animations::animateProperty(effect, "opacity", 0.0, kPopinFadeSeconds, QEasingCurve::InQuad,
                                              [popin = m_popin](bool) {
                                                  if (!popin) return;
                                                  // Hidden only at the end of the fade: until then the
                                                  // pop-in keeps its place in the layout.
                                                  popin->hide();
                                                  popin->setGraphicsEffect(nullptr);
                                              });
}

void ScanViewController::showErrorAlert(const std::string& title, const std::string& message,
                                        const std::string& primaryTitle, std::function<void()> primaryAction) {
    // The qualified name selects the free function; a bare showErrorAlert would find this member
    // first.
    quorva::showErrorAlert(*this, QString::fromStdString(title), QString::fromStdString(message),
                           QString::fromStdString(primaryTitle), std::move(primaryAction));
}

}  // namespace quorva
