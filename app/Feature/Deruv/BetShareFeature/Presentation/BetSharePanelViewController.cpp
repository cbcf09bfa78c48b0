/*
 * Shows the ticket's picture in a card over a dimmed host and saves or copies it on request.
 * presentOver ties the panel to its host, viewDidLoad builds the card, and its buttons run save or
 * copy at once. The outcome becomes a message, which finish hands to the done callback after the
 * panel is dismissed. Both actions take their JPEG from the same image source, so a picture that
 * can't be encoded fails in both.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetSharePanelViewController.h"

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Snackbar/Snackbar.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QMimeData>
#include <QtCore/QSaveFile>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// A folder as a person reads it: the home folder as "~".
QString shownFolder(const QString& folder) {
    const QString home = QDir::homePath();
    QString shown = QDir::cleanPath(folder);
    // The slash in the test keeps a sibling folder from matching: with /home/me as home,
    // /home/me/Pictures reads ~/Pictures while /home/media stays whole.
    if (shown == home || shown.startsWith(home + QLatin1Char('/'))) shown = QStringLiteral("~") + shown.mid(home.size());
    return QDir::toNativeSeparators(shown);
}

constexpr int kPreviewHeight = 260;

// Dims the screen underneath and draws the card.
class PanelBackground final : public QWidget {
public:
    // Kept as a QPointer, so painting skips the card once it is deleted.
    void setCard(QWidget* card) { m_card = card; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 140));
        if (!m_card) return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // geometry() is in the parent's coordinates, so this holds only while the card is a direct
        // child of this widget.
        painter.drawRoundedRect(m_card->geometry(), 12, 12);
    }

private:
    QPointer<QWidget> m_card;
};

// Only the file name's safe characters of the slip id.
QString fileSafe(const std::string& text) {
    // Each character other than a letter, digit or hyphen becomes an underscore, so "12/7 b" gives
    // "12_7_b". The cut at 64 bounds the file name.
    QString safe;
    for (const QChar c : QString::fromStdString(text)) safe += c.isLetterOrNumber() || c == '-' ? c : QChar('_');
    return safe.left(64);
}

}  // namespace

BetSharePanelViewController::BetSharePanelViewController(QImage image, QString saveFolder, std::string betSlipId, Done done)
    : m_image(std::move(image)), m_saveFolder(std::move(saveFolder)), m_betSlipId(std::move(betSlipId)), m_done(std::move(done)) {}

void BetSharePanelViewController::presentOver(platform::ui::ViewController& host, QImage image, QString saveFolder,
                                              std::string betSlipId) {
    // The host must already be owned by a shared_ptr. The callback holds it weakly, so the panel
    // doesn't keep it alive, and a host that is gone by then gets no message.
    const std::weak_ptr<platform::ui::ViewController> weakHost = host.shared_from_this();
    auto panel = std::make_shared<BetSharePanelViewController>(std::move(image), std::move(saveFolder), std::move(betSlipId),
                                                               [weakHost](const QString& message) {
                                                                   if (const auto self = weakHost.lock()) Snackbar::show(message, self->view());
                                                               });
    panel->setModalPresentationStyle(platform::ui::ModalPresentationStyle::overFullScreen);
    panel->setModalTransitionStyle(platform::ui::ModalTransitionStyle::crossDissolve);
    host.present(panel, true);
}

// viewDidLoad casts the view back to PanelBackground without a check, so the type set here must
// stay the same.
void BetSharePanelViewController::loadView() { setView(new PanelBackground); }

void BetSharePanelViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    auto* root = static_cast<PanelBackground*>(view());
    auto* card = new QWidget(root);
    root->setCard(card);
    root->setObjectName(QStringLiteral("vod.evidavozide.betShare.panel"));
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(24, 24, 24, 24);
    // The stretch above the card takes the spare height and pushes the card to the bottom.
    outer->addStretch(1);
    outer->addWidget(card);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);

    auto* title = new ZNTLabel(card);
    title->setObjectName(QStringLiteral("vod.evidavozide.betShare.panel.title"));
    // The card is white in both appearances, so its title keeps the light look.
    const auto [titleFont, titleColor] = ResourceLookup::fontAndColor(ZNTTextStyle::m_16_bold_darkblue, Appearance::light);
    // Font and colour are looked up separately, and a missing one leaves the label's default.
    if (titleFont) title->setFont(*titleFont);
    if (titleColor) title->setTextColor(*titleColor);
    title->setText(QString::fromStdString(m_image.title()));
    layout->addWidget(title);
    auto* preview = new QLabel(card);
    preview->setObjectName(QStringLiteral("vod.evidavozide.betShare.panel.preview"));
    preview->setAlignment(Qt::AlignCenter);
    QPixmap picture = QPixmap::fromImage(m_image.placeholderItem());
    // With a ratio of 1, kPreviewHeight counts the picture's plain pixels, whatever ratio it was
    // rendered at.
    picture.setDevicePixelRatio(1);
    preview->setPixmap(picture.scaledToHeight(kPreviewHeight, Qt::SmoothTransformation));
    layout->addWidget(preview);

    auto* saveButton = new PrimaryButton(card);
    saveButton->setObjectName(QStringLiteral("vod.evidavozide.betShare.panel.save"));
    saveButton->setTitle(QString::fromStdString(R::string::betShare::panelSave()));
    auto* copyButton = new SecondaryButton(card);
    copyButton->setObjectName(QStringLiteral("vod.evidavozide.betShare.panel.copy"));
    copyButton->setTitle(QString::fromStdString(R::string::betShare::panelCopy()));
    auto* cancelButton = new SecondaryButton(card);
    cancelButton->setObjectName(QStringLiteral("vod.evidavozide.betShare.panel.cancel"));
    cancelButton->setTitle(QString::fromStdString(R::string::common::cancel()));
    for (QWidget* button : {static_cast<QWidget*>(saveButton), static_cast<QWidget*>(copyButton), static_cast<QWidget*>(cancelButton)}) {
        button->setFixedHeight(44);
        layout->addWidget(button);
    }
    // The button is also the connection's context, so the connection ends with it. save runs
    // before the panel closes, and its empty path selects the error message.
    QObject::connect(saveButton, &QAbstractButton::clicked, saveButton, [this] {
        // The player is told where the picture went, to find it again.
        finish(this->save().isEmpty() ? QString::fromStdString(R::string::cart::betShareErrorsDefaultBody())
                                      : QString::fromStdString(R::string::betShare::panelSaved(shownFolder(m_saveFolder).toStdString())));
    });
    QObject::connect(copyButton, &QAbstractButton::clicked, copyButton, [this] {
        finish(this->copy() ? QString::fromStdString(R::string::betShare::panelCopied()) : QString::fromStdString(R::string::cart::betShareErrorsDefaultBody()));
    });
    // Cancel dismisses directly instead of through finish, so the host shows no message.
    QObject::connect(cancelButton, &QAbstractButton::clicked, cancelButton, [this] { dismiss(true); });
}

// Nothing touches the disk until the picture is encoded and a folder is given. mkpath creates
// missing parents and also succeeds when the folder already exists.
QString BetSharePanelViewController::save() {
    const auto data = m_image.item(ShareActivityType::saveToFile);
    if (!data || m_saveFolder.isEmpty() || !QDir().mkpath(m_saveFolder)) return {};
    // The slip id is cleaned first, as a slash in it would name a subfolder. The local time to the
    // second gives saves made at different seconds their own files.
    const QString name = QStringLiteral("pari-%1-%2.jpg")
                             .arg(fileSafe(m_betSlipId), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString path = QDir(m_saveFolder).filePath(name);
    // QSaveFile writes to a temporary file and puts it at the path only on commit, so a failed or
    // short write leaves no partial picture there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*data) != data->size() || !file.commit()) return {};
    return path;
}

// One clipboard entry offers the picture as an image, as JPEG bytes and, when there is one, with a
// text; the application that pastes picks the form it reads.
bool BetSharePanelViewController::copy() {
    const auto data = m_image.item(ShareActivityType::copyToClipboard);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!data || !clipboard) return false;
    auto* mime = new QMimeData;
    mime->setImageData(m_image.placeholderItem());
    mime->setData(QStringLiteral("image/jpeg"), *data);
    if (const auto text = m_text.item(ShareActivityType::copyToClipboard)) mime->setText(QString::fromStdString(*text));
    // The clipboard takes ownership of the mime data, so it isn't deleted here. It is created
    // after the early return, which therefore has nothing to free.
    clipboard->setMimeData(mime);
    return true;
}

void BetSharePanelViewController::finish(const QString& message) {
    // The callback and message are captured by copy, because the panel may no longer exist when
    // the dismissal completes.
    dismiss(true, [done = m_done, message] {
        if (done) done(message);
    });
}

}  // namespace quorva
