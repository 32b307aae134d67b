// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseWindow.h"

#include "AnswerField.h"
#include "ClassSetPages.h"
#include "Dialogs.h"
#include "Handbook.h"
#include "HandlerErrors.h"
#include "LayoutWindowScaler.h"
#include "WindowZoom.h"
#include "Announce.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Lets a learner solve one task stage by stage: ShowTask fetches the task for the chosen charset,
// and BuildFields makes one field for each stage of the chosen direction. An answer goes from its
// field through Check to CheckStage, and the result comes back through Tell as coloured text and
// as an announcement. stages_ holds the state of the current task only and is rebuilt by each
// ShowTask, so pointers to fields or StageField entries do not outlive it. The controls of
// MakeChoices must exist before the first ShowTask, because direction and charset are read from
// the radio buttons, not stored.
constexpr int kDefaultLearners = 30;
constexpr int kMostLearners = 40;

// The core's texts are std::string in UTF-8; answers go back to it the same way through
// toStdString.
QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The text goes into HTML unescaped, so a literal < or & in it must be written as an entity. The
// link is only a fragment: the filter of OpenWhatsThisLinks turns "#üben" into the anchor "üben".
QString WhatsThis(const char* text)
{
    return QStringLiteral("<p>%1</p><p><a href=\"#üben\">Mehr im Handbuch</a></p>").arg(QString::fromUtf8(text));
}

QFont TextFont()
{
    return QFont(QStringLiteral("Liberation Sans"));
}

QFont AnswerFont()
{
    return QFont(QStringLiteral("Liberation Mono"));
}

// Sizes are in pixels, not points, so they do not depend on the screen's dots per inch. Qt accepts
// only values above zero.
QFont Font(QFont font, int pixels, bool bold = false)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

ExerciseWindow::ExerciseWindow(std::function<void(const QString& anchor)> openHandbook, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , sentence_(new QLabel(this))
    , fields_(new QFormLayout)
    , feedback_(new QLabel(this))
    , solvedCount_(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Übungen – Base64-Werkstatt"));
    setObjectName(QStringLiteral("ExerciseWindow"));

    sentence_->setObjectName(QStringLiteral("TaskLabel"));
    sentence_->setWhatsThis(WhatsThis("Die Aufgabe: ein Wort, das du in Base64 kodierst, oder ein Base64-Code, "
                                      "den du dekodierst. Ihre Nummer ist überall dieselbe Aufgabe."));
    feedback_->setObjectName(QStringLiteral("FeedbackLabel"));
    feedback_->setWordWrap(true);
    feedback_->setMinimumHeight(3 * feedback_->fontMetrics().height());
    feedback_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    solvedCount_->setObjectName(QStringLiteral("SolvedCountLabel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeChoices());
    layout->addWidget(sentence_);
    layout->addLayout(fields_);
    layout->addWidget(feedback_);
    layout->addWidget(solvedCount_);
    layout->addWidget(MakeButtons());
    layout->addStretch();

    // MakeClassSet throws when the PDF cannot be written; RunGuarded keeps that out of Qt's event
    // dispatch.
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            [this] { RunGuarded([this] { MakeClassSet(); }); });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this), &QShortcut::activated, this,
            &ExerciseWindow::RepeatFeedback);
    // Focus on something that is no answer field, such as the "Prüfen" button, leaves lastField_
    // as it was; that is how the button still knows which answer is meant.
    focusTracking_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (const StageField& field : stages_) {
            if (field.edit == now)
                lastField_ = field.edit;
        }
    });
    SetFonts();
    ShowTask(1);
    ShowSolvedCount();
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [openHandbook] { openHandbook(QStringLiteral("üben")); });
    OpenWhatsThisLinks(*this, openHandbook);
    // Measured once the fonts are set and the first fields exist, so that the hint includes them.
    // A hint 650 wide gives 720, one of 800 stays 800.
    resize(std::max(720, sizeHint().width()), sizeHint().height());
    // From here on scaler_ is set, and BuildFields hands over the fields it makes. The zoom works
    // on the scaler, so the scaler comes first.
    scaler_ = new LayoutWindowScaler(this);
    zoom_ = new WindowZoom(this, QStringLiteral("Übungen"), *scaler_);
}

ExerciseWindow::~ExerciseWindow()
{
    // QWidget hands the focus on while it destroys the controls, after the fields are gone.
    disconnect(focusTracking_);
}

// Sets directions_, charsets_ and number_; the returned row is the ancestor of their controls, so
// Qt deletes them with the window.
QWidget* ExerciseWindow::MakeChoices()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // A choice's radio buttons have the ids of its enum's values, the first chosen.
    const auto group = [&](const QString& title, const QList<QPair<QString, int>>& choices,
                           const QString& objectPrefix, QButtonGroup*& buttons, const char* whatsThis) {
        auto* box = new QGroupBox(title, row);
        box->setWhatsThis(WhatsThis(whatsThis));
        auto* boxLayout = new QHBoxLayout(box);
        buttons = new QButtonGroup(box);
        for (const auto& [caption, id] : choices) {
            auto* button = new QRadioButton(caption, box);
            button->setObjectName(objectPrefix + QString::number(id));
            buttons->addButton(button, id);
            boxLayout->addWidget(button);
        }
        // Checked before the signals are connected below, so the first choice does not start
        // ChangeTask while the window is half made.
        buttons->button(choices.front().second)->setChecked(true);
        layout->addWidget(box);
    };
    group(QStringLiteral("Richtung"),
          {{QStringLiteral("&Kodieren"), static_cast<int>(Direction::Encode)},
           {QStringLiteral("&Dekodieren"), static_cast<int>(Direction::Decode)}},
          QStringLiteral("DirectionRadio"), directions_,
          "Kodieren: ein Wort Schritt für Schritt in Base64 verwandeln. Dekodieren: einen Base64-Code Schritt für "
          "Schritt zurück in sein Wort.");
    group(QStringLiteral("Zeichensatz"),
          {{QStringLiteral("&Windows-1252"), static_cast<int>(Charset::Windows1252)},
           {QStringLiteral("&UTF-8"), static_cast<int>(Charset::Utf8)}},
          QStringLiteral("CharsetRadio"), charsets_,
          "In Windows-1252 ist jedes Zeichen ein Byte, auch „ä“. In UTF-8 werden Umlaute und „ß“ zu zwei Bytes.");
    number_ = new QSpinBox(row);
    number_->setObjectName(QStringLiteral("TaskNumberBox"));
    number_->setRange(1, ExerciseTaskCount());
    number_->setAccessibleName(QStringLiteral("Aufgabe Nummer"));
    number_->setWhatsThis(WhatsThis("Die Nummer der Aufgabe: dieselbe Nummer ist überall dieselbe Aufgabe, auch "
                                    "auf einem Blatt des Klassensatzes."));
    auto* numberLabel = new QLabel(QStringLiteral("&Aufgabe Nr.:"), row);
    numberLabel->setBuddy(number_);
    layout->addWidget(numberLabel);
    layout->addWidget(number_);
    layout->addStretch();
    // Toggled, not clicked: a screen reader's toggle action does not click.
    for (QButtonGroup* choice : {directions_, charsets_}) {
        // A switch sends this twice, for the button going off and for the one coming on. Acting on
        // the second alone rebuilds the fields once. The number stays, so the learner sees the
        // same task in the other direction or charset.
        connect(choice, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked)
                ChangeTask(task_.number);
        });
    }
    // ShowTask also sets this box. It stores the new task before it does, so the numbers agree
    // here and the task is not built a second time.
    connect(number_, &QSpinBox::valueChanged, this, [this](int number) {
        if (number != task_.number)
            ChangeTask(number);
    });
    return row;
}

QWidget* ExerciseWindow::MakeButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const QString& caption, const QString& name, const char* whatsThis, auto clicked) {
        auto* pushButton = new QPushButton(caption, row);
        pushButton->setObjectName(name);
        pushButton->setAutoDefault(false);
        pushButton->setWhatsThis(WhatsThis(whatsThis));
        connect(pushButton, &QPushButton::clicked, this, clicked);
        layout->addWidget(pushButton);
    };
    button(QStringLiteral("&Prüfen"), QStringLiteral("CheckBtn"),
           "Prüft den Schritt, in dessen Feld du zuletzt warst. Die Eingabetaste in einem Feld prüft dieses Feld.",
           [this] {
               // lastField_ is null after a new task until a field gets the focus; then no entry
               // matches and the first unsolved stage is checked.
               const auto field = std::find_if(stages_.begin(), stages_.end(),
                                               [this](const StageField& f) { return f.edit == lastField_; });
               if (field != stages_.end())
                   Check(field->stage);
               else if (StageField* unsolved = FirstUnsolved())
                   Check(unsolved->stage);
           });
    button(QStringLiteral("&Lösung zeigen"), QStringLiteral("SolutionBtn"),
           "Trägt die Lösung des nächsten offenen Schritts ein. Sie zählt nicht als gelöst.",
           [this] { ShowNextSolution(); });
    button(QStringLiteral("&Neue Aufgabe"), QStringLiteral("NextTaskBtn"),
           "Zeigt die nächste Aufgabe; die Aufgaben werden nach und nach länger.", [this] { NextTask(); });
    layout->addStretch();
    return row;
}

// The window's fonts at 100 %: its text, the task, the feedback; the answers' are the fields' own.
void ExerciseWindow::SetFonts()
{
    setFont(Font(TextFont(), 14));
    sentence_->setFont(Font(TextFont(), 18, true));
    feedback_->setFont(Font(TextFont(), 15));
}

// The cast relies on a button being checked at all times: checkedId gives -1 otherwise.
// MakeChoices checks one in each group, and an exclusive group lets the user switch but not clear
// it.
Direction ExerciseWindow::CurrentDirection() const
{
    return static_cast<Direction>(directions_->checkedId());
}

Charset ExerciseWindow::CurrentCharset() const
{
    return static_cast<Charset>(charsets_->checkedId());
}

// Also brings a window that is already open to the front. With every stage solved, the focus stays
// where it was.
void ExerciseWindow::ShowWindow()
{
    show();
    raise();
    activateWindow();
    if (StageField* field = FirstUnsolved())
        field->edit->setFocus();
}

// The number must lie in the box's range, from 1 to ExerciseTaskCount(); the box would clamp
// another one and no longer match task_. The sentence is set before BuildFields, which copies it
// into each field's description.
void ExerciseWindow::ShowTask(int number)
{
    task_ = ExerciseTaskNumbered(number, CurrentCharset());
    number_->setValue(number);
    sentence_->setText(FromUtf8(TaskHeading(task_, CurrentDirection())));
    BuildFields();
    feedback_->clear();
}

// For changes made on the choices or the number box. Unlike NextTask it moves no focus to a field,
// so the task has to be announced.
void ExerciseWindow::ChangeTask(int number)
{
    ShowTask(number);
    // On the control that changed it, which keeps the focus.
    Announce(focusWidget(), sentence_->text());
}

// Throws away the fields with their answers, solved marks and wrong tries, and makes new ones for
// the current direction.
void ExerciseWindow::BuildFields()
{
    // Asked before the rows go, as removeRow deletes the field lastField_ points to.
    const bool hadFocus = lastField_ && lastField_->hasFocus();
    while (fields_->rowCount() > 0)
        fields_->removeRow(0);
    stages_.clear();
    // Cleared only after the removal: deleting a focused field passes the focus on, and the focus
    // tracking may set lastField_ to another old field meanwhile.
    lastField_ = nullptr;
    for (const Stage stage : StagesOf(CurrentDirection())) {
        const QString name = QString::fromUtf8(StageName(stage));
        auto* edit = new AnswerField(this);
        edit->setFont(Font(AnswerFont(), 16));
        edit->setObjectName(name + QStringLiteral("Field"));
        edit->setAccessibleName(name);
        // Said with the field's name as it gets the focus, and on "Where am I".
        edit->setAccessibleDescription(sentence_->text());
        edit->setWhatsThis(WhatsThis("Hier schreibst du das Ergebnis dieses Schritts. Leerzeichen zwischen den "
                                     "Gruppen darfst du weglassen, Hex-Ziffern klein oder groß schreiben. Die "
                                     "Eingabetaste prüft es; Alt+R lässt einen Bildschirmleser die Rückmeldung noch "
                                     "einmal sagen."));
        auto* label = new QLabel(name + u':', this);
        label->setBuddy(edit);
        fields_->addRow(label, edit);
        if (scaler_) { // not while the window is made: the scaler takes every control there is then
            scaler_->Add(label);
            scaler_->Add(edit);
        }
        stages_.push_back({stage, label, edit});
        // Captures the stage, not a reference to its entry: stages_ may move its entries as it
        // grows.
        connect(edit, &QLineEdit::returnPressed, this, [this, stage] { Check(stage); });
    }
    // The focused field was deleted, so the focus goes to its successor at the top. If the focus
    // was elsewhere, it is left alone.
    if (hadFocus)
        stages_.front().edit->setFocus();
}

// Null when the stage does not belong to the current direction. The field lives until the next
// BuildFields.
QLineEdit* ExerciseWindow::Field(Stage stage) const
{
    const StageField* field = FieldOf(stage);
    return field ? field->edit : nullptr;
}

const ExerciseWindow::StageField* ExerciseWindow::FieldOf(Stage stage) const
{
    const auto field = std::find_if(stages_.begin(), stages_.end(), [stage](const StageField& f) { return f.stage == stage; });
    return field != stages_.end() ? &*field : nullptr;
}

// The cast is sound because this overload is called on a non-const window, whose entries are not
// const either.
ExerciseWindow::StageField* ExerciseWindow::FieldOf(Stage stage)
{
    return const_cast<StageField*>(std::as_const(*this).FieldOf(stage));
}

// First in stage order, not the next after the current one: with stages 1 and 3 solved it gives
// stage 2.
ExerciseWindow::StageField* ExerciseWindow::FirstUnsolved()
{
    for (StageField& field : stages_) {
        if (!field.solved)
            return &field;
    }
    return nullptr;
}

// Does nothing for a stage that is solved or not in this direction, so Enter in a solved field
// cannot count it twice.
void ExerciseWindow::Check(Stage stage)
{
    StageField* field = FieldOf(stage);
    if (!field || field->solved)
        return;
    // Passes the wrong tries made before this one: 0 for the first wrong answer, 1 for the second.
    // The count goes up afterwards, and only if the check says something was answered.
    const StageCheck check =
        CheckStage(task_, CurrentDirection(), stage, field->edit->text().toStdString(), field->wrongTries);
    if (!check.right) {
        if (check.answered)
            ++field->wrongTries;
        field->edit->setFocus(); // back from "Prüfen", to mend the answer
        Tell(FromUtf8(check.feedback), field->edit, Tone::Wrong);
        return;
    }
    ++solvedByLearner_;
    ShowSolvedCount();
    MarkSolved(*field);
    // Searched after MarkSolved, or it could find the stage just solved. The focus moves before
    // Tell, so the announcement is made on the field the learner is now in.
    StageField* next = FirstUnsolved();
    if (next)
        next->edit->setFocus();
    Tell(next ? QStringLiteral("Richtig.") : QStringLiteral("Richtig. Die Aufgabe ist gelöst."),
         next ? next->edit : field->edit, Tone::Right);
}

// Read-only rather than disabled, so the answer can still be focused, read and copied. Counting is
// left to Check, since ShowNextSolution marks stages too.
void ExerciseWindow::MarkSolved(StageField& field)
{
    field.solved = true;
    field.edit->setReadOnly(true);
    field.label->setText(QString::fromUtf8(StageName(field.stage)) + QStringLiteral(": ✓"));
}

// Fills in the first open stage, replacing whatever was typed there. solvedByLearner_ is not
// touched.
void ExerciseWindow::ShowNextSolution()
{
    StageField* field = FirstUnsolved();
    if (!field) {
        Tell(QStringLiteral("Alle Schritte sind schon gelöst. „Neue Aufgabe“ zeigt die nächste."), focusWidget());
        return;
    }
    field->edit->setText(FromUtf8(Solution(task_, field->stage)));
    MarkSolved(*field);
    // After the last stage there is no next field, and the message is announced on whatever has
    // the focus.
    QWidget* about = focusWidget();
    if (StageField* next = FirstUnsolved()) {
        next->edit->setFocus();
        about = next->edit;
    }
    Tell(QStringLiteral("Die Lösung für „%1“ steht jetzt im Feld.").arg(QString::fromUtf8(StageName(field->stage))),
         about);
}

void ExerciseWindow::NextTask()
{
    // Wraps round at the end: with 50 tasks, 49 gives 50 and 50 gives 50 % 50 + 1 = 1.
    ShowTask(task_.number % ExerciseTaskCount() + 1);
    // A new field: a screen reader says its name and the task.
    stages_.front().edit->setFocus();
}

// The feedback is empty from ShowTask until the first Tell; the task is said in that time.
void ExerciseWindow::RepeatFeedback()
{
    Announce(focusWidget(), feedback_->text().isEmpty() ? sentence_->text() : feedback_->text());
}

// Puts a message on the screen and announces it on the control it is about; the text stays for
// RepeatFeedback until the next message or task.
void ExerciseWindow::Tell(const QString& feedback, QWidget* about, Tone tone)
{
    // The words say it; the colour only helps the eye (both at least 7:1 on the window's grey).
    const QColor colour[] = {palette().color(QPalette::WindowText), QColor(0x00, 0x50, 0x00), QColor(0x8B, 0x00, 0x00)};
    QPalette colours = feedback_->palette();
    // The tone is the index, so the colours must stand in the enum's order: Neutral 0, Right 1,
    // Wrong 2.
    colours.setColor(QPalette::WindowText, colour[static_cast<int>(tone)]);
    feedback_->setPalette(colours);
    feedback_->setText(feedback);
    Announce(about, feedback);
}

// The count runs over all tasks while the window exists; a new task does not reset it.
void ExerciseWindow::ShowSolvedCount()
{
    solvedCount_->setText(QStringLiteral("Gelöste Schritte: %1").arg(solvedByLearner_));
}

// Cancelling either dialog ends it with nothing written. A failed write is thrown as an error with
// the file's name, so a caller in an event handler needs RunGuarded.
void ExerciseWindow::MakeClassSet()
{
    const std::optional<int> learners =
        AskNumber(QStringLiteral("Klassensatz"), QStringLiteral("Wie viele Lernende?"), kDefaultLearners, 1,
                  kMostLearners);
    if (!learners)
        return;
    const QString fileName = AskSaveFile(QStringLiteral("Klassensatz speichern"), QStringLiteral("Klassensatz.pdf"),
                                         QStringLiteral("PDF-Dateien (*.pdf)"));
    if (fileName.isEmpty())
        return;
    const std::vector<ExerciseTask> tasks = ClassSetTasks(task_.number, *learners, CurrentCharset());
    if (!WriteClassSetPdf(tasks, CurrentDirection(), fileName))
        throw std::runtime_error(
            QStringLiteral("Der Klassensatz konnte nicht nach „%1“ geschrieben werden").arg(fileName).toStdString());
    Announce(focusWidget(), QStringLiteral("Klassensatz mit %1 Blättern gespeichert.").arg(*learners));
}

// Esc with a modifier, such as Shift+Esc, does not close the window and goes to QWidget like other
// keys.
void ExerciseWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}
