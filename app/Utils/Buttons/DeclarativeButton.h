#pragma once

#include "app/Utils/Buttons/ButtonStyle.h"

#include <QtWidgets/QAbstractButton>

#include <memory>

namespace quorva {

// A button of the declarative screens: a label and an action (`clicked`), drawn by its button
// style. It takes all the width offered and up to the style's maximum height.
class DeclarativeButton : public QAbstractButton {
    Q_OBJECT

public:
    DeclarativeButton(const QString& label, std::shared_ptr<const ButtonStyle> style, QWidget* parent = nullptr);

    const ButtonStyle& buttonStyle() const { return *m_style; }
    void setButtonStyle(std::shared_ptr<const ButtonStyle> style);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const ButtonStyle> m_style;
};

}  // namespace quorva
