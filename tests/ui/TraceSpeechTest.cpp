// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the trace, with the accessibility bridge
// on as when a screen reader listens.
#include "AccessibleTestMain.h"
#include "FormHarness.h"
#include "Memo.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

// Counts the description changes a screen reader is told of, while it lives.
class DescriptionChanges {
public:
    DescriptionChanges() { previous_ = QAccessible::installUpdateHandler(Count); }
    ~DescriptionChanges() { QAccessible::installUpdateHandler(previous_); }
    int Of(QObject* object) const { return static_cast<int>(counted_.count(object)); }

private:
    static void Count(QAccessibleEvent* event)
    {
        if (event->type() == QAccessible::DescriptionChanged)
            counted_ << event->object();
    }
    static inline QList<QObject*> counted_;
    QAccessible::UpdateHandler previous_;
};

QString Description(Memo* memo)
{
    return QAccessible::queryAccessibleInterface(memo)->text(QAccessible::Description);
}

} // namespace

class TraceSpeechTest : public QObject {
    Q_OBJECT

private slots:
    void theDescriptionChangesOnlyWithThePath();
};

void TraceSpeechTest::theDescriptionChangesOnlyWithThePath()
{
    FormHarness h;
    for (const char* action : {"type=AB", "convert", "toggle", "base64"})
        h.Run(QString::fromLatin1(action));
    Memo* groups = h.MemoNamed(QStringLiteral("BASE64BitstreamMemo")); // "010000 010100 001000"
    groups->setFocus();
    groups->SetSelection(7, 7);
    QTRY_VERIFY(Description(groups).contains(QStringLiteral("010100")));
    const QString secondGroup = Description(groups);
    DescriptionChanges changes;

    for (const int position : {8, 10, 12}) // the same group, so the same path
        groups->SetSelection(position, position);
    QTest::qWait(50);
    QCOMPARE(changes.Of(groups), 0);

    groups->SetSelection(1, 1);
    QTRY_VERIFY(Description(groups) != secondGroup);
    QCOMPARE(changes.Of(groups), 1);
}

ACCESSIBLE_TEST_MAIN(TraceSpeechTest)

#include "TraceSpeechTest.moc"
