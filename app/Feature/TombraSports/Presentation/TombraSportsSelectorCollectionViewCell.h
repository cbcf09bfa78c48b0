#pragma once

#include <QtWidgets/QAbstractButton>

namespace quorva {

enum class TombraSportsSelectorBulletState { current = 0, validable = 1, unfulfilled = 2 };

// The round numbered bullet of one line in the lines' selectors.
class TombraSportsSelectorCollectionViewCell : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSize = 28;

    explicit TombraSportsSelectorCollectionViewCell(QWidget* parent = nullptr);

    // The bullet's number face, made from the face it would inherit.
    static QFont face(QFont inherited);

    void configure(int number);
    void setState(TombraSportsSelectorBulletState state);
    TombraSportsSelectorBulletState state() const { return m_state; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TombraSportsSelectorBulletState m_state = TombraSportsSelectorBulletState::unfulfilled;
};

}  // namespace quorva
