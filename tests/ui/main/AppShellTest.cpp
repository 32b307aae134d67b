// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "BitBtn.h"
#include "HandlerErrors.h"
#include "Memo.h"
#include "ReplacedDialogs.h"
#include "TForm1.h"
#include "WorkingState.h"
#include "WorkshopSession.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <new>
#include <stdexcept>

namespace {

// Checks the program's shell: its title, its error and notice boxes, what happens when a handler
// throws, and the German texts of Qt's own menu. A modal box blocks its caller, so a test first
// calls ReadNextBox(), then the code that opens the box. The timer set there fires inside the
// box's own event loop, copies the box into a ShownBox and presses OK, after which the blocked
// call returns and the test compares the copy. main() creates the Application object that the
// tests look up to find the error routing and the title.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Reads the modal box that the next call opens, and closes it with OK. It
// looks for the box for at most five seconds; a box never found fails the
// test, and Qt Test's watchdog ends a box left open.
std::shared_ptr<ShownBox> ReadNextBox()
{
    // Shared between the caller and the timer's lambda, so the record stays valid whichever of
    // them lets go of it last.
    auto shown = std::make_shared<ShownBox>();
    auto* poll = new QTimer;
    auto* deadline = new QElapsedTimer;
    deadline->start();
    QObject::connect(poll, &QTimer::timeout, [shown, poll, deadline] {
        // The cast yields null both when no modal window is open and when the open one is not a
        // message box; either way polling goes on until the deadline.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box && deadline->elapsed() < 5000)
            return;
        // The lambda runs inside this timer's own signal, so the timer is deleted later, from the
        // event loop. The elapsed timer sends no signals and can go at once.
        poll->deleteLater();
        delete deadline;
        QVERIFY2(box, "no message box opened within 5 s");
        *shown = {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size())};
        box->button(QMessageBox::Ok)->click();
    });
    poll->start(10);
    return shown;
}

} // namespace

class AppShellTest : public QObject {
    Q_OBJECT

private slots:
    void applicationTitle_data();
    void applicationTitle();
    void errorBoxText_data();
    void errorBoxText();
    void handlerErrorReachesTheErrorBox_data();
    void handlerErrorReachesTheErrorBox();
    void noticeBoxHasOneOkAndNoIcon();
    void faultInAHandlerShowsTheErrorBoxAndTheProgramGoesOn();
    void qtTextsAreGerman();
};

// Rows for the title rule: the folder is dropped, the name ends at its first full stop, and the
// first character stays while the rest turns lower case. So build/Base64.Werkstatt.exe gives
// Base64, and a small first letter, as in base64-werkstatt, is not raised.
void AppShellTest::applicationTitle_data()
{
    QTest::addColumn<QString>("programPath");
    QTest::addColumn<QString>("title");

    // clang-format off
    QTest::newRow("installed") << "/usr/bin/base64-werkstatt" << "base64-werkstatt";
    QTest::newRow("cut at the first full stop") << "build/Base64.Werkstatt.exe" << "Base64";
    QTest::newRow("first character kept, rest lower case") << "PROJECT1" << "Project1";
    // clang-format on
}

void AppShellTest::applicationTitle()
{
    QFETCH(QString, programPath);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(programPath), title);
}

// A full stop is added only when the last character comes after it in code order. The c of
// bad_alloc does, and so does the slash (0x2F), which directly follows the full stop (0x2E); the
// exclamation mark (0x21) comes before it and ends the text as it is. An empty message stays
// empty.
void AppShellTest::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    // clang-format off
    QTest::newRow("letter") << "std::bad_alloc" << "std::bad_alloc.";
    QTest::newRow("full stop") << "Fehler." << "Fehler.";
    QTest::newRow("before the full stop in code order") << "Fehler!" << "Fehler!";
    QTest::newRow("slash comes after it") << "a/" << "a/.";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void AppShellTest::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

void AppShellTest::handlerErrorReachesTheErrorBox_data()
{
    QTest::addColumn<bool>("outOfMemory");
    QTest::addColumn<QString>("shown");

    // clang-format off
    QTest::newRow("memory runs out: said in German") << true << "Zu wenig Arbeitsspeicher.";
    // The exception's text has no full stop; the box adds one by the rule tested in
    // errorBoxText().
    QTest::newRow("any other error: its message") << false << "Division durch null.";
    // clang-format on
}

void AppShellTest::handlerErrorReachesTheErrorBox()
{
    QFETCH(bool, outOfMemory);
    QFETCH(QString, shown);
    // The application object routes handler errors to its error box.
    auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    // The cast succeeds only because main() creates an Application; under a plain QApplication it
    // would be null.
    QVERIFY(application);
    bool earlierStepRan = false;
    bool nextHandlerRan = false;

    // Must come before RunGuarded(), which does not return until the error box is closed.
    const auto box = ReadNextBox();
    RunGuarded([&] {
        earlierStepRan = true;
        if (outOfMemory)
            throw std::bad_alloc();
        throw std::runtime_error("Division durch null");
    });
    // Shows that the exception went no further than its own handler: control came back here and
    // the next handler runs normally.
    RunGuarded([&] { nextHandlerRan = true; });

    QCOMPARE(box->title, application->Title());
    QCOMPARE(box->text, shown);
    QCOMPARE(box->icon, QMessageBox::Critical);
    QCOMPARE(box->buttons, 1);
    QVERIFY(earlierStepRan);
    QVERIFY(nextHandlerRan);
}

void AppShellTest::noticeBoxHasOneOkAndNoIcon()
{
    // The form works on a reference to the session, so the session is declared first and destroyed
    // last.
    WorkshopSession session;
    TForm1 form(session);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* checkBox = form.findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
    checkBox->setFocus();
    const auto shown = ReadNextBox();

    ShowNotice(QStringLiteral("Das Eingabefeld ist bereits leer geschrieben!"), QStringLiteral("Achtung"));

    QCOMPARE(shown->title, QStringLiteral("Achtung"));
    QCOMPARE(shown->text, QStringLiteral("Das Eingabefeld ist bereits leer geschrieben!"));
    QCOMPARE(shown->icon, QMessageBox::NoIcon);
    QCOMPARE(shown->buttons, 1);
    // The focus returns to the check box only after the box has closed and the window is active
    // again, hence the retries.
    QTRY_COMPARE(QApplication::focusWidget(), checkBox);
}

void AppShellTest::faultInAHandlerShowsTheErrorBoxAndTheProgramGoesOn()
{
    auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    WorkshopSession session;
    // A reference into the session, so it shows the values as they stand after each click.
    const WorkingState& state = session.State();
    TForm1 form(session);
    form.show();
    const auto button = [&](const char* name) { return form.findChild<BitBtn*>(QString::fromLatin1(name)); };
    const auto memo = [&](const char* name) { return form.findChild<Memo*>(QString::fromLatin1(name)); };
    // With NEIN the Base64 stage shows a notice, which is where the fault below is raised; with JA
    // there is no notice and nothing would throw.
    form.findChild<QRadioButton*>(QStringLiteral("PaddingRadioNEIN"))->setChecked(true);
    memo("InputMemo")->SetText(QStringLiteral("AB"));
    QTest::mouseClick(button("UTFBtn"), Qt::LeftButton);
    // Memory runs out while the Base64 stage shows its notice (step 8 of 14).
    const auto shown = ReadNextBox();
    {
        // Only the notice is replaced. The error box that reports the exception is still the real
        // one, which the reader above waits for.
        const ReplacedDialogs failing(
            [](Dialogs& dialogs) { dialogs.notice = [](const QString&, const QString&) { throw std::bad_alloc(); }; });
        QTest::mouseClick(button("BASE64Btn"), Qt::LeftButton);
    }

    QCOMPARE(shown->title, application->Title());
    QCOMPARE(shown->text, QStringLiteral("Zu wenig Arbeitsspeicher."));
    QCOMPARE(shown->icon, QMessageBox::Critical);
    QCOMPARE(shown->buttons, 1);
    // What the earlier steps did stays; the later steps did not run.
    QCOMPARE(memo("BASE64BitstreamMemo")->Text(), QStringLiteral("010000 010100 001000"));
    QVERIFY(!button("UTFBtn")->isEnabled());
    QVERIFY(!button("BASE64Btn")->isEnabled());
    QCOMPARE(state.GroupCount, 3u);
    QCOMPARE(state.Base64String, std::string("QUI"));
    // The code is already in the state but not on the form: the notice sits between computing and
    // showing it.
    QVERIFY(memo("BASE64Memo")->Text().isEmpty());
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("PercentLbl"))->text(), QStringLiteral("???"));
    // The busy cursor must be taken off even when the handler ends by an exception.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    // The program goes on handling events.
    QTest::mouseClick(button("RetryBtn"), Qt::LeftButton);
    QVERIFY(button("UTFBtn")->isEnabled());
    QVERIFY(memo("BASE64BitstreamMemo")->Text().isEmpty());
}

void AppShellTest::qtTextsAreGerman()
{
    // Qt's own box and the program's memo speak the same German.
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("x"));
    edit.selectAll();
    Memo memo;
    memo.SetText(QStringLiteral("x"));
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    // Takes over the menu: it reads the captions without separators, deletes the menu and returns
    // the list. A shortcut follows the caption after a tab, so everything from the tab on is cut.
    const auto textsOf = [](QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0);
        }
        delete menu;
        return texts;
    };

    const QStringList german
        = {"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen", "Löschen", "Alles auswählen"};
    QCOMPARE(textsOf(edit.createStandardContextMenu()), german);
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), memo.mapToGlobal(QPoint(5, 5)));
    // A scroll area receives mouse events on its viewport, so the request goes there; the menu is
    // then found as a child of the memo.
    QCoreApplication::sendEvent(memo.viewport(), &request);
    QCOMPARE(textsOf(memo.findChild<QMenu*>()), german);
}

// Written out instead of QTEST_MAIN, because the tests need Application, not QApplication, as the
// one application object. It has to exist before a widget is created. The result is the number of
// failed tests, which is 0 on success.
int main(int argc, char** argv)
{
    Application application(argv[0]);
    AppShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AppShellTest.moc"
