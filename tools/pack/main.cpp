// korvana-pack-content SOURCE TARGET NAME...: reads each content file NAME.json of SOURCE with the
// planners' own loaders and writes its records packed to TARGET/NAME.bin, which the app and
// korvana-build read at start. The build runs it, so content that fails the loaders' checks fails
// the build with the loader's message. The names are the build's list of packed files; one that
// is no content file, or a content file left out, is refused, so the two lists cannot drift.
#include "academy/research/model/AcademyContent.h"
#include "academy/talents/model/TalentContent.h"
#include "calculators/model/CalculatorContent.h"
#include "planner/content/ContentSource.h"
#include "planner/content/FamContentLoader.h"
#include "planner/content/HeroContentLoader.h"
#include "planner/content/ItemContentLoader.h"
#include "planner/content/JewelContentLoader.h"
#include "planner/content/PackedContent.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <map>

namespace {
/// The packed form of one content file of `source`, or the loader's message in `error`.
using Packer = std::function<QByteArray(const ContentSource& source, QString& error)>;

template <class Records> std::pair<QString, Packer> PackerOf(const ContentFile<Records>& file) {
    return {QString::fromLatin1(file.mName), [file](const ContentSource& source, QString& error) {
                const ContentResult<Records> records = source.Load(file);
                if (!records.IsOk()) {
                    error = records.Error();
                    return QByteArray();
                }
                return PackRecords(records.Value());
            }};
}

const std::map<QString, Packer>& Packers() {
    static const std::map<QString, Packer> packers = {
        PackerOf(kItemsFile),     PackerOf(kJewelsFile),   PackerOf(kHeroesFile),
        PackerOf(kFamiliarsFile), PackerOf(kTalentsFile),  PackerOf(kResearchFile),
        PackerOf(kTroopsFile),    PackerOf(kSpeedUpsFile),
    };
    return packers;
}

int Fail(const QString& message) {
    QTextStream(stderr) << "korvana-pack-content: " << message << '\n';
    return 1;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        return Fail(QStringLiteral("usage: korvana-pack-content SOURCE TARGET NAME..."));
    }
    const ContentSource source = ContentSource::JsonFolder(arguments[1]);
    const QString target = arguments[2];
    const QStringList names = arguments.mid(3);
    for (const auto& [name, pack] : Packers()) {
        if (!names.contains(name)) {
            return Fail(QStringLiteral("content file %1 is not in the build's list").arg(name));
        }
    }
    for (const QString& name : names) {
        const auto packer = Packers().find(name);
        if (packer == Packers().end()) {
            return Fail(QStringLiteral("%1 is no content file").arg(name));
        }
        QString error;
        const QByteArray bytes = packer->second(source, error);
        if (!error.isEmpty()) {
            return Fail(error);
        }
        QSaveFile file(target + u'/' + name + QStringLiteral(".bin"));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            return Fail(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
        }
    }
    return 0;
}
