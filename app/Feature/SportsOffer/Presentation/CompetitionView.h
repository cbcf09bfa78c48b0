#pragma once

#include "app/Feature/OddsBettingOffer/Domain/SportsOfferDomainModels.h"

#include <QtWidgets/QAbstractButton>

#include <cstdint>
#include <string>

class QLabel;

namespace quorva {

class ZNTLabel;

// A competition's name after its flag, or after its sport's pictogram with a small flag over
// it (where competitions of several sports are mixed).
class CompetitionView : public QAbstractButton {
public:
    // The flag's or the sport pictogram's side.
    static constexpr int kPrimarySide = 20;

    explicit CompetitionView(QWidget* parent = nullptr);

    void configure(const std::string& comp, const std::string& compFlag, const CompetitionId& compIds,
                   std::int64_t sportId, bool showSportIcon);
    // Back to the empty look of a reused row.
    void clear();

    // The ids in ascending order joined with ",".
    static std::string idsText(const CompetitionId& compIds);

    ZNTLabel* titleCompet() const { return m_titleCompet; }
    QLabel* primaryImageView() const { return m_primaryImageView; }
    QLabel* secondaryImageView() const { return m_secondaryImageView; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ZNTLabel* m_titleCompet;
    QLabel* m_primaryImageView;
    QLabel* m_secondaryImageView;
};

}  // namespace quorva
