/*
 * Keeps the engine's alias list in memory and moves it to and from an INI file, one section per
 * alias with the keys TYPE and PATH. load() rebuilds the list from the file's sections that have a
 * non-blank TYPE. save() rereads the file, erases alias sections that are no longer listed,
 * rewrites each alias and makes sure the folder exists before writing. Every text passes through
 * toStored or fromStored, so UTF-8 survives the Latin-1 storage. Lookups, removal and the
 * duplicate check compare names without regard to letter case.
 */
#include "dbe/AliasTable.h"

#include "kernel/IniFile.h"
#include "kernel/VortiqError.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>

namespace vq::dbe {

namespace {

const QString typeKey = QStringLiteral("TYPE");
const QString pathKey = QStringLiteral("PATH");

// IniFile keeps every value as Latin-1 bytes; passing UTF-8 bytes through it keeps any name
// or path intact. Bytes that are not UTF-8 come from a hand edit in Latin-1.
QString toStored(const QString &text)
{
    // Each UTF-8 byte becomes one Latin-1 character, so a two-byte letter is stored as two
    // characters, which fromStored joins again.
    return QString::fromLatin1(text.toUtf8());
}

QString fromStored(const QString &stored)
{
    // Turns the characters back into the raw bytes they stand for, then tries to read those bytes
    // as UTF-8.
    const QByteArray bytes = stored.toLatin1();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Any invalid UTF-8 sequence makes the stored text count as Latin-1 and be returned unchanged.
    return utf8.hasError() ? stored : text;
}

bool hasControlCharacter(const QString &text)
{
    // Catches characters such as newline or tab, which would break a line of the INI file.
    for (QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

} // namespace

const QStringList &Alias::fieldNames()
{
    // Built once on the first call; the same three names are the only ones fieldValue accepts.
    static const QStringList names{QStringLiteral("NAME"), QStringLiteral("PHYNAME"),
                                   QStringLiteral("DBTYPE")};
    return names;
}

QString Alias::fieldValue(const QString &fieldName) const
{
    // The match ignores letter case, so "phyname" also gives the path.
    if (fieldName.compare(u"NAME", Qt::CaseInsensitive) == 0)
        return name;
    if (fieldName.compare(u"PHYNAME", Qt::CaseInsensitive) == 0)
        return path;
    if (fieldName.compare(u"DBTYPE", Qt::CaseInsensitive) == 0)
        return driverType;
    throw VortiqError(
        QStringLiteral("Campo \"%1\" não encontrado na lista de aliases.").arg(fieldName));
}

QString AliasTable::defaultConfigPath()
{
    // An empty variable counts as unset.
    QString fromEnvironment = qEnvironmentVariable("VORTIQ_DBE_CONFIG");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Vortiq/dbe.ini");
}

AliasTable::AliasTable(QString path) : m_path(std::move(path)) {}

void AliasTable::load()
{
    IniFile ini(m_path);
    ini.load();
    // The list is cleared only after ini.load() returns, so a load that throws leaves the current
    // aliases in place.
    m_aliases.clear();
    for (const QString &section : ini.sections()) {
        const QString type = fromStored(ini.readString(section, typeKey)).trimmed();
        // A section without a TYPE, or with a blank one, is skipped and not kept in memory.
        if (type.isEmpty())
            continue; // not an alias: the file may carry other settings one day
        const Alias alias{fromStored(section), fromStored(ini.readString(section, pathKey)), type};
        // Among names that differ only in letter case, the first section in the file wins; for
        // example, [Vendas] followed by [VENDAS] keeps only [Vendas].
        if (!contains(alias.name))
            m_aliases.append(alias);
    }
}

void AliasTable::save() const
{
    // Sections that are not aliases stay as the file has them.
    IniFile ini(m_path);
    // Reading the file first lets the sections that are not aliases be written back untouched.
    ini.load();
    // Erases only the sections that have a TYPE key and whose name is no longer in the list, so
    // removed aliases disappear from the file.
    for (const QString &section : ini.sections())
        if (ini.hasKey(section, typeKey) && !contains(fromStored(section)))
            ini.eraseSection(section);
    for (const Alias &a : m_aliases) {
        ini.writeString(toStored(a.name), typeKey, toStored(a.driverType));
        ini.writeString(toStored(a.name), pathKey, toStored(a.path));
    }
    // mkpath also succeeds when the folder already exists.
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        throw VortiqError(QStringLiteral("Não é possível criar a pasta %1").arg(folder));
    ini.save();
}

bool AliasTable::contains(const QString &name) const
{
    return find(name).has_value();
}

std::optional<Alias> AliasTable::find(const QString &name) const
{
    for (const Alias &a : m_aliases)
        if (a.name.compare(name, Qt::CaseInsensitive) == 0)
            return a;
    return std::nullopt;
}

// Aliases are checked in list order, and the first match is returned.
std::optional<Alias> AliasTable::findByPath(const QString &path) const
{
    for (const Alias &a : m_aliases)
        if (a.path.compare(path, Qt::CaseInsensitive) == 0)
            return a;
    return std::nullopt;
}

QStringList AliasTable::aliasNames() const
{
    QStringList names;
    for (const Alias &a : m_aliases)
        names << a.name;
    return names;
}

void AliasTable::addStandardAlias(const QString &name, const QString &path,
                                  const QString &driverType)
{
    // The name becomes an INI section header, so it must survive being written as one.
    const bool badName = name.trimmed() != name || name.isEmpty() || name.startsWith(u';')
                         || name.contains(u'[') || name.contains(u']') || hasControlCharacter(name);
    // This rejects names such as " Vendas" (surrounding space), ";x" (which would read as an INI
    // comment line) and "a[b]" (brackets).
    if (badName)
        throw VortiqError(QStringLiteral("Nome de alias inválido: \"%1\".").arg(name));
    // This check ignores letter case, so "vendas" is refused when "Vendas" exists.
    if (contains(name))
        throw VortiqError(QStringLiteral("O alias \"%1\" já existe.").arg(name));
    if (driverType.trimmed().isEmpty() || hasControlCharacter(driverType))
        throw VortiqError(QStringLiteral("Tipo de driver inválido para o alias \"%1\".").arg(name));
    if (hasControlCharacter(path))
        throw VortiqError(QStringLiteral("Caminho inválido para o alias \"%1\".").arg(name));
    // The pattern matches "password" at the start of the path or after whitespace or ';', followed
    // by '='. So "host=h password=x" is refused, while "mypassword=x" is accepted.
    static const QRegularExpression password(QStringLiteral("(^|[\\s;])password\\s*="),
                                             QRegularExpression::CaseInsensitiveOption);
    if (path.contains(password))
        throw VortiqError(
            QStringLiteral("O caminho do alias \"%1\" não pode conter a senha; use a variável "
                           "de ambiente PGPASSWORD ou informe-a ao conectar.")
                .arg(name));
    // The name and path are kept as given, and only the driver type is trimmed.
    m_aliases.append({name, path, driverType.trimmed()});
}

bool AliasTable::removeAlias(const QString &name)
{
    // removeIf returns how many entries it removed. Every entry that matches without regard to
    // letter case is removed.
    return m_aliases.removeIf([&](const Alias &a) {
        return a.name.compare(name, Qt::CaseInsensitive) == 0;
    }) > 0;
}

} // namespace vq::dbe
