/*
 * Draws the page as a scrolling list and an empty view, of which one is visible at a time, and
 * passes taps to the presenter. Loading the view builds both and then attaches to the presenter;
 * each appearance attaches again if needed and lets the presenter fill the page. The presenter
 * answers through show or showEmptyView, then showGoToMyGrids, which drives one button in each of
 * the two views. As the presenter keeps a plain pointer to this controller, leaving the parent or
 * being destroyed must clear it.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsTableViewCell.h"
#include "app/Utils/Navigation/DematCloseObserver.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/SportIcon.h"

#include "platform/notifications/NotificationBroadcaster.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// Used for the empty view and for the foot of the list, so both buttons carry the same title and
// object name. The caller connects the tap.
PrimaryButton* goToMyGridsButton(QWidget* parent) {
    auto* button = new PrimaryButton(parent);
    button->setTitle(QString::fromStdString(R::string::tombraSports::opengridsGoToMyGridsButtonTitle()));
    button->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.openGrids.goToMyGrids"));
    button->setMinimumHeight(44);
    return button;
}

// "TOMBRA <name>" beside the sport's pictogram.
QWidget* sectionHeader(const TombraSportsSportSectionUIModel& section, QWidget* parent) {
    auto* header = new QWidget(parent);
    const QString name = QString::fromStdString(section.name);
    // The name is lowered for the identifier only: "Rugby" gives "sectionheader.rugby", while the
    // title and the accessible name keep "TOMBRA Rugby".
    header->setObjectName(QStringLiteral("vod.evidavozide.tombrasports.open.sectionheader.") + name.toLower());
    header->setAccessibleName(QStringLiteral("TOMBRA ") + name);
    header->setMinimumHeight(48);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 12, 0, 4);
    layout->addWidget(new SportIcon(section.id, header));
    auto* title = new ZNTLabel(header);
    title->setTextStyle(ZNTTextStyle::m_16_semibold_darkblue);
    title->setText(QStringLiteral("TOMBRA ") + name);
    layout->addWidget(title, 1);
    return header;
}

}  // namespace

TombraSportsOpenGridsViewController::TombraSportsOpenGridsViewController(
    std::shared_ptr<TombraSportsOpenGridsPresenter> presenter, std::shared_ptr<platform::NotificationBroadcaster> broadcaster)
    : m_presenter(std::move(presenter)), m_broadcaster(std::move(broadcaster)) {
    navigationItem().setTitle(R::string::tombraSports::navigationTabsOpenGrids());
    // Reads the member, since the parameter has already been moved from. The observer holds the
    // presenter weakly and so does not keep it alive.
    m_dematObserver = std::make_shared<DematCloseObserver>([weak = std::weak_ptr<TombraSportsOpenGridsPresenter>(m_presenter)] {
        if (const auto presenter = weak.lock()) presenter->dematDidClose();
    });
    // Registered from construction on, not from loading. A close that arrives before a view is
    // attached still reaches the presenter, which then has nothing to update.
    if (m_broadcaster) m_broadcaster->registerObserver<DematObserving>(m_dematObserver);
}

TombraSportsOpenGridsViewController::~TombraSportsOpenGridsViewController() {
    if (m_broadcaster) m_broadcaster->unregisterObserver<DematObserving>(m_dematObserver.get());
    // The presenter is shared and may live longer than this controller; without this it would keep
    // a dangling pointer.
    detach();
}

void TombraSportsOpenGridsViewController::attach() {
    // Takes the place only when it is free, so a controller already attached is not pushed out.
    // Calling it again is harmless.
    if (m_presenter && !m_presenter->view()) m_presenter->attachView(this);
}

void TombraSportsOpenGridsViewController::detach() {
    // Clears the pointer only if it is this controller, so a late detach cannot cut off another
    // one that has attached since.
    if (m_presenter && m_presenter->view() == this) m_presenter->detachView();
}

void TombraSportsOpenGridsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.tombra.leftView"));
    TombraSportsGridColors::fill(root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_tableView = new QScrollArea(root);
    m_tableView->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, which is what makes the rows wrap their texts
    // instead of scrolling sideways.
    m_tableView->setWidgetResizable(true);
    // Created without a parent; setWidget below takes ownership. Qt wants the content's layout in
    // place before that call.
    auto* content = new QWidget;
    TombraSportsGridColors::fill(content, R::color::background_Primary());
    m_rows = new QVBoxLayout(content);
    m_rows->setContentsMargins(16, 4, 16, 12);
    m_rows->setSpacing(8);
    m_tableView->setWidget(content);
    layout->addWidget(m_tableView, 1);

    m_emptyViewContainer = new QWidget(root);
    m_emptyViewContainer->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.openGrids.empty"));
    auto* empty = new QVBoxLayout(m_emptyViewContainer);
    empty->setContentsMargins(24, 48, 24, 24);
    empty->setSpacing(12);
    auto* logo = new QLabel(m_emptyViewContainer);
    logo->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.openGrids.empty.logo"));
    // If the image is not found the label stays without a picture and the rest of the empty view
    // is unchanged.
    if (const auto image = ResourceLookup::image(ImageResource{&R::hostingBundle(), "TombraSports/tombrasportslogo"}, QSize(150, 60))) {
        logo->setPixmap(QPixmap::fromImage(*image));
    }
    empty->addWidget(logo, 0, Qt::AlignHCenter);
    auto* title = new ZNTLabel(m_emptyViewContainer);
    title->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.openGrids.empty.title"));
    title->setTextStyle(ZNTTextStyle::m_16_semibold_darkblue);
    title->setText(QString::fromStdString(R::string::tombraSports::opengridsEmptyTitle()));
    // After the text, which sets the label's attributed text anew.
    title->setAlignment(Qt::AlignCenter);
    empty->addWidget(title);
    auto* subtitle = new ZNTLabel(m_emptyViewContainer);
    subtitle->setTextStyle(ZNTTextStyle::m_12_medium_darkblue80);
    subtitle->setText(QString::fromStdString(R::string::tombraSports::opengridsEmptySubtitle()).toUpper());
    subtitle->setAlignment(Qt::AlignCenter);
    empty->addWidget(subtitle);
    m_emptyButton = goToMyGridsButton(m_emptyViewContainer);
    // Stays hidden until showGoToMyGrids(true), since whether the player has validated bets is not
    // known yet.
    m_emptyButton->hide();
    connect(m_emptyButton, &QPushButton::clicked, this, [this] {
        if (m_presenter) m_presenter->goToMyGrids();
    });
    empty->addWidget(m_emptyButton);
    empty->addStretch(1);
    m_emptyViewContainer->hide();
    layout->addWidget(m_emptyViewContainer, 1);

    // Comes last, so that the presenter only gets a view whose widgets all exist.
    attach();
}

void TombraSportsOpenGridsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // Must come before the presenter's call: its reload returns early when no view is attached,
    // and the page would keep its old rows.
    attach();
    if (m_presenter) m_presenter->viewWillAppear();
}

void TombraSportsOpenGridsViewController::didMove(platform::ui::ViewController* parent) {
    ViewController::didMove(parent);
    // A null parent means the controller has left its container, so the presenter lets go of it
    // until it is added or appears again.
    if (parent) {
        attach();
    } else {
        detach();
    }
}

void TombraSportsOpenGridsViewController::show(const std::vector<TombraSportsSportSectionUIModel>& sections) {
    // Stored before the check, so data() is right even when no row can be built yet. Loading the
    // view later does not replay it; the presenter's call at the next appearance does the filling.
    m_data = sections;
    if (!isViewLoaded()) return;
    // Noted before the loop, because the footer button sits in the same layout as the rows and is
    // removed with them.
    const bool hasFooter = m_footerButton != nullptr;
    // takeAt hands over the layout item only: the widget still belongs to the content and has to
    // be removed separately. It returns null once the layout is empty, which ends the loop.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        // Out of sight at once: a row waiting for its deletion must not be found or tapped.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            // The deletion waits for the event loop, so a widget whose click is still being
            // handled is not destroyed under it.
            widget->deleteLater();
        }
        delete item;
    }
    QWidget* content = m_rows->parentWidget();
    for (const auto& section : sections) {
        m_rows->addWidget(sectionHeader(section, content));
        for (const auto& grid : section.tombraSports) {
            auto* cell = new TombraSportsOpenGridsTableViewCell(content);
            // Each row is found by its grid type.
            cell->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.openGrids.") +
                                QString::fromStdString(grid.pictoAccessibilityIdSuffix));
            cell->configure(grid);
            // Copied for the handler, because the section it comes from belongs to the caller and
            // may be gone by the time of the tap.
            const auto numTirInterne = grid.numTirInterne;
            connect(cell, &QPushButton::clicked, this, [this, numTirInterne] {
                if (m_presenter) m_presenter->didSelectGrid(numTirInterne);
            });
            m_rows->addWidget(cell);
        }
    }
    // The old button is only marked for deletion, so the pointer is still set here. Left that way,
    // the next call would take the footer as present and add none.
    m_footerButton = nullptr;
    if (hasFooter) showGoToMyGrids(true);
    // Takes the spare height, so that a few rows stay at the top instead of spreading over the
    // page.
    m_rows->addStretch(1);
    m_emptyViewContainer->hide();
    m_tableView->show();
}

void TombraSportsOpenGridsViewController::showEmptyView() {
    // Only the stored sections are cleared. The old rows stay in the hidden list until the next
    // show replaces them.
    m_data.clear();
    if (!isViewLoaded()) return;
    m_tableView->hide();
    m_emptyViewContainer->show();
}

void TombraSportsOpenGridsViewController::showGoToMyGrids(bool isVisible) {
    if (!isViewLoaded()) return;
    // Both buttons follow the flag, whichever view is showing, so switching between list and empty
    // view needs no further call. Repeating the same value adds no second footer.
    m_emptyButton->setVisible(isVisible);
    if (isVisible && !m_footerButton) {
        m_footerButton = goToMyGridsButton(m_rows->parentWidget());
        connect(m_footerButton, &QPushButton::clicked, this, [this] {
            if (m_presenter) m_presenter->goToMyGrids();
        });
        // Under the last row, above the closing stretch when there is one.
        const int last = m_rows->count() - 1;
        // After five headers and rows and the stretch the count is 6, so the button goes in at 5
        // and the stretch moves to 6. While show is rebuilding there is no stretch yet and the
        // button goes at the end; with an empty layout, last is -1 and it goes in at 0.
        const bool endsWithStretch = last >= 0 && m_rows->itemAt(last)->spacerItem();
        m_rows->insertWidget(endsWithStretch ? last : m_rows->count(), m_footerButton);
    } else if (!isVisible && m_footerButton) {
        m_footerButton->hide();
        m_footerButton->deleteLater();
        // Cleared at once, without waiting for the deletion, so that a following call with true
        // builds a new button.
        m_footerButton = nullptr;
    }
}

void TombraSportsOpenGridsViewController::showErrorAlert(const std::string& title, const std::string& message,
                                                         const std::string& primaryTitle, std::function<void()> primaryAction) {
    // The qualified name reaches the free function; a plain showErrorAlert would find this method
    // instead.
    quorva::showErrorAlert(*this, QString::fromStdString(title), QString::fromStdString(message),
                           QString::fromStdString(primaryTitle), std::move(primaryAction));
}

}  // namespace quorva
