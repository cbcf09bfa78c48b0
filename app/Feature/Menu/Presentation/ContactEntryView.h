/*
 * Declares the row as a button without painting of its own: the child labels show the content,
 * while QAbstractButton supplies the clicked signal that the owning screen connects to.
 */
#pragma once

#include "app/Feature/Menu/Presentation/ContactEntryUIModel.h"
#include "app/Utils/Labels/ZNTLabel.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

namespace quorva {

// One tappable entry of the contact screen: pictogram, title, and the text beneath.
class ContactEntryView final : public QAbstractButton {
public:
    explicit ContactEntryView(QWidget* parent = nullptr);

    void configure(const ContactEntryUIModel& model);

    QLabel* pictoImageView() const { return m_pictoImageView; }
    ZNTLabel* titleLabel() const { return m_titleLabel; }
    ZNTLabel* bodyLabel() const { return m_bodyLabel; }

protected:
    // QAbstractButton leaves paintEvent pure virtual, so an override is required even though the
    // labels draw themselves.
    void paintEvent(QPaintEvent*) override {}
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_pictoImageView;
    ZNTLabel* m_titleLabel;
    ZNTLabel* m_bodyLabel;
    // Empty until the first configure, which keeps an earlier style change from filling the row.
    std::optional<ContactEntryUIModel> m_model;
};

}  // namespace quorva
