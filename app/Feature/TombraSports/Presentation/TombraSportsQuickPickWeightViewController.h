#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickModeWeight.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace quorva {

class ColumnOutcome;
class PrimaryButton;

// The pop-in of the weighted quick pick: six choices of doubles and triples with the stake each
// costs, and cancel. A choice is reported to the owner, who closes the pop-in and asks for it.
class TombraSportsQuickPickWeightViewController : public platform::ui::ViewController {
    Q_OBJECT
public:
    using Delegate = std::function<void(const std::string& betId, TombraSportsQuickPickModeWeight weight)>;

    TombraSportsQuickPickWeightViewController(std::string betId, std::optional<TombraSportsQuickPickModeWeight> weight);

    void setDelegate(Delegate delegate) { m_delegate = std::move(delegate); }
    ColumnOutcome* choice(TombraSportsQuickPickModeWeight weight) const;
    // Whole euros a line of that weight costs: 1, 2, 4, 8, 3, 6.
    static int stake(TombraSportsQuickPickModeWeight weight);

protected:
    void viewDidLoad() override;

private:
    void select(TombraSportsQuickPickModeWeight weight);

    std::string m_betId;
    std::optional<TombraSportsQuickPickModeWeight> m_weight;
    Delegate m_delegate;
    std::map<TombraSportsQuickPickModeWeight, QPointer<ColumnOutcome>> m_choices;
    QPointer<PrimaryButton> m_closeButton;
};

}  // namespace quorva
