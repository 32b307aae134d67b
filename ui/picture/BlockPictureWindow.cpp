// SPDX-License-Identifier: GPL-3.0-or-later
#include "BlockPictureWindow.h"

#include "PictureTable.h"
#include "WorkshopPicture.h"

#include "Announce.h"
#include "LayoutWindowScaler.h"
#include "WindowZoom.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Shows a picture session in a window and turns buttons and keys into calls on that session. A
// handler calls session_ and hands the outcome to Present(), which draws the session's view with
// Show(), then settles the focus and speaks last. What is shown lives in session_; the widgets are
// set from its view afresh each time. The constructor has to make the buttons before SetFonts()
// and Refresh(), because both reach through the button pointers.
QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QString WhatsThis(const char* text)
{
    return QStringLiteral("<p>%1</p>").arg(QString::fromUtf8(text));
}

QFont Font(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

BlockPictureWindow::BlockPictureWindow(WorkshopSession& workshop, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , workshop_(workshop)
    , heading_(new QLabel(this))
    , table_(new PictureTable(this))
    , note_(new QLabel(this))
    , step_(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Blockbild – Base64-Werkstatt"));
    setObjectName(QStringLiteral("BlockPictureWindow"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    heading_->setObjectName(QStringLiteral("PictureHeading"));
    note_->setObjectName(QStringLiteral("PictureNote"));
    step_->setObjectName(QStringLiteral("PictureStep"));
    for (QLabel* label : {note_, step_}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    table_->setWhatsThis(WhatsThis("Ein Block aus drei Bytes: oben die Zeichen, ihre Hex-Codes und die Bytes, in "
                                   "der Mitte die 24 Bits, unten die 6-Bit-Gruppen, ihre Werte und die "
                                   "Base64-Zeichen. Die Pfeiltasten gehen von Zelle zu Zelle."));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(table_, 0, Qt::AlignHCenter);
    layout->addWidget(note_);
    layout->addWidget(step_);
    layout->addStretch();
    layout->addWidget(MakeButtons());

    // These work wherever the focus is in the window, and also while the button is disabled: the
    // session gets the call all the same.
    connect(new QShortcut(QKeySequence(Qt::Key_F8), this), &QShortcut::activated, this, &BlockPictureWindow::NextBlock);
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8), this), &QShortcut::activated, this,
            &BlockPictureWindow::PreviousBlock);
    SetFonts();
    Refresh();
    // Measured once the fonts and the first picture are in, since both decide the size hint; three
    // more lines in the note's font leave room for a text that wraps.
    resize(sizeHint().width(), sizeHint().height() + 3 * note_->fontMetrics().height());
    // zoom_ has no value until here, so nothing called earlier in the constructor may use Zoom().
    zoom_ = new WindowZoom(this, QStringLiteral("Blockbild"), *new LayoutWindowScaler(this));
}

// Needs a layout on row already, as the button goes to its end: the order of calls is the order on
// the screen and for the Tab key.
QPushButton* BlockPictureWindow::MakeButton(QWidget* row, const QString& caption, const QString& name,
                                            const char* whatsThis, void (BlockPictureWindow::*clicked)())
{
    auto* button = new QPushButton(caption, row);
    button->setObjectName(name);
    button->setAutoDefault(true); // Enter presses it, outside a dialog too
    button->setWhatsThis(WhatsThis(whatsThis));
    connect(button, &QPushButton::clicked, this, clicked);
    row->layout()->addWidget(button);
    return button;
}

QWidget* BlockPictureWindow::MakeButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The access letters V, N, A, Z and E all differ; a letter used twice would move the focus
    // between its buttons instead of pressing one.
    previous_ = MakeButton(row, QStringLiteral("&Voriger Block"), QStringLiteral("PreviousBlockBtn"),
                           "Zeigt den Block davor (Umschalt+F8).", &BlockPictureWindow::PreviousBlock);
    next_ = MakeButton(row, QStringLiteral("&Nächster Block"), QStringLiteral("NextBlockBtn"),
                       "Zeigt den Block danach (F8).", &BlockPictureWindow::NextBlock);
    layout->addStretch();
    play_ = MakeButton(row, QStringLiteral("&Abspielen"), QStringLiteral("PlayBtn"),
                       "Baut das Bild Zeile für Zeile auf, von den Zeichen bis zum Base64-Code.",
                       &BlockPictureWindow::Play);
    back_ = MakeButton(row, QStringLiteral("&Zurück"), QStringLiteral("BackBtn"), "Einen Schritt des Aufbaus zurück.",
                       &BlockPictureWindow::Back);
    forward_ = MakeButton(row, QStringLiteral("W&eiter"), QStringLiteral("ForwardBtn"),
                          "Der nächste Schritt des Aufbaus.", &BlockPictureWindow::Forward);
    return row;
}

// The window's fonts at 100 %; the table's are its own.
void BlockPictureWindow::SetFonts()
{
    setFont(Font(16));
    heading_->setFont(Font(22, true));
    note_->setFont(Font(17));
    step_->setFont(Font(17));
    for (QPushButton* button : {previous_, next_, play_, back_, forward_})
        button->setFont(Font(16, true));
}

// Serves a window already open behind another too: show() changes nothing then, and the next two
// calls bring it forward.
void BlockPictureWindow::ShowWindow()
{
    show();
    raise();
    activateWindow();
    table_->setFocus();
}

void BlockPictureWindow::Refresh()
{
    Present(ShowRunOf(session_, workshop_));
}

// Brings the session to the workshop's present run first, so that FollowTrace() works on that run.
// Both steps present their outcome, so both may speak.
void BlockPictureWindow::ShowBlockOf(const TraceView& trace)
{
    Refresh();
    Present(session_.FollowTrace(trace, FormsOf(workshop_.View())));
}

void BlockPictureWindow::ShowBlock(std::uint64_t block)
{
    Present(session_.ShowBlock(block));
}

void BlockPictureWindow::PreviousBlock()
{
    Present(session_.PreviousBlock());
}

void BlockPictureWindow::NextBlock()
{
    Present(session_.NextBlock());
}

void BlockPictureWindow::Play()
{
    Present(session_.Play());
}

void BlockPictureWindow::Forward()
{
    Present(session_.Forward());
}

void BlockPictureWindow::Back()
{
    Present(session_.Back());
}

QWidget* BlockPictureWindow::ControlOf(PictureControl control) const
{
    switch (control) {
    case PictureControl::Picture: return table_;
    case PictureControl::PreviousBlock: return previous_;
    case PictureControl::NextBlock: return next_;
    case PictureControl::Play: return play_;
    case PictureControl::Forward: return forward_;
    case PictureControl::Back: return back_;
    }
    return table_;
}

void BlockPictureWindow::Present(const PictureOutcome& outcome)
{
    // Looked up before Show(), because Qt moves the focus on from a button that gets disabled, and
    // the one pressed could not be told afterwards. If "Weiter" is disabled by its own press, the
    // focus goes to the control outcome.focus names. With the keyboard in another window
    // hasFocus() is false, and no focus is set here.
    QWidget* pressed = focusWidget();
    const bool pressedHadFocus = pressed && pressed->hasFocus();
    Show(session_.View());
    if (outcome.focus && pressedHadFocus && !pressed->isEnabled())
        ControlOf(*outcome.focus)->setFocus();
    // The focus is settled by now, which matters to the announcement: it is tied to the control
    // that has the focus.
    if (outcome.spoken.empty())
        return;
    // On a cell of the table (F8 there), a reader hears the table anew: the same words as its name and description.
    if (table_->hasFocus())
        table_->ReadAsArrived();
    else
        Announce(focusWidget(), FromUtf8(outcome.spoken));
}

void BlockPictureWindow::Show(const PictureView& view)
{
    heading_->setText(FromUtf8(view.picture.heading));
    table_->Show(view);
    note_->setText(FromUtf8(view.picture.note));
    // An empty note is hidden, as a visible empty label would still take up room in the layout.
    note_->setVisible(view.ShowsNote() && !view.picture.note.empty());
    step_->setText(view.step ? FromUtf8(view.step->adds + "\n" + view.step->spoken) : QString());
    step_->setVisible(view.step.has_value());
    previous_->setEnabled(view.enabled.previousBlock);
    next_->setEnabled(view.enabled.nextBlock);
    play_->setEnabled(view.enabled.play);
    back_->setEnabled(view.enabled.back);
    forward_->setEnabled(view.enabled.forward);
}

void BlockPictureWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys come here once the focused child has left them unhandled. Esc with Shift or another
    // modifier held goes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}
