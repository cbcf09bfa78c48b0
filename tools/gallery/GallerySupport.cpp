/*
 * Supplies the small widgets, sample screens and windows from which gallery entries are assembled.
 * The simple builders return unparented widgets for a layout or caller to adopt, while the window
 * builders place a sample screen and, for a pop-in, connect the alert manager to the new window
 * before showing it. They share one manual queue and switch animations off for the whole process,
 * without switching them back on.
 */
#include "GallerySupport.h"

#include "GalleryPage.h"

#include "app/Utils/PopIn/ZNTAlertViewManager.h"
#include "platform/ui/Animations.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include <utility>

namespace quorva::gallery {

// The length is passed explicitly, so the view need not end in a null character; the text must be
// UTF-8.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* imageLabel(const QImage& image) {
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(image));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QWidget* row(std::initializer_list<QWidget*> widgets, int spacing) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget, 0, Qt::AlignVCenter);
    }
    // The stretch takes up the spare width; without it the widgets would spread across the row.
    layout->addStretch(1);
    return box;
}

// Callers all receive the same queue, which lives until the process ends; nothing here advances
// it.
std::shared_ptr<platform::ManualQueue> stillQueue() {
    static auto queue = std::make_shared<platform::ManualQueue>();
    return queue;
}

// Returns the widget it was given, so the call can be nested where the widget is added to a row.
QWidget* fixed(QWidget* widget, int width, int height) {
    widget->setFixedSize(width, height);
    return widget;
}

// With a null parent the caller owns the screen. With a parent the screen is a child but has no
// geometry yet, so the caller must place it.
QWidget* sampleScreen(QWidget* parent) {
    auto* screen = new GalleryPage("Paris SG - Marseille", parent);
    screen->addRow("1", screen->plainLabel("2,10"));
    screen->addRow("N", screen->plainLabel("3,45"));
    screen->addRow("2", screen->plainLabel("3,20"));
    return screen;
}

namespace {

class SampleScreenController final : public platform::ui::ViewController {
protected:
    void loadView() override { setView(sampleScreen(nullptr)); }
};

class SampleTabRoot final : public platform::ui::ViewController {
public:
    explicit SampleTabRoot(QString title) : m_title(std::move(title)) {}

protected:
    void loadView() override {
        auto* page = new GalleryPage(m_title);
        page->addWidget(page->plainLabel("Contenu de l'onglet", 14, true));
        setView(page);
    }

private:
    QString m_title;
};

}  // namespace

std::shared_ptr<platform::ui::ViewController> sampleTabRoot(const QString& title) {
    return std::make_shared<SampleTabRoot>(title);
}

platform::ui::Window* sampleWindow(int width, int height) {
    // Set before the root controller is installed and the window shown, so that neither step
    // starts with animations enabled.
    platform::ui::Animations::setEnabled(false);
    auto* window = new platform::ui::Window;
    window->setFixedSize(width, height);
    window->setRootViewController(std::make_shared<SampleScreenController>());
    window->makeKeyAndVisible();
    return window;
}

platform::ui::Window* popInWindow(ZNTAlertView* popIn) {
    platform::ui::Animations::setEnabled(false);
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 640);
    auto* screen = sampleScreen(window);
    // The window has no layout here to size the screen, so it is stretched by hand over the full
    // 390 by 640.
    screen->setGeometry(0, 0, 390, 640);
    // The window provider and the queue must both be in place before show, which takes only the
    // pop-in as its argument.
    ZNTAlertViewManager::setWindowProvider([window] { return window; });
    ZNTAlertViewManager::setMainQueue(stillQueue());
    ZNTAlertViewManager::show(popIn);
    return window;
}

}  // namespace quorva::gallery
