/*
 * A fixed-size, window-modal settings dialog for one project. Its fields start from the project's
 * four counting options. Save writes them back to the project and then calls onSave_, while
 * Cancel, Escape or closing the window leave the project as it was. Both ways out set the
 * isPresented_ binding to false, and the closing_ flag lets only the first of them act.
 */
#include "app/screens/ProjectConfigurationSheet.h"

#include "common/CounterOptions.h"
#include "core/Project.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

namespace {

QString label(const counterOptions::CountingOption& option)
{
    // The length is passed explicitly, so the label's text need not end in a null character.
    return QString::fromUtf8(option.label.data(), qsizetype(option.label.size()));
}

} // namespace

ProjectConfigurationSheet::ProjectConfigurationSheet(Binding<bool> isPresented, std::shared_ptr<Project> project,
                                                     std::function<void()> onSave, QWidget* parent)
    : QDialog(parent), isPresented_(std::move(isPresented)), project_(std::move(project)), onSave_(std::move(onSave))
{
    setWindowTitle(QStringLiteral("Settings"));
    // Window modality blocks input only to the parent window and its ancestors, not to other
    // top-level windows.
    setWindowModality(Qt::WindowModal);
    setFixedSize(300, 300);

    // The field starts with the project's stored text; the placeholder, the option's label, shows
    // only while the field is empty.
    excludeExtensions_ = new QLineEdit(QString::fromStdString(project_->ignoreExtensions), this);
    excludeExtensions_->setPlaceholderText(label(counterOptions::ignoreExtensions));
    excludeExtensions_->setClearButtonEnabled(true);
    // The field's own label, which stays once the placeholder has given
    // way to what is typed; it names the field for a screen reader and
    // Alt+E goes to it.
    auto* extensionsLabel = new QLabel(QStringLiteral("&Extensions to ignore:"), this);
    extensionsLabel->setBuddy(excludeExtensions_);
    ignoreMinified_ = new QCheckBox(label(counterOptions::ignoreMinified), this);
    ignoreMinified_->setChecked(project_->ignoreMinified);
    ignoreGenerated_ = new QCheckBox(label(counterOptions::ignoreGenerated), this);
    ignoreGenerated_->setChecked(project_->ignoreGenerated);
    omitDuplicates_ = new QCheckBox(label(counterOptions::omitDuplicates), this);
    omitDuplicates_->setChecked(project_->omitDuplicates);
    save_ = new QPushButton(QStringLiteral("Save settings"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    // Return saves (Escape cancels), but on a button that has the focus,
    // which it presses.
    save_->setDefault(true);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addStretch(1);
    layout->addWidget(extensionsLabel);
    layout->addWidget(excludeExtensions_);
    layout->addWidget(ignoreMinified_);
    layout->addWidget(ignoreGenerated_);
    layout->addWidget(omitDuplicates_);
    layout->addStretch(1);
    layout->addWidget(divider);
    layout->addLayout(buttons);

    connect(save_, &QPushButton::clicked, this, &ProjectConfigurationSheet::saveSettings);
    connect(cancel_, &QPushButton::clicked, this, &ProjectConfigurationSheet::cancel);
}

void ProjectConfigurationSheet::saveSettings()
{
    // Whichever of save and cancel comes first wins; any later call returns here, so the project
    // is written and onSave_ called at most once.
    if (closing_)
        return;
    closing_ = true;
    // All four fields are written before isPresented_ changes and before onSave_ runs, so both see
    // the new values.
    project_->ignoreExtensions = excludeExtensions_->text().toStdString();
    project_->ignoreMinified = ignoreMinified_->isChecked();
    project_->ignoreGenerated = ignoreGenerated_->isChecked();
    project_->omitDuplicates = omitDuplicates_->isChecked();
    isPresented_.set(false);
    QDialog::accept();
    if (onSave_)
        onSave_();
}

void ProjectConfigurationSheet::cancel()
{
    if (closing_)
        return;
    closing_ = true;
    isPresented_.set(false);
    QDialog::reject();
}

// Escape and the window's close button reach the dialog through reject, so they take the same path
// as Cancel, binding update included; cancel calls QDialog::reject directly, so this never
// recurses.
void ProjectConfigurationSheet::reject()
{
    cancel();
}

} // namespace qm
