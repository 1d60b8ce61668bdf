// SPDX-License-Identifier: GPL-3.0-or-later
// The window's finishing touches: its pictures come from the program itself.
#include <QIcon>
#include <QImage>
#include <QPushButton>

#include "window_support.h"

namespace uitest {
namespace {

TEST_F(WindowTest, OkButtonShowsTheProgramsOwnGlyph) {
    ui::TForm1& w = Start();
    const QImage glyph(QStringLiteral(":/ostrelix/ok.png"));
    ASSERT_FALSE(glyph.isNull()) << "the OK glyph is not compiled in";
    ASSERT_FALSE(w.BitBtn1->icon().isNull());
    EXPECT_EQ(w.BitBtn1->icon().pixmap(glyph.size()).toImage().convertToFormat(glyph.format()),
              glyph);
    EXPECT_EQ(w.BitBtn1->text(), QStringLiteral("OK"));
}

}  // namespace
}  // namespace uitest
