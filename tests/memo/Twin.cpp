// SPDX-License-Identifier: GPL-3.0-or-later
#include "Twin.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <optional>

namespace {

// The text events each side sent a screen reader during the running action.
QObject* gListenedTo = nullptr;
// Null means nothing is being recorded, and Listen then drops every event. While set, it points at
// a list local to Run, so it has to be cleared before that list goes out of scope.
QStringList* gHeard = nullptr;

// The two kinds of line end get different spellings, so a side that reports U+2029 where the other
// reports a newline still counts as different.
QString Visible(QString text)
{
    return text.replace(QChar::ParagraphSeparator, QStringLiteral("\\u2029")).replace(u'\n', QStringLiteral("\\n"));
}

// Turns an event into a short line such as "caret 5" or "selection 2-6", so that the events of
// both sides can be compared and printed as plain strings. The casts rely on the event type naming
// the class. A type not handled here gives an empty string, which Listen leaves out.
QString Describe(QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::TextCaretMoved:
        return QStringLiteral("caret %1").arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
    case QAccessible::TextSelectionChanged: {
        auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        return QStringLiteral("selection %1-%2").arg(selection->selectionStart()).arg(selection->selectionEnd());
    }
    case QAccessible::TextInserted: {
        auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        return QStringLiteral("insert %1 \"%2\"")
            .arg(inserted->changePosition())
            .arg(Visible(inserted->textInserted()));
    }
    // A removal is told by its position and length, "remove 3 2" for two characters gone at 3; the
    // removed text itself is not part of the comparison.
    case QAccessible::TextRemoved: {
        auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        return QStringLiteral("remove %1 %2").arg(removed->changePosition()).arg(removed->textRemoved().size());
    }
    case QAccessible::TextUpdated: {
        auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        return QStringLiteral("update %1 %2 \"%3\"")
            .arg(updated->changePosition())
            .arg(updated->textRemoved().size())
            .arg(Visible(updated->textInserted()));
    }
    default: return QString();
    }
}

// The accessibility handler is one for the whole process, so events of other objects arrive here
// too. Only those sent for the widget whose turn it is in Run are kept, in the order they came.
void Listen(QAccessibleEvent* event)
{
    if (!gHeard || event->object() != gListenedTo)
        return;
    const QString description = Describe(event);
    if (!description.isEmpty())
        *gHeard << description;
}

// PortableText reads names such as "Ctrl+Left" the same way whatever the language of the system.
QKeySequence Sequence(const QString& keys)
{
    return QKeySequence::fromString(keys, QKeySequence::PortableText);
}

// The point is given in viewport coordinates, and the global position is derived from it, so the
// two agree in every event. As in Qt, button is the one that changed and buttons are those held
// after the event.
QMouseEvent Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
                  Qt::KeyboardModifiers modifiers, QWidget* viewport)
{
    return QMouseEvent(type, at, viewport->mapToGlobal(at), button, buttons, modifiers);
}

} // namespace

Twin::Twin(const QString& text, Wrapping wrapping, QSize size)
    : memo_(std::make_unique<Memo>())
    , edit_(std::make_unique<QPlainTextEdit>())
{
    // The handler stays installed when a twin goes away; the destructor clears the pointers it
    // reads, so it ignores whatever comes later. Installing it again for the next twin changes
    // nothing.
    QAccessible::installUpdateHandler(Listen);
    // Every twin starts from the same clipboards, whatever ran before.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("Ablage"));
    // Some platforms have no mouse selection. StateOf then leaves the field empty on both sides,
    // so it compares as equal.
    if (clipboard->supportsSelection())
        clipboard->setText(QStringLiteral("Auswahl"), QClipboard::Selection);
    QFont font(QStringLiteral("Liberation Mono"));
    // A size in pixels keeps the row height independent of the screen's resolution, and with it
    // the points that the mouse steps compute.
    font.setPixelSize(16);
    font.setBold(true);
    memo_->setFont(font);
    edit_->setFont(font);
    // A scroll bar that came and went with the length of the text would change the width of the
    // viewport, and the rows would then wrap elsewhere.
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setTabChangesFocus(true); // as a memo, where Tab leaves
    // Without Wrapping::Anywhere, a row breaks inside a word only if the word is too long for a
    // row of its own.
    edit_->setWordWrapMode(wrapping == Wrapping::Anywhere ? QTextOption::WrapAnywhere
                                                          : QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo_->SetWrapping(wrapping);
    memo_->resize(size);
    edit_->resize(size);
    memo_->move(0, 0);
    edit_->move(size.width() + 10, 0);
    memo_->show();
    edit_->show();
    // The text goes in last, when font, wrapping and size are already set, so neither box starts
    // with rows laid out for another width.
    memo_->SetText(text);
    edit_->setPlainText(text);
}

// The members are destroyed after this body has run. Events the boxes send while they go away are
// therefore ignored, and gListenedTo does not outlive its widget.
Twin::~Twin()
{
    gHeard = nullptr;
    gListenedTo = nullptr;
}

// Keys, input method events and accessibility queries go to this widget, mouse and drag events to
// the Viewport. The cast gives both branches one common type, which the conditional operator
// needs.
QWidget* Twin::Widget(Side side)
{
    return side == Side::Memo ? static_cast<QWidget*>(memo_.get()) : edit_.get();
}

QWidget* Twin::Viewport(Side side)
{
    return side == Side::Memo ? memo_->viewport() : edit_->viewport();
}

int Twin::Length(Side side)
{
    // Qt counts the separator that ends the last paragraph as a character: an empty document has a
    // count of 1, and its length here is 0.
    return side == Side::Memo ? memo_->Length() : edit_->document()->characterCount() - 1;
}

QRect Twin::CaretAt(Side side, int position)
{
    // The same point on both sides: where Qt's box has the caret. (Both show
    // the same rows at the same scroll position, which every step checks.)
    position = std::clamp(position, 0, Length(side));
    // A cursor of its own on the document, so asking for a point does not move the caret of Qt's
    // box. Run acts on the memo first, so for both sides this box is still in its state from
    // before the action, provided the step asks for its points before it sends events.
    QTextCursor cursor(edit_->document());
    cursor.setPosition(position);
    return edit_->cursorRect(cursor);
}

// Reads everything but events and taken, which only Run knows and fills in afterwards. The
// clipboards are shared by both sides, so this must be called before the other side acts.
Twin::State Twin::StateOf(Side side)
{
    State state;
    QClipboard* clipboard = QGuiApplication::clipboard();
    state.clipboard = clipboard->text();
    if (clipboard->supportsSelection())
        state.selection = clipboard->text(QClipboard::Selection);
    if (side == Side::Memo) {
        // Intended: the memo copies a no-break space as one, Qt's box as a blank.
        state.clipboard.replace(QChar::Nbsp, u' ');
        state.selection.replace(QChar::Nbsp, u' ');
    }
    state.inputMethodSelection = Widget(side)->inputMethodQuery(Qt::ImCurrentSelection).toString();
    if (side == Side::Memo) {
        state.text = memo_->TextBetween(0, memo_->Length());
        state.caret = memo_->CaretPosition();
        state.anchor = memo_->AnchorPosition();
        // The scroll bar of a QPlainTextEdit counts rows, not pixels, so the two values can be
        // compared only as long as the memo's bar counts rows too.
        state.topRow = memo_->verticalScrollBar()->value();
    } else {
        // The raw text keeps no-break spaces, which toPlainText would turn into blanks and so hide
        // a difference. It also keeps U+2029 between paragraphs, hence the change to newlines.
        state.text = edit_->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
        state.caret = edit_->textCursor().position();
        state.anchor = edit_->textCursor().anchor();
        state.topRow = edit_->verticalScrollBar()->value();
    }
    return state;
}

// Plays the action on the memo, then on Qt's box, and takes down the state of each before the
// other side can disturb it. The clipboards are left as Qt's box had them at the end, and the next
// Run starts both sides from those.
QString Twin::Run(const std::function<void(Twin&, Side)>& action)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString clipboardBefore = clipboard->text();
    const QString selectionBefore = clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
    State states[2];
    for (const Side side : {Side::Memo, Side::Edit}) {
        // Without this, Qt's box would start from whatever the memo's action had just copied, and
        // a paste would insert different text on the two sides.
        clipboard->setText(clipboardBefore);
        if (clipboard->supportsSelection())
            clipboard->setText(selectionBefore, QClipboard::Selection);
        QStringList heard;
        gListenedTo = Widget(side);
        gHeard = &heard;
        taken_ = true;
        action(*this, side);
        // Lets posted events and timers that are due run while the list is still listening, among
        // them the one DragStep sets to cancel a drag.
        QCoreApplication::processEvents();
        gHeard = nullptr;
        State& state = states[side == Side::Memo ? 0 : 1];
        // This replaces the whole state, so events and taken have to be set after it.
        state = StateOf(side);
        state.events = heard;
        state.taken = taken_;
    }
    // Only an action that neither side could take counts as skipped. If just one side refused, the
    // taken flags differ and the comparison below reports it.
    if (!states[0].taken && !states[1].taken)
        ++skipped_;
    if (states[0] == states[1])
        return QString();
    // Long strings are cut for the report, the text at 80 characters and the others at 40. The
    // comparison used the full strings, so the two lines can look alike when the difference lies
    // further on.
    const auto show = [](const State& state) {
        return QStringLiteral("text \"%1\" caret %2 anchor %3 top row %4 clipboard \"%5\" selection \"%6\" "
                              "input method's selection \"%7\" heard [%8]")
                   .arg(state.text.left(80))
                   .arg(state.caret)
                   .arg(state.anchor)
                   .arg(state.topRow)
                   .arg(state.clipboard.left(40))
                   .arg(state.selection.left(40))
                   .arg(state.inputMethodSelection.left(40))
                   .arg(state.events.join(QStringLiteral(", ")))
            + (state.taken ? QString() : QStringLiteral(" (could not be taken)"));
    };
    // Both states go in with a single call, so a "%2" that happens to stand in the first one is
    // not taken for the place of the second.
    return QStringLiteral("memo: %1\nQt's box: %2").arg(show(states[0]), show(states[1]));
}

// The character counts are compared first, since with different lengths the same offset would no
// longer mean the same place on both sides.
QString Twin::CompareTextQueries()
{
    QAccessibleTextInterface* memo = QAccessible::queryAccessibleInterface(memo_.get())->textInterface();
    QAccessibleTextInterface* edit = QAccessible::queryAccessibleInterface(edit_.get())->textInterface();
    if (memo->characterCount() != edit->characterCount())
        return QStringLiteral("character count %1 against %2").arg(memo->characterCount()).arg(edit->characterCount());
    using Query = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    const std::pair<const char*, Query> queries[] = {{"at", &QAccessibleTextInterface::textAtOffset},
                                                     {"before", &QAccessibleTextInterface::textBeforeOffset},
                                                     {"after", &QAccessibleTextInterface::textAfterOffset}};
    const std::pair<const char*, QAccessible::TextBoundaryType> boundaries[]
        = {{"character", QAccessible::CharBoundary},      {"word", QAccessible::WordBoundary},
           {"sentence", QAccessible::SentenceBoundary},   {"line", QAccessible::LineBoundary},
           {"paragraph", QAccessible::ParagraphBoundary}, {"all", QAccessible::NoBoundary}};
    // The last offset is the one behind the last character, where a caret can stand too; an empty
    // text is therefore still queried once, at 0.
    for (int offset = 0; offset <= edit->characterCount(); ++offset) {
        for (const auto& [queryName, query] : queries) {
            for (const auto& [boundaryName, boundary] : boundaries) {
                // An offset that a query leaves untouched stays at -2, which tells it apart from a
                // -1 given as an answer.
                int memoStart = -2, memoEnd = -2, editStart = -2, editEnd = -2;
                const QString memoText = (memo->*query)(offset, boundary, &memoStart, &memoEnd);
                const QString editText = (edit->*query)(offset, boundary, &editStart, &editEnd);
                if (memoText != editText || memoStart != editStart || memoEnd != editEnd)
                    return QStringLiteral("text %1 offset %2, %3: memo %4-%5 \"%6\", Qt's box %7-%8 \"%9\"")
                        .arg(QString::fromLatin1(queryName))
                        .arg(offset)
                        .arg(QString::fromLatin1(boundaryName))
                        .arg(memoStart)
                        .arg(memoEnd)
                        .arg(memoText)
                        .arg(editStart)
                        .arg(editEnd)
                        .arg(editText);
            }
        }
    }
    return QString();
}

namespace {

// The point dx right of where Qt's box has the caret at position; none above
// the rows on screen, where Qt's box maps a point to another position (one
// of the intended differences).
std::optional<QPoint> PointAt(Twin& twin, Twin::Side side, int position, int dx)
{
    const QPoint point = twin.CaretAt(side, position).topLeft() + QPoint(dx, 3);
    // Three pixels down puts the point inside the row and not on its edge. A caret top at 0 gives
    // y = 3 and is taken; one at -19 gives -16, and there is no point.
    return point.y() >= 3 ? std::optional(point) : std::nullopt;
}

TwinStep KeyStep(const QString& keys)
{
    // Only the first combination of a sequence is used. It is read when the step is made, so
    // running the step does no parsing.
    const QKeyCombination combination = Sequence(keys)[0];
    return [combination](Twin& twin, Twin::Side side) {
        QTest::keyClick(twin.Widget(side), combination.key(), combination.keyboardModifiers());
    };
}

TwinStep TypeStep(const QString& text)
{
    return [text](Twin& twin, Twin::Side side) {
        // One key per character, a surrogate pair in one key as a keyboard sends it.
        for (int index = 0; index < text.size(); ++index) {
            // In "a", an emoji and "b" (four code units), the keys start at 0, 1 and 3: the emoji
            // takes two units, and the index skips the second. A high surrogate at the very end
            // goes out alone.
            const int length = text.at(index).isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
            // The key itself is unknown, so only the text it carries can have an effect, not a
            // shortcut.
            QTest::sendKeyEvent(QTest::Click, twin.Widget(side), Qt::Key_unknown, text.mid(index, length),
                                Qt::NoModifier);
            index += length - 1;
        }
    };
}

TwinStep ClickStep(const QString& verb, int position, int dx)
{
    // Everything is captured by value, as the step is run later, and once for each side.
    return [=](Twin& twin, Twin::Side side) {
        const std::optional<QPoint> point = PointAt(twin, side, position, dx);
        if (!point)
            return twin.CouldNotTake();
        QWidget* viewport = twin.Viewport(side);
        if (verb == QLatin1String("click") || verb == QLatin1String("shift-click"))
            QTest::mouseClick(viewport, Qt::LeftButton,
                              verb == QLatin1String("click") ? Qt::NoModifier : Qt::ShiftModifier, *point);
        else if (verb == QLatin1String("middle-click"))
            QTest::mouseClick(viewport, Qt::MiddleButton, Qt::NoModifier, *point);
        else
            QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, *point);
        // A triple click is the double click sent above plus one more click at the same point, so
        // nothing may come between them.
        if (verb == QLatin1String("triple-click"))
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, *point);
    };
}

TwinStep DragStep(bool byWords, int from, int to)
{
    return [=](Twin& twin, Twin::Side side) {
        // Both points are worked out before the first event, because a press or a scroll could
        // already change where the text stands.
        const std::optional<QPoint> start = PointAt(twin, side, from, 2);
        const std::optional<QPoint> end = PointAt(twin, side, to, 2);
        if (!start || !end)
            return twin.CouldNotTake();
        QWidget* viewport = twin.Viewport(side);
        if (byWords)
            QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, *start);
        // A press on the selection drags it: a real drag waits for the
        // mouse, which no test moves, so it is called off at once.
        QTimer::singleShot(0, [] { QDrag::cancel(); });
        QMouseEvent press = Mouse(QEvent::MouseButtonPress, *start, Qt::LeftButton, Qt::LeftButton, {}, viewport);
        // A move changes no button, so the left one appears only among those held; in the release
        // it is the other way round.
        QMouseEvent move = Mouse(QEvent::MouseMove, *end, Qt::NoButton, Qt::LeftButton, {}, viewport);
        QMouseEvent release = Mouse(QEvent::MouseButtonRelease, *end, Qt::LeftButton, Qt::NoButton, {}, viewport);
        if (!byWords)
            QApplication::sendEvent(viewport, &press);
        QApplication::sendEvent(viewport, &move);
        QApplication::sendEvent(viewport, &release);
    };
}

// Sends what a real drag from elsewhere would send: enter, move, then drop. The mime data may live
// on the stack because sendEvent returns only after the event has been handled.
TwinStep DropStep(int position, const QString& text)
{
    return [=](Twin& twin, Twin::Side side) {
        const std::optional<QPoint> point = PointAt(twin, side, position, 2);
        if (!point)
            return twin.CouldNotTake();
        QMimeData data;
        data.setText(text);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(*point, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(twin.Viewport(side), &enter);
        QDragMoveEvent move(*point, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(twin.Viewport(side), &move);
        QDropEvent drop(*point, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(twin.Viewport(side), &drop);
    };
}

TwinStep InputMethodStep(bool commit, const QString& text)
{
    return [=](Twin& twin, Twin::Side side) {
        // The first argument is the preedit text, shown but not yet part of the document. A commit
        // leaves it empty, which ends any composition, and hands the text over as the commit
        // string.
        QInputMethodEvent event(commit ? QString() : text, {});
        if (commit)
            event.setCommitString(text);
        QApplication::sendEvent(twin.Widget(side), &event);
    };
}

TwinStep AccessibleStep(const QStringList& words)
{
    return [=](Twin& twin, Twin::Side side) {
        // A missing word or one that is not a number counts as 0.
        const auto number = [&](int index) { return words.value(index).toInt(); };
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(twin.Widget(side));
        const QString& verb = words.at(0);
        if (verb == QLatin1String("a11y-caret"))
            box->textInterface()->setCursorPosition(number(1));
        else if (verb == QLatin1String("a11y-select"))
            box->textInterface()->setSelection(0, number(1), number(2));
        else if (verb == QLatin1String("a11y-insert"))
            box->editableTextInterface()->insertText(number(1), words.value(2));
        else if (verb == QLatin1String("a11y-delete"))
            box->editableTextInterface()->deleteText(number(1), number(2));
        else if (verb == QLatin1String("a11y-replace"))
            box->editableTextInterface()->replaceText(number(1), number(2), words.value(3));
        else
            qFatal("unknown step: %s", qPrintable(words.join(u' ')));
    };
}

// What the program does to a box: sets its selection, from anchor to caret,
// or writes its whole text.
TwinStep ProgramStep(const QStringList& words, const QString& rest)
{
    return [=](Twin& twin, Twin::Side side) {
        const int anchor = words.value(1).toInt();
        const int caret = words.value(2).toInt();
        if (words.at(0) == QLatin1String("select") && side == Twin::Side::Memo) {
            twin.memo().SetSelection(anchor, caret);
        } else if (words.at(0) == QLatin1String("select")) {
            QTextCursor cursor = twin.edit().textCursor();
            // The first call moves anchor and caret together, the second only the caret: "select 9
            // 2" ends with the anchor at 9 and the caret at 2. QTextCursor refuses a position out
            // of range and stays put, hence the clamping.
            cursor.setPosition(std::clamp(anchor, 0, twin.Length(side)));
            cursor.setPosition(std::clamp(caret, 0, twin.Length(side)), QTextCursor::KeepAnchor);
            // textCursor returned a copy, so the box changes only once the cursor is set back.
            twin.edit().setTextCursor(cursor);
        } else if (side == Twin::Side::Memo) {
            twin.memo().SetText(rest);
        } else {
            twin.edit().setPlainText(rest);
        }
    };
}

} // namespace

TwinStep Step(const QString& script)
{
    const QStringList words = script.split(u' ');
    const QString verb = words.value(0);
    // Everything after the first blank, with its own blanks kept: "type eins zwei" types "eins
    // zwei". The split into words would lose them.
    const QString rest = script.section(u' ', 1);
    const int first = words.value(1).toInt();
    const int second = words.value(2).toInt();
    if (verb == QLatin1String("key"))
        return KeyStep(rest);
    if (verb == QLatin1String("type"))
        return TypeStep(rest);
    // Takes every verb with this ending; ClickStep tells them apart and treats those it does not
    // test for as a double click.
    if (verb.endsWith(QLatin1String("click")))
        return ClickStep(verb, first, second);
    if (verb == QLatin1String("drag") || verb == QLatin1String("word-drag"))
        return DragStep(verb == QLatin1String("word-drag"), first, second);
    // The text starts after the second blank, so "drop 3 a b" drops "a b" at 3.
    if (verb == QLatin1String("drop"))
        return DropStep(first, script.section(u' ', 2));
    if (verb == QLatin1String("commit") || verb == QLatin1String("preedit"))
        return InputMethodStep(verb == QLatin1String("commit"), rest);
    // Runs once for each side like any step, and sets the same text both times; the mouse
    // selection is left alone.
    if (verb == QLatin1String("clipboard"))
        return [rest](Twin&, Twin::Side) { QGuiApplication::clipboard()->setText(rest); };
    if (verb.startsWith(QLatin1String("a11y-")))
        return AccessibleStep(words);
    if (verb == QLatin1String("select") || verb == QLatin1String("write"))
        return ProgramStep(words, rest);
    qFatal("unknown step: %s", qPrintable(script));
}
