// SPDX-License-Identifier: GPL-3.0-or-later
// The window's edit box with texts longer than it shows: every edit a user can make
// through the keyboard and the clipboard lands at the same place of the whole text.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest/QTest>
#include <functional>
#include <optional>

#include "ui/common/tedit.h"
#include "window_support.h"

namespace uitest {
namespace {

using ui::kShownLength;
using ui::TEdit;

const QChar kMarker(0x2026);

// 3000 characters, each place telling its neighbours apart.
QString Long() {
    QString text;
    for (int i = 0; i < 3000; ++i) text += QChar(u'a' + i % 26);
    return text;
}

void Keys(TEdit& edit, Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = {}) {
    for (int i = 0; i < times; ++i) QTest::keyClick(&edit, key, modifiers);
}
// Types `text` character by character, as a keyboard would send it.
void Type(TEdit& edit, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
void Ctrl(TEdit& edit, Qt::Key key) { QTest::keyClick(&edit, key, Qt::ControlModifier); }

struct EditRow {
    const char* name;
    QString start;
    std::function<void(TEdit&)> edit;
    QString text;                      // the whole text afterwards
    std::optional<QString> clipboard;  // what the clipboard holds afterwards
};

class LongTextEdit : public ::testing::TestWithParam<EditRow> {};

TEST_P(LongTextEdit, EditsTheWholeText) {
    const EditRow& row = GetParam();
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    TEdit edit;
    edit.SetText(row.start);
    row.edit(edit);

    EXPECT_EQ(edit.Text(), row.text);
    EXPECT_EQ(edit.Shortened(), row.text.size() > kShownLength);
    EXPECT_LE(edit.displayText().size(), 2 * kShownLength);
    if (!edit.Shortened()) {
        EXPECT_EQ(edit.displayText(), row.text);
    }
    if (row.clipboard) {
        EXPECT_EQ(QGuiApplication::clipboard()->text(), *row.clipboard);
    }
}

const QString kLong = Long();
const QString kHead = kLong.left(kShownLength - 1);  // what shows of kLong before the marker

INSTANTIATE_TEST_SUITE_P(
    Rows, LongTextEdit,
    ::testing::Values(EditRow{"Unchanged", kLong, [](TEdit&) {}, kLong, std::nullopt},
                      EditRow{"TypeAtTheStart", kLong,
                              [](TEdit& e) {
                                  Keys(e, Qt::Key_Home);
                                  Type(e, "X");
                              },
                              "X" + kLong, std::nullopt},
                      EditRow{"TypeInsideTheShownPart", kLong,
                              [](TEdit& e) {
                                  Keys(e, Qt::Key_Home);
                                  Keys(e, Qt::Key_Right, 5);
                                  Type(e, "XY");
                              },
                              kLong.left(5) + "XY" + kLong.mid(5), std::nullopt},
                      EditRow{"TypeAtTheEnd", kLong,
                              [](TEdit& e) {
                                  Keys(e, Qt::Key_End);
                                  Type(e, "Z");
                              },
                              kLong + "Z", std::nullopt},
                      // The marker stands for the part not shown: deleting it deletes that part.
                      EditRow{"BackspaceOverTheMarker", kLong,
                              [](TEdit& e) {
                                  Keys(e, Qt::Key_End);
                                  Keys(e, Qt::Key_Backspace);
                              },
                              kHead, std::nullopt},
                      EditRow{"BackspaceBeforeTheMarker", kLong,
                              [](TEdit& e) {
                                  Keys(e, Qt::Key_End);
                                  Keys(e, Qt::Key_Left);
                                  Keys(e, Qt::Key_Backspace);
                              },
                              kLong.left(kShownLength - 2) + kLong.mid(kShownLength - 1),
                              std::nullopt},
                      // Typed next to the marker, a character like it goes where the caret is.
                      EditRow{"TypeTheMarkerCharacterBeforeTheMarker", kLong,
                              [](TEdit& e) {
                                  Keys(e, Qt::Key_End);
                                  Keys(e, Qt::Key_Left);
                                  Type(e, QString(kMarker));
                              },
                              kHead + kMarker + kLong.mid(kShownLength - 1), std::nullopt},
                      EditRow{"DeleteInsideTheShownPart", kLong,
                              [](TEdit& e) {
                                  Keys(e, Qt::Key_Home);
                                  Keys(e, Qt::Key_Right, 2);
                                  Keys(e, Qt::Key_Delete, 3);
                              },
                              kLong.left(2) + kLong.mid(5), std::nullopt},
                      EditRow{"SelectAllAndType", kLong,
                              [](TEdit& e) {
                                  Ctrl(e, Qt::Key_A);
                                  Type(e, "7");
                              },
                              "7", std::nullopt},
                      EditRow{"CopyAll", kLong,
                              [](TEdit& e) {
                                  Ctrl(e, Qt::Key_A);
                                  Ctrl(e, Qt::Key_C);
                              },
                              kLong, kLong},
                      EditRow{"CutTheBeginning", kLong,
                              [](TEdit& e) {
                                  Keys(e, Qt::Key_Home);
                                  Keys(e, Qt::Key_Right, 3, Qt::ShiftModifier);
                                  Ctrl(e, Qt::Key_X);
                              },
                              kLong.mid(3), kLong.left(3)},
                      EditRow{"CutAcrossTheMarker", kLong,
                              [](TEdit& e) {
                                  Keys(e, Qt::Key_Home);
                                  Keys(e, Qt::Key_Right, 990);
                                  Keys(e, Qt::Key_End, 1, Qt::ShiftModifier);
                                  Ctrl(e, Qt::Key_X);
                              },
                              kLong.left(990), kLong.mid(990)},
                      EditRow{"PasteInsideTheShownPart", kLong,
                              [](TEdit& e) {
                                  QGuiApplication::clipboard()->setText("QQ");
                                  Keys(e, Qt::Key_Home);
                                  Keys(e, Qt::Key_Right, 5);
                                  Ctrl(e, Qt::Key_V);
                              },
                              kLong.left(5) + "QQ" + kLong.mid(5), std::nullopt},
                      EditRow{"PasteALongTextIntoAShortOne", "12",
                              [](TEdit& e) {
                                  QGuiApplication::clipboard()->setText(kLong);
                                  Keys(e, Qt::Key_Home);
                                  Keys(e, Qt::Key_Right);
                                  Ctrl(e, Qt::Key_V);
                                  Type(e, "Z");
                              },
                              "1" + kLong + "Z2", std::nullopt},
                      EditRow{"UndoTyping", kLong,
                              [](TEdit& e) {
                                  Keys(e, Qt::Key_Home);
                                  Type(e, "X");
                                  Ctrl(e, Qt::Key_Z);
                              },
                              kLong, std::nullopt},
                      EditRow{"TypingPastTheLengthShown", QString(kShownLength - 1, u'1'),
                              [](TEdit& e) {
                                  Keys(e, Qt::Key_End);
                                  Type(e, "23");
                              },
                              QString(kShownLength - 1, u'1') + "23", std::nullopt},
                      EditRow{"ShortTextIsPlain", "12",
                              [](TEdit& e) {
                                  Keys(e, Qt::Key_End);
                                  Type(e, "3");
                                  Ctrl(e, Qt::Key_A);
                                  Ctrl(e, Qt::Key_C);
                              },
                              "123", QString("123")},
                      EditRow{"BaseClassSetTextTakesTheTextWhole", "12",
                              [](TEdit& e) { static_cast<QLineEdit&>(e).setText(kLong); }, kLong,
                              std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShownText, KeepsShortTextsAndCutsLongOnesBeforeAPair) {
    EXPECT_EQ(ui::ShownText(QString(kShownLength, u'a')), QString(kShownLength, u'a'));
    EXPECT_EQ(ui::ShownText(QString(kShownLength + 1, u'a')),
              QString(kShownLength - 1, u'a') + kMarker);
    // A character outside the basic plane takes two places; it is never cut in half.
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString text = QString(kShownLength - 2, u'a') + pair + QString(10, u'b');
    EXPECT_EQ(ui::ShownText(text), QString(kShownLength - 2, u'a') + kMarker);
}

}  // namespace
}  // namespace uitest
