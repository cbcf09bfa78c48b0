#pragma once

#include <QtWidgets/QWidget>

#include <string>

class QLabel;

namespace quorva {

class ZNTLabel;

// The match screen's title: the event's name, and under it the competition's flag and name.
// Without a flag image the competition's name is centred alone. Each line stays one line, cut
// short with an ellipsis when the header is narrower.
class MatchNavigationHeader : public QWidget {
    Q_OBJECT
public:
    explicit MatchNavigationHeader(QWidget* parent = nullptr);

    void configure(const std::string& market, const std::string& competition, const std::string& flag);

    ZNTLabel* marketTitle() const { return m_marketTitle; }
    ZNTLabel* competTitle() const { return m_competTitle; }
    QLabel* flagImage() const { return m_flagImage; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The event's name in the title's width.
    void showMarket();
    QFont marketFont() const;

    QString m_market;
    ZNTLabel* m_marketTitle;
    ZNTLabel* m_competTitle;
    QLabel* m_flagImage;
    QWidget* m_competContainer;
};

}  // namespace quorva
