// SPDX-License-Identifier: GPL-3.0-or-later
// The window's finishing touches: its pictures come from the program itself, message
// boxes speak the interface language on their buttons and are wide enough for their
// captions, the About window has a fixed border and a close button only.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest/QTest>

#include "ui/common/messageboxes.h"
#include "ui/window/unit2.h"
#include "window_support.h"

namespace uitest {
namespace {

TEST_F(WindowTest, OkButtonShowsTheProgramsOwnGlyph) {
    ui::TForm1& w = Start();
    const QImage glyph(QStringLiteral(":/ostrelix/ok.png"));
    ASSERT_FALSE(glyph.isNull()) << "the OK glyph is not compiled in";
    ASSERT_FALSE(w.BitBtn1->icon().isNull());
    // A pixmap holds its pixels premultiplied by alpha; compared in that form, a glyph
    // shown as drawn matches exactly, without the rounding of a way back from it.
    constexpr QImage::Format premultiplied = QImage::Format_ARGB32_Premultiplied;
    EXPECT_EQ(w.BitBtn1->icon().pixmap(glyph.size()).toImage().convertToFormat(premultiplied),
              glyph.convertToFormat(premultiplied));
    EXPECT_EQ(w.BitBtn1->text(), QStringLiteral("OK"));
}

// A button's text without its accelerator: "&Yes" and "是(&Y)" read Yes and 是.
QString Plain(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(u'&');
}

QStringList ButtonTexts(const ui::MessageBox& box) {
    const std::unique_ptr<QMessageBox> dialog = ui::QtMessageBoxes::Build(box);
    QStringList texts;
    for (const QMessageBox::StandardButton button :
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok}) {
        if (QAbstractButton* shown = dialog->button(button)) texts << Plain(shown->text());
    }
    return texts;
}

const ui::MessageBox kQuestion{QStringLiteral("?"), QStringLiteral("Warning Message"),
                               QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes};
const ui::MessageBox kError{QStringLiteral("Invalid Setting"), QStringLiteral("Error Message"),
                            QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok};

TEST_F(WindowTest, MessageBoxButtonsSpeakTheInterfaceLanguage) {
    WriteSettings("1", "3");
    ui::TForm1& w = Start();
    ASSERT_TRUE(boxes.shown.empty());
    if (ButtonTexts(kQuestion) == QStringList({"Yes", "No"})) {
        GTEST_SKIP() << "Qt's Traditional Chinese translations are not installed (package "
                        "qt6-translations-l10n)";
    }
    EXPECT_EQ(ButtonTexts(kQuestion), QStringList({"是", "否"}));
    EXPECT_EQ(ButtonTexts(kError), QStringList({"確定"}));

    w.Sel_Lg1->trigger();  // English
    EXPECT_EQ(ButtonTexts(kQuestion), QStringList({"Yes", "No"}));
    EXPECT_EQ(ButtonTexts(kError), QStringList({"OK"}));

    w.Sel_Lg1->trigger();  // Chinese again
    EXPECT_EQ(ButtonTexts(kQuestion), QStringList({"是", "否"}));

    form.reset();  // the window's translations go with it
    EXPECT_EQ(ButtonTexts(kQuestion), QStringList({"Yes", "No"}));
}

class MessageBoxWidth : public ::testing::TestWithParam<const char*> {};

TEST_P(MessageBoxWidth, LeavesRoomForTheWholeCaption) {
    const QString caption = QString::fromUtf8(GetParam());
    ui::MessageBox box = kError;
    box.caption = caption;
    const std::unique_ptr<QMessageBox> dialog = ui::QtMessageBoxes::Build(box);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // The caption in a bold title font, beside at least three title bar buttons.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    EXPECT_GE(dialog->width(), QFontMetrics(titleFont).horizontalAdvance(caption) + 3 * 24)
        << GetParam();
    dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(Captions, MessageBoxWidth,
                         ::testing::Values("Warning Message", "Error Message", "警告訊息",
                                           "錯誤訊息", "Ostrelix"));

TEST(AboutWindow, HasAFixedBorderAndACloseButtonOnly) {
    ui::TAboutBox about;
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Dialog));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about.minimumSize(), QSize(298, 213));
    EXPECT_EQ(about.maximumSize(), QSize(298, 213));
}

}  // namespace
}  // namespace uitest
