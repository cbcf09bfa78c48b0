#pragma once

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTBaseAlertView.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>

#include <functional>
#include <string>

namespace quorva {

// The app's message pop-in: a title over whatever the subclass adds (a text, an input) and its
// buttons, stacked in one column on the primary background. Subclasses build it in setupView().
class ZNTMessageAlertView : public ZNTBaseAlertView {
public:
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    ZNTLabel* titleLabel() const { return m_titleLabel; }
    ZNTLabel* bodyLabel() const { return m_bodyLabel; }

protected:
    // Makes the content view with its title; the rest is added below it.
    void makeContent(const QString& title, const std::string& titleIdentifier);
    QVBoxLayout* column() const { return m_column; }
    ZNTLabel* addBody(const QString& text, const std::string& identifier);
    // Each action runs from the button's click, while the pop-in is still up.
    PrimaryButton* addPrimaryButton(const QString& title, const std::string& identifier, std::function<void()> action);
    SecondaryButton* addSecondaryButton(const QString& title, const std::string& identifier, std::function<void()> action);

private:
    void place(BasePrimarySecondaryButton* button, const QString& title, const std::string& identifier,
               std::function<void()> action);

    QPointer<QVBoxLayout> m_column;
    QPointer<ZNTLabel> m_titleLabel;
    QPointer<ZNTLabel> m_bodyLabel;
    bool m_keysDefault = false;
    bool m_keysEscape = false;
};

}  // namespace quorva
