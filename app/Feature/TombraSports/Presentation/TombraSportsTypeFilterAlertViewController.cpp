/*
 * Shows a selection object as a column of tickable rows with a close and a validate button
 * beneath. The ticks live in m_selection alone: a left click caught by the event filter becomes a
 * row number, didTapRow changes the selection, and refreshRows copies the result back to the
 * cells. The selection is handed out only when the validate button is clicked.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsTypeFilterAlertViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTypeFilterTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTypePicto.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/KeyRoles.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

const QString kPrefix = QStringLiteral("vod.evidavozide.tombraSports.typeFilter.");

}  // namespace

TombraSportsTypeFilterAlertViewController::TombraSportsTypeFilterAlertViewController(Types filters,
                                                                                     const Types& selectedFilters)
    : m_selection(std::move(filters), selectedFilters) {}

void TombraSportsTypeFilterAlertViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setObjectName(kPrefix + QStringLiteral("view"));
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    auto* title = new ZNTLabel(root);
    title->setObjectName(kPrefix + QStringLiteral("title"));
    title->setTextStyle(ZNTTextStyle::m_16_semibold_darkblue);
    title->setText(QString::fromStdString(R::string::tombraSports::filterTypeTitle()));
    layout->addWidget(title);

    // Row 0 is the all-types row and row r shows the type at r - 1. With two types offered there
    // are three rows, and row 2 shows filters()[1].
    for (std::size_t row = 0; row < m_selection.rowCount(); ++row) {
        auto* cell = new TombraSportsTypeFilterTableViewCell(row > 0, root);
        cell->setMinimumHeight(48);
        if (row == 0) {
            cell->setObjectName(kPrefix + QStringLiteral("row.all"));
        } else {
            const auto& type = m_selection.filters()[row - 1];
            cell->setObjectName(kPrefix + QStringLiteral("row.") + QString::fromStdString(type.picto));
            cell->setType(TombraSportsTypePicto::pixmap(type.picto, type.label, 32), QString::fromStdString(type.label));
            cell->setAccessibleName(QString::fromStdString(type.picto));
        }
        // The cells sit in a plain layout and report no taps here, so the controller watches their
        // mouse events itself.
        cell->installEventFilter(this);
        layout->addWidget(cell);
        // The position in m_rows is the row number that eventFilter and refreshRows rely on, so
        // cells must be added in row order.
        m_rows.emplace_back(cell);
    }

    auto* buttons = new QHBoxLayout;
    auto* close = new SecondaryButton(root);
    close->setObjectName(kPrefix + QStringLiteral("cancel"));
    close->setTitle(QString::fromStdString(R::string::common::close()).toUpper());
    close->setMinimumHeight(44);
    connect(close, &QAbstractButton::clicked, this, [this] { dismiss(true); });
    auto* validate = new PrimaryButton(root);
    validate->setObjectName(kPrefix + QStringLiteral("validate"));
    validate->setTitle(QString::fromStdString(R::string::common::validate()));
    validate->setMinimumHeight(44);
    connect(validate, &QAbstractButton::clicked, this, [this] {
        // The button stays enabled with nothing ticked, so the delegate can receive an empty list.
        if (m_delegate) m_delegate(m_selection.selectedFilters());
        dismiss(true);
    });
    buttons->addWidget(close, 1);
    buttons->addWidget(validate, 1);
    layout->addLayout(buttons);
    auto& keys = platform::ui::KeyRoles::of(*root);
    keys.setEscapeButton(close);
    keys.setDefaultButton(validate);
    // The cells now exist, so this first pass shows the ticks the selection started with.
    refreshRows();
}

// Refreshes all rows and not just the tapped one, as a tap can change others: unticking a type
// also unticks row 0, and ticking the last missing type ticks it.
void TombraSportsTypeFilterAlertViewController::didTapRow(std::size_t row) {
    if (m_selection.isSelected(row)) {
        m_selection.deselect(row);
    } else {
        m_selection.select(row);
    }
    refreshRows();
}

bool TombraSportsTypeFilterAlertViewController::eventFilter(QObject* watched, QEvent* event) {
    // The event type is tested before the cast, which is valid only for mouse events. Acting on
    // the release gives one change per click, where press and release together would undo each
    // other.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (std::size_t row = 0; row < m_rows.size(); ++row) {
            if (m_rows[row] == watched) {
                didTapRow(row);
                // The release is consumed here and does not reach the cell; events that match no
                // row go on to the base class.
                return true;
            }
        }
    }
    return ViewController::eventFilter(watched, event);
}

void TombraSportsTypeFilterAlertViewController::refreshRows() {
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        // The guarded pointer turns null if a cell has been destroyed, and such a row is skipped.
        if (m_rows[row]) m_rows[row]->setSelected(m_selection.isSelected(row), false);
    }
}

}  // namespace quorva
