/*
 * Tests that report files survive a full round trip. A report holding one component of every
 * element class has each stored property changed through the reflection; it is saved, loaded into
 * a fresh TNotifyReport, compared property by property, and saved again to identical bytes. Other
 * tests check several further rules: the data-set description reaches the load callback before any
 * element is created, and a failed save leaves the earlier file and no temporary behind. Reading
 * errors carry their messages and leave the report empty, and every truncated copy of a real file
 * fails. The fixture registers the classes and gives each test a temporary folder and a report
 * named "Report".
 */
#include "../kernel/stream/SameProperties.h"
#include "DumpCheck.h"
#include "FileSizeLimit.h"
#include "ReportFileFixtures.h"

#include "barcode/TVQZuzeBarcode.h"
#include "dbe/Query.h"
#include "dbe/Table.h"
#include "engine/ReportClasses.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQBand.h"
#include "engine/TVQChart.h"
#include "engine/TVQCustomMemo.h"
#include "engine/TVQDBChart.h"
#include "engine/TVQDBText.h"
#include "engine/TVQExpr.h"
#include "engine/TVQGroup.h"
#include "engine/TVQImage.h"
#include "engine/TVQLabel.h"
#include "engine/TVQMemo.h"
#include "kernel/ClassRegistry.h"
#include "kernel/VortiqError.h"
#include "reportfile/ReportFile.h"
#include "reportfile/ReportFileFormat.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vq;

namespace {

// Builds a 4 by 3 BMP in memory through a QBuffer over the returned byte array, so image elements
// have picture data to store and compare.
QByteArray bmpBytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Matches Boolean properties named "Parent…", which changeEveryProperty turns off instead of
// flipping.
bool isParentFlag(const QString &name)
{
    return name.startsWith(QLatin1StringView("Parent"));
}

// Gives every stored property of an object a value other than the one it has, through the
// reflection, so that a property the writer or reader forgets shows up.
void changeEveryProperty(Persistent &object, bool isRoot)
{
    // Properties marked neverStored are skipped. Object-kind properties are recursed into rather
    // than set, and nested objects are never treated as the root.
    for (const PropertyInfo &p : object.classInfo().properties()) {
        if (p.neverStored)
            continue;
        if (p.kind == PropertyKind::Object) {
            if (Persistent *nested = p.object(object))
                changeEveryProperty(*nested, false);
            continue;
        }
        // Properties lacking a getter or setter can't be changed. On the report itself Left and
        // Top are kept, since a loaded report comes back at 0,0 (see the names test), so a changed
        // value would not survive the round trip.
        if (!p.set || !p.get || (isRoot && (p.name == "Left" || p.name == "Top")))
            continue;
        const QVariant v = p.get(object);
        QVariant changed;
        switch (p.kind) {
        case PropertyKind::Integer:
            // For example 10 becomes 17.
            changed = v.toInt() + 7;
            break;
        case PropertyKind::Boolean:
            // Parent flags off, so the values they would hide are the element's own.
            changed = isParentFlag(p.name) ? false : !v.toBool();
            break;
        case PropertyKind::Enumeration:
            // Moves to the next identifier and wraps: with three identifiers, ordinal 2 becomes
            // (2+1)%3 = 0.
            changed = (v.toInt() + 1) % int(p.enumInfo->identifiers.size());
            break;
        case PropertyKind::Set:
            // Toggles bit 0, so an empty set 0 becomes 1 and a set holding only that member
            // becomes empty.
            changed = v.toInt() ^ 1;
            break;
        case PropertyKind::Float:
            changed = v.toDouble() + 1.25;
            break;
        case PropertyKind::String:
            // An empty string gets "Texto <name>" and any other string gets a suffix with an
            // accented character, so the text encoding is exercised as well.
            changed = v.toString().isEmpty() ? QStringLiteral("Texto %1").arg(p.name)
                                             : v.toString() + QStringLiteral(" à parte");
            break;
        case PropertyKind::Color:
            // Alternates between two colour constants, so the new value always differs from the
            // old one.
            changed = v.toInt() == colors::clTeal ? colors::clNavy : colors::clTeal;
            break;
        case PropertyKind::Charset:
            // Any value other than 238 becomes 238, and 238 becomes 0.
            changed = v.toInt() == 238 ? 0 : 238;
            break;
        case PropertyKind::Cursor:
            // Cursor gets a fixed value.
            changed = -21;
            break;
        case PropertyKind::Event:
            // A property named X gets the handler name "TratarX".
            changed = QStringLiteral("Tratar%1").arg(p.name);
            break;
        case PropertyKind::Reference:
        case PropertyKind::Object:
            continue; // references are set by hand below
        }
        // Writes the new value back through the reflected setter.
        p.set(object, changed);
    }
}

// The kept file under the source tree: the first test rewrites it on request, and the second test
// loads it.
const QString goldenPath =
    QStringLiteral(VORTIQ_SOURCE_DIR "/tests/reportfile/data/EveryElement.rpt");

class ReportFileTest : public testing::Test
{
protected:
    // The barcode class is registered next to the report classes so that TVQZuzeBarcode can be
    // built from the registry. The report gets the same name that the loaded copies are given.
    ReportFileTest()
    {
        registerReportClasses(&barcode::TVQZuzeBarcode::staticClassInfo());
        report.setName(QStringLiteral("Report"));
        report.setPrintIfEmpty(true);
    }

    // Resolves a file name inside the per-test temporary folder, which is removed with the
    // fixture.
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    template <class T>
    T *add(Control *parent)
    {
        // The report owns the element. uniqueComponentName numbers it per class, so the first
        // label is VQLabel1 and the second VQLabel2, as the tests later look them up.
        auto *element = new T(&report);
        element->setName(report.uniqueComponentName(T::staticClassInfo().className()));
        element->setParentControl(parent);
        return element;
    }

    // Every class a report file may name besides the report and the inner chart, which the
    // chart element brings along.
    static constexpr const char *elementClasses[] = {
        "TVQBand",        "TVQLabel",    "TVQDBText", "TVQExpr",    "TVQSysData",
        "TVQMemo",        "TVQExprMemo", "TVQShape",  "TVQDBImage", "TInplaceEdit",
        "TVQZuzeBarcode", "TVQImage",    "TVQGroup",  "TVQChart"};

    // One component of every class: bands on the report, everything else on a detail band.
    void addEveryClass()
    {
        TVQBand *detail = add<TVQBand>(&report);
        detail->setBandType(BandType::rbDetail);
        for (const char *name : elementClasses) {
            // Each class is built through its registry factory, so a class left unregistered fails
            // the assertion with its name.
            const ClassInfo *info = ClassRegistry::instance().find(QString::fromLatin1(name));
            ASSERT_TRUE(info && info->factory()) << name;
            Component *made = info->factory()(&report);
            made->setName(report.uniqueComponentName(info->className()));
            // Components inheriting TVQCustomBand go on the report and other controls on the
            // detail band; components that are not controls get no parent.
            if (auto *control = dynamic_cast<Control *>(made))
                control->setParentControl(info->inheritsFrom(TVQCustomBand::staticClassInfo())
                                              ? static_cast<Control *>(&report)
                                              : detail);
        }
    }

    QTemporaryDir dir;
    TNotifyReport report;
};

} // namespace

TEST_F(ReportFileTest, EveryClassWithEveryPropertyChangedLoadsBackEqualAndSavesIdentically)
{
    // Every component is changed before the report itself, which alone is treated as the root.
    addEveryClass();
    for (Component *component : report.components())
        changeEveryProperty(*component, false);
    changeEveryProperty(report, true);

    // The detail band made first by addEveryClass is VQBand1; the band class in elementClasses
    // becomes VQBand2.
    auto *band = dynamic_cast<TVQBand *>(report.findComponent("VQBand1"));
    auto *group = dynamic_cast<TVQGroup *>(report.findComponent("VQGroup1"));
    ASSERT_TRUE(band && group);
    // Memos get three lines, including an empty one and a non-ASCII one; images get the BMP bytes.
    for (Component *component : report.components()) {
        if (auto *memo = dynamic_cast<TVQCustomMemo *>(component))
            memo->lines()->setLines({QStringLiteral("linha 1"), QString(), QStringLiteral("Ω")});
        if (auto *image = dynamic_cast<TVQImage *>(component))
            image->picture()->loadFromData(bmpBytes());
    }
    // References are skipped by changeEveryProperty, so they are set here: the group's footer is
    // the detail band and its master is the report.
    group->setPropertyValue("FooterBand", QVariant::fromValue<Component *>(band));
    group->setPropertyValue("Master", QVariant::fromValue<Component *>(&report));
    report.description()->setLines({QStringLiteral("Relatório de vendas")});
    report.functions()->setFunction(QStringLiteral("TOTAL"), QStringLiteral("SUM(VALOR)"));

    const QString file = path("every.rpt");
    // Saved with an empty data-set description.
    ReportFile::save(file, report, {});

    TNotifyReport read;
    read.setName(QStringLiteral("Report"));
    ReportFile::load(file, read);
    // Counts are compared first, so a dropped component fails before the per-property comparisons.
    ASSERT_EQ(read.componentCount(), report.componentCount());
    expectSameProperties(report, read, QStringLiteral("Report."));
    // Each original is found by name in the copy; its name prefixes every mismatch message.
    for (Component *original : report.components()) {
        Component *copy = read.findComponent(original->name());
        ASSERT_TRUE(copy) << original->name().toStdString();
        EXPECT_EQ(copy->classInfo().className(), original->classInfo().className());
        expectSameProperties(*original, *copy, original->name() + u'.');
    }

    const QString again = path("again.rpt");
    // Saving the loaded copy must give the same bytes, so nothing is lost, added or reordered on
    // reading.
    ReportFile::save(again, read, {});
    EXPECT_EQ(ReportFile::readBytes(again), ReportFile::readBytes(file));
    expectDumpAndBuildGiveBack(file);

    // The copy kept with the tests (the damaged-file tests start from it) is rewritten on
    // request when the element classes change what they store.
    if (qEnvironmentVariableIsSet("VORTIQ_UPDATE_GOLDEN"))
        ReportFile::writeBytes(goldenPath, ReportFile::readBytes(file));
}

TEST_F(ReportFileTest, TheKeptFileWithEveryElementStillLoads)
{
    TNotifyReport read;
    ReportFile::load(goldenPath, read);
    // The load must throw nothing, and each listed class must appear at least once among the read
    // components.
    EXPECT_EQ(read.componentCount(), 16); // 14 classes, a second band and the inner chart
    for (const char *name : elementClasses) {
        const QString className = QString::fromLatin1(name);
        const auto isOfClass = [&](Component *c) {
            return c->classInfo().className() == className;
        };
        EXPECT_TRUE(std::any_of(read.components().begin(), read.components().end(), isOfClass))
            << name;
    }
}

TEST_F(ReportFileTest, SavedFileKeepsNamesGeometryTextsAndDataFields)
{
    TVQBand *band = add<TVQBand>(&report);
    band->setBandType(BandType::rbDetail);
    auto *label = add<TVQLabel>(band);
    // AutoSize is off here so the given bounds are kept. The label `sized` keeps AutoSize, so its
    // width comes from its caption and is compared with the loaded Width.
    label->setAutoSize(false);
    label->setBounds(16, 8, 120, 17);
    label->setCaption(QStringLiteral("Cliente:"));
    auto *sized = add<TVQLabel>(band);
    sized->setCaption(QStringLiteral("Tamanho do texto"));
    auto *text = add<TVQDBText>(band);
    text->setLeft(140);
    text->setDataField(QStringLiteral("NOME"));
    auto *expr = add<TVQExpr>(band);
    expr->setExpression(QStringLiteral("COUNT"));
    // The report is moved to 37,45 to show that its position is not kept: it reads back as 0,0.
    report.setBounds(37, 45, report.width(), report.height());

    ReportFileDataSet dataSet;
    dataSet.kind = ReportFileDataSet::QueryDataSet;
    dataSet.databaseName = QStringLiteral("ReportDemo");
    dataSet.sql = {QStringLiteral("SELECT * FROM CLIENTES")};
    // Writing the headers fills the filter grid, whose Value column reads "VALOR" in row 0 after
    // loading.
    dataSet.filterGrid.writeHeaders();
    const QString file = path("names.rpt");
    ReportFile::save(file, report, dataSet);
    // The file begins with the fixed signature bytes spelled out here.
    EXPECT_TRUE(ReportFile::readBytes(file).startsWith("ELRP\x01"));

    TNotifyReport read;
    ReportFileDataSet seen;
    // The description reaches the callback during the load and is also returned by it.
    const ReportFileDataSet returned =
        ReportFile::load(file, read, [&](const ReportFileDataSet &d) { seen = d; });
    EXPECT_EQ(seen.databaseName, "ReportDemo");
    EXPECT_EQ(returned.sql, dataSet.sql);
    EXPECT_EQ(returned.filterGrid.cell(FilterGrid::Value, 0), "VALOR");
    EXPECT_EQ(read.left(), 0); // the report sits at the top-left corner
    EXPECT_EQ(read.top(), 0);
    auto *readLabel = dynamic_cast<TVQLabel *>(read.findComponent("VQLabel1"));
    ASSERT_TRUE(readLabel);
    EXPECT_EQ(readLabel->boundsRect(), QRect(16, 8, 120, 17));
    EXPECT_EQ(read.findComponent("VQLabel2")->propertyValue("Width"), sized->width());
    EXPECT_EQ(readLabel->caption(), "Cliente:");
    EXPECT_EQ(readLabel->parentControl(), read.findComponent("VQBand1"));
    EXPECT_EQ(dynamic_cast<TVQDBText *>(read.findComponent("VQDBText1"))->dataField(), "NOME");
    EXPECT_EQ(dynamic_cast<TVQDBText *>(read.findComponent("VQDBText1"))->left(), 140);
    EXPECT_EQ(dynamic_cast<TVQExpr *>(read.findComponent("VQExpr1"))->expression(), "COUNT");
    expectDumpAndBuildGiveBack(file);
}

TEST_F(ReportFileTest, TheDataSetIsHandedOverBeforeAnyElementIsRead)
{
    // A band holding a data text, so at least two Insert notifications follow the data set.
    add<TVQDBText>(add<TVQBand>(&report));
    const QString file = path("order.rpt");
    ReportFileDataSet table;
    table.kind = ReportFileDataSet::TableDataSet;
    table.databaseName = QStringLiteral("DEMO");
    table.tableName = QStringLiteral("CLIENTES");
    ReportFile::save(file, report, table);

    TNotifyReport read;
    QStringList events;
    // Records each Insert notification by class name; the callback below records the data set.
    read.setOnNotify([&](TNotifyReport *, Component *c, Operation op) {
        if (op == Operation::Insert)
            events << QStringLiteral("insert ") + c->classInfo().className();
    });
    ReportFile::load(file, read, [&](const ReportFileDataSet &d) {
        events << QStringLiteral("dataset ") + d.tableName;
    });
    // At least the data set, the band and the data text are expected, and the data set must come
    // first.
    ASSERT_GE(events.size(), 3);
    EXPECT_EQ(events.first(), "dataset CLIENTES");
    expectDumpAndBuildGiveBack(file);

    // A handler that fails (an unreachable database) stops the reading: no element is read.
    TNotifyReport failed;
    EXPECT_THROW(ReportFile::load(file, failed,
                                  [](const ReportFileDataSet &) {
                                      throw VortiqError(QStringLiteral("banco indisponível"));
                                  }),
                 VortiqError);
    // The thrown error leaves the report without components.
    EXPECT_EQ(failed.componentCount(), 0);
}

TEST_F(ReportFileTest, AFailedSaveLeavesThePreviousFileAsItWas)
{
    add<TVQLabel>(add<TVQBand>(&report));
    const QString file = path("keep.rpt");
    // A first good save whose bytes every later failure must leave unchanged.
    ReportFile::save(file, report, {});
    const QByteArray before = ReportFile::readBytes(file);

    // A name too long for the stream fails while encoding, before the file is touched.
    auto *label = add<TVQLabel>(report.bandList().first());
    // The name is 301 characters long.
    label->setName(QStringLiteral("L") + QString(300, u'x'));
    EXPECT_THROW(ReportFile::save(file, report, {}), VortiqError);
    EXPECT_EQ(ReportFile::readBytes(file), before);
    // Only keep.rpt is in the folder, so the failed save left no temporary.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"keep.rpt"}));
    expectDumpAndBuildGiveBack(file);
    // The long-named label is deleted so that the next saves can encode again.
    delete label;

    // A disk that fills up while writing: the old file stays whole, and no temporary is left.
    for (int i = 0; i < 20; ++i)
        add<TVQLabel>(report.bandList().first())->setCaption(QString(100, u'z'));
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    {
        // The limit equals the old file's size and lives only inside this block, so the checks
        // after it run without it.
        const FileSizeLimit fullDisk(before.size());
        EXPECT_THROW(ReportFile::save(file, report, {}), VortiqError);
    }
    EXPECT_EQ(ReportFile::readBytes(file), before);
    // The folder listing matches the one taken before the save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), files);

    // A file that cannot be created: the platform's message, with the name.
    const QString inMissingFolder = path("nao/existe/x.rpt");
    try {
        ReportFile::save(inMissingFolder, report, {});
        FAIL() << "saved into a missing folder";
    } catch (const VortiqError &error) {
        EXPECT_EQ(error.message(), "Não é possível criar o arquivo " + inMissingFolder);
    }
}

TEST_F(ReportFileTest, ReadingErrorsCarryTheirMessagesAndLeaveNoElements)
{
    // A missing file's message ends with the full path.
    const QString missing = path("nada.rpt");
    try {
        TNotifyReport read;
        ReportFile::load(missing, read);
        FAIL() << "read a missing file";
    } catch (const VortiqError &error) {
        EXPECT_EQ(error.message(), "Não é possível abrir o arquivo " + missing);
    }

    // A file without the signature; its message quotes only the file name.
    QFile other(path("outro.rpt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("MZ\x90\x00 not a report");
    other.close();
    try {
        TNotifyReport read;
        ReportFile::load(other.fileName(), read);
        FAIL() << "read a foreign file";
    } catch (const VortiqError &error) {
        EXPECT_EQ(error.message(), "Arquivo \"outro.rpt\" não é um Vortiq");
    }

    // An element of a class nobody registered, after two good ones.
    ReportFileContents contents = queryContents();
    // A record of an unregistered class is appended under the first child of the fixture contents
    // and encoded directly to bytes.
    stream::ObjectRecord stranger;
    stranger.className = QStringLiteral("TVQUnknown");
    stranger.name = QStringLiteral("X1");
    contents.report.children.front().children.push_back(stranger);
    const QString file = path("stranger.rpt");
    ReportFile::writeBytes(file, ReportFileFormat::toBytes(contents));
    TNotifyReport read;
    try {
        ReportFile::load(file, read);
        FAIL() << "read an unknown class";
    } catch (const VortiqError &error) {
        EXPECT_EQ(error.message(), "Classe TVQUnknown não encontrada");
    }
    // The elements read before the unknown class are not left behind.
    EXPECT_EQ(read.componentCount(), 0);
    expectDumpAndBuildGiveBack(file);
}

TEST_F(ReportFileTest, TruncatedAndCorruptedCopiesOfARealFileFailCleanly)
{
    addEveryClass();
    const QString file = path("real.rpt");
    ReportFile::save(file, report, {});
    expectDumpAndBuildGiveBack(file);
    const QByteArray bytes = ReportFile::readBytes(file);
    const QString damaged = path("damaged.rpt");
    // Returns whether the damaged copy loaded. On a VortiqError the report it was read into must
    // be empty.
    const auto load = [&](const QByteArray &content) {
        ReportFile::writeBytes(damaged, content);
        TNotifyReport read;
        try {
            ReportFile::load(damaged, read);
        } catch (const VortiqError &) {
            EXPECT_EQ(read.componentCount(), 0);
            return false;
        }
        return true;
    };
    // The step grows with the length: 1 up to length 16, then 2 (16→18), 3 from 32 (32→35). Every
    // prefix shorter than the whole file must fail.
    for (qsizetype length = 0; length < bytes.size(); length += 1 + length / 16)
        EXPECT_FALSE(load(bytes.left(length))) << "length " << length;
    // Every seventh byte from offset 4 becomes 0xFF. The result may be either, but a failure must
    // still leave no element.
    for (qsizetype i = 4; i < bytes.size(); i += 7)
        load(QByteArray(bytes).replace(i, 1, "\xFF"));
}

TEST_F(ReportFileTest, OpensTheDescribedDataSetThroughTheDatabaseEngine)
{
    QDir(dir.path()).mkdir(QStringLiteral("dados"));
    QFile csv(path("dados/CLIENTES.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // The folder dados serves as the database, and CLIENTES.csv as its table CLIENTES.
    csv.write("NOME,CIDADE\nAna,Recife\nRui,Natal\n");
    csv.close();

    dbe::Query query;
    query.setDatabaseName(path("dados"));
    query.setSql({QStringLiteral("SELECT NOME FROM CLIENTES")});
    FilterGrid grid;
    grid.writeHeaders();
    // A Query is described as QueryDataSet; opening the description runs its SQL, so only the
    // selected field NOME is present.
    ReportFileDataSet description = ReportFileDataSet::describe(&query, grid);
    EXPECT_EQ(description.kind, ReportFileDataSet::QueryDataSet);
    std::unique_ptr<dbe::DataSet> opened = description.openDataSet();
    ASSERT_TRUE(opened && opened->isActive());
    EXPECT_EQ(opened->fieldNames(), QStringList({"NOME"}));

    dbe::Table table;
    table.setDatabaseName(path("dados"));
    table.setTableName(QStringLiteral("CLIENTES"));
    // A Table is described as TableDataSet and opens active.
    description = ReportFileDataSet::describe(&table, grid);
    EXPECT_EQ(description.kind, ReportFileDataSet::TableDataSet);
    EXPECT_TRUE(description.openDataSet()->isActive());

    // An unknown table name makes opening throw.
    description.tableName = QStringLiteral("NAO_EXISTE");
    EXPECT_THROW(description.openDataSet(), VortiqError);
    // No data set gives NoDataSet, and an empty description opens nothing.
    EXPECT_EQ(ReportFileDataSet::describe(nullptr, grid).kind, ReportFileDataSet::NoDataSet);
    EXPECT_EQ(ReportFileDataSet().openDataSet(), nullptr);
}
