/*
 * Shows one slip's code as a card whose widgets are built once, in viewDidLoad; after that
 * configure only changes texts, spacing, picture and visibility. The model's state decides whether
 * the code area or the error area fills the middle of the card. Each appearance applies the stored
 * model again, and taps leave through the delegate's callbacks. The widget members are null until
 * the view is loaded and belong to their Qt parents, so methods that can run earlier check for
 * that first.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/QRCodeTicketViewController.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Images/PictureDecoder.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QImage>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// The label belongs to parent, so nobody deletes it by hand. Its name is read as Latin-1, and word
// wrap lets long texts grow downwards instead of widening the card.
QLabel* makeLabel(QWidget* parent, const char* name, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(alignment);
    label->setWordWrap(true);
    return label;
}

}  // namespace

QRCodeTicketViewController::QRCodeTicketViewController(MyQRCodesDetailUIModel data, Delegate delegate)
    : m_data(std::move(data)), m_delegate(std::move(delegate)) {}

// Order matters here: the members must exist before the closing updateSeparator call and before
// any configure. Label texts are left empty, as configure sets them.
void QRCodeTicketViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.ticket"));
    CartViewStyle::fill(*root, R::color::background_Primary());
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(16, 16, 16, 16);
    auto* card = new QWidget(root);
    card->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.ticket.card"));
    CartViewStyle::fill(*card, R::color::background_Reverse());
    outer->addWidget(card, 1);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);

    // Created without a parent; adding it to the card's layout below hands over its ownership. The
    // labels are children of the card from the start, so they don't depend on that step.
    m_labelsStackView = new QVBoxLayout;
    // Takes the two members by reference, so the call fills them as well as building the row. The
    // title gets the stretch and the value keeps its natural width at the right edge.
    const auto pair = [&](QLabel*& title, QLabel*& value, const char* titleName, const char* valueName) {
        auto* row = new QHBoxLayout;
        title = makeLabel(card, titleName);
        value = makeLabel(card, valueName, Qt::AlignRight);
        row->addWidget(title, 1);
        row->addWidget(value);
        m_labelsStackView->addLayout(row);
    };
    pair(m_firstTitleLabel, m_firstValueLabel, "ror.ozerezuzora.ravaz.qrcodes.ticket.firsttitle",
         "ror.ozerezuzora.ravaz.qrcodes.ticket.firstvalue");
    pair(m_secondTitleLabel, m_secondValueLabel, "ror.ozerezuzora.ravaz.qrcodes.ticket.secondtitle",
         "ror.ozerezuzora.ravaz.qrcodes.ticket.secondvalue");
    // The boost labels sit in a widget of their own, not in a bare layout, so that one setVisible
    // call hides the row and frees its space.
    m_combiBoostContainer = new QWidget(card);
    m_combiBoostContainer->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.ticket.combiboost"));
    auto* boost = new QHBoxLayout(m_combiBoostContainer);
    boost->setContentsMargins(0, 0, 0, 0);
    m_combiBoostPercentLabel = makeLabel(m_combiBoostContainer, "ror.ozerezuzora.ravaz.qrcodes.ticket.combiboostpercent");
    m_combiBoostAdditionalWinningsLabel =
        makeLabel(m_combiBoostContainer, "ror.ozerezuzora.ravaz.qrcodes.ticket.combiboostwinnings", Qt::AlignRight);
    boost->addWidget(m_combiBoostPercentLabel, 1);
    boost->addWidget(m_combiBoostAdditionalWinningsLabel);
    m_labelsStackView->addWidget(m_combiBoostContainer);
    layout->addLayout(m_labelsStackView);

    m_separator = new QWidget(card);
    m_separator->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.ticket.separator"));
    m_separator->setFixedHeight(1);
    CartViewStyle::fill(*m_separator, R::color::content_Divider());
    layout->addWidget(m_separator);

    // The code on white whatever the appearance: a scanner needs the contrast.
    m_qrCodeViewContainer = new QWidget(card);
    m_qrCodeViewContainer->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.ticket.codecontainer"));
    auto* codeLayout = new QVBoxLayout(m_qrCodeViewContainer);
    m_qrCodeImageView = new QLabel(m_qrCodeViewContainer);
    m_qrCodeImageView->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.code.image"));
    m_qrCodeImageView->setAlignment(Qt::AlignCenter);
    m_qrCodeImageView->setFixedSize(220, 220);
    m_qrCodeImageView->setStyleSheet(QStringLiteral("background: white;"));
    m_activityIndicator = new QProgressBar(m_qrCodeViewContainer);
    m_activityIndicator->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.ticket.activityindicator"));
    m_activityIndicator->setTextVisible(false);
    m_activityIndicator->setFixedHeight(6);
    codeLayout->addWidget(m_qrCodeImageView, 0, Qt::AlignCenter);
    codeLayout->addWidget(m_activityIndicator);
    // This container and the error container have the same stretch and configure shows exactly one
    // of them. A hidden widget takes no room in a Qt layout, so the visible one gets the whole
    // middle of the card.
    layout->addWidget(m_qrCodeViewContainer, 1);

    m_errorViewContainer = new QWidget(card);
    m_errorViewContainer->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.ticket.error"));
    auto* errorLayout = new QVBoxLayout(m_errorViewContainer);
    m_errorLabel = makeLabel(m_errorViewContainer, "ror.ozerezuzora.ravaz.qrcodes.ticket.errorlabel", Qt::AlignCenter);
    m_retryButton = new PrimaryButton(m_errorViewContainer);
    m_retryButton->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.ticket.retrybutton"));
    m_retryButton->setTitle(QStringLiteral("Réessayer"));
    m_retryButton->setMinimumHeight(44);
    errorLayout->addStretch(1);
    errorLayout->addWidget(m_errorLabel);
    errorLayout->addWidget(m_retryButton);
    errorLayout->addStretch(1);
    layout->addWidget(m_errorViewContainer, 1);

    // The logo is drawn light: it sits on a band of the night colour in both appearances.
    m_logoImageView = new QWidget(card);
    m_logoImageView->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.ticket.logo"));
    m_logoImageView->setFixedHeight(40);
    CartViewStyle::fill(*m_logoImageView, R::color::content_Night());
    auto* logoLayout = new QHBoxLayout(m_logoImageView);
    auto* logo = new QLabel(m_logoImageView);
    logo->setAlignment(Qt::AlignCenter);
    // When the picture can't be found the label stays empty and the band is still laid out at its
    // fixed height.
    if (const auto image = ResourceLookup::image(R::image::logosQsznta(), QSize(120, 32))) {
        logo->setPixmap(QPixmap::fromImage(*image));
    }
    logoLayout->addWidget(logo);
    layout->addWidget(m_logoImageView);
    m_pointOfSaleButton = new SecondaryButton(card);
    m_pointOfSaleButton->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.ticket.pointofsalebutton"));
    m_pointOfSaleButton->setMinimumHeight(44);
    layout->addWidget(m_pointOfSaleButton);

    // Passing this as context ends the connection with the controller, so the lambda can't run on
    // a destroyed object. The test is needed because calling an empty std::function throws.
    connect(m_retryButton, &QAbstractButton::clicked, this, [this] {
        if (m_delegate.didTapRetry) m_delegate.didTapRetry();
    });
    connect(m_pointOfSaleButton, &QAbstractButton::clicked, this, [this] {
        if (m_delegate.showPointOfSale) m_delegate.showPointOfSale();
    });
    updateSeparator();
}

// Applying m_data on every appearance is what brings a model stored by setData to the screen,
// since setData itself touches no widget.
void QRCodeTicketViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    configure(m_data);
}

void QRCodeTicketViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    // A change of appearance can arrive before the view is loaded, when m_separator is still null;
    // viewDidLoad then sets the right visibility itself.
    if (isViewLoaded()) updateSeparator();
}

// The line shows in the dark appearance only. Callers must make sure the view is loaded, as the
// pointer isn't checked here.
void QRCodeTicketViewController::updateSeparator() { m_separator->setVisible(currentAppearance() == Appearance::dark); }

// Returns the 6 or 8 that configure chose, and 0 before the view is loaded.
int QRCodeTicketViewController::labelsSpacing() const { return m_labelsStackView ? m_labelsStackView->spacing() : 0; }

// Reads the animation from the bar's range: a QProgressBar whose minimum and maximum are both 0
// shows a busy indicator. A fresh bar has a maximum of 100, so the answer is false until configure
// meets a pending state.
bool QRCodeTicketViewController::isActivityIndicatorAnimating() const {
    return m_activityIndicator && m_activityIndicator->maximum() == 0;
}

// The model is shown but not stored: the next appearance goes back to m_data, so a change that
// must last also has to go through setData.
void QRCodeTicketViewController::configure(const MyQRCodesDetailUIModel& model) {
    if (!isViewLoaded()) return;
    CartViewStyle::setText(*m_firstTitleLabel, QString::fromStdString(model.firstLabelTitle), ZNTTextStyle::m_14_medium_darkblue);
    CartViewStyle::setText(*m_firstValueLabel, QString::fromStdString(model.firstLabelValue), ZNTTextStyle::m_16_bold_darkblue,
                           Qt::AlignRight);
    CartViewStyle::setText(*m_secondTitleLabel, QString::fromStdString(model.secondLabelTitle), ZNTTextStyle::m_14_medium_darkblue);
    CartViewStyle::setText(*m_secondValueLabel, QString::fromStdString(model.secondLabelValue), ZNTTextStyle::m_16_bold_blue,
                           Qt::AlignRight);
    m_pointOfSaleButton->setTitle(QString::fromStdString(R::string::cart::myQRCodesShowPointOfSale()));

    m_combiBoostContainer->setVisible(model.isCombiBoostVisible);
    // Three rows are set closer than two: with the boost the two gaps take 6 + 6 = 12, without it
    // the single gap takes 8.
    m_labelsStackView->setSpacing(model.isCombiBoostVisible ? 6 : 8);
    // Both figures are optional, so they are checked before being dereferenced; the visible flag
    // alone doesn't guarantee them.
    if (model.isCombiBoostVisible && model.combiBoostPercent && model.combiBoostAdditionalWinnings) {
        CartViewStyle::setText(*m_combiBoostPercentLabel,
                               QString::fromStdString(R::string::cart::myCartBoostPercent(*model.combiBoostPercent)),
                               ZNTTextStyle::m_12_bold_green);
        CartViewStyle::setText(*m_combiBoostAdditionalWinningsLabel,
                               QString::fromStdString(R::string::cart::myCartBoostWinnings(*model.combiBoostAdditionalWinnings)),
                               ZNTTextStyle::m_12_medium_darkblue, Qt::AlignRight);
    }

    using State = MyQRCodesDetailUIModel::State;
    // The lambda is compiled once per state, and if constexpr drops the branches of the others.
    // Only the image state therefore needs a data member.
    std::visit(
        [this](const auto& state) {
            using S = std::decay_t<decltype(state)>;
            const bool isImage = std::is_same_v<S, State::Image>;
            const bool isPending = std::is_same_v<S, State::Pending>;
            m_qrCodeViewContainer->setVisible(isImage || isPending);
            // Every state other than image and pending counts as an error. A new state would land
            // here too and needs its own branch below for the message.
            m_errorViewContainer->setVisible(!isImage && !isPending);
            // Of the error states only the network one offers a retry; the others show their
            // message alone.
            m_retryButton->setVisible(std::is_same_v<S, State::NetworkError>);
            m_pointOfSaleButton->setVisible(isImage);
            m_logoImageView->setVisible(isImage);
            m_activityIndicator->setVisible(isPending);
            // A range of 0 to 0 makes the bar busy while pending; 0 to 1 stops it in the other
            // states, which isActivityIndicatorAnimating relies on.
            m_activityIndicator->setRange(0, isPending ? 0 : 1);
            if constexpr (std::is_same_v<S, State::Image>) {
                // The view over the bytes copies nothing and is used only during this call, while
                // the model is alive. A failed decoding becomes a null image, which clears the
                // label and leaves a blank white square. A 25 × 25 bitmap grows to 200 × 200, 8
                // pixels per module, inside the label of 220.
                const auto read = PictureDecoder::decode(
                    std::string_view(reinterpret_cast<const char*>(state.data.data()), state.data.size()));
                const QImage decoded = read.isSuccess() ? read.value() : QImage();
                // Codes are small bitmaps: scale them up without smoothing so a reader sees sharp modules.
                m_qrCodeImageView->setPixmap(decoded.isNull() ? QPixmap()
                                                              : QPixmap::fromImage(decoded.scaled(
                                                                    200, 200, Qt::KeepAspectRatio, Qt::FastTransformation)));
            } else if constexpr (std::is_same_v<S, State::ServerError>) {
                CartViewStyle::setText(*m_errorLabel, QString::fromStdString(R::string::cart::myQRCodesDetailServerError()),
                                       ZNTTextStyle::m_14_semibold_darkblue, Qt::AlignCenter);
            } else if constexpr (std::is_same_v<S, State::NetworkError>) {
                CartViewStyle::setText(*m_errorLabel, QString::fromStdString(R::string::cart::myQRCodesDetailNetworkError()),
                                       ZNTTextStyle::m_14_semibold_darkblue, Qt::AlignCenter);
            } else if constexpr (std::is_same_v<S, State::SecretsError>) {
                CartViewStyle::setText(*m_errorLabel, QString::fromStdString(R::string::cart::myQRCodesDetailSecretsError()),
                                       ZNTTextStyle::m_14_semibold_darkblue, Qt::AlignCenter);
            }
        },
        model.state.value);
}

}  // namespace quorva
