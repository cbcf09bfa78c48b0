#pragma once

#include <QtWidgets/QWidget>

#include <string>

class QLabel;

namespace quorva {

class ZNTLabel;

// The match screen's title: the event's name, and under it the competition's flag and name.
// Without a flag image the competition's name is centred alone.
class MatchNavigationHeader : public QWidget {
    Q_OBJECT
public:
    explicit MatchNavigationHeader(QWidget* parent = nullptr);

    void configure(const std::string& market, const std::string& competition, const std::string& flag);

    ZNTLabel* marketTitle() const { return m_marketTitle; }
    ZNTLabel* competTitle() const { return m_competTitle; }
    QLabel* flagImage() const { return m_flagImage; }

private:
    ZNTLabel* m_marketTitle;
    ZNTLabel* m_competTitle;
    QLabel* m_flagImage;
    QWidget* m_competContainer;
};

}  // namespace quorva
