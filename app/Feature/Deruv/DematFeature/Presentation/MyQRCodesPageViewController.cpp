/*
 * Builds a scrolling column of cards from the list its presenter pushes, one card per slip.
 * viewDidLoad creates the fixed frame, and showCodes empties and refills the column inside it on
 * each delivery. The presenter holds this controller as a plain pointer, so attachment follows
 * appearance and ends on disappearance and again on destruction.
 */
#include "app/Feature/Deruv/DematFeature/Presentation/MyQRCodesPageViewController.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

MyQRCodesPageViewController::MyQRCodesPageViewController(std::shared_ptr<MyQRCodesPagePresenter> presenter)
    : m_presenter(std::move(presenter)) {}

// The presenter is shared and may outlive this controller; detaching here keeps it from holding a
// dangling view pointer if the page is destroyed while still attached.
MyQRCodesPageViewController::~MyQRCodesPageViewController() { m_presenter->detachView(); }

void MyQRCodesPageViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes"));
    CartViewStyle::fill(*root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(root);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Made without a parent because setWidget() below hands its ownership to the scroll area. Its
    // layout is installed before that call, as QScrollArea requires for the content to show.
    m_list = new QWidget;
    CartViewStyle::fill(*m_list, R::color::background_Primary());
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(16, 16, 16, 16);
    m_listLayout->setSpacing(16);
    scroll->setWidget(m_list);
    layout->addWidget(scroll);
}

void MyQRCodesPageViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    m_presenter->attachView(this);
}

void MyQRCodesPageViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    m_presenter->detachView();
}

void MyQRCodesPageViewController::showCodes(const std::vector<QRCodePageItemUIModel>& codes) {
    // m_listLayout exists only once viewDidLoad has run, so the view is forced to load before the
    // layout is used.
    loadViewIfNeeded();
    // Taking index 0 until it returns null also removes the trailing stretch, which has no widget.
    // A layout item doesn't own its widget, so both are freed, the widget through the event loop.
    while (QLayoutItem* item = m_listLayout->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    if (codes.empty()) {
        auto* empty = new QLabel(m_list);
        empty->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.emptylabel"));
        empty->setWordWrap(true);
        CartViewStyle::setText(*empty, QString::fromStdString(R::string::cart::myQRCodesEmptyFirstlabel()),
                               ZNTTextStyle::m_14_bold_darkblue, Qt::AlignCenter);
        m_listLayout->addWidget(empty);
    }
    for (const auto& code : codes) {
        auto* card = new QWidget(m_list);
        card->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.code.%1").arg(QString::fromStdString(code.betSlipId)));
        CartViewStyle::fill(*card, R::color::background_Reverse());
        auto* cardLayout = new QVBoxLayout(card);
        auto* image = new QLabel(card);
        image->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.code.image"));
        image->setAlignment(Qt::AlignCenter);
        // Reserves the height of a scaled code, so a card is no shorter while it shows the waiting
        // text.
        image->setMinimumHeight(180);
        QImage decoded;
        // An absent image and bytes that Qt can't decode both leave this null, and so both end in
        // the waiting text below.
        if (code.image) decoded.loadFromData(code.image->data(), static_cast<int>(code.image->size()));
        if (!decoded.isNull()) {
            // Codes are small bitmaps: scale them up without smoothing so that a reader sees sharp modules.
            image->setPixmap(QPixmap::fromImage(decoded.scaled(180, 180, Qt::KeepAspectRatio, Qt::FastTransformation)));
        } else {
            CartViewStyle::setText(*image, QStringLiteral("Code en cours de création…"), ZNTTextStyle::m_12_medium_darkblue,
                                   Qt::AlignCenter);
        }
        cardLayout->addWidget(image);
        m_listLayout->addWidget(card);
    }
    // Absorbs spare height so that a few cards stay at the top instead of spreading out.
    m_listLayout->addStretch(1);
}

}  // namespace quorva
