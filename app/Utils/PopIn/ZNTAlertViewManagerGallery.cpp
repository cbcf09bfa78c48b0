// Gallery entry: a pop-in shown over a screen.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTBaseAlertView.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/Window.h"

#include <QtWidgets/QBoxLayout>

namespace quorva::gallery {
namespace {

// A pop-in whose height follows its wrapped text. Its content is built in setupView, which make()
// calls after construction.
class NoticePopIn final : public ZNTBaseAlertView {
public:
    void setupView() override {
        auto* content = new QWidget;
        // A plain widget does not fill its background, so the dimming would show between the
        // labels. The fill uses the palette's Window colour set below.
        content->setAutoFillBackground(true);
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, GalleryPage::color(R::color::background_Primary()));
        content->setPalette(palette);
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->setSpacing(16);
        auto* title = new ZNTLabel;
        title->setTextStyle(ZNTTextStyle::f_16_black_darkblue);
        title->setText(QString("MISE À JOUR DISPONIBLE"));
        auto* message = new ZNTLabel;
        message->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
        message->setText(QString("Une nouvelle version de l'application est disponible. Mettez-la à jour pour "
                                 "continuer à parier."));
        auto* button = new PrimaryButton(QRect(0, 0, 294, 48));
        button->setTitle(QString("Mettre à jour"));
        button->setFixedHeight(48);
        layout->addWidget(title);
        layout->addWidget(message);
        layout->addWidget(button);
        // Has to be assigned before setupView returns: make() then calls addContentView, which
        // adds nothing when there is no content.
        setContentView(content);
    }
    // Makes the manager ask heightForWidth for the height instead of using the size hint.
    bool hasHeightForWidth() const override { return true; }
    // The pop-in's own layout has no margins, so the content's height at this width is the whole
    // height. The value 200 serves while there is no content or layout to ask.
    int heightForWidth(int width) const override {
        return contentView() && contentView()->layout() ? contentView()->layout()->totalHeightForWidth(width) : 200;
    }
};

QWidget* popIn(const std::string&) { return popInWindow(ZNTBaseAlertView::make<NoticePopIn>()); }

const GalleryRegistration registration{{"DesignSystem", "PopIn", {"shown"}, popIn}};

}  // namespace
}  // namespace quorva::gallery
