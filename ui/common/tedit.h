// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's edit boxes, and how much of a long text the window shows.
//
// A text can be of any length: pasted by mistake, or loaded from a saved line. The
// window keeps every text whole, but lays out and draws at most kShownLength
// characters of it: the toolkit's line edit lays out its whole text on every change
// and draws it on every blink of the caret, which for a text of megabytes takes
// minutes, gigabytes, and a busy processor while the window only waits.
#include <QClipboard>
#include <QLineEdit>
#include <QString>

#include "ui/common/bytetext.h"

namespace ui {

// A text as the window shows it: whole when it has at most kShownLength characters,
// else its beginning and "…", kShownLength characters in all.
QString ShownText(const QString& text);

// An edit box whose text may be longer than it shows. Up to kShownLength characters it
// is a plain line edit. A longer text is shown as its beginning, "…" (which stands for
// the part not shown) and, where the caret was left near the end (after a paste) or the
// user types after "…", the end of the text; kShownLength characters or so in all. Editing
// the shown characters edits the whole text at the same places; deleting "…" deletes
// the part it stands for; Paste, Copy and Cut carry whole texts. Text() and SetText()
// (also under the names text() and setText() here) give and take the whole text.
//
// Changes made through the base class's own functions (QLineEdit::setText, insert,
// clear, ...) act on the shown text and take it as the new whole text.
class TEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TEdit(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    QString text() const { return Text(); }
    void setText(const QString& text) { SetText(text); }

    // Whether only the beginning of the text is shown.
    bool Shortened() const { return shortened_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // Runs an edit of the shown text by the base class, then carries it into the whole
    // text.
    template <class Edit>
    void EditShown(Edit&& edit);
    void CarryOver(const QString& before, const QString& after);
    // Replaces the selection (or inserts at the caret) by `text`.
    void InsertWhole(const QString& text);
    void Paste(QClipboard::Mode mode);
    // Copies the selection, as far as it reaches into the whole text; cut deletes it.
    void CopyWhole(bool cut);
    // Where place `shown` of a shown text of `shownSize` characters lies in the whole
    // text.
    qsizetype WholePosition(qsizetype shown, qsizetype shownSize) const;
    // Shows `whole` with the caret at `caret` (a place in `whole`): from its beginning,
    // and, when the caret lies near the end, the end from the caret on after "…".
    void Show(QString whole, qsizetype caret);
    // Sets the shown text without taking it as a change of the whole text.
    void SetShown(const QString& shown);

    bool shortened_ = false;
    QString whole_;         // the whole text while shortened_
    qsizetype marker_ = 0;  // where "…" stands in the shown text
    int editing_ = 0;       // inside EditShown or SetShown
};

}  // namespace ui
