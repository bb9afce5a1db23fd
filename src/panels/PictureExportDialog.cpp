/*
 * Builds a modal dialog with a file path box, a browse button, three radio buttons for the pixels
 * per unit (1, 2 or 4) and Export and Cancel buttons. choose() runs it and gives back the trimmed
 * path in '/' form with the checked scale, or nothing when the dialog is rejected or the path is
 * blank. browse() only rewrites the path box, so whatever the box holds when Export is pressed is
 * what choice() reads.
 */
#include "PictureExportDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

PictureExportDialog::PictureExportDialog(QWidget *parent, const QString &suggestedPath) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("导出图片"));
    setObjectName(QStringLiteral("窗口_导出图片"));

    m_path = new QLineEdit(QDir::toNativeSeparators(suggestedPath), this);
    m_path->setObjectName(QStringLiteral("编辑框_图片文件"));
    m_path->setMinimumWidth(320);
    auto *browse = new QPushButton(QStringLiteral("浏览…"), this);
    connect(browse, &QPushButton::clicked, this, &PictureExportDialog::browse);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path);
    pathRow->addWidget(browse);

    m_scales = new QButtonGroup(this);
    auto *scaleRow = new QHBoxLayout;
    // Each button's id in the group is its pixel count, so checkedId() in choice() hands back 1, 2
    // or 4 with no lookup.
    const std::pair<int, QString> scales[] = {{1, QStringLiteral("1×")},
                                              {2, QStringLiteral("2×（画布100%）")},
                                              {4, QStringLiteral("4×")}};
    for (const auto &[pixels, label] : scales) {
        auto *button = new QRadioButton(label, this);
        button->setObjectName(QStringLiteral("单选框_图片倍数%1").arg(pixels));
        m_scales->addButton(button, pixels);
        scaleRow->addWidget(button);
    }
    // Starting with one button checked in an exclusive group keeps one checked from then on, so
    // checkedId() never returns -1 here.
    m_scales->button(2)->setChecked(true);
    scaleRow->addStretch();

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("导出"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("文件："), pathRow);
    form->addRow(QStringLiteral("每单位像素："), scaleRow);
    form->addRow(buttons);
}

PictureExportChoice PictureExportDialog::choice() const
{
    // The box shows native separators, so they are turned back into '/' here; on Windows "
    // C:\out\menu.png " becomes "C:/out/menu.png".
    return {QDir::fromNativeSeparators(m_path->text().trimmed()), m_scales->checkedId()};
}

std::optional<PictureExportChoice> PictureExportDialog::choose(QWidget *parent, const QString &suggestedPath)
{
    PictureExportDialog dialog(parent, suggestedPath);
    // Because choice() trims, a path of blanks counts as cancelled, just as an empty one does.
    if (dialog.exec() != QDialog::Accepted || dialog.choice().path.isEmpty())
        return std::nullopt;
    return dialog.choice();
}

void PictureExportDialog::browse()
{
    // The save dialog starts from whatever the box holds, including a path typed by hand. A
    // cancelled save dialog returns an empty string, which leaves the box untouched.
    const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("导出图片"), m_path->text(),
                                                        QStringLiteral("PNG 图片 (*.png)"));
    if (!chosen.isEmpty())
        m_path->setText(QDir::toNativeSeparators(chosen));
}
