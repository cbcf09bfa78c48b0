// Gallery entry: the regulator notice with each of its two texts, at a phone's width.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/Arjel/Domain/ArjelState.h"
#include "app/Feature/Arjel/Presentation/ArjelView.h"

namespace quorva::gallery {
namespace {

QWidget* notice(const std::string& state) {
    auto* page = new GalleryPage(QStringLiteral("Regulator notice"));
    for (int width : {390, 320}) {
        auto* view = new ArjelView;
        view->showMessage(message(state == "second" ? ArjelState::second : ArjelState::first));
        view->setFixedSize(width, view->heightForWidth(width));
        page->addWidget(page->plainLabel(QString::number(width) + " px", 12, true));
        page->addWidget(view);
    }
    return page;
}

const GalleryRegistration registration{{"Arjel", "ArjelView", {"first", "second"}, notice}};

}  // namespace
}  // namespace quorva::gallery
