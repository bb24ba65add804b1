/*
 * Draws the program's mark into a pixmap and shows it in a label that emits clicked() when a
 * left-button release lands inside it.
 */
#include "logo_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

// Drawn rather than loaded, so the program needs no image file beside it.
QPixmap drawLogo(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x4e, 0x79));
    // The corner radius is a sixth of the side, about 9.3 pixels at the 56 pixels the label uses.
    painter.drawRoundedRect(QRectF(0, 0, side, side), side / 6.0, side / 6.0);
    // Four seats of a debate, one per corner.
    painter.setBrush(QColor(0xf2, 0xc1, 0x4e));
    // Each seat's diameter is a seventh of the side, 8 pixels at 56, centred at 22% and 78% of the
    // side on each axis.
    const qreal seat = side / 7.0;
    for (const QPointF& corner :
         {QPointF(0.22, 0.22), QPointF(0.78, 0.22), QPointF(0.22, 0.78), QPointF(0.78, 0.78)})
        painter.drawEllipse(QPointF(corner.x() * side, corner.y() * side), seat / 2, seat / 2);
    QFont font = painter.font();
    font.setBold(true);
    // The letter is half the side tall, 28 pixels at 56.
    font.setPixelSize(side / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QStringLiteral("P"));
    return pixmap;
}

} // namespace

LogoLabel::LogoLabel(QWidget* parent) : QLabel(parent) {
    setPixmap(drawLogo(56));
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Palavrine home page"));
    setToolTipDuration(8000);
}

void LogoLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the label before release does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    // The base handler still runs, whether or not the click was emitted.
    QLabel::mouseReleaseEvent(event);
}
