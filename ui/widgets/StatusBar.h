// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>

class QLabel;

// A status bar divided into panels with sunken borders and left-aligned
// texts. Panels are placed at exact pixel edges; the last one reaches to
// the bar's right end.
class StatusBar : public QStatusBar {
    Q_OBJECT

public:
    struct Panel {
        QString text;
        int width;
        QString description;     // for screen readers: what a value panel counts
        bool labelsNext = false; // a caption: screen readers read it with the next panel
    };

    explicit StatusBar(QWidget* parent = nullptr);

    void SetPanels(const QList<Panel>& panels);
    void SetPanelText(int index, const QString& text);
    QString PanelText(int index) const;
    // Panel widths at this scale of the ones given.
    void SetScale(qreal scale);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlacePanels();

    QWidget* holder_;
    QList<QLabel*> labels_;
    QList<int> widths_;
    qreal scale_ = 1.0;
};
