#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollView.h"

class QWidget;

namespace platform::ui {

class TableView;
class TableViewCell;

// How a table lays out and reacts; every method has the table's default.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // A height, or TableView::automaticDimension to size the row to its cell.
    virtual double heightForRow(TableView& tableView, IndexPath indexPath);
    // Used for rows not yet measured, so that long lists need not build every cell.
    virtual double estimatedHeightForRow(TableView& tableView, IndexPath indexPath);
    // The table owns the views it gets; reusable ones come from
    // `dequeueReusableHeaderFooterView`.
    virtual QWidget* viewForHeader(TableView& /*tableView*/, int /*section*/) { return nullptr; }
    virtual QWidget* viewForFooter(TableView& /*tableView*/, int /*section*/) { return nullptr; }
    virtual double heightForHeader(TableView& tableView, int section);
    virtual double heightForFooter(TableView& tableView, int section);
    // Used for headers and footers with automatic heights until their section comes into view.
    virtual double estimatedHeightForHeader(TableView& tableView, int section);
    virtual double estimatedHeightForFooter(TableView& tableView, int section);
    virtual void willDisplay(TableView& /*tableView*/, TableViewCell& /*cell*/, IndexPath /*indexPath*/) {}
    virtual void didEndDisplaying(TableView& /*tableView*/, TableViewCell& /*cell*/, IndexPath /*indexPath*/) {}
    virtual void didSelectRow(TableView& /*tableView*/, IndexPath /*indexPath*/) {}
    virtual void didDeselectRow(TableView& /*tableView*/, IndexPath /*indexPath*/) {}
};

}  // namespace platform::ui
