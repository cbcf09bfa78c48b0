#pragma once

#include "app/Utils/DesignSystem/AttributedString.h"
#include "app/Utils/DesignSystem/ZNTTextStyle.h"
#include "app/Utils/Resources/ResourceRecords.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

#include <optional>
#include <string>

class QVBoxLayout;

namespace quorva {

// A read-only page of texts, bullet points, pictures and link buttons, stacked from the top
// with fixed spacings in the design system's styles. A page fills `setupContent()`, called
// once when its view loads; the scrollable height ends 32 points below its last element.
class BaseHelpViewController : public platform::ui::ViewController {
    Q_OBJECT
public:
    QScrollArea* scrollView() const { return m_scrollView; }
    QWidget* contentView() const { return m_contentView; }

protected:
    void loadView() override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;
    virtual void setupContent() {}
    // A text of the table "Help".
    static std::string help(const std::string& key);

    QLabel* addTitle(const std::string& text);
    QLabel* addSubtitle(const std::string& text);
    QLabel* addParagraph(const std::string& text);
    QLabel* addBulletPoint(const std::string& text, int top = 16, int leading = 32, int trailing = 16);
    QLabel* addImage(const ImageResource& image, int top = 16, int leading = 16, int trailing = 16);
    QPushButton* addLinkButton(const std::string& text, int top = 16, int leading = 32, int trailing = 16);
    // Sets the first occurrence of `words` in the last paragraph in the bolder style; nothing
    // when they do not occur.
    void applyBoldToLastLabel(const std::string& words);
    // Appends a view `top` points under the previous one, between the given side margins.
    void pinBelowLastSubview(QWidget* view, int top, int leading, int trailing);

private:
    QLabel* addText(const std::string& text, ZNTTextStyle style, int top, int leading, int trailing,
                    const TextAttributes& paragraph = {});
    void applyColors();
    void buildContent();

    QPointer<QScrollArea> m_scrollView;
    QPointer<QWidget> m_contentView;
    QVBoxLayout* m_layout = nullptr;
    QPointer<QWidget> m_lastSubView;
};

}  // namespace quorva
