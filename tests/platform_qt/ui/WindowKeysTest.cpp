// The keys of the window, by real key events: Escape and Return in the pop-in or sheet on top,
// and Tab through a screen's controls in reading order.
#include "tests/platform_qt/ui/UiTestSupport.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/KeyRoles.h"
#include "platform/ui/Window.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
namespace {

class WindowKeysTest : public testing::UiTest {
protected:
    WindowKeysTest() {
        root = std::make_shared<testing::RecordingViewController>("Root", log);
        window.setRootViewController(root);
        window.makeKeyAndVisible();
    }
    // A key as a person types it: to the widget with the focus, else to the window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = window.focusWidget();
        QTest::keyClick(focused ? focused : &window, key, modifiers);
        QCoreApplication::processEvents();
    }

    std::vector<std::string> log;
    Window window;
    std::shared_ptr<testing::RecordingViewController> root;
};

// A sheet with a cancel and a validate button, and a field.
struct Sheet : ViewController {
    std::vector<std::string> taps;
    QPushButton* cancel = nullptr;
    QPushButton* validate = nullptr;
    QLineEdit* field = nullptr;
    bool answerOnly = false;

    void viewDidLoad() override {
        auto* layout = new QVBoxLayout(view());
        field = new QLineEdit(view());
        cancel = new QPushButton(QStringLiteral("Annuler"), view());
        validate = new QPushButton(QStringLiteral("Valider"), view());
        layout->addWidget(field);
        layout->addWidget(cancel);
        layout->addWidget(validate);
        QObject::connect(cancel, &QPushButton::clicked, view(), [this] {
            taps.push_back("cancel");
            dismiss(false);
        });
        QObject::connect(validate, &QPushButton::clicked, view(), [this] {
            taps.push_back("validate");
            dismiss(false);
        });
        auto& keys = KeyRoles::of(*view());
        if (!answerOnly) keys.setEscapeButton(cancel);
        keys.setDefaultButton(validate);
    }
};

TEST_F(WindowKeysTest, EscapeClicksTheSheetsWayToClose_ReturnItsDefaultButton_EvenFromItsField) {
    for (const auto& [key, expected] : std::vector<std::pair<Qt::Key, std::string>>{
             {Qt::Key_Escape, "cancel"}, {Qt::Key_Return, "validate"}, {Qt::Key_Enter, "validate"}}) {
        SCOPED_TRACE(expected);
        auto sheet = std::make_shared<Sheet>();
        sheet->setModalPresentationStyle(ModalPresentationStyle::pageSheet);
        root->present(sheet, false);
        ASSERT_TRUE(sheet->view()->isVisible());
        // Typed into the sheet's field, or with the focus left on no control.
        if (key == Qt::Key_Return) sheet->field->setFocus();
        press(key);
        EXPECT_EQ(sheet->taps, std::vector<std::string>{expected});
        EXPECT_TRUE(window.presentedViewControllers().empty()) << "closed";
    }
}

TEST_F(WindowKeysTest, APopInThatMustBeAnsweredKeepsEscapeFromWhatLiesBeneath) {
    int beneath = 0;
    auto* close = new QPushButton(QStringLiteral("Fermer"), root->view());
    KeyRoles::of(*root->view()).setEscapeButton(close);
    QObject::connect(close, &QPushButton::clicked, [&] { ++beneath; });
    close->show();

    auto sheet = std::make_shared<Sheet>();
    sheet->answerOnly = true;
    sheet->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    root->present(sheet, false);
    press(Qt::Key_Escape);
    EXPECT_TRUE(sheet->taps.empty());
    EXPECT_EQ(beneath, 0) << "nothing beneath the pop-in closed";
    EXPECT_EQ(window.presentedViewControllers().size(), 1u) << "still asking";
    press(Qt::Key_Return);
    EXPECT_EQ(sheet->taps, std::vector<std::string>{"validate"});
}

TEST_F(WindowKeysTest, AnAlertsCancelActionTakesEscape_ItsOtherActionReturn) {
    for (const auto& [key, expected] : std::vector<std::pair<Qt::Key, std::string>>{{Qt::Key_Escape, "Plus tard"},
                                                                                     {Qt::Key_Return, "Mettre à jour"}}) {
        SCOPED_TRACE(expected);
        std::vector<std::string> handled;
        auto alert = std::make_shared<AlertController>("Mise à jour", "Une nouvelle version est disponible.");
        for (const auto& [title, style] : std::vector<std::pair<std::string, AlertActionStyle>>{
                 {"Plus tard", AlertActionStyle::cancel}, {"Mettre à jour", AlertActionStyle::standard}}) {
            alert->addAction({title, style, [&handled](const AlertAction& action) { handled.push_back(action.title); }, true,
                              std::string()});
        }
        root->present(alert, false);
        press(key);
        EXPECT_EQ(handled, std::vector<std::string>{expected});
        EXPECT_TRUE(window.presentedViewControllers().empty());
    }
}

// Tab goes along the rows from the top, each row from the left, whatever order the controls were
// made in; Shift+Tab comes back; the pop-in on top keeps Tab to its own controls.
TEST_F(WindowKeysTest, TabMovesThroughTheControlsInReadingOrder_InsideThePopInOnTop) {
    auto* grid = new QGridLayout(root->view());
    // Made bottom-right first: the order of making is not the order of reading.
    const char* names[2][2] = {{"top-left", "top-right"}, {"bottom-left", "bottom-right"}};
    for (int row = 1; row >= 0; --row) {
        for (int column = 1; column >= 0; --column) {
            auto* button = new QPushButton(QString::fromLatin1(names[row][column]), root->view());
            button->setObjectName(QString::fromLatin1(names[row][column]));
            button->setFocusPolicy(Qt::StrongFocus);
            grid->addWidget(button, row, column);
        }
    }
    grid->activate();
    QCoreApplication::processEvents();
    std::vector<std::string> order;
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Tab);
        order.push_back(window.focusWidget() ? window.focusWidget()->objectName().toStdString() : "");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"top-left", "top-right", "bottom-left", "bottom-right", "top-left"}));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.focusWidget()->objectName(), "bottom-right");

    auto sheet = std::make_shared<Sheet>();
    sheet->setModalPresentationStyle(ModalPresentationStyle::pageSheet);
    root->present(sheet, false);
    std::vector<QWidget*> inSheet;
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Tab);
        inSheet.push_back(window.focusWidget());
    }
    EXPECT_EQ(inSheet, (std::vector<QWidget*>{sheet->field, sheet->cancel, sheet->validate, sheet->field}));
    // Return on the focused cancel button presses it, not the default one.
    press(Qt::Key_Tab);
    ASSERT_EQ(window.focusWidget(), sheet->cancel);
    press(Qt::Key_Return);
    EXPECT_EQ(sheet->taps, std::vector<std::string>{"cancel"});
}

}  // namespace
}  // namespace platform::ui
