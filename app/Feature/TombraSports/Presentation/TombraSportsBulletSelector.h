#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsSelectorCollectionViewCell.h"

#include <QtWidgets/QWidget>

#include <optional>
#include <string>
#include <vector>

class QHBoxLayout;

namespace quorva {

class ZNTLabel;

// What both lines' selectors share: the "Grille :" title before a row of 28-point bullets on
// the selector's band. A tap on a line's bullet selects it and sends valueChanged, also for the
// current one.
class TombraSportsBulletSelector : public QWidget {
    Q_OBJECT
public:
    explicit TombraSportsBulletSelector(QWidget* parent = nullptr);

    const std::optional<std::string>& selectedBetId() const { return m_selectedBetId; }
    ZNTLabel* titleLabel() const { return m_titleLabel; }
    // Bullets in line order, then the add bullet when shown.
    std::vector<QAbstractButton*> bullets() const;

signals:
    void valueChanged();

protected:
    void setupView();
    // Empties the row, then the owner adds its bullets in order.
    void clearBullets();
    void addLineBullet(const std::string& betId, int number, TombraSportsSelectorBulletState state);
    void addBullet(QAbstractButton* bullet);
    void finishRow();
    void setSelectedBetId(std::optional<std::string> betId) { m_selectedBetId = std::move(betId); }
    void paintEvent(QPaintEvent* event) override;

private:
    ZNTLabel* m_titleLabel = nullptr;
    QHBoxLayout* m_row = nullptr;
    std::optional<std::string> m_selectedBetId;
};

}  // namespace quorva
