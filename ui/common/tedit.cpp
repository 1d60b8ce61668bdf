// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/tedit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <limits>

namespace ui {

namespace {

// Stands for the part of a long text that is not shown.
constexpr QChar kMarker(0x2026);  // …

// Counts the edits in progress while it lives.
class Editing {
  public:
    explicit Editing(int& depth) : depth_(depth) { ++depth_; }
    ~Editing() { --depth_; }
    Editing(const Editing&) = delete;
    Editing& operator=(const Editing&) = delete;

  private:
    int& depth_;
};

// The first `count` characters of `text`, one fewer where the last would be the first
// half of a surrogate pair.
qsizetype CutBefore(const QString& text, qsizetype count) {
    return count > 0 && text.at(count - 1).isHighSurrogate() ? count - 1 : count;
}

}  // namespace

QString ShownText(const QString& text) {
    if (text.size() <= kShownLength) return text;
    return text.left(CutBefore(text, kShownLength - 1)) + kMarker;
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());  // texts are kept whole
    // A change this class did not make or follow (the base class's setText and the
    // like): the shown text is the whole text now.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& shown) {
        if (editing_ == 0) Show(shown, cursorPosition());
    });
}

QString TEdit::Text() const { return shortened_ ? whole_ : QLineEdit::text(); }

void TEdit::SetText(const QString& text) { Show(text, text.size()); }

void TEdit::SetShown(const QString& shown) {
    const Editing editing(editing_);
    QLineEdit::setText(shown);
}

void TEdit::Show(QString whole, qsizetype caret) {
    if (whole.size() <= kShownLength) {
        shortened_ = false;
        whole_ = QString();
        if (QLineEdit::text() != whole) SetShown(whole);
        setCursorPosition(static_cast<int>(std::clamp<qsizetype>(caret, 0, whole.size())));
        return;
    }
    // The beginning, the marker, and the end of the text from the caret on when the
    // caret lies near the end (as after a paste): typing then goes on where it was.
    const qsizetype size = whole.size();
    qsizetype tail = 0;
    qsizetype head = CutBefore(whole, kShownLength - 1);
    if (caret > head && size - caret <= kShownLength / 2) {
        tail = size - caret;
        head = CutBefore(whole, kShownLength - 1 - tail);
    }
    const QString shown = whole.left(head) + kMarker + whole.right(tail);
    shortened_ = true;
    whole_ = std::move(whole);
    marker_ = head;
    SetShown(shown);
    // A caret elsewhere in the part not shown goes to the end.
    qsizetype shownCaret = shown.size();
    if (caret <= head) {
        shownCaret = caret;
    } else if (size - caret <= tail) {
        shownCaret = shown.size() - (size - caret);
    }
    setCursorPosition(static_cast<int>(shownCaret));
}

qsizetype TEdit::WholePosition(qsizetype shown, qsizetype shownSize) const {
    if (!shortened_ || shown <= marker_) return shown;
    return whole_.size() - (shownSize - shown);
}

template <class Edit>
void TEdit::EditShown(Edit&& edit) {
    const QString before = QLineEdit::text();
    {
        const Editing editing(editing_);
        edit();
    }
    const QString after = QLineEdit::text();
    if (after != before) CarryOver(before, after);
}

// The shown text changed from `before` to `after` by an edit of the base class: one
// stretch of it replaced by another. The same stretch of the whole text is replaced.
void TEdit::CarryOver(const QString& before, const QString& after) {
    if (!shortened_) {
        if (after.size() > kShownLength) Show(after, cursorPosition());
        return;
    }
    const qsizetype n = before.size();
    const qsizetype m = after.size();
    const qsizetype common = std::min(n, m);
    qsizetype prefix = 0;
    while (prefix < common && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < common - prefix && before[n - 1 - suffix] == after[m - 1 - suffix]) ++suffix;
    // after = before[0, from) + after[from, end) + before[to, n)
    qsizetype from = prefix;
    qsizetype to = n - suffix;
    qsizetype end = m - suffix;
    // Next to equal characters an edit can be placed in more than one way: the caret,
    // which stands at the end of what was typed, tells where it was.
    const qsizetype shift = end - cursorPosition();
    if (shift > 0 && shift <= from &&
        QStringView(before).mid(to - shift, shift) == QStringView(after).mid(end - shift, shift)) {
        from -= shift;
        to -= shift;
        end -= shift;
    }

    const qsizetype wholeFrom = WholePosition(from, n);
    const qsizetype wholeTo = WholePosition(to, n);
    const qsizetype inserted = end - from;
    whole_.replace(wholeFrom, wholeTo - wholeFrom, after.constData() + from, inserted);
    if (from <= marker_ && to > marker_) {
        // The marker went with the edit, and with it the part it stood for: the
        // shown text is the whole text now.
        Show(after, cursorPosition());
        return;
    }
    if (to <= marker_) marker_ += inserted - (to - from);
    // Typing on and on makes the shown text longer: from some length on it is shown
    // anew from its beginning.
    if (whole_.size() <= kShownLength || m > 2 * kShownLength) {
        Show(whole_, WholePosition(cursorPosition(), m));
    }
}

void TEdit::InsertWhole(const QString& text) {
    if (isReadOnly()) return;
    const qsizetype n = QLineEdit::text().size();
    const qsizetype from = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype to = hasSelectedText() ? from + selectionLength() : from;
    if (!shortened_ && n - (to - from) + text.size() <= kShownLength) {
        // Short enough to be shown whole: the base class inserts it, undo included.
        EditShown([&] { QLineEdit::insert(text); });
        return;
    }
    QString whole = Text();
    const qsizetype wholeFrom = WholePosition(from, n);
    const qsizetype wholeTo = WholePosition(to, n);
    whole.replace(wholeFrom, wholeTo - wholeFrom, text);
    Show(std::move(whole), wholeFrom + text.size());
}

void TEdit::Paste(QClipboard::Mode mode) {
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (!text.isEmpty() || hasSelectedText()) InsertWhole(text);
}

void TEdit::CopyWhole(bool cut) {
    if (!hasSelectedText() || echoMode() != QLineEdit::Normal) return;
    const qsizetype n = QLineEdit::text().size();
    const qsizetype from = WholePosition(selectionStart(), n);
    const qsizetype to = WholePosition(selectionStart() + selectionLength(), n);
    QGuiApplication::clipboard()->setText(Text().mid(from, to - from));
    if (cut && !isReadOnly()) EditShown([this] { QLineEdit::del(); });
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        Paste(QClipboard::Clipboard);
    } else if (event->matches(QKeySequence::Copy)) {
        CopyWhole(false);
    } else if (event->matches(QKeySequence::Cut)) {
        CopyWhole(true);
    } else {
        EditShown([&] { QLineEdit::keyPressEvent(event); });
        return;
    }
    event->accept();
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    EditShown([&] { QLineEdit::inputMethodEvent(event); });
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly() &&
        rect().contains(event->position().toPoint())) {
        deselect();
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (shortened_ && event->button() == Qt::LeftButton && hasSelectedText() &&
        clipboard->supportsSelection()) {
        const qsizetype n = QLineEdit::text().size();
        const qsizetype from = WholePosition(selectionStart(), n);
        const qsizetype to = WholePosition(selectionStart() + selectionLength(), n);
        clipboard->setText(whole_.mid(from, to - from), QClipboard::Selection);
    }
}

void TEdit::dropEvent(QDropEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    event->acceptProposedAction();
    InsertWhole(event->mimeData()->text());
}

// The base class's menu, with the entries that move text between the box and the
// clipboard doing so with the whole text.
void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QPointer<QMenu> menu = createStandardContextMenu();
    if (!menu) return;
    const QString chosenEntries[] = {QStringLiteral("edit-paste"), QStringLiteral("edit-copy"),
                                     QStringLiteral("edit-cut")};
    for (QAction* action : menu->actions()) {
        if (std::find(std::begin(chosenEntries), std::end(chosenEntries), action->objectName()) !=
            std::end(chosenEntries)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
        }
    }
    QAction* chosen = nullptr;
    EditShown([&] { chosen = menu->exec(event->globalPos()); });
    const QString name = chosen != nullptr ? chosen->objectName() : QString();
    delete menu;
    if (name == chosenEntries[0]) {
        Paste(QClipboard::Clipboard);
    } else if (name == chosenEntries[1]) {
        CopyWhole(false);
    } else if (name == chosenEntries[2]) {
        CopyWhole(true);
    }
}

}  // namespace ui
