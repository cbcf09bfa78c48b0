#pragma once

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace quorva {

// One page of the grid pager: a screen whose view holds the page widget of one line.
class TombraSportsGridPageHost : public platform::ui::ViewController {
    Q_OBJECT
public:
    explicit TombraSportsGridPageHost(QWidget* page);

    QWidget* page() const { return m_page; }

protected:
    void viewDidLoad() override;

private:
    QPointer<QWidget> m_page;
};

}  // namespace quorva
