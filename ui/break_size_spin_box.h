#pragma once

#include <QSpinBox>

// Up/down over the break-size position p (0..4) that shows the break size 4 × 2^p instead of p.
class BreakSizeSpinBox : public QSpinBox {
    Q_OBJECT

  public:
    explicit BreakSizeSpinBox(QWidget* parent = nullptr);

    static int sizeAt(int position) { return 4 << position; }
    int breakSize() const { return sizeAt(value()); }

  protected:
    QString textFromValue(int position) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& cursor) const override;
};
