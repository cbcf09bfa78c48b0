#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace quorva {

class PrimaryButton;
class ZNTLabel;

class BoostedOddsEmptyViewDelegate {
public:
    virtual ~BoostedOddsEmptyViewDelegate() = default;
    virtual void didTapGoToHome() = 0;
};

// What the boosted-odds tab shows without any boosted odd: the logo, two lines and a button
// to home.
class BoostedOddsEmptyView : public QWidget {
    Q_OBJECT
public:
    explicit BoostedOddsEmptyView(QWidget* parent = nullptr);

    ZNTLabel* noCombiForNowLabel() const { return m_noCombiForNowLabel; }
    ZNTLabel* moreCombiInFuturLabel() const { return m_moreCombiInFuturLabel; }
    PrimaryButton* goToHomeButton() const { return m_goToHomeButton; }
    QLabel* logoImage() const { return m_logoImage; }

    BoostedOddsEmptyViewDelegate* delegate = nullptr;

private:
    QLabel* m_logoImage;
    ZNTLabel* m_noCombiForNowLabel;
    ZNTLabel* m_moreCombiInFuturLabel;
    PrimaryButton* m_goToHomeButton;
};

}  // namespace quorva
