/*
 * Shows the current choice in a bordered box and, while an entry is open, lets the player change
 * it in a separate list with a Cancel and Done bar. A press on the box opens the entry, and the
 * host callback is told to show the list and the bar. Ending the entry tells the host to hide
 * them, then reports the selected row to the delegate unless Cancel was touched. The m_isEditing
 * flag makes a repeated begin or end do nothing, so the host hears of each change once.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/PickerViewTextField.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include <algorithm>

namespace quorva {

namespace {

constexpr int kBorderWidth = 2;
// Used for both the item height in the style sheet and the list's fixed height, so that whole rows
// fit.
constexpr int kRowHeight = 36;
// Two titles give a list 72 high, seven give 5 times 36 = 180, and an empty list keeps the height
// of one row.
constexpr int kVisibleRows = 5;

}  // namespace

PickerViewTextField::PickerViewTextField(QWidget* parent) : QWidget(parent) {
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.multiple.typelabel"));
    m_textField = new QLineEdit(this);
    m_textField->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.summary.multiple.textfield"));
    // The field shows the choice only: no caret, no typing, no focus of its own, so keys and
    // the wheel go on to the list around it.
    m_textField->setReadOnly(true);
    m_textField->setFocusPolicy(Qt::NoFocus);
    m_textField->setFrame(false);
    m_textField->setContextMenuPolicy(Qt::NoContextMenu);
    // The line edit covers part of the box and would receive presses itself; the filter turns them
    // into an opening of the entry.
    m_textField->installEventFilter(this);
    m_dropDownImageView = new QLabel(this);
    // Presses on the arrow fall through to the box and open the entry from there.
    m_dropDownImageView->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 4, 20, 6);
    layout->setHorizontalSpacing(2);
    layout->setVerticalSpacing(4);
    layout->addWidget(m_titleLabel, 0, 0);
    layout->addWidget(m_textField, 1, 0);
    layout->addWidget(m_dropDownImageView, 0, 1, 2, 1, Qt::AlignVCenter | Qt::AlignRight);
    layout->setColumnStretch(0, 1);

    // The bar and the list below are made without a parent, because they are shown away from this
    // field. The destructor deletes them.
    m_toolbar = new InputAccessoryToolbar;
    m_toolbar->inputAccessoryToolbarDelegate = this;
    // The bar's own handlers mark Cancel first; the entry ends after them.
    connect(m_toolbar->cancelItem(), &QAction::triggered, this, [this] { endEditing(); });
    // Done leaves the cancel flag unset, so endEditing reports the row.
    connect(m_toolbar->doneItem(), &QAction::triggered, this, [this] { endEditing(); });
    m_toolbar->widgetForAction(m_toolbar->cancelItem())->setObjectName(QStringLiteral("inputAccessoryToolbar.cancel"));
    m_toolbar->widgetForAction(m_toolbar->doneItem())->setObjectName(QStringLiteral("inputAccessoryToolbar.done"));

    m_inputPickerView = new QListWidget;
    m_inputPickerView->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.multiple.picker"));
    m_inputPickerView->setAccessibleName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.multiple.picker"));
    m_inputPickerView->setFocusPolicy(Qt::NoFocus);
    m_inputPickerView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_inputPickerView->setUniformItemSizes(true);
    applyStyle();
}

PickerViewTextField::~PickerViewTextField() {
    // The host is told while the bar and the list still exist, so it can take them out before they
    // are deleted. No row is reported, as the entry was not finished.
    if (m_isEditing && m_host) m_host(*this, false);
    delete m_toolbar.data();
    delete m_inputPickerView.data();
}

QListWidget* PickerViewTextField::inputPickerView() const { return m_inputPickerView.data(); }

// Runs at construction and again when the palette changes, so it only sets properties and can be
// repeated. It needs the labels, the field and the list to exist.
void PickerViewTextField::applyStyle() {
    CartViewStyle::setText(*m_titleLabel, QString::fromStdString(R::string::cart::myCartMultipleTypeTitle()),
                           ZNTTextStyle::m_12_medium_darkblue);
    m_textField->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; %1 }")
                                   .arg(CartViewStyle::textCss(ZNTTextStyle::m_14_bold_darkblue)));
    const QColor tint = CartViewStyle::color(R::color::content_Primary_ZNT());
    if (const auto arrow = ResourceLookup::image(R::image::deruvDropdownIcon(), QSize(12, 12))) {
        m_dropDownImageView->setPixmap(QPixmap::fromImage(tintedTemplate(*arrow, tint)));
    }
    const QString background = CartViewStyle::color(R::color::background_Reverse()).name(QColor::HexArgb);
    const QString selected = CartViewStyle::color(R::color::background_Primary()).name(QColor::HexArgb);
    // Each arg call fills the lowest numbered markers still left: first %1 and %2, then the height
    // in %3, then %4 and %5. The calls must keep that order.
    m_inputPickerView->setStyleSheet(
        QStringLiteral("QListWidget { background:%1; border:none; %2 } QListWidget::item { height:%3px; }"
                       " QListWidget::item:selected { background:%4; border-top:1px solid %5; border-bottom:1px solid %5; %2 color:%5; }")
            .arg(background, CartViewStyle::textCss(ZNTTextStyle::m_16_semibold_darkblue))
            .arg(kRowHeight)
            .arg(selected, tint.name(QColor::HexArgb)));
    update();
}

void PickerViewTextField::setRows(const std::vector<QString>& titles) {
    // Clearing the list loses the selection, so its position is kept and set again if the new list
    // is long enough. It is kept by position, not by title: row 1 stays row 1 even if its title
    // changed.
    const int selected = m_inputPickerView->currentRow();
    m_inputPickerView->clear();
    for (const QString& title : titles) {
        auto* item = new QListWidgetItem(title, m_inputPickerView);
        item->setTextAlignment(Qt::AlignCenter);
    }
    if (selected >= 0 && selected < m_inputPickerView->count()) m_inputPickerView->setCurrentRow(selected);
    // Up to five rows show at once, as on a wheel.
    m_inputPickerView->setFixedHeight(kRowHeight * std::clamp(static_cast<int>(titles.size()), 1, kVisibleRows));
}

void PickerViewTextField::selectRow(int row, int component) {
    // A row outside the list is ignored and the selection stays as it was.
    if (component != 0 || row < 0 || row >= m_inputPickerView->count()) return;
    m_inputPickerView->setCurrentRow(row);
    m_inputPickerView->scrollToItem(m_inputPickerView->item(row), QAbstractItemView::PositionAtCenter);
}

int PickerViewTextField::selectedRow(int component) const {
    // Gives -1 for another component, and also when no row is selected.
    return component == 0 ? m_inputPickerView->currentRow() : -1;
}

void PickerViewTextField::beginEditing() {
    if (m_isEditing || !m_textField->isEnabled()) return;
    // Rows asked for in advance are selected as the entry opens, then forgotten, so they apply to
    // one opening only.
    for (const auto& [component, row] : pickerRowsToSelectByComponent) selectRow(row, component);
    pickerRowsToSelectByComponent.clear();
    m_isEditing = true;
    if (m_host) m_host(*this, true);
    update();
}

// The flags are reset before the host is called, so a call back into this method returns at once
// and the next entry starts uncancelled. The report comes last, after everything that touches this
// object. After Cancel the list keeps the row it was moved to until another is selected.
void PickerViewTextField::endEditing() {
    if (!m_isEditing) return;
    m_isEditing = false;
    const bool cancelled = m_isCancelTouched;
    m_isCancelTouched = false;
    if (m_host) m_host(*this, false);
    update();
    // The report may rebuild the row that holds this field: the running callback is a copy.
    if (const auto report = m_delegate.didSelectRows; !cancelled && report) report({selectedRow(0)});
}

void PickerViewTextField::mousePressEvent(QMouseEvent* event) {
    event->accept();
    beginEditing();
}

bool PickerViewTextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_textField && event->type() == QEvent::MouseButtonPress) {
        beginEditing();
        return true;
    }
    // Swallowed so that a double click does not select the text in the line edit.
    if (watched == m_textField && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PickerViewTextField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so the rectangle moves in by half the width, here 1, or
    // the outer half of the border would be cut off.
    const qreal inset = kBorderWidth / 2.0;
    painter.setPen(QPen(CartViewStyle::color(R::color::content_Primary_ZNT()), kBorderWidth));
    painter.setBrush(CartViewStyle::color(R::color::background_Reverse()));
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 4, 4);
}

void PickerViewTextField::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The appearance changed: the colours of the resources follow it.
    if (event->type() == QEvent::PaletteChange && !m_applyingStyle) {
        // Keeps a palette change raised while the style is being applied from starting applyStyle
        // again.
        m_applyingStyle = true;
        applyStyle();
        m_applyingStyle = false;
    }
}

}  // namespace quorva
