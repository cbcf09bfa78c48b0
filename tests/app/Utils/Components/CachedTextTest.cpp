#include "app/Utils/Labels/CachedText.h"
#include "app/Utils/Labels/CachedTextLabel.h"
#include "app/Utils/Labels/ZNTLabel.h"

#include "tests/designsystem/DesignSystemTestSupport.h"
#include "designsystem/ZNTFontRegistry.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPicture>
#include <QtWidgets/QLabel>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace quorva {
namespace {

using ZNTDesignSystem::ZNTTextStyle2;

class CachedTextTest : public ::testing::Test {
protected:
    CachedTextTest() { ZNTDesignSystem::testing::ensureFonts(); }

    static QImage canvas() {
        QImage image(160, 90, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xF4, 0xF6, 0xFA));
        return image;
    }
    static QImage drawn(const QFont& font, const std::function<void(QPainter&)>& draw) {
        QImage image = canvas();
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor(0x10, 0x22, 0x44));
        draw(painter);
        return image;
    }
    static QImage rendered(QWidget& widget) {
        QImage image = canvas();
        widget.render(&image);
        return image;
    }
};

// The same pixels as drawText, first from a new layout and then from the kept one, over the
// texts, fonts, rectangles and flags the app's labels use: wrapped lines, centred and right
// aligned lines, a text taller or wider than its rectangle (clipped), line breaks, spaces at the
// ends, and cases it hands to drawText (tabs, mnemonics).
TEST_F(CachedTextTest, DrawsAsDrawText_FromNewAndKeptLayouts) {
    const std::vector<QFont> fonts = {
        ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTTextStyle2::text_bold_14),
        ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTTextStyle2::text_medium_10),
        ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTTextStyle2::text_medium_8),
    };
    const std::vector<QString> texts = {
        "Olympique Lyonnais - Paris Saint-Germain",
        "1,85",
        "Plus de 2,5 buts dans le match",
        "Ligue 1\nJournée 12",
        "  Nul  ",
        "Colonne\tdeux",
        "&Valider",
    };
    const std::vector<QRect> rects = {{4, 3, 150, 20}, {10, 7, 61, 44}, {0, 0, 40, 9}, {3, 20, 157, 70}};
    const std::vector<int> flags = {
        Qt::AlignLeft | Qt::AlignVCenter,
        Qt::AlignCenter | Qt::TextWordWrap,
        Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap,
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextForceLeftToRight,
        Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip,
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
    };
    for (const QFont& font : fonts) {
        for (const QString& text : texts) {
            for (const QRect& rect : rects) {
                for (int flag : flags) {
                    const QImage expected = drawn(font, [&](QPainter& p) { p.drawText(rect, flag, text); });
                    CachedText cached;
                    const QImage first = drawn(font, [&](QPainter& p) { cached.draw(p, rect, flag, text); });
                    const QImage again = drawn(font, [&](QPainter& p) { cached.draw(p, rect, flag, text); });
                    const auto which = testing::Message() << text.toStdString() << " in " << rect.width() << "x"
                                                          << rect.height() << " flags " << flag << " "
                                                          << font.family().toStdString() << " " << font.pixelSize();
                    ASSERT_FALSE(expected == canvas()) << which;
                    EXPECT_TRUE(first == expected) << which;
                    EXPECT_TRUE(again == expected) << which;
                }
            }
        }
    }
}

// A label drawing its plain text from the kept layout looks as QLabel draws it, a text changed
// after a paint is laid out again, and other content is left to QLabel.
TEST_F(CachedTextTest, LabelDrawsAsQLabel_AfterItsTextChanged) {
    struct Case {
        QString text;
        Qt::Alignment alignment;
        bool wordWrap;
        int margin;
        int indent;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"Ligue des champions, phase de groupes", Qt::AlignLeft | Qt::AlignVCenter, true, 0, -1, true},
        {"2,10", Qt::AlignCenter, false, 0, -1, true},
        {"30%", Qt::AlignRight | Qt::AlignVCenter, false, 2, 3, true},
        {"Match nul", Qt::AlignCenter, true, 0, -1, false},
        {"<b>gras</b>", Qt::AlignLeft, false, 0, -1, true},
    };
    for (const Case& c : cases) {
        QLabel reference;
        CachedTextLabel label;
        for (QLabel* each : {static_cast<QLabel*>(&reference), static_cast<QLabel*>(&label)}) {
            each->setFont(ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTTextStyle2::text_medium_12));
            each->setText("avant");
            each->setAlignment(c.alignment);
            each->setWordWrap(c.wordWrap);
            each->setMargin(c.margin);
            each->setIndent(c.indent);
            each->setEnabled(c.enabled);
            each->resize(120, 40);
        }
        rendered(label);
        reference.setText(c.text);
        label.setText(c.text);
        EXPECT_TRUE(rendered(label) == rendered(reference)) << c.text.toStdString();
    }
    // A picture is QLabel's to draw.
    QPicture picture;
    {
        QPainter painter(&picture);
        painter.fillRect(QRect(10, 10, 30, 12), Qt::darkBlue);
    }
    QLabel reference;
    CachedTextLabel label;
    for (QLabel* each : {static_cast<QLabel*>(&reference), static_cast<QLabel*>(&label)}) {
        each->setPicture(picture);
        each->resize(120, 40);
    }
    ASSERT_FALSE(rendered(reference) == canvas());
    EXPECT_TRUE(rendered(label) == rendered(reference));
}

// A label measures its plain text as QLabel does, whether the measure is its own or one another
// label made of the same text: set-ups that change the measure (wrapping, margins, indents, a
// frame, minimum and maximum widths, fonts, alignment) each get their own, and a label changed
// after it was measured is measured anew.
TEST_F(CachedTextTest, LabelMeasuresAsQLabel_SharedAcrossLabels) {
    struct Case {
        const char* name;
        std::function<void(QLabel&)> setUp;
    };
    const std::vector<Case> cases = {
        {"plain", [](QLabel&) {}},
        {"wrapped", [](QLabel& l) { l.setWordWrap(true); }},
        {"wrapped, narrow maximum", [](QLabel& l) { l.setWordWrap(true); l.setMaximumWidth(70); }},
        {"margin", [](QLabel& l) { l.setMargin(5); }},
        {"indent, right aligned", [](QLabel& l) { l.setIndent(7); l.setAlignment(Qt::AlignRight | Qt::AlignTop); }},
        {"contents margins", [](QLabel& l) { l.setContentsMargins(3, 1, 9, 4); }},
        {"minimum width", [](QLabel& l) { l.setMinimumWidth(140); l.setWordWrap(true); }},
        {"other font", [](QLabel& l) { l.setFont(ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTTextStyle2::text_bold_14)); }},
        {"frame", [](QLabel& l) { l.setFrameShape(QFrame::Box); }},
    };
    const QStringList texts = {"Ligue des champions, phase de groupes", "1,85", "Ligue 1\nJournée 12", "N"};
    const std::vector<int> widths = {30, 61, 120, 400};
    for (const Case& c : cases) {
        for (const QString& text : texts) {
            SCOPED_TRACE(testing::Message() << c.name << ": " << text.toStdString());
            QLabel reference;
            CachedTextLabel first;
            CachedTextLabel second;
            for (QLabel* each : {&reference, static_cast<QLabel*>(&first), static_cast<QLabel*>(&second)}) {
                each->setFont(ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTTextStyle2::text_medium_12));
                c.setUp(*each);
                each->ensurePolished();
                each->setText(text);
            }
            for (const CachedTextLabel* label : {&first, &second}) {
                EXPECT_EQ(label->sizeHint(), reference.sizeHint());
                EXPECT_EQ(label->minimumSizeHint(), reference.minimumSizeHint());
                for (int width : widths) EXPECT_EQ(label->heightForWidth(width), reference.heightForWidth(width)) << width;
            }
            // Changed after its measure: a wider margin on one label only.
            reference.setMargin(reference.margin() + 3);
            second.setMargin(second.margin() + 3);
            EXPECT_EQ(second.sizeHint(), reference.sizeHint());
            EXPECT_EQ(second.minimumSizeHint(), reference.minimumSizeHint());
            for (int width : widths) EXPECT_EQ(second.heightForWidth(width), reference.heightForWidth(width)) << width;
        }
    }
}

// A label cut to one line keeps its cut text while it is repainted, and cuts a new text anew.
TEST_F(CachedTextTest, OneLineLabelCutsEachNewText_AsElidedText) {
    ZNTLabel label(ZNTTextStyle2::text_bold_14, QColor(Qt::black), false);
    label.setElidesToOneLine(true);
    label.resize(90, 20);
    QLabel reference;
    reference.setFont(label.font());
    reference.setPalette(label.palette());
    reference.resize(90, 20);
    const QStringList texts = {"Stade Rennais - Olympique de Marseille", "Lens - Lille", "Toulouse - Stade Brestois 29"};
    for (const QString& text : texts) {
        label.setText(text);
        reference.setText(reference.fontMetrics().elidedText(text, Qt::ElideRight, 90));
        rendered(label);
        EXPECT_TRUE(rendered(label) == rendered(reference)) << text.toStdString();
    }
}

}  // namespace
}  // namespace quorva
