// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PictureSession.h"

#include <QWidget>

#include <cstdint>

class QLabel;
class QPushButton;
class PictureTable;
class WindowZoom;
class WorkshopSession;
struct TraceView;

// "Blockbild": a window of its own beside the main window, drawing one block
// of three bytes of the workshop's run as its 24 bits, bracketed in eights
// above and in sixes below, with each group's value and Base64 character and
// the padding. "Voriger Block" and "Nächster Block" (Shift+F8 and F8) go
// through the blocks, "Abspielen" builds the picture row by row, "Weiter" and
// "Zurück" step through it. It follows the workshop's trace. Esc closes it.
// It shows the core's picture session: each handler calls the session and
// shows what it then holds.
class BlockPictureWindow : public QWidget {
    Q_OBJECT

public:
    explicit BlockPictureWindow(WorkshopSession& workshop, QWidget* parent = nullptr);

    // Shows the window, the picture's table focused.
    void ShowWindow();
    // The workshop's run anew: after a conversion, the Base64 stage, a padding choice, a reset.
    void Refresh();
    // The block the workshop's trace is in: the view its Trace() returned.
    void ShowBlockOf(const TraceView& trace);
    void ShowBlock(std::uint64_t block);

    void PreviousBlock();
    void NextBlock();
    void Play();
    void Forward();
    void Back();

    const PictureView& View() const { return session_.View(); }
    PictureTable& Table() const { return *table_; }
    WindowZoom& Zoom() { return *zoom_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* MakeButtons();
    QPushButton* MakeButton(QWidget* row, const QString& caption, const QString& name, const char* whatsThis,
                            void (BlockPictureWindow::*clicked)());
    void SetFonts();
    void Present(const PictureOutcome& outcome);
    void Show(const PictureView& view);
    QWidget* ControlOf(PictureControl control) const;

    WorkshopSession& workshop_;
    PictureSession session_;
    QLabel* heading_;
    PictureTable* table_;
    QLabel* note_;
    QLabel* step_;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    WindowZoom* zoom_;
};
