#pragma once

#include <QWidget>

/// The picture that covers the empty Canvas and invites the first drop. It is drawn for
/// whatever size the Canvas gives it.
class DropHint : public QWidget
{
    Q_OBJECT

public:
    explicit DropHint(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
