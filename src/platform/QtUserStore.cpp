/*
 * Keeps the passwords and the scramble constants in one QSettings, keyed as group/key. Reads go
 * through read, which turns a missing key into nullopt and rejoins list values. Each write or
 * removal is followed by commit, which syncs to storage and reports whether the sync succeeded.
 */
#include "platform/QtUserStore.h"

#include "platform/AppDataRoot.h"

#include <QSettings>

namespace krn {

namespace {

constexpr const char* kUsersGroup = "Users";
constexpr const char* kScrambleGroup = "LegacyScramble";

// For example, group Users and key admin give the key Users/admin.
QString keyOf(const char* group, const std::string& key) {
    return QString::fromLatin1(group) + '/' + QString::fromStdString(key);
}

} // namespace

QtUserStore::QtUserStore()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             "Kestor", "KRN_CONSOLE")) {}

QtUserStore::QtUserStore(const std::filesystem::path& iniFile)
    : m_settings(std::make_unique<QSettings>(toQString(iniFile), QSettings::IniFormat)) {}

QtUserStore::~QtUserStore() = default;

std::optional<std::string> QtUserStore::read(const char* group, const std::string& key) const {
    const QVariant value = m_settings->value(keyOf(group, key));
    if (!value.isValid())
        return std::nullopt;
    // An INI value with unquoted commas reads back as a list; a hash string has commas in it.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(',').toStdString();
    return value.toString().toStdString();
}

bool QtUserStore::commit() {
    m_settings->sync();
    // Both a failed write and a format error in the file make this false.
    return m_settings->status() == QSettings::NoError;
}

std::optional<std::string> QtUserStore::password(const std::string& user) const {
    return read(kUsersGroup, user);
}

bool QtUserStore::writePassword(const std::string& user, const std::string& value) {
    m_settings->setValue(keyOf(kUsersGroup, user), QString::fromStdString(value));
    return commit();
}

bool QtUserStore::removePassword(const std::string& user) {
    m_settings->remove(keyOf(kUsersGroup, user));
    // Succeeds only if the sync worked and the key is gone, so a user with no entry also counts as
    // removed.
    return commit() && !m_settings->contains(keyOf(kUsersGroup, user));
}

std::optional<std::string> QtUserStore::scrambleConstant(const std::string& key) const {
    return read(kScrambleGroup, key);
}

} // namespace krn
