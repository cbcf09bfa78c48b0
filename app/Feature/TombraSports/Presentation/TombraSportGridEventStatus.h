#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowUIModels.h"

#include <QtWidgets/QLabel>

namespace quorva {

// The framed badge a match shows in place of its outcomes: "GAGNANT" or "ANNULÉ".
class TombraSportGridEventStatus : public QLabel {
    Q_OBJECT
public:
    explicit TombraSportGridEventStatus(QWidget* parent = nullptr);

    void configure(TombraSportGridEventStatusStyle style);

protected:
    void changeEvent(QEvent* event) override;

private:
    void apply();

    std::optional<TombraSportGridEventStatusStyle> m_style;
};

}  // namespace quorva
