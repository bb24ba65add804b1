#pragma once

#include <QLabel>

// The program's mark in the main window; a click asks for the project's home page.
class LogoLabel : public QLabel {
    Q_OBJECT

  public:
    explicit LogoLabel(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
