// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseWindow.h"

#include "Announce.h"
#include "AnswerField.h"
#include "ClassSetPages.h"
#include "Dialogs.h"
#include "ExerciseTables.h"
#include "ExerciseTablesPanel.h"
#include "Handbook.h"
#include "HandlerErrors.h"
#include "LayoutWindowScaler.h"
#include "WindowScaler.h"
#include "WindowZoom.h"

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
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The text goes into HTML as it stands, so a „<“ or „&“ in it would have to be written as an
// entity. The link carries the handbook's anchor as its fragment, which OpenWhatsThisLinks hands
// to openHandbook.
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

QFont Font(QFont font, int pixels, bool bold = false)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The window's layout at a zoom step, then its width: the tables beside the
// task, where shown, are no part of the window's size at 100 %.
class ZoomBesideTables : public WindowScaler {
public:
    ZoomBesideTables(LayoutWindowScaler& layout, std::function<void(qreal)> fitWidth)
        : layout_(layout)
        , fitWidth_(std::move(fitWidth))
    {
    }

    // The layout goes first: fitWidth_ measures the contents, and would otherwise measure them at
    // the step before.
    void Apply(qreal scale) override
    {
        layout_.Apply(scale);
        fitWidth_(scale);
    }

private:
    LayoutWindowScaler& layout_;
    std::function<void(qreal)> fitWidth_;
};

} // namespace

ExerciseWindow::ExerciseWindow(std::function<void(const QString& anchor)> openHandbook, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , area_(new QScrollArea(this))
    , sentence_(new QLabel(this))
    , fields_(new QFormLayout)
    , feedback_(new QLabel(this))
    , solvedCount_(new QLabel(this))
    // Made before the choices: the fields, made last, lead on to them by Tab.
    , tables_(new ExerciseTablesPanel(WhatsThis("Zum Nachschlagen: das Base64-Alphabet, jedes Zeichen mit seinem "
                                                "Wert, und die Hex-Codes der Zeichen im gewählten Zeichensatz. Die "
                                                "Pfeiltasten gehen durch die Zeilen, Tab verlässt die Tabelle."),
                                      this))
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

    // Zoomed beyond the screen, the window stays on it and shows the rest by scroll bars.
    area_->setObjectName(QStringLiteral("ExerciseArea"));
    area_->setFrameShape(QFrame::NoFrame);
    area_->setWidgetResizable(true);
    area_->setFocusPolicy(Qt::NoFocus); // Tab goes from control to control, not to the area holding them
    auto* content = new QWidget(area_);
    auto* besideTables = new QHBoxLayout(content);
    // The margins of the window's own layout, as if it held the controls itself.
    besideTables->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this),
                                     style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this),
                                     style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this),
                                     style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this));
    auto* layout = new QVBoxLayout;
    // Joined to the contents' layout before anything is added, so that each control put in becomes
    // a child of content. The scroll area moves them with it, and findChildren below finds them.
    besideTables->addLayout(layout, 1);
    besideTables->addWidget(tables_);
    // Hidden outright, not just not yet shown: FitWidth asks isHidden, and a hidden widget takes
    // no room in the layout, so the width measured below is that without the tables.
    tables_->hide();
    // Makes number_, directions_, charsets_ and tablesButton_, so it has to run before the first
    // Show, which writes to the first three.
    layout->addWidget(MakeChoices());
    layout->addWidget(sentence_);
    layout->addLayout(fields_);
    layout->addWidget(feedback_);
    layout->addWidget(solvedCount_);
    layout->addWidget(MakeButtons());
    layout->addStretch();
    area_->setWidget(content);
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(area_);

    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            [this] { RunGuarded([this] { MakeClassSet(); }); });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this), &QShortcut::activated, this,
            &ExerciseWindow::RepeatFeedback);
    // now is null when the focus leaves the application. The session is told of each answer field
    // entered, so that a click on the check button, which may take the focus itself, still finds
    // the field last used.
    focusTracking_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && area_->widget()->isAncestorOf(now))
            area_->ensureWidgetVisible(now);
        for (const AnswerFieldWidgets& field : stages_) {
            if (field.edit == now)
                session_.EnterField(field.stage);
        }
    });
    // Fonts come before any measuring. Show then builds the first fields while scaler_ is still
    // null, and the scaler made further down takes them in with the other controls.
    SetFonts();
    Show(session_.View());
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [openHandbook] { openHandbook(QStringLiteral("üben")); });
    OpenWhatsThisLinks(*this, openHandbook);
    content->installEventFilter(this);
    // Measured as shown: polished by the style, the layout's hints taken afresh.
    for (QWidget* control : content->findChildren<QWidget*>())
        control->ensurePolished();
    content->layout()->invalidate();
    content->layout()->activate();
    HoldTheLayout();
    // At least 720 wide: a layout asking for 650 still gets 720, one asking for 800 gets 800. The
    // width is kept as the base that FitWidth multiplies by the scale.
    resize(std::max(720, content->sizeHint().width()), content->sizeHint().height());
    widthAtFullSize_ = width();
    scaler_ = new LayoutWindowScaler(this);
    // The chain of a zoom step: WindowZoom is given zoomScaler_, which scales the layout by
    // scaler_ and then calls FitWidth. Each is made before the one that takes it.
    zoomScaler_ = std::make_unique<ZoomBesideTables>(*scaler_, [this](qreal scale) { FitWidth(scale); });
    zoom_ = new WindowZoom(this, QStringLiteral("Übungen"), *zoomScaler_);
    connect(zoom_, &WindowZoom::Zoomed, this, [this] {
        // Once the scroll area has taken the layout's new size.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (QWidget* now = focusWidget())
                    area_->ensureWidgetVisible(now);
            },
            Qt::QueuedConnection);
    });
}

ExerciseWindow::~ExerciseWindow()
{
    // QWidget hands the focus on while it destroys the controls, after the fields are gone.
    disconnect(focusTracking_);
}

QWidget* ExerciseWindow::MakeChoices()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // A choice's radio buttons have the ids of its enum's values, the first chosen.
    const auto group = [&](const QString& title, const QList<QPair<QString, int>>& choices, const QString& objectPrefix,
                           QButtonGroup*& buttons, const char* whatsThis) {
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
        // choices must not be empty. The handlers are connected further down, so checking the
        // first button here tells the session nothing.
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
    // After the task's number, before the buttons and the fields, where the focus goes by Tab.
    QString tablesCaption = FromUtf8(std::string(kTablesButton));
    // Alt+T presses the button: the mark goes before the last capital T, so „Die Tabellen“ would
    // become „Die &Tabellen“. The caption must have a T.
    tablesCaption.insert(tablesCaption.lastIndexOf(u'T'), u'&');
    tablesButton_ = new QPushButton(tablesCaption, row);
    tablesButton_->setObjectName(QStringLiteral("TablesBtn"));
    tablesButton_->setCheckable(true);
    tablesButton_->setAutoDefault(false);
    tablesButton_->setWhatsThis(WhatsThis("Zeigt neben der Aufgabe das Base64-Alphabet und die Hex-Codes der "
                                          "Zeichen, zum Nachschlagen wie auf einem Blatt; noch einmal gedrückt, "
                                          "blendet es sie wieder aus."));
    // Runs for a click, a screen reader's toggle and ShowTables alike. The visibility is set
    // first, as FitWidth asks for it; the division by 100.0 turns 150 percent into the scale 1.5.
    // zoom_ must exist, so the button cannot be toggled before the constructor is done.
    connect(tablesButton_, &QPushButton::toggled, this, [this](bool shown) {
        tables_->setVisible(shown);
        FitWidth(zoom_->Percent() / 100.0);
    });
    layout->addWidget(tablesButton_);
    // Toggled, not clicked: a screen reader's toggle action does not click.
    connect(directions_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A switch sends two signals, one for the button unchecked and one for the button checked;
        // only the second counts. When Show sets the button itself, the session already has that
        // value and the comparison ends it there, so Show does not start another Present.
        if (checked && static_cast<Direction>(id) != session_.View().direction)
            Present(session_.ChooseDirection(static_cast<Direction>(id)));
    });
    connect(charsets_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && static_cast<Charset>(id) != session_.View().charset)
            Present(session_.ChooseCharset(static_cast<Charset>(id)));
    });
    // Connected only after setRange, which lifts the box's initial 0 to 1 and would otherwise
    // choose a task while the window is still being built.
    connect(number_, &QSpinBox::valueChanged, this, [this](int number) { Present(session_.ChooseTask(number)); });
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
               if (const std::optional<Stage> stage = session_.FieldToCheck())
                   Check(*stage);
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

Direction ExerciseWindow::CurrentDirection() const
{
    return session_.View().direction;
}

Charset ExerciseWindow::CurrentCharset() const
{
    return session_.View().charset;
}

// Serves the first opening and each return to the window. Present comes last so that the focus and
// the spoken words go to a window that is already shown.
void ExerciseWindow::ShowWindow()
{
    show();
    raise();
    activateWindow();
    Present(session_.Open());
}

// Puts a session's outcome on the screen in a fixed order: the view first, since it may replace
// the fields, then the filled text, the focus and the speech, which look their fields up afresh.
// The stages the outcome names must have a field in the current view.
void ExerciseWindow::Present(const ExerciseOutcome& outcome)
{
    // Read before Show, which may delete the field that has the focus; afterwards the answer would
    // be lost.
    const bool focusInField = std::any_of(stages_.begin(), stages_.end(),
                                          [](const AnswerFieldWidgets& field) { return field.edit->hasFocus(); });
    Show(session_.View());
    if (outcome.filled && outcome.filledField)
        FieldOf(*outcome.filledField)->edit->setText(FromUtf8(*outcome.filled));
    // With onlyFromAField the focus moves only if the learner was in a field; from a button it
    // stays where it is.
    if (outcome.focus && (!outcome.focus->onlyFromAField || focusInField))
        FieldOf(outcome.focus->field)->edit->setFocus();
    if (outcome.spoken) {
        QWidget* about = outcome.spokenOn ? FieldOf(*outcome.spokenOn)->edit : focusWidget();
        Announce(about, FromUtf8(*outcome.spoken));
    }
}

void ExerciseWindow::Show(const ExerciseView& view)
{
    number_->setValue(view.number);
    directions_->button(static_cast<int>(view.direction))->setChecked(true);
    charsets_->button(static_cast<int>(view.charset))->setChecked(true);
    sentence_->setText(FromUtf8(view.heading));
    // Fields are rebuilt only for a new version, so what the learner typed and the place of the
    // caret survive a check that keeps the version. shownFields_ starts at 0, so the session's
    // first version has to differ from 0: the loop below relies on stages_ having an entry for
    // each of the view's fields, in the same order.
    if (view.fieldsVersion != shownFields_) {
        BuildFields(view);
        tables_->Show(TablesFor(session_.Task()));
    }
    for (std::size_t index = 0; index < view.fields.size(); ++index) {
        const AnswerFieldView& field = view.fields[index];
        stages_[index].label->setText(FromUtf8(field.label));
        stages_[index].edit->setReadOnly(field.solved);
    }
    SetFeedback(FromUtf8(view.feedback), view.tone);
    solvedCount_->setText(FromUtf8(view.solvedCount));
}

void ExerciseWindow::BuildFields(const ExerciseView& view)
{
    shownFields_ = view.fieldsVersion;
    // removeRow deletes the row's label and field, so the pointers in stages_ lead nowhere until
    // it is cleared. They must not be followed in between; the focus handler merely compares them.
    while (fields_->rowCount() > 0)
        fields_->removeRow(0);
    stages_.clear();
    for (const AnswerFieldView& field : view.fields) {
        const QString name = FromUtf8(field.name);
        auto* edit = new AnswerField(this);
        edit->setFont(Font(AnswerFont(), 16));
        edit->setObjectName(name + QStringLiteral("Field"));
        edit->setAccessibleName(name);
        // Said with the field's name as it gets the focus, and on "Where am I".
        edit->setAccessibleDescription(FromUtf8(view.heading));
        edit->setWhatsThis(WhatsThis("Hier schreibst du das Ergebnis dieses Schritts. Leerzeichen zwischen den "
                                     "Gruppen darfst du weglassen, Hex-Ziffern klein oder groß schreiben. Die "
                                     "Eingabetaste prüft es; Alt+R lässt einen Bildschirmleser die Rückmeldung noch "
                                     "einmal sagen."));
        auto* label = new QLabel(FromUtf8(field.label), this);
        label->setBuddy(edit);
        fields_->addRow(label, edit);
        if (scaler_) { // not while the window is made: the scaler takes every control there is then
            scaler_->Add(label);
            scaler_->Add(edit);
        }
        const Stage stage = field.stage;
        stages_.push_back({stage, label, edit});
        connect(edit, &QLineEdit::returnPressed, this, [this, stage] { Check(stage); });
    }
}

void ExerciseWindow::ShowTables(bool shown)
{
    // Goes through the button, so its pressed state and the tables agree. Asking for the state
    // already set sends no toggled signal and changes nothing.
    tablesButton_->setChecked(shown);
}

// The width is worked out from the one at 100 %, not from the present one, so repeated zooming
// adds up no rounding, and a width dragged by hand is given up. With 720 as the base, scale 1.25,
// a spacing of 6 and tables 300 wide: 720 * 1.25 + 6 + 300 = 1206. The height is left alone.
void ExerciseWindow::FitWidth(qreal scale)
{
    QWidget* content = area_->widget();
    content->layout()->activate(); // the least size without the tables, once hidden
    // The least size must be lowered before the resize: with the tables just hidden, the old one
    // would stop the window from shrinking.
    HoldTheLayout();
    // isHidden rather than isVisible: it answers for the tables alone, so it is right even while
    // the window itself is not shown.
    const int beside = tables_->isHidden() ? 0 : content->layout()->spacing() + tables_->sizeHint().width();
    resize(qRound(widthAtFullSize_ * scale) + beside, height());
    // zoom_ is still null while WindowZoom's constructor runs, should it apply a scale there.
    if (zoom_)
        zoom_->KeepOnScreen();
}

// The window no smaller than its layout while the screen has room for it;
// beyond that the window stays on the screen and scrolls.
void ExerciseWindow::HoldTheLayout()
{
    const QSize least = area_->widget()->minimumSizeHint();
    // boundedTo takes the smaller of each side: a layout of 900 x 1100 in a room of 1280 x 1000
    // gives 900 x 1000. Before zoom_ exists, the layout's full least size is taken.
    setMinimumSize(zoom_ ? least.boundedTo(zoom_->Room()) : least);
}

bool ExerciseWindow::eventFilter(QObject* watched, QEvent* event)
{
    // After the layout has taken its new least size: a longer task or feedback, a zoom step.
    if (watched == area_->widget() && event->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(this, &ExerciseWindow::HoldTheLayout, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

QLineEdit* ExerciseWindow::Field(Stage stage) const
{
    const AnswerFieldWidgets* field = FieldOf(stage);
    return field ? field->edit : nullptr;
}

// The pointer leads into stages_ and is good until the next BuildFields. A stage that has no field
// now gives null, which Field and Check handle, while Present counts on a hit.
const ExerciseWindow::AnswerFieldWidgets* ExerciseWindow::FieldOf(Stage stage) const
{
    const auto field = std::find_if(stages_.begin(), stages_.end(),
                                    [stage](const AnswerFieldWidgets& f) { return f.stage == stage; });
    return field != stages_.end() ? &*field : nullptr;
}

void ExerciseWindow::Check(Stage stage)
{
    if (const AnswerFieldWidgets* field = FieldOf(stage))
        Present(session_.Check(stage, field->edit->text().toStdString()));
}

void ExerciseWindow::ShowNextSolution()
{
    Present(session_.ShowSolution());
}

void ExerciseWindow::NextTask()
{
    Present(session_.NewTask());
}

void ExerciseWindow::RepeatFeedback()
{
    Present(session_.RepeatFeedback());
}

void ExerciseWindow::SetFeedback(const QString& feedback, Tone tone)
{
    // The words say it; the colour only helps the eye (both at least 7:1 on the window's grey).
    const QColor colour[] = {palette().color(QPalette::WindowText), QColor(0x00, 0x50, 0x00), QColor(0x8B, 0x00, 0x00)};
    QPalette colours = feedback_->palette();
    // The index is the enum's value, so colour has to list its entries in the order of Tone's
    // values: 0 the window's text colour, 1 green, 2 dark red.
    colours.setColor(QPalette::WindowText, colour[static_cast<int>(tone)]);
    feedback_->setPalette(colours);
    feedback_->setText(feedback);
}

// No number or an empty file name ends it with nothing written. On a failed write it throws, so a
// caller in an event handler has to run it guarded, as the Ctrl+P shortcut does; the spoken
// confirmation is reached only after a successful write.
void ExerciseWindow::MakeClassSet()
{
    const std::optional<int> learners = AskNumber(QStringLiteral("Klassensatz"), QStringLiteral("Wie viele Lernende?"),
                                                  kDefaultLearners, 1, kMostLearners);
    if (!learners)
        return;
    const QString fileName = AskSaveFile(QStringLiteral("Klassensatz speichern"), QStringLiteral("Klassensatz.pdf"),
                                         QStringLiteral("PDF-Dateien (*.pdf)"));
    if (fileName.isEmpty())
        return;
    const std::vector<ExerciseTask> tasks
        = ClassSetTasks(session_.View().number, *learners, CurrentDirection(), CurrentCharset());
    if (!WriteClassSetPdf(tasks, CurrentDirection(), fileName))
        throw std::runtime_error(
            QStringLiteral("Der Klassensatz konnte nicht nach „%1“ geschrieben werden").arg(fileName).toStdString());
    Announce(focusWidget(), SavedClassSetSpeech(*learners, fileName));
}

void ExerciseWindow::keyPressEvent(QKeyEvent* event)
{
    // Only the bare key closes; with Shift or Ctrl it goes on to QWidget. Unless
    // Qt::WA_DeleteOnClose is set, close merely hides the window, and its session stays for the
    // next ShowWindow.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}
