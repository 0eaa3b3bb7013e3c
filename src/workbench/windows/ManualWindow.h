#pragma once
// TFrmHandleiding: the manual window: one paragraph of help per sheet in a scrolling box.

#include <QDialog>

class TFrmHandleiding : public QDialog {
    Q_OBJECT
public:
    explicit TFrmHandleiding(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
