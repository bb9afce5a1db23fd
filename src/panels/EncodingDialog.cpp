/*
 * A fixed-size modal dialog that asks for the save encoding, with an ANSI button and a UTF8 button
 * on either side of a save icon. A click on either button stores the encoding together with the
 * checkbox state in m_choice and accepts the dialog. Any other way of closing it leaves m_choice
 * as default-constructed.
 */
#include "EncodingDialog.h"

#include "PlaceControl.h"
#include "canvas/PictureBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

const QString caption = QStringLiteral("选择您希望保存的文件编码");
const QString rememberCaption = QStringLiteral("默认使用此编码，不再询问");
const QSize dialogSize(460, 212);

} // namespace

EncodingDialog::EncodingDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(caption);
    // The controls below sit at fixed pixel positions within this 460 by 212 area, so the dialog
    // is not resizable.
    setFixedSize(dialogSize);

    auto *heading = placeControl<QLabel>(this, u"透明标签1", {75, 15, 304, 32}, caption);
    heading->setAlignment(Qt::AlignCenter);
    QFont font = heading->font();
    font.setPixelSize(18);
    heading->setFont(font);

    auto *ansi = placeControl<QPushButton>(this, u"按钮_ANSI", {22, 67, 170, 70}, QStringLiteral("ANSI"));
    auto *picture = placeControl<PictureBox>(this, u"图片框1", {196, 69, 60, 60});
    // The style's standard save icon, rendered at the 60 by 60 pixel size of its box.
    picture->setPicture(style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(60, 60).toImage());
    auto *utf8 = placeControl<QPushButton>(this, u"按钮_UTF8", {258, 67, 170, 70}, QStringLiteral("UTF8"));
    m_remember = placeControl<QCheckBox>(this, u"选择框_是否询问", {24, 150, 296, 24}, rememberCaption);

    // Neither button is a default: Enter must not pick an encoding by accident.
    ansi->setAutoDefault(false);
    utf8->setAutoDefault(false);
    connect(ansi, &QPushButton::clicked, this, [this] { choose(ExportEncoding::Ansi); });
    connect(utf8, &QPushButton::clicked, this, [this] { choose(ExportEncoding::Utf8); });
}

void EncodingDialog::choose(ExportEncoding encoding)
{
    // Set before accept(), so a caller reading choice() after the dialog returns Accepted finds
    // both the encoding and whether the checkbox was ticked.
    m_choice = {encoding, m_remember->isChecked()};
    accept();
}
