#include "FileDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEvent>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QUrl>

namespace platform {

namespace {
FolderChoiceHook g_folderHook;
FileChoiceHook g_fileHook;
SaveChoiceHook g_saveHook;
DesktopOpenHook g_openHook;

// QComboBox's style option, which only the combo box itself may fill in.
struct ComboOption : QComboBox
{
    using QComboBox::initStyleOption;
};

// Paints the chooser's "look in" box as Qt does, but in the box's own direction:
// Qt's painter takes the application's direction whatever the widget's, so a
// right-to-left program draws "/tmp/a" there as "tmp/a/".
class PathBoxPainter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QComboBox *>(watched);
        if (!box || event->type() != QEvent::Paint)
            return false;
        QStylePainter painter(box);
        painter.setLayoutDirection(box->layoutDirection());
        painter.setPen(box->palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        (box->*(&ComboOption::initStyleOption))(&option);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        // A long path loses its middle, as Qt's own box shows it.
        option.currentText = option.fontMetrics.elidedText(
            option.currentText, Qt::ElideMiddle, field.width() - option.iconSize.width() - 4);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return true;
    }
};

// Qt's own chooser (not the desktop's), which speaks Persian through
// qtbase_fa.qm. In the right-to-left program its "look in" box and file list
// would take the program's direction and draw "/tmp/a" as "tmp/a/": they and
// the file name box read left to right, as paths are written; the rest of the
// dialog stays right to left.
QString choose(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto asWritten = [](QWidget *w) {
        if (w)
            w->setLayoutDirection(Qt::LeftToRight);
    };
    asWritten(dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")));
    if (auto *lookIn = dialog.findChild<QComboBox *>(QStringLiteral("lookInCombo"))) {
        asWritten(lookIn);
        lookIn->installEventFilter(new PathBoxPainter(lookIn));
        // Its list of the folders above, drawn as a list in its own direction
        // (the menu-like default draws in the application's).
        lookIn->setItemDelegate(new QStyledItemDelegate(lookIn));
        asWritten(lookIn->view());
    }
    asWritten(dialog.findChild<QAbstractItemView *>(QStringLiteral("listView")));
    if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        asWritten(details);
        asWritten(details->header());
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}
} // namespace

QString ChooseFolder(QWidget *parent, const QString &startFolder, const QString &title)
{
    if (g_folderHook)
        return g_folderHook(startFolder);
    QFileDialog dialog(parent, title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return choose(dialog);
}

void setFolderChoiceHook(FolderChoiceHook hook)
{
    g_folderHook = std::move(hook);
}

QString ChooseOpenFile(QWidget *parent, const QString &startFolder)
{
    if (g_fileHook)
        return g_fileHook(startFolder);
    QFileDialog dialog(parent, QString(), startFolder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return choose(dialog);
}

void setFileChoiceHook(FileChoiceHook hook)
{
    g_fileHook = std::move(hook);
}

QString ChooseSaveFile(QWidget *parent, const QString &suggestedPath)
{
    if (g_saveHook)
        return g_saveHook(suggestedPath);
    QFileDialog dialog(parent, QString(), suggestedPath);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return choose(dialog);
}

void setSaveChoiceHook(SaveChoiceHook hook)
{
    g_saveHook = std::move(hook);
}

bool OpenWithDesktop(const QString &path)
{
    if (g_openHook)
        return g_openHook(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setDesktopOpenHook(DesktopOpenHook hook)
{
    g_openHook = std::move(hook);
}

} // namespace platform
