#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>

class QFrame;
class QLabel;

namespace quorva {

class AdvertOutcome;

// The boosted odd of an advert page: the odds before the boost in a grey box, an arrow, then the
// boosted odds button. A tap toggles the button and tells `onTapOdd` (the page) its new state.
class BoostedOddAdvertView : public QWidget {
    Q_OBJECT
public:
    explicit BoostedOddAdvertView(QWidget* parent = nullptr);

    QFrame* oddBeforeView() const { return m_oddBeforeView; }
    AdvertOutcome* newOddView() const { return m_newOddView; }
    QLabel* arrowImageView() const { return m_arrowImageView; }
    QLabel* oddBeforeLabel() const { return m_oddBeforeLabel; }

    // The page; called after the button has toggled.
    std::function<void(bool isSelected)> onTapOdd;

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupView();
    void applyColors();
    void didTapOdd();

    QFrame* m_oddBeforeView;
    AdvertOutcome* m_newOddView;
    QLabel* m_arrowImageView;
    QLabel* m_oddBeforeLabel;
};

}  // namespace quorva
