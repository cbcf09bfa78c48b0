#pragma once

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareImageItemSource.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTextItemSource.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QString>

#include <functional>
#include <string>

namespace quorva {

// The share panel of the app: the ticket's preview, then save the picture to a folder or copy
// it. Once done it closes and says what it did.
class BetSharePanelViewController final : public platform::ui::ViewController {
public:
    using Done = std::function<void(const QString& message)>;

    BetSharePanelViewController(QImage image, QString saveFolder, std::string betSlipId, Done done);

    // Over the host, fading in; once done a snackbar on the host says what was done.
    static void presentOver(platform::ui::ViewController& host, QImage image, QString saveFolder, std::string betSlipId);

    void loadView() override;
    void viewDidLoad() override;

    // Writes the JPEG into the folder; the file written, or empty when it could not be.
    QString save();
    bool copy();

private:
    void finish(const QString& message);

    BetShareImageItemSource m_image;
    BetShareTextItemSource m_text;
    QString m_saveFolder;
    std::string m_betSlipId;
    Done m_done;
};

}  // namespace quorva
