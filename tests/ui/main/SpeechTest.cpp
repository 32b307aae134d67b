// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears, checked where it hears it: the events on the
// accessibility bus, read through a connection of the test's own, with the
// accessibility bridge on as when a screen reader listens.
#include "AccessibleTestMain.h"
#include "BitBtn.h"
#include "ExerciseWindow.h"
#include "FormHarness.h"
#include "Memo.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLineEdit>
#include <QTest>

namespace {

const QString kListener = QStringLiteral("speech-test-listener");

// Every description change sent on the accessibility bus while it lives:
// from whom, for which object, and its text, if it carries one.
class BusListener : public QObject {
    Q_OBJECT

public:
    struct Heard {
        QString object; // the accessible name of the object it is about
        QString text;
        bool carriesText;
    };

    BusListener()
    {
        const QDBusMessage ask
            = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                             QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        const QString address = QDBusConnection::sessionBus().call(ask).arguments().value(0).toString();
        QDBusConnection bus = QDBusConnection::connectToBus(address, kListener);
        bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                    QStringLiteral("PropertyChange"), this, SLOT(Receive(QDBusMessage)));
        bus.connect(QString(), kMarkPath, kMarkInterface, QStringLiteral("Mark"), this, SLOT(Marked()));
    }
    ~BusListener() override { QDBusConnection::disconnectFromBus(kListener); }

    // Waits until all the program has sent so far has arrived: a mark sent
    // after it on the same connection arrives after it.
    bool Settle()
    {
        QCoreApplication::processEvents(); // an update the overlay has pending
        ++marksSent_;
        QDBusConnection(QStringLiteral("a11y"))
            .send(QDBusMessage::createSignal(kMarkPath, kMarkInterface, QStringLiteral("Mark")));
        return QTest::qWaitFor([this] { return marksReceived_ == marksSent_; }, 10'000);
    }

    QList<Heard> heard;

private slots:
    void Marked() { ++marksReceived_; }

    void Receive(const QDBusMessage& message)
    {
        const QVariantList arguments = message.arguments();
        if (arguments.value(0).toString() != QLatin1String("accessible-description"))
            return;
        const QVariant value = arguments.value(3).value<QDBusVariant>().variant();
        heard << Heard{NameOf(message), value.toString(), value.typeId() == QMetaType::QString};
    }

private:
    static inline const QString kMarkPath = QStringLiteral("/speech_test");
    static inline const QString kMarkInterface = QStringLiteral("io.github.base64_werkstatt.SpeechTest");

    // Asks the object the event names for its name, as a screen reader would.
    static QString NameOf(const QDBusMessage& event)
    {
        QDBusMessage ask = QDBusMessage::createMethodCall(
            event.service(), event.path(), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        ask << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
        // The program answers on this thread: keep its events going while waiting.
        const QDBusMessage answer = QDBusConnection(kListener).call(ask, QDBus::BlockWithGui, 5'000);
        return answer.arguments().value(0).value<QDBusVariant>().variant().toString();
    }

    int marksSent_ = 0;
    int marksReceived_ = 0;
};

QString Description(Memo* memo)
{
    return QAccessible::queryAccessibleInterface(memo)->text(QAccessible::Description);
}

} // namespace

class SpeechTest : public QObject {
    Q_OBJECT

private slots:
    void thePathIsHeardOnceWhenItChanges();
    void nothingIsTracedWhileTyping();
    void everyButtonIsHeard_data();
    void everyButtonIsHeard();
    void everyExerciseFeedbackIsHeard_data();
    void everyExerciseFeedbackIsHeard();
};

void SpeechTest::thePathIsHeardOnceWhenItChanges()
{
    BusListener listener;
    FormHarness h;
    QApplication::setActiveWindow(&h.form);
    for (const char* action : {"type=AB", "convert", "toggle", "base64"})
        h.Run(QString::fromLatin1(action));
    Memo* groups = h.MemoNamed(QStringLiteral("BASE64BitstreamMemo")); // "010000 010100 001000"
    QVERIFY(listener.Settle());
    listener.heard.clear();

    // The reader reads the description itself when the focus arrives.
    groups->setFocus();
    groups->SetSelection(7, 7);
    QTRY_VERIFY(Description(groups).contains(QStringLiteral("(010100)")));
    QVERIFY(listener.Settle());
    QCOMPARE(listener.heard.size(), 0);

    for (const int position : {8, 10, 12}) // the same group, so the same path
        groups->SetSelection(position, position);
    QVERIFY(listener.Settle());
    QCOMPARE(listener.heard.size(), 0);

    groups->SetSelection(1, 1);
    QTRY_COMPARE(listener.heard.size(), 1);
    QCOMPARE(listener.heard[0].text, Description(groups));
    QVERIFY(listener.heard[0].text.contains(QStringLiteral("(010000)")));
    QVERIFY(listener.heard[0].carriesText);
    QCOMPARE(listener.heard[0].object, groups->accessibleName());
}

void SpeechTest::nothingIsTracedWhileTyping()
{
    BusListener listener;
    FormHarness h;
    QApplication::setActiveWindow(&h.form);
    h.Run(QStringLiteral("type=AB"));
    Memo* input = h.MemoNamed(QStringLiteral("InputMemo"));
    input->setFocus();
    QVERIFY(listener.Settle());
    listener.heard.clear();

    // Before the conversion nothing is traced, so nothing is heard.
    QTest::keyClick(input, Qt::Key_End);
    QTest::keyClick(input, Qt::Key_Left);
    QVERIFY(listener.Settle());
    QCOMPARE(listener.heard.size(), 0);

    h.Run(QStringLiteral("convert"));
    input->setFocus();
    QVERIFY(listener.Settle());
    QTest::keyClick(input, Qt::Key_Left);
    QTRY_COMPARE(listener.heard.size(), 2); // the conversion's result, then the path of "A"
    QVERIFY(listener.heard[1].text.startsWith(QStringLiteral("Zeichen 1 „A“")));

    // The first key typed ends the trace, which a reader forgets; the next keys say nothing more.
    QTest::keyClicks(input, QStringLiteral("xyz"));
    QVERIFY(listener.Settle());
    QCOMPARE(listener.heard.size(), 3);
    QCOMPARE(listener.heard[2].text, QString());
    QVERIFY(listener.heard[2].carriesText);
}

void SpeechTest::everyButtonIsHeard_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("on"); // the control the learner is on afterwards

    const QString code136 = QStringLiteral("QUFB").repeated(10);
    // clang-format off
    QTest::newRow("conversion") << QStringList{"type=Man"} << "UTFBtn"
                                << "3 Zeichen in Hex-Code und Bitmuster umgewandelt."
                                << "Eingabetext in HEX konverteiert";
    QTest::newRow("separators inserted")
        << QStringList{"type=Man", "convert"} << "SeperateBtn"
        << "Trennzeichen eingefügt. Die Schaltfläche heißt jetzt Blocktext." << "Blocktext";
    QTest::newRow("separators removed")
        << QStringList{"type=Man", "convert", "toggle"} << "SeperateBtn"
        << "Trennzeichen entfernt. Die Schaltfläche heißt jetzt Trennzeichen einfügen."
        << "Trennzeichen einfügen";
    QTest::newRow("Base64 code") << QStringList{"type=Man", "convert"} << "BASE64Btn" << "BASE64-Code: TWFu"
                                 << "BASE64-Code";
    // The edge of what is said whole: 40 characters, and the next codes, of 42 and 44.
    QTest::newRow("a code of 40 characters is said whole")
        << QStringList{"type=" + QString(30, u'A'), "convert"} << "BASE64Btn"
        << "BASE64-Code: " + QStringLiteral("QUFB").repeated(10) << "BASE64-Code";
    QTest::newRow("a code of 42 characters is cut")
        << QStringList{"type=" + QString(31, u'A'), "NEIN", "convert"} << "BASE64Btn"
        << "BASE64-Code, 42 Zeichen: " + QStringLiteral("QUFB").repeated(10) + " …" << "BASE64-Code";
    QTest::newRow("a code of 44 characters is cut")
        << QStringList{"type=" + QString(31, u'A'), "convert"} << "BASE64Btn"
        << "BASE64-Code, 44 Zeichen: " + QStringLiteral("QUFB").repeated(10) + " …" << "BASE64-Code";
    QTest::newRow("a long Base64 code is cut")
        << QStringList{"type=" + QString(102, u'A'), "convert"} << "BASE64Btn"
        << "BASE64-Code, 136 Zeichen: " + code136 + " …" << "BASE64-Code";
    QTest::newRow("Wiederholen") << QStringList{"type=Man", "convert"} << "RetryBtn"
                                 << "Zurückgesetzt, alle Felder sind leer." << "Wiederholen";
    QTest::newRow("Eingabetext löschen") << QStringList{"type=Man"} << "DelTextBtn" << "Eingabetext gelöscht."
                                         << "Eingabetext löschen";
    QTest::newRow("a refusal is a notice, not heard twice")
        << QStringList{"type="} << "DelTextBtn" << "" << "";
    // clang-format on
}

// Pressed with the Space key on the focused button, as a learner does.
void SpeechTest::everyButtonIsHeard()
{
    QFETCH(QStringList, before);
    QFETCH(QString, button);
    QFETCH(QString, heard);
    QFETCH(QString, on);
    BusListener listener;
    FormHarness h;
    QApplication::setActiveWindow(&h.form);
    for (const QString& action : before)
        h.Run(action);
    BitBtn* pressed = h.Button(button);
    pressed->setFocus();
    QVERIFY(listener.Settle());
    listener.heard.clear();

    QTest::keyClick(pressed, Qt::Key_Space);

    QVERIFY(listener.Settle());
    if (heard.isEmpty()) {
        QCOMPARE(listener.heard.size(), 0);
        return;
    }
    QCOMPARE(listener.heard.size(), 1); // a result box the focus moves to is read by the reader, not announced
    QCOMPARE(listener.heard[0].text, heard);
    QCOMPARE(listener.heard[0].object, on);
}

void SpeechTest::everyExerciseFeedbackIsHeard_data()
{
    QTest::addColumn<QString>("typed"); // into the Hex-Codes field of "Arm", then Enter; empty: "Lösung zeigen"
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("on");

    // clang-format off
    QTest::newRow("a slip") << "65 114 109"
                            << "65 ist der Code von Zeichen 1 („A“) im Zehnersystem (dezimal). Schreibe jeden Code "
                               "mit zwei Hex-Ziffern, also 41."
                            << "Hex-Codes";
    QTest::newRow("a right stage, heard on the next field") << "41 72 6D" << "Richtig." << "Bits";
    QTest::newRow("a solution shown") << "" << "Die Lösung für „Hex-Codes“ steht jetzt im Feld." << "Bits";
    // clang-format on
}

// The feedback is heard once, on the field the learner is on afterwards.
void SpeechTest::everyExerciseFeedbackIsHeard()
{
    QFETCH(QString, typed);
    QFETCH(QString, heard);
    QFETCH(QString, on);
    BusListener listener;
    FormHarness h;
    // The window manager activates the form it maps first, then the exercises.
    QVERIFY(QTest::qWaitForWindowActive(&h.form));
    ExerciseWindow& exercises = h.form.ExercisesWindow();
    exercises.ShowWindow();
    // Not qWaitForWindowActive: Qt takes a window that stands over another as
    // active with it, so that wait ended with the form's activation, and on a
    // busy machine the learner's keys came before the window manager had
    // activated the exercises (whose announcements then waited for it).
    QVERIFY(QTest::qWaitFor([&exercises] { return exercises.isActiveWindow(); }));
    QLineEdit* field = exercises.Field(Stage::HexCodes);
    field->setFocus();
    QVERIFY(listener.Settle());
    listener.heard.clear();

    if (typed.isEmpty()) {
        exercises.ShowNextSolution();
    } else {
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    }

    QVERIFY(listener.Settle());
    QCOMPARE(listener.heard.size(), 1);
    QCOMPARE(listener.heard[0].text, heard);
    QVERIFY(listener.heard[0].carriesText);
    QCOMPARE(listener.heard[0].object, on);
}

ACCESSIBLE_TEST_MAIN(SpeechTest)

#include "SpeechTest.moc"
