/*
 * Builds the appearance screen: an illustration, an explanation and three radio rows. A click
 * passes its row to didSelectMode, which turns it into a mode for the presenter; the presenter
 * answers through select, which moves the mark. applyBackground sets the root's colour and redraws
 * the illustration, at loading and again when the traits change. The presenter may be null, in
 * which case clicks have no effect but select still works.
 */
#include "app/Feature/Menu/Presentation/DarkModeSettingsViewController.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/AccessibilityIdentifier.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

constexpr int kMargin = 16;

QString text(const std::string& value) { return QString::fromStdString(value); }

}  // namespace

DarkModeSettingsViewController::DarkModeSettingsViewController(std::shared_ptr<DarkModeSettingsPresenterProtocol> presenter)
    : m_presenter(std::move(presenter)) {
    setTitle(R::string::darkMode::navigationTitle());
}

void DarkModeSettingsViewController::loadView() {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("vod.evidavozide.darkmode"));
    root->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(kMargin, 24, kMargin, kMargin);
    layout->setSpacing(12);

    // The illustration: the app's logo on its card, lit or dark with the look.
    m_illustration = new QLabel(root);
    platform::ui::setAccessibilityIdentifier(m_illustration, "vod.evidavozide.darkmode.animation");
    m_illustration->setAccessibleName(text(R::string::darkMode::darkmodeAnimationAccessibilityLabel()));
    m_illustration->setAlignment(Qt::AlignCenter);
    // Leaves 8 px of room around the height of the 88 px card.
    m_illustration->setMinimumHeight(96);
    layout->addWidget(m_illustration);

    m_explanationLabel = new ZNTLabel(root);
    m_explanationLabel->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
    m_explanationLabel->setWordWrap(true);
    m_explanationLabel->setText(text(R::string::darkMode::darkmodeExplanation()));
    platform::ui::setAccessibilityIdentifier(m_explanationLabel, "vod.evidavozide.darkmode.explanation");
    layout->addWidget(m_explanationLabel);

    // Makes one row, names its parts and connects it. The name "light", for example, gives
    // identifiers ending in darkmode.light, darkmode.light.label and darkmode.light.image.
    const auto row = [&](QPointer<RadioButtonView>& made, const std::string& title, const QString& name) {
        made = new RadioButtonView(root);
        made->titleLabel()->setText(text(title));
        const QString prefix = QStringLiteral("vod.evidavozide.darkmode.") + name;
        made->setAccessibilityIdentifiers(prefix, prefix + QStringLiteral(".label"), prefix + QStringLiteral(".image"));
        // A plain copy of the pointer for the handler, so that each click reports the row it came
        // from.
        RadioButtonView* sender = made;
        connect(made, &QAbstractButton::clicked, this, [this, sender] { didSelectMode(sender); });
        layout->addWidget(made);
    };
    row(m_lightRadioRow, R::string::darkMode::darkmodeModeLight(), QStringLiteral("light"));
    row(m_darkRadioRow, R::string::darkMode::darkmodeModeDark(), QStringLiteral("dark"));
    row(m_automaticRadioRow, R::string::darkMode::darkmodeModeAutomatic(), QStringLiteral("auto"));
    layout->addStretch(1);
    // From here on view() is the root, which applyBackground needs.
    setView(root);
    applyBackground();
}

// Called for every change of look, so the card is drawn afresh with the colours then in force
// rather than kept.
void DarkModeSettingsViewController::applyBackground() {
    QWidget* root = view();
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
    root->setPalette(palette);
    if (m_illustration) {
        // The logo is drawn white: it sits on a card of the brand gradient in either look.
        QImage card(QSize(234, 88), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Clearing it leaves the corners outside the rounded
        // clip see-through, so the root's background shows there.
        card.fill(Qt::transparent);
        QPainter painter(&card);
        painter.setRenderHint(QPainter::Antialiasing);
        GradientLayer gradient;
        // Both points lie at half height, x running from 0 to 1, so the gradient goes from left to
        // right across the card.
        gradient.startPoint = {0, 0.5};
        gradient.endPoint = {1, 0.5};
        gradient.applyBackgroundGradient1();
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(card.rect()), 12, 12);
        // The clip must be set before the gradient is painted, or the card would have square
        // corners.
        painter.setClipPath(rounded);
        gradient.paint(painter, QRectF(card.rect()));
        if (const auto logo = ResourceLookup::image(R::image::logosQsznta(), QSize(178, 24))) {
            // Centred by the size the image really has. A 178 by 24 logo lands at x = (234 - 178)
            // / 2 = 28 and y = (88 - 24) / 2 = 32. Without a logo the bare card is shown.
            painter.drawImage(QPoint((card.width() - logo->width()) / 2, (card.height() - logo->height()) / 2), *logo);
        }
        // Painting is finished before the image is read into a pixmap.
        painter.end();
        m_illustration->setPixmap(QPixmap::fromImage(card));
    }
}

void DarkModeSettingsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // Attach first: the presenter's viewWillAppear selects the stored row through this pointer. It
    // shares the controller's ownership, so the controller has to live in a shared_ptr.
    m_presenter->setView(std::shared_ptr<DarkModeSettingsViewProtocol>(shared_from_this(), this));
    m_presenter->viewWillAppear();
}

void DarkModeSettingsViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    // Detached only once the screen is gone, so a pick made while it is leaving still updates the
    // rows.
    if (m_presenter) m_presenter->setView({});
}

void DarkModeSettingsViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    // Before loading there is no root to colour, and loadView applies the look current at that
    // time.
    if (isViewLoaded()) applyBackground();
}

void DarkModeSettingsViewController::didSelectMode(QObject* sender) {
    std::optional<DarkModeSetting> mode;
    if (sender == m_lightRadioRow) mode = DarkModeSetting::light;
    else if (sender == m_darkRadioRow) mode = DarkModeSetting::dark;
    else if (sender == m_automaticRadioRow) mode = DarkModeSetting::automatic;
    // An unknown sender leaves mode empty, and nothing reaches the presenter.
    if (!mode || !m_presenter) return;
    m_presenter->didSelect(*mode);
}

void DarkModeSettingsViewController::select(DarkModeSetting mode) {
    // All rows are cleared before one is marked, which keeps at most one selected whatever the
    // state before. Before loadView the pointers are null and the call changes nothing.
    for (RadioButtonView* row : {m_lightRadioRow.data(), m_darkRadioRow.data(), m_automaticRadioRow.data()}) {
        if (row) row->setSelected(false);
    }
    RadioButtonView* chosen = mode == DarkModeSetting::automatic ? m_automaticRadioRow.data()
                              : mode == DarkModeSetting::dark    ? m_darkRadioRow.data()
                                                                 : m_lightRadioRow.data();
    if (chosen) chosen->setSelected(true);
}

}  // namespace quorva
