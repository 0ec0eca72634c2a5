#include "HostCheck/LocationPromises.h"

#include <QtGui/QPixmap>

#include "Host/QVDirectConnectionServer.h"
#include "Host/QVSyncLocationFormatter.h"
#include "Host/QVSyncStore.h"
#include "Host/SyncStrings.h"
#include "HostCheck/Checking.h"
#include "HostCheck/Handler.h"
#include "Platform/Foundation/Assertion.h"

using namespace Checking;

namespace LocationPromises {
namespace {

constexpr char Location[] = "Host/QVSyncLocation.h";
constexpr char Formatter[] = "Host/QVSyncLocationFormatter.h";

Url unknownURL() {
    return Url::fromString(QStringLiteral("unknown-scheme://localhost/folder"));
}

Url passwordURL() {
    return Url::fromString(QStringLiteral("https://person:s3cret@localhost/folder"));
}

QList<Url> allKindsOfURLs() {
    return {Url(), unknownURL(), passwordURL(), Url::fileURL(QStringLiteral("/folder")),
            Url::fromString(QStringLiteral("dropbox://person@localhost"))};
}

void newLocationsAreInNoList() {
    const Folder folder;
    const auto location = newLocation();
    require(location->URL().isNil(), "a location that was made without an address has one");
    require(folder.location->URL() == folder.URL, "a location does not have its address");
    require(!list().syncLocations().contains(location), "a new location is in the list");
    require(folder.location != newLocation(folder.URL), "the same location is made twice");
}

void addressIsKept() {
    const auto location = newLocation();
    for (const Url &URL : {unknownURL(), Url::fileURL(QStringLiteral("/folder")), Url()}) {
        location->setURL(URL);
        require(location->URL() == URL, "the address is not the one that was set");
    }
}

void addressIsAnnounced() {
    const auto location = newLocation();
    int count = 0;
    bool isInEffect = true;
    Url expected;
    QObject::connect(location.get(), &QVSyncLocation::URLChanged, [&] {
        ++count;
        isInEffect = isInEffect && location->URL() == expected;
    });
    for (const Url &URL : {unknownURL(), unknownURL(), Url(), Url()}) {
        count = 0;
        expected = URL;
        location->setURL(URL);
        require(count == 1, "setting an address does not announce it once");
        require(isInEffect, "the announcement precedes the change");
    }
}

void addressesHaveNoPassword() {
    for (const auto &location : list().syncLocations()) {
        const Url URL = location->URL();
        require(URL.absoluteString() == URL.stringWithoutPassword(), "an address has a password");
    }
}

void statesKeepTheirOrder() {
    const auto location = newLocation();
    QVSyncStates expected;
    for (const char *name : {"Z", "A", "M"}) {
        expected.append(location->addStateForDatabaseWithUUID(newUUID(), QString::fromUtf8(name)));
    }
    require(location->synchronizationStates() == expected,
            "the states are not those that were added, in that order");
}

void stateIsFound() {
    const NewState added;
    const QString UUID = added.state->databaseUUID();
    require(added.location->stateForDatabaseWithUUID(UUID) == added.state,
            "the state is not the one that was added");
}

void absentStatesAreNull() {
    const NewState added;
    require(!added.location->stateForDatabaseWithUUID(newUUID()), "an unknown UUID has a state");
    require(!added.location->stateForDatabaseWithUUID(QString()), "an empty UUID has a state");
}

void newStateIsDisabled() {
    const NewState added;
    require(added.state != nullptr, "no state was added");
    require(!added.state->isEnabled(), "a new state is enabled");
    require(!added.state->schedule(), "a new state has a schedule");
}

void newStateIsQuiet() {
    const NewState added;
    require(!added.state->syncOnOpen(), "a new state synchronizes when the database is opened");
    require(!added.state->syncOnClose(), "a new state synchronizes when the database is closed");
}

void newStateIsAnnounced() {
    const auto location = newLocation();
    int count = 0;
    qsizetype states = 0;
    QObject::connect(location.get(), &QVSyncLocation::synchronizationStatesChanged, [&] {
        ++count;
        states = location->synchronizationStates().size();
    });
    location->addStateForDatabaseWithUUID(newUUID(), QString());
    require(count == 1, "adding a state does not announce it once");
    require(states == 1, "the announcement precedes the change");
}

void databaseHasOneState() {
    const NewState added;
    const QString name = added.state->databaseName();
    const auto again = added.location->addStateForDatabaseWithUUID(added.state->databaseUUID(),
                                                                   QStringLiteral("Other"));
    require(again == added.state, "a database that has a state gets another one");
    require(added.location->synchronizationStates().size() == 1, "the state is listed twice");
    require(again->databaseName() == name, "the name is not ignored");
}

void emptyUUIDGetsNoState() {
    const auto location = newLocation();
    requireAssertion([&] { location->addStateForDatabaseWithUUID(QString(), QString()); },
                     "an empty UUID is accepted");
    require(location->synchronizationStates().isEmpty(), "a state was added");
}

void storesAreNew() {
    const Folder folder;
    const auto store = folder.location->createStore();
    require(store != nullptr, "no store was made");
    require(store != folder.location->createStore(), "the same store is made twice");
}

void requireOpeningToFail(QVSyncStore &store) {
    Handler<std::optional<Error>> opened;
    store.openWithCompletionHandler(opened.function());
    opened.requireCall();
    require(std::get<0>(opened.values()).has_value(), "opening succeeds");
}

void storeWithoutAddressFails() {
    const auto store = newLocation()->createStore();
    require(store != nullptr, "no store was made");
    requireOpeningToFail(*store);
}

void storeOfUnknownKindFails() {
    const auto store = newLocation(unknownURL())->createStore();
    require(store != nullptr, "no store was made");
    requireOpeningToFail(*store);
}

void storeKeepsFormerAddress() {
    const Folder folder;
    folder.location->setURL(Url());
    const auto store = folder.location->createStore();
    folder.location->setURL(folder.URL);
    requireOpeningToFail(*store);
}

void storeOwnsItsLocation() {
    auto location = newLocation();
    const auto store = location->createStore();
    const std::weak_ptr<QVSyncLocation> released(location);
    location = nullptr;
    require(!released.expired(), "the location was destroyed before its store");
}

/// Throws NotOffered if there is none, which breaks another promise.
std::unique_ptr<QVSyncLocationFormatter> formatterOf(const Url &URL) {
    auto formatter = QVSyncLocationFormatter::formatterForLocationWithURL(URL);
    requireOffer(formatter != nullptr);
    return formatter;
}

void everyURLHasAFormatter() {
    for (const Url &URL : allKindsOfURLs()) {
        require(QVSyncLocationFormatter::formatterForLocationWithURL(URL) != nullptr, "it is null");
    }
}

void titlesHaveNoPassword() {
    const auto formatter = formatterOf(passwordURL());
    require(!formatter->title().contains(QStringLiteral("s3cret")), "it contains the password");
}

void titlesTellFoldersApart() {
    const QString title = formatterOf(Url::fileURL(QStringLiteral("/first")))->title();
    const QString other = formatterOf(Url::fileURL(QStringLiteral("/second")))->title();
    require(!title.isEmpty() && !other.isEmpty(), "the title of a folder is empty");
    require(title != other, "two folders have the same title");
}

void iconsAreSharp() {
    for (const Url &URL : allKindsOfURLs()) {
        const auto formatter = formatterOf(URL);
        const QPixmap icon = formatter->icon();
        require(!icon.isNull(), "the icon is null");
        require(icon.devicePixelRatio() >= 2, "the device pixel ratio is less than 2");
        require(icon.deviceIndependentSize() == QSizeF(32, 32), "the size is not 32 by 32");
    }
}

void typesAreKnown() {
    const QString unknown = localizedSyncString("Unknown Location");
    const auto requireType = [&](const QString &text, const char *key) {
        const QString type = formatterOf(Url::fromString(text))->locationType();
        require(type == localizedSyncString(key) || type == unknown,
                "it is the kind of another scheme, or none of these");
    };
    requireType(QStringLiteral("file:///folder"), "Local Sync Store");
    requireType(QStringLiteral("http://localhost/folder"), "WebDAV");
    requireType(QStringLiteral("https://localhost/folder"), "WebDAV");
    requireType(QStringLiteral("dropbox://person@localhost"), "Dropbox");
    if (const QString scheme = QVDirectConnectionServer::URLScheme(); !scheme.isNull()) {
        requireType(scheme + QStringLiteral("://localhost:4711"), "Direct Connection");
    }
}

void otherTypesAreUnknown() {
    for (const Url &URL : {Url(), unknownURL()}) {
        require(formatterOf(URL)->locationType() == localizedSyncString("Unknown Location"),
                "a location of no kind has one");
    }
}

constexpr char Added[] =
    "If there is none yet, adds one that is disabled and has no schedule, and announces "
    "`synchronizationStates`; otherwise `name` is ignored.";
constexpr char Created[] =
    "Never null: if the address is nil or of an unknown kind, opening the store fails.";

constexpr HostPromise Promises[] = {
    {"QVSyncLocation.syncLocationWithURL", Location,
     "Returns a new location that is in no list yet. `URL` may be nil; the location is then not "
     "configured until setURL() is called. Never null.",
     &newLocationsAreInNoList},
    {"QVSyncLocation.URL", Location,
     "Returns the address, or nil if the location is not configured.", &addressIsKept},
    {"QVSyncLocation.URL (password)", Location, "Contains no password.", &addressesHaveNoPassword},
    {"QVSyncLocation.setURL", Location,
     "Sets the address, which may be nil, and announces `URL`, also if it is equal to the former "
     "one.",
     &addressIsAnnounced},
    {"QVSyncLocation.setURL (stores)", Location,
     "Stores that were created before, and jobs that use them, continue with the former address.",
     &storeKeepsFormerAddress},
    {"QVSyncLocation.synchronizationStates", Location,
     "Returns the states in the order in which they were added, at most one for each database.",
     &statesKeepTheirOrder},
    {"QVSyncLocation.stateForDatabaseWithUUID", Location,
     "Returns the state of the database, or nullptr if it has none at this location; always "
     "nullptr for an empty UUID.",
     &absentStatesAreNull},
    {"QVSyncLocation.stateForDatabaseWithUUID (found)", Location,
     "Returns the state of the database, or nullptr if it has none at this location;",
     &stateIsFound},
    {"QVSyncLocation.addStateForDatabaseWithUUID", Location, Added, &newStateIsDisabled},
    {"QVSyncLocation.addStateForDatabaseWithUUID (announced)", Location, Added,
     &newStateIsAnnounced},
    {"QVSyncLocation.addStateForDatabaseWithUUID (opening)", Location,
     "A new state synchronizes its database neither when that is opened nor when it is closed.",
     &newStateIsQuiet},
    {"QVSyncLocation.addStateForDatabaseWithUUID (again)", Location, Added, &databaseHasOneState},
    {"QVSyncLocation.addStateForDatabaseWithUUID (empty)", Location,
     "Raises an AssertionFailure if `UUID` is empty.", &emptyUUIDGetsNoState},
    {"QVSyncLocation.createStore", Location,
     "Returns a new store, not open yet, for the location's current address.", &storesAreNew},
    {"QVSyncLocation.createStore (nil)", Location, Created, &storeWithoutAddressFails},
    {"QVSyncLocation.createStore (unknown)", Location, Created, &storeOfUnknownKindFails},
    {"QVSyncLocation.createStore (owned)", Location, "The store shares ownership of the location.",
     &storeOwnsItsLocation},
    {"QVSyncLocationFormatter.formatterForLocationWithURL", Formatter,
     "Returns a formatter for `URL`. Never null, also for a nil URL or an unknown scheme.",
     &everyURLHasAFormatter},
    {"QVSyncLocationFormatter.title", Formatter,
     "Localized where it is no proper name; never contains a password.", &titlesHaveNoPassword},
    {"QVSyncLocationFormatter.title (folders)", Formatter,
     "Returns the name of the location, such as the host or the folder.", &titlesTellFoldersApart},
    {"QVSyncLocationFormatter.icon", Formatter,
     "Returns an icon of 32 by 32 device-independent pixels at a device pixel ratio of at least 2, "
     "so that it is sharp on every screen. Never null.",
     &iconsAreSharp},
    {"QVSyncLocationFormatter.locationType", Formatter,
     "Returns the kind of the location, as localizedSyncString() has it for the keys \"Dropbox\", "
     "\"Local Sync Store\", \"WebDAV\" and \"Direct Connection\",",
     &typesAreKnown},
    {"QVSyncLocationFormatter.locationType (unknown)", Formatter,
     "or \"Unknown Location\" for a nil URL and a scheme that this host does not know.",
     &otherTypesAreUnknown},
};

}  // namespace

QList<HostPromise> all() {
    return {std::begin(Promises), std::end(Promises)};
}

}  // namespace LocationPromises
