/*
 * Shows short messages in a single shared band that slides into the top of a host widget and out
 * again. The static show sets the text and passes to the member show, which first slides out a
 * band that still has a parent, then calls present. That attaches the band to the host, animates
 * it in, starts the display timer and stores the close callback. The timer and the close button
 * both end in that callback, which calls hide to slide the band out and detach it. Position
 * depends on one number, m_bottomConstant, running from 0 (out of sight) to kHeight (fully shown).
 */
#include "app/Utils/Snackbar/Snackbar.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"

#include "platform/qt/QtMainQueue.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Nib.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

// Lets the queue pointer travel inside a QVariant, which is how shared() hands it to the interface
// builder. The macro has to stand outside any namespace and ahead of the code that stores or reads
// the value.
Q_DECLARE_METATYPE(std::shared_ptr<platform::DispatchQueueProtocol>)

namespace quorva {
namespace {

constexpr double kAnimationDuration = 0.3;       // AppConstants.animationDuration
// In seconds, because present() reads it as a std::chrono::duration<double>.
constexpr double kSnackbarDisplayDuration = 2.0;  // AppConstants.snackbarDisplayDuration
constexpr const char* kMainQueueOption = "mainQueue";
using MainQueue = std::shared_ptr<platform::DispatchQueueProtocol>;

// Returns the pointer by reference so that shared(), the reset and the destructor can all assign
// to it.
Snackbar*& sharedInstance() {
    static Snackbar* instance = nullptr;
    return instance;
}

// Icons drawn white on the band.
QPixmap pixmapOf(const ImageResource& resource, int side) {
    auto image = ResourceLookup::image(resource, QSize(side, side));
    if (!image) {
        return {};
    }
    QImage tinted = image->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&tinted);
    // SourceIn keeps the icon's shape: the fill colour lands only where the icon has alpha, so
    // clear pixels stay clear.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), ResourceLookup::color(R::color::content_White()).value_or(QColor(Qt::white)));
    // Painting must end before the image is turned into a pixmap.
    painter.end();
    return QPixmap::fromImage(tinted);
}

}  // namespace

Snackbar::Snackbar(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, QWidget* parent)
    : QWidget(parent), m_mainQueue(std::move(mainQueue)) {
    setObjectName("snackbar");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 8, 0);
    layout->setSpacing(12);
    m_iconImageView = new QLabel(this);
    m_iconImageView->setObjectName("snackbar.icon");
    m_iconImageView->setFixedSize(20, 20);
    m_iconImageView->setPixmap(pixmapOf(R::image::matchInfos(), 20));
    m_textLabel = new ZNTLabel(this);
    m_textLabel->setObjectName("snackbar.text");
    // A longer message, such as a folder's path, takes a second line of the band.
    m_textLabel->setWordWrap(true);
    m_textLabel->setTextStyle(ZNTTextStyle::m_14_semibold_white);
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName("snackbar.close");
    m_closeButton->setFlat(true);
    m_closeButton->setFixedSize(32, 32);
    m_closeButton->setIcon(QIcon(pixmapOf(R::image::navigationCloseMenu(), 16)));
    m_closeButton->setStyleSheet("QPushButton { border: none; background: transparent; }");
    connect(m_closeButton, &QPushButton::clicked, this, [this] { didTap(); });
    layout->addWidget(m_iconImageView);
    layout->addWidget(m_textLabel, 1);
    layout->addWidget(m_closeButton);
    // The class's own hide overloads conceal QWidget's, hence the qualified call. The band stays
    // hidden until attach() shows it.
    QWidget::hide();
}

Snackbar::~Snackbar() {
    // A host that is deleted takes its attached band with it. Clearing the pointer then lets the
    // next shared() build a new band instead of returning a dead one. Bands other than the shared
    // one leave it untouched.
    if (sharedInstance() == this) {
        sharedInstance() = nullptr;
    }
}

void Snackbar::registerInterface() {
    platform::ui::Nib::registerBuilder(R::nib::snackbar().name, [](QObject*, const platform::ui::NibOptions& options) {
        const auto given = options.find(kMainQueueOption);
        // A missing option and a null queue both end up as a null pointer here, and the next line
        // replaces either with Qt's main queue.
        auto queue = given == options.end() ? nullptr : given->second.value<MainQueue>();
        return std::vector<QObject*>{new Snackbar(queue ? std::move(queue) : std::make_shared<platform::QtMainQueue>())};
    });
}

Snackbar* Snackbar::shared(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue) {
    // The builder has to be registered before firstView asks for the file; the static makes that
    // happen once.
    static const bool registered = (registerInterface(), true);
    (void)registered;
    // The queue argument counts only when a band is built here; while one exists, it is ignored.
    if (sharedInstance() == nullptr) {
        // The first object of the interface file, when it is a snackbar; none otherwise.
        sharedInstance() = R::firstView<Snackbar>(R::nib::snackbar(), nullptr,
                                                  {{kMainQueueOption, QVariant::fromValue(MainQueue(std::move(mainQueue)))}});
    }
    return sharedInstance();
}

void Snackbar::resetSharedForTesting() {
    delete sharedInstance();
    sharedInstance() = nullptr;
}

QSize Snackbar::sizeHint() const { return {390, kHeight}; }

void Snackbar::show(const QString& message, QWidget* host) {
    Snackbar* snackbar = shared();
    if (snackbar == nullptr || host == nullptr) {
        return;
    }
    // The text changes at once, so a band still showing an earlier message slides out already
    // carrying the new one.
    snackbar->m_textLabel->setText(message);
    snackbar->applyShadow();
    snackbar->show(host, kAnimationDuration, kSnackbarDisplayDuration);
}

void Snackbar::applyShadow() {
    const auto color = ResourceLookup::color(R::color::Shadow());
    const Shadow shadow = quorva::applyShadow(*this, color, true, QPointF(0, 12), 0.2F, 24, 0);
    // An existing drop shadow is updated in place, so repeated calls do not pile up effects.
    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(graphicsEffect());
    if (!effect) {
        effect = new QGraphicsDropShadowEffect(this);
        setGraphicsEffect(effect);
    }
    QColor shadowColor = shadow.color.value_or(QColor(Qt::black));
    shadowColor.setAlphaF(static_cast<float>(shadow.opacity));
    effect->setColor(shadowColor);
    // The blur radius is twice the shadow's: a radius of 12 gives a blur of 24.
    effect->setBlurRadius(shadow.radius * 2);
    effect->setOffset(shadow.offset);
}

void Snackbar::show(QWidget* host, double duration, double displayDuration) {
    if (parentWidget() != nullptr) {
        // The host may be deleted while the old showing slides out; the guarded pointer then turns
        // null and nothing is presented.
        QPointer<QWidget> next(host);
        hide(parentWidget(), duration, [this, next, duration, displayDuration] {
            if (next) {
                present(next, duration, displayDuration);
            }
        });
        return;
    }
    present(host, duration, displayDuration);
}

void Snackbar::attach(QWidget* host) {
    if (m_host && m_host != host) {
        m_host->removeEventFilter(this);
    }
    m_host = host;
    setParent(host);
    host->installEventFilter(this);
    // Starting from 0 puts the top at -48, just above the host's edge, before the band is made
    // visible.
    m_bottomConstant = 0;
    m_hasBottomConstraint = true;
    placeInHost();
    // Changing a widget's parent hides it, so it has to be shown again; raise() then puts it above
    // its siblings.
    QWidget::show();
    raise();
}

void Snackbar::present(QWidget* host, double duration, double displayDuration) {
    attach(host);
    QPointer<Snackbar> self(this);
    platform::ui::Animations::animate(
        this, duration, [self](double progress) {
            // Halfway through, 0.5 * 48 gives 24, which places the top at -24.
            if (self) self->setBottomConstant(progress * kHeight);
        },
        QEasingCurve::OutQuad);
    // A newer show makes this timer void, so the newer message stays its full time.
    const int generation = ++*m_generation;
    // Held weakly, so a pending timer does not keep the counter alive after the band is gone. With
    // two quick shows, the first timer holds 1, finds 2 and returns.
    std::weak_ptr<int> generations = m_generation;
    // The delay starts together with the slide-in, so the animation counts towards the display
    // time.
    m_mainQueue->asyncAfter(m_mainQueue->now() + std::chrono::duration_cast<platform::Duration>(
                                                      std::chrono::duration<double>(displayDuration)),
                            [self, generations, generation] {
                                const auto current = generations.lock();
                                if (!self || !current || *current != generation) {
                                    return;
                                }
                                if (const auto onClose = self->m_onClose) {
                                    onClose();
                                }
                            });
    QPointer<QWidget> strongHost(host);
    // Replaced on each showing, so closing uses the latest host and duration. The guarded pointers
    // keep neither widget alive.
    m_onClose = [self, strongHost, duration] {
        if (self && strongHost) {
            self->hide(strongHost, duration);
        }
    };
}

void Snackbar::hide(QWidget*, double duration, std::function<void()> completion) {
    QPointer<Snackbar> self(this);
    // Sliding out starts from the current offset, so a band caught halfway in does not jump: from
    // 24, progress 0.5 gives 12.
    const double from = m_bottomConstant;
    platform::ui::Animations::animate(
        this, duration,
        [self, from](double progress) {
            if (self) self->setBottomConstant(from * (1.0 - progress));
        },
        QEasingCurve::InQuad, [self, completion = std::move(completion)](bool) {
            // If another hide has already detached the band, this teardown is skipped.
            if (self && self->parentWidget() != nullptr) {
                if (self->m_host) {
                    self->m_host->removeEventFilter(self);
                }
                self->QWidget::hide();
                // Detached from the host, the band is no longer deleted with it and can be
                // attached elsewhere.
                self->setParent(nullptr);
                self->m_hasBottomConstraint = false;
            }
            if (completion) {
                completion();
            }
        });
}

void Snackbar::didTap() {
    if (m_onClose) {
        // The copy keeps the callable alive for the whole call, even if m_onClose is replaced
        // meanwhile. A tap leaves the generation alone, so the display timer still fires later.
        const auto onClose = m_onClose;
        onClose();
    }
}

void Snackbar::setBottomConstant(double constant) {
    m_bottomConstant = constant;
    placeInHost();
}

void Snackbar::placeInHost() {
    if (parentWidget() == nullptr) {
        return;
    }
    // Bottom tied to the top of the host's content area: the constant is the slide offset.
    const int top = static_cast<int>(m_bottomConstant) - kHeight;
    setGeometry(0, top, parentWidget()->width(), kHeight);
}

bool Snackbar::eventFilter(QObject* watched, QEvent* event) {
    // Child widgets do not follow their parent's width by themselves, so the band is laid out
    // again here. The event itself is passed on to the base class.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        placeInHost();
    }
    return QWidget::eventFilter(watched, event);
}

void Snackbar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        // The shadow's colour follows the appearance.
        if (graphicsEffect() != nullptr) {
            // Runs only once a shadow exists, so a style change does not give one to a band that
            // has none yet.
            applyShadow();
        }
    }
}

void Snackbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A deep band in both appearances, so the white text and icons always read.
    const ColorResource& band =
        currentAppearance() == Appearance::dark ? R::color::background_Reverse() : R::color::background_Variant_800();
    // The fixed blue stands in when the colour lookup gives nothing, so the white content keeps a
    // dark ground.
    painter.fillRect(rect(), ResourceLookup::color(band).value_or(QColor(0x1f, 0x3a, 0x75)));
}

}  // namespace quorva
