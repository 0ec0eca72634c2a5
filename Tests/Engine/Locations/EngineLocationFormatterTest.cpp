#include <QtCore/QDirIterator>

#include "Engine/Locations/EngineLocationFormatter.h"
#include "Engine/Plugin/BuiltInLocationKinds.h"
#include "Engine/Plugin/EngineContext.h"
#include "Engine/Plugin/SyncEngine.h"
#include "Engine/Profile/ProfileDatabase.h"
#include "Host/SyncStrings.h"
#include "Platform/Foundation/Localization.h"
#include "Support/Languages.h"
#include "Support/TestHost.h"
#include "Support/TestMain.h"

namespace {

QImage iconOf(const QString &URLText) {
    const ProfileDatabase profile;
    const EngineContext context(profile);
    const EngineLocationKinds kinds(context.storeOperations, builtInLocationKinds(context));
    const Url URL = Url::fromString(URLText);
    return EngineLocationFormatter(URL, kinds.kindForURL(URL)).icon().toImage();
}

}  // namespace

class EngineLocationFormatterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesALocationByItsURL_data() {
        QTest::addColumn<QString>("URLText");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("type");
        const auto row = [](const char *URLText, const char *title, const char *type) {
            QTest::newRow(URLText) << QString::fromUtf8(URLText) << QString::fromUtf8(title)
                                   << QString::fromUtf8(type);
        };
        row("file:///home/ida/My%20Notes.qvSyncStore", "My Notes", "Local Sync Store");
        row("file:///home/ida/a.b.qvSyncStore/", "a.b", "Local Sync Store");
        row("file:///", "Local Sync Store", "Local Sync Store");
        row("http://dav.example:8080/notes", "dav.example – notes", "WebDAV");
        row("https://dav.example/dav/Plans%20A.qvSyncStore", "dav.example – Plans A", "WebDAV");
        row("https://ida@dav.example/", "dav.example", "WebDAV");
        row("dropbox://ida@mail.example", "ida@mail.example", "Dropbox");
        row("dropbox://mail.example", "mail.example", "Dropbox");
        row("velmora://desk.local:8442", "desk.local", "Direct Connection");
        row("velmora:", "Direct Connection", "Direct Connection");
        row("ftp://ida:secret@old.example/", "old.example", "Unknown Location");
        row("mailto:ida@mail.example", "Unknown Location", "Unknown Location");
        row("", "No Address", "Unknown Location");
    }

    void namesALocationByItsURL() {
        QFETCH(QString, URLText);
        QFETCH(QString, title);
        QFETCH(QString, type);
        TestHost host;
        const auto formatter =
            QVSyncLocationFormatter::formatterForLocationWithURL(Url::fromString(URLText));
        QCOMPARE(formatter->title(), title);
        QCOMPARE(formatter->locationType(), type);
        QCOMPARE(formatter->icon().deviceIndependentSize(), QSizeF(32, 32));
        QCOMPARE(formatter->icon().devicePixelRatio(), 2);
    }

    void eachKindHasAnIconOfItsOwn() {
        const QList<QString> URLTexts{QStringLiteral("file:///a.qvSyncStore"),
                                      QStringLiteral("https://a"), QStringLiteral("dropbox://a@b"),
                                      QStringLiteral("velmora://a"), QString()};
        for (const QString &URLText : URLTexts) {
            const QImage icon = iconOf(URLText);
            QCOMPARE(icon.size(), QSize(64, 64));
            for (const QString &other : URLTexts) {
                QCOMPARE(icon == iconOf(other), URLText == other);
            }
        }
        QCOMPARE(iconOf(QStringLiteral("http://a")), iconOf(QStringLiteral("https://a")));
        QCOMPARE(iconOf(QStringLiteral("gopher://a")), iconOf(QString()));
    }

    void usesTheLanguageOfTheUser() {
        QLocale::setDefault(QLocale(QLocale::German));
        {
            TestHost host(FirstContents::Welcome);
            const auto formatter = QVSyncLocationFormatter::formatterForLocationWithURL(
                Url::fromString(QStringLiteral("file:///a.qvSyncStore")));
            QCOMPARE(formatter->locationType(), QStringLiteral("Lokaler Sync-Speicher"));
            QCOMPARE(localizedSyncString("Unavailable"), QStringLiteral("nicht verfügbar"));
            QCOMPARE(localizedSyncString("nowhere"), QStringLiteral("nowhere"));
            QCOMPARE(localizedSyncCount("%1 databases", "%1 database", 1),
                     QStringLiteral("%1 Datenbank"));
            QCOMPARE(localizedSyncCount("%1 databases", "%1 database", 2),
                     QStringLiteral("%1 Datenbanken"));
            QCOMPARE(localizedString(PlatformTable, "The keyring is locked."),
                     QStringLiteral("Der Schlüsselbund ist gesperrt."));
            QCOMPARE(host.library().knownDatabases().at(1)->name(), QStringLiteral("Projekte"));
        }
        QLocale::setDefault(QLocale::c());
        QCOMPARE(localizedSyncString("Unavailable"), QStringLiteral("Unavailable"));
    }

    void usesTheLanguageOfTheUserBeforeAProfileIsOpened() {
        QLocale::setDefault(QLocale(QLocale::German));
        {
            const SyncEngine engine;
            QCOMPARE(localizedSyncString("Unavailable"), QStringLiteral("nicht verfügbar"));
        }
        QLocale::setDefault(QLocale::c());
        QCOMPARE(localizedSyncString("Unavailable"), QStringLiteral("Unavailable"));
    }

    void everyTextOfTheEngineIsTranslated_data() {
        QTest::addColumn<QString>("language");
        for (const QString &language : Languages::translated()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void everyTextOfTheEngineIsTranslated() {
        QFETCH(const QString, language);
        QFile table(
            QStringLiteral(VELMORA_SOURCE_DIR "/Resources/Translations/Sync_%1.ts").arg(language));
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QString translated = QString::fromUtf8(table.readAll());
        static const QRegularExpression text(QStringLiteral(
            "(?:\\.type = |localizedSync(?:String|Count)\\(|EngineErrorCode::\\w+,)\\s*\"([^\"]+"
            "(?:\"\\s+\"[^\"]+)*)\""));
        static const QRegularExpression seam(QStringLiteral("\"\\s+\""));
        QDirIterator sources(QStringLiteral(VELMORA_SOURCE_DIR "/Engine"),
                             {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        int found = 0;
        while (sources.hasNext()) {
            QFile source(sources.next());
            QVERIFY(source.open(QIODevice::ReadOnly));
            auto matches = text.globalMatch(QString::fromUtf8(source.readAll()));
            while (matches.hasNext()) {
                const QString key = matches.next().captured(1).remove(seam);
                QVERIFY2(translated.contains(QStringLiteral("<source>%1</source>").arg(key)),
                         qPrintable(key));
                ++found;
            }
        }
        QVERIFY(found > 20);
    }
};

VELMORA_TEST(EngineLocationFormatterTest)
#include "EngineLocationFormatterTest.moc"
