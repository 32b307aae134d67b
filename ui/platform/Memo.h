#pragma once

#include <QPlainTextEdit>

// A multi-line text box: wraps at its width, always shows a vertical scroll
// bar, types a line break on Enter, leaves on Tab and ignores Esc.
// Its text reads with every line break as CR LF.
class Memo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit Memo(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
};
