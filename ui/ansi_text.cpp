/*
 * Carries text between Qt strings and the core's byte strings, in the ANSI code page or in UTF-8.
 */
#include "ansi_text.h"

#include "store/codepage.h"

#include <QStringDecoder>

QString fromAnsi(std::string_view ansi) {
    return QString::fromStdString(palavrine::utf8FromAnsi(ansi));
}

std::string toAnsi(const QString& text) {
    return palavrine::ansiFromUtf8(text.toStdString());
}

QString fromMessage(std::string_view text) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    // Bytes that are not valid UTF-8 are decoded again as ANSI.
    if (decoder.hasError())
        return fromAnsi(text);
    return decoded;
}
