// The table layer on a list of 20,000 rows against a QListView of as many lines, same size,
// same run, offscreen: one scroll step (the scroll bar moved by a wheel notch, the viewport
// drawn), and a full reload in the middle of the list (reloadData() with row identities against
// a model reset laid out at once). Each side takes the median of its rounds; the scroll step ratio is printed last.

#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <QtCore/QStringListModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 20000;
constexpr int kSteps = 400;
constexpr int kRounds = 7;
constexpr int kReloads = 10;
constexpr int kNotch = 60;

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds per call of `work`, median of the rounds.
double timePerCall(int calls, const std::function<void(int)>& work) {
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i) work(i);
        rounds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count() / calls);
    }
    return median(rounds);
}

class LabelCell : public platform::ui::TableViewCell {
public:
    LabelCell() {
        auto* layout = new QVBoxLayout(contentView());
        layout->setContentsMargins(12, 10, 12, 10);
        label = new QLabel(contentView());
        layout->addWidget(label);
    }
    QLabel* label;
};

class Rows : public platform::ui::TableViewDataSource, public platform::ui::TableViewDelegate {
public:
    std::vector<QString> texts;
    int numberOfRows(platform::ui::TableView&, int) override { return static_cast<int>(texts.size()); }
    platform::ui::TableViewCell* cellForRow(platform::ui::TableView& table, platform::ui::IndexPath path) override {
        auto* cell = static_cast<LabelCell*>(table.dequeueReusableCell("row", path));
        cell->label->setText(texts[static_cast<std::size_t>(path.row)]);
        return cell;
    }
    std::string identifierForRow(platform::ui::TableView&, platform::ui::IndexPath path) override {
        return "EventDetailsUIModel_" + std::to_string(path.row);
    }
};

// Moves the scroll bar down by one notch (back to the top at the end) and draws the viewport.
void step(QAbstractScrollArea& area) {
    QScrollBar* bar = area.verticalScrollBar();
    bar->setValue(bar->value() + kNotch >= bar->maximum() ? 0 : bar->value() + kNotch);
    area.viewport()->repaint();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);

    QStringList lines;
    Rows rows;
    for (int i = 0; i < kRows; ++i) {
        lines << QStringLiteral("Équipe %1 - Équipe %2").arg(i).arg(i + 1);
        rows.texts.push_back(lines.back());
    }

    platform::ui::TableView table;
    table.registerCell<LabelCell>("row");
    table.setEstimatedRowHeight(44);
    table.setDataSource(&rows);
    table.setDelegate(&rows);
    table.resize(390, 800);
    table.show();
    table.layoutIfNeeded();

    QStringListModel model(lines);
    QListView list;
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.setModel(&model);
    list.resize(390, 800);
    list.show();
    QApplication::processEvents();

    // The first pass over the rows measures them; the rounds then time what a player sees.
    for (int i = 0; i < kSteps; ++i) step(table);
    const double tableStep = timePerCall(kSteps, [&](int) { step(table); });
    const double listStep = timePerCall(kSteps, [&](int) { step(list); });

    table.setContentOffset(QPointF(0, table.contentSize().height() / 2));
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum() / 2);
    const double tableReload = timePerCall(kReloads, [&](int) {
        table.reloadData();
        table.viewport()->repaint();
    });
    const double listReload = timePerCall(kReloads, [&](int) {
        model.setStringList(lines);
        list.doItemsLayout();
        list.viewport()->repaint();
    });

    std::printf("%d rows\n", kRows);
    std::printf("%-12s ours %8.3f ms  QListView %8.3f ms  ratio %.2f\n", "reload", tableReload, listReload,
                tableReload / listReload);
    std::printf("%-12s ours %8.3f ms  QListView %8.3f ms  ratio %.2f\n", "scroll step", tableStep, listStep,
                tableStep / listStep);
    std::printf("ratio %.2f\n", tableStep / listStep);
    return 0;
}
