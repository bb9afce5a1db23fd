#pragma once

#include <QString>
#include <QStringView>

/// The key:value lines in which every component and text keeps its configuration.
/// Each line is key + ":" + value + CR LF. Held as raw text so that the first-occurrence
/// rule, empty lines and the line order stay exactly as written.
class AttributeBag
{
public:
    AttributeBag() = default;
    explicit AttributeBag(QString text) : m_text(std::move(text)) {}

    const QString &text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

    friend bool operator==(const AttributeBag &a, const AttributeBag &b) { return a.m_text == b.m_text; }
    friend bool operator!=(const AttributeBag &a, const AttributeBag &b) { return !(a == b); }

private:
    QString m_text;
};

/// The value of the first line whose key is exactly `key`; empty when there is none.
QString bagGet(const AttributeBag &bag, QStringView key);

/// The bag without the first line of `key`.
AttributeBag bagRemove(const AttributeBag &bag, QStringView key);

/// The bag without the first line of `key`, followed by the line key:value.
AttributeBag bagSet(const AttributeBag &bag, QStringView key, QStringView value);

/// A multi-line text as a bag value: every CR LF becomes the three characters "\n\".
QString bagValueFromLines(QString lines);

/// A bag value back as a multi-line text: every "\n\" becomes CR LF.
QString linesFromBagValue(QString value);
