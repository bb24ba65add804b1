#pragma once

#include "tabroom/lifecycle.h"

#include <QDialog>

#include <vector>

// Reports, after New, which templates were copied into the new tournament folder.
class TFormInitialisation : public QDialog {
    Q_OBJECT

  public:
    explicit TFormInitialisation(const std::vector<palavrine::TemplateCopy>& copies,
                                 QWidget* parent = nullptr);
};
