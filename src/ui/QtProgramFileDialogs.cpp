#include "ui/QtProgramFileDialogs.h"

#include "core/texts/ConsoleWindowTexts.h"
#include "core/texts/ProgramTexts.h"
#include "platform/AppDataRoot.h"
#include "ui/QtText.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace krn {

namespace {

constexpr const char* kDefaultSuffix = "krn";

// Qt's own texts of the dialog (buttons, column titles) in Russian while the console speaks
// Russian; English needs no translation. Removed again when the dialog closes.
class DialogTranslation {
public:
    explicit DialogTranslation(Language language) {
        if (language != Language::Russian)
            return;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral("qtbase_ru"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(translator.get()))
            m_translator = std::move(translator);
    }
    ~DialogTranslation() {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }
    DialogTranslation(const DialogTranslation&) = delete;
    DialogTranslation& operator=(const DialogTranslation&) = delete;

private:
    std::unique_ptr<QTranslator> m_translator;
};

// Shared set-up: a Qt dialog (the same on every platform and usable by touch), sized for a
// finger, in the console's language.
void prepare(QFileDialog& dialog, const MessageCatalogue& catalogue, const QString& name,
             const QString& title) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(QString::fromLatin1(kDefaultSuffix));
    dialog.setNameFilters(qtNameFilters(catalogue.text(texts::programs::kFileFilter)).split(";;"));
    dialog.resize(920, 600);
}

std::optional<std::filesystem::path> chosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return toPath(dialog.selectedFiles().front());
}

// "Save masses..." without its ellipsis as the save dialog's title.
QString saveTitle(const MessageCatalogue& catalogue) {
    QString title = qtext(catalogue, texts::form1::kMmSave);
    while (title.endsWith('.'))
        title.chop(1);
    return title;
}

} // namespace

QString qtNameFilters(std::string_view pairs) {
    const QStringList parts = qtext(pairs).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // "*.*" would leave out names without a dot on systems that do not fold it to "*".
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        const QString& description = parts[i];
        filters << (description.endsWith(')')
                        ? description
                        : QStringLiteral("%1 (%2)").arg(description, patterns));
    }
    return filters.join(QStringLiteral(";;"));
}

QtProgramFileDialogs::QtProgramFileDialogs(const MessageCatalogue& catalogue, QWidget* owner,
                                           std::filesystem::path firstOpenFolder,
                                           std::filesystem::path fallbackSaveFolder)
    : m_catalogue(catalogue)
    , m_owner(owner)
    , m_openFolder(std::move(firstOpenFolder))
    , m_fallbackSaveFolder(std::move(fallbackSaveFolder)) {}

std::optional<std::filesystem::path>
QtProgramFileDialogs::chooseFileToOpen(std::string_view title) {
    const DialogTranslation translation(m_catalogue.languageIndex());
    QFileDialog dialog(m_owner);
    prepare(dialog, m_catalogue, QStringLiteral("OpenDialog1"), qtext(title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(toQString(m_openFolder));
    auto file = chosenFile(dialog);
    m_openFolder = toPath(dialog.directory().absolutePath());
    return file;
}

std::optional<std::filesystem::path>
QtProgramFileDialogs::chooseFileToSave(const std::filesystem::path& folder,
                                       std::string_view proposedName) {
    const DialogTranslation translation(m_catalogue.languageIndex());
    QFileDialog dialog(m_owner);
    prepare(dialog, m_catalogue, QStringLiteral("SaveDialog1"), saveTitle(m_catalogue));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The save writes a new file in place of the old one, as the operator chose it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDirectory(toQString(folder.empty() ? m_fallbackSaveFolder : folder));
    if (!proposedName.empty())
        dialog.selectFile(qtext(proposedName));
    return chosenFile(dialog);
}

} // namespace krn
