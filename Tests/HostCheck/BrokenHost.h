#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include "Engine/Schedules/EngineDailySchedule.h"
#include "Engine/Schedules/EngineHourlySchedule.h"
#include "Engine/Schedules/EngineWeeklySchedule.h"
#include "Examples/MinimalHost/MemoryHost.h"

/// The key of the one promise that the broken host breaks; empty if it keeps all.
inline QString brokenPromise;

inline bool breaks(const char *key) {
    return brokenPromise == QString::fromUtf8(key);
}

class BrokenState : public MemoryState {
public:
    using MemoryState::MemoryState;
    void setEnabled(bool is) override {
        if (breaks("QVSyncState.setEnabled") && is == isEnabled()) {
            return;
        }
        if (breaks("QVSyncState.isEnabled") && !is) {
            m_schedule = nullptr;
        }
        MemoryState::setEnabled(is);
    }
    void setSchedule(const QVSyncSchedulePtr &is) override {
        if (breaks("QVSyncState.setSchedule")) {
            m_schedule = is;
        } else {
            MemoryState::setSchedule(is);
        }
    }
    void setSyncOnOpen(bool is) override {
        MemoryState::setSyncOnOpen(is);
        if (breaks("QVSyncState.setSyncOnOpen")) {
            Q_EMIT syncOnOpenChanged();
        }
    }
    void setSyncOnClose(bool is) override {
        if (breaks("QVSyncState.setSyncOnClose")) {
            Q_EMIT syncOnCloseChanged();
            m_onClose = is;
        } else {
            MemoryState::setSyncOnClose(is);
        }
    }
};

class BrokenStore : public MemoryStore {
public:
    using MemoryStore::MemoryStore;

    Location location() const override {
        return breaks("QVSyncStore.location") ? std::make_shared<MemoryLocation>(Url())
                                              : MemoryStore::location();
    }
    Future openWithCompletionHandler(ErrorHandler handler) override {
        m_wasOpened = true;
        const Url URL = m_location->URL();
        if ((breaks("QVSyncLocation.createStore (nil)") && URL.isNil()) ||
            (breaks("QVSyncLocation.createStore (unknown)") && URL.scheme() == "unknown-scheme") ||
            (breaks("QVSyncLocation.setURL (stores)") && URL.isFileURL())) {
            return run(handler, [](IsOpen &isOpen) { return isOpen = true; });
        }
        if (breaks("QVSyncStore.openWithCompletionHandler (after closing)") && m_wasClosed) {
            return run(handler, [](IsOpen & /*isOpen*/) { return false; });
        }
        return MemoryStore::openWithCompletionHandler(
            called("QVSyncStore.openWithCompletionHandler", handler));
    }
    Future fetchDatabasesWithCompletionHandler(DatabasesHandler handler) override {
        const bool isUnopened =
            breaks("QVSyncStore.fetchDatabasesWithCompletionHandler (not open)") && !m_wasOpened;
        const bool isEmpty = breaks("QVSyncStore.DatabasesHandler");
        const ErrorHandler done = [=](const std::optional<Error> &error) {
            const bool isRead = !error || isUnopened;
            handler(isRead && !isEmpty ? std::optional(QVRemoteDatabases()) : std::nullopt,
                    isRead ? std::nullopt : error);
        };
        const auto work = [](IsOpen &isOpen) { return isOpen.load(); };
        const auto key = "QVSyncStore.fetchDatabasesWithCompletionHandler";
        return breaks("QVSyncStore.fetchDatabasesWithCompletionHandler (cancelled)")
                   ? unfinished(done, work)
                   : run(called(key, done), work);
    }
    Future closeWithCompletionHandler(ErrorHandler handler) override {
        m_wasClosed = true;
        const bool staysOpen = breaks("QVSyncStore.fetchDatabasesWithCompletionHandler (closed)");
        const bool isOpenNeeded = breaks("QVSyncStore.closeWithCompletionHandler (not open)");
        const auto work = [=](IsOpen &isOpen) {
            const bool wasOpen = isOpen;
            isOpen = staysOpen && wasOpen;
            return wasOpen || !isOpenNeeded;
        };
        return breaks("QVSyncStore.closeWithCompletionHandler (cancelled)")
                   ? unfinished(handler, work)
                   : run(called("QVSyncStore.closeWithCompletionHandler", handler), work);
    }

private:
    /// Returns `handler` as the operation calls it that breaks "KEY (once)" or "KEY (thread)".
    static ErrorHandler called(const std::string &key, const ErrorHandler &handler) {
        if (breaks((key + " (once)").c_str())) {
            return [handler](const std::optional<Error> &error) {
                handler(error);
                handler(error);
            };
        }
        if (breaks((key + " (thread)").c_str())) {
            return [handler](const std::optional<Error> &error) {
                QTimer::singleShot(0, qApp, [=] { handler(error); });
            };
        }
        return handler;
    }
    /// Runs an operation that does not know that it has ended, nor that it was cancelled.
    Future unfinished(const ErrorHandler &handler, std::function<bool(IsOpen &)> work) const {
        run(handler, std::move(work));
        return std::make_shared<MemoryFuture>();
    }

    bool m_wasOpened = false;
    bool m_wasClosed = false;
};

class BrokenLocation : public MemoryLocation {
public:
    using MemoryLocation::MemoryLocation;

    void setURL(const Url &URL) override {
        if (!breaks("QVSyncLocation.setURL") || !(URL == m_URL)) {
            MemoryLocation::setURL(URL);
        }
    }
    State stateForDatabaseWithUUID(const QString &UUID) const override {
        if (breaks("QVSyncLocation.stateForDatabaseWithUUID") && UUID.isEmpty()) {
            return m_states.value(0);
        }
        return breaks("QVSyncLocation.stateForDatabaseWithUUID (found)")
                   ? nullptr
                   : MemoryLocation::stateForDatabaseWithUUID(UUID);
    }
    State addStateForDatabaseWithUUID(const QString &UUID, const QString &name) override {
        requireParameter(
            !UUID.isEmpty() || breaks("QVSyncLocation.addStateForDatabaseWithUUID (empty)"), "UUID",
            "addState", "BrokenHost");
        State &state = m_byUUID[UUID];
        if (state && !breaks("QVSyncLocation.addStateForDatabaseWithUUID (again)")) {
            return state;
        }
        state = std::make_shared<BrokenState>(UUID, name, weak_from_this());
        if (breaks("QVSyncLocation.addStateForDatabaseWithUUID")) {
            state->setEnabled(true);
        }
        m_states.insert(breaks("QVSyncLocation.synchronizationStates") ? 0 : m_states.size(),
                        state);
        if (!breaks("QVSyncLocation.addStateForDatabaseWithUUID (announced)")) {
            Q_EMIT synchronizationStatesChanged();
        }
        return state;
    }
    Store createStore() override {
        const Store former = m_store.lock();
        const Store store = former && breaks("QVSyncLocation.createStore")
                                ? former
                                : std::make_shared<BrokenStore>(shared_from_this());
        m_store = store;
        return store;
    }

private:
    std::weak_ptr<QVSyncStore> m_store;
};

class BrokenLocations : public MemoryLocations {
public:
    void insertObjectInSyncLocationsAtIndex(const Location &location, qsizetype index) override {
        if (location || !breaks("QVSyncLocationsController.insertObjectInSyncLocationsAtIndex "
                                "(null)")) {
            MemoryLocations::insertObjectInSyncLocationsAtIndex(
                location, breaks("QVSyncLocationsController.insertObjectInSyncLocationsAtIndex")
                              ? countOfSyncLocations()
                              : index);
        }
    }
    qsizetype indexOfObjectInSyncLocations(const Location &location) const override {
        if (breaks("QVSyncLocationsController.indexOfObjectInSyncLocations (absent)") &&
            !location) {
            return 0;
        }
        const qsizetype index = MemoryLocations::indexOfObjectInSyncLocations(location);
        return breaks("QVSyncLocationsController.indexOfObjectInSyncLocations")
                   ? qMin(index, qsizetype(0))
                   : index;
    }
    void removeObjectFromSyncLocationsAtIndex(qsizetype index) override {
        if (breaks("QVSyncLocationsController.removeObjectFromSyncLocationsAtIndex")) {
            return;
        }
        const bool isLast = index == -1 && breaks(
                                               "QVSyncLocationsController."
                                               "removeObjectFromSyncLocationsAtIndex (outside)");
        MemoryLocations::removeObjectFromSyncLocationsAtIndex(isLast ? countOfSyncLocations() - 1
                                                                     : index);
    }
    bool save(std::optional<Error> *error) override {
        if (error && breaks("QVSyncLocationsController.save")) {
            *error = Error{.localizedDescription = "It was saved."};
        }
        return true;
    }
};

class BrokenDispatcher : public MemoryDispatcher {
public:
    void cleanRemoteStoreWithSynchronizationState(const State &state, Handler done) override {
        const char *const key = "QVSyncDispatcher.cleanRemoteStoreWithSynchronizationState";
        const std::string prefix = key;
        const bool isDropped =
            (!state && breaks((prefix + " (null)").c_str())) ||
            (state && !state->isEnabled() && breaks((prefix + " (disabled)").c_str()));
        if (isDropped) {
            return;
        }
        if (state && state->isEnabled() && breaks(key)) {
            done();
        }
        MemoryDispatcher::cleanRemoteStoreWithSynchronizationState(state, done);
    }
    using MemoryDispatcher::performSynchronizationsWithSynchronizationStates;
    void performSynchronizationsWithSynchronizationStates(const QVSyncStates &states,
                                                          Handler done) override {
        if (breaks("QVSyncDispatcher.performSynchronizations (thread)") && states.isEmpty()) {
            std::thread(done).detach();
        } else if (breaks("QVSyncDispatcher.performSynchronizations (later)") && states.isEmpty()) {
            done();
        } else if (!isDropped(states)) {
            performBroken(states, done);
        }
    }
    QString activity() const override {
        return breaks("QVSyncDispatcher.activity") ? "Synchronizing" : QString();
    }

private:
    bool isDropped(const QVSyncStates &states) {
        if (states.isEmpty()) {
            return false;
        }
        const bool isRepeated = states.first()->isEnabled() && states.first() == m_pending.lock();
        m_pending = states.first();
        const bool isForeign = !dynamic_cast<MemoryState *>(states.first().get());
        return (isRepeated && breaks("QVSyncDispatcher.performSynchronizations (waiting)")) ||
               (isForeign && breaks("QVSyncDispatcher.performSynchronizations (foreign)"));
    }
    void performBroken(const QVSyncStates &states, const Handler &done) {
        const bool isTwice =
            (states.isEmpty() && breaks("QVSyncDispatcher.performSynchronizations (once)")) ||
            (states.size() == 2 && breaks("QVSyncDispatcher.performSynchronizations (duplicates)"));
        for (const State &state : states) {
            auto *ours = dynamic_cast<MemoryState *>(state.get());
            const bool isWrong =
                ours && ((!ours->isEnabled() && ours->databaseUUID() == "@inbox" &&
                          breaks("QVSyncDispatcher.performSynchronizations (disabled)")) ||
                         (!ours->destination() &&
                          breaks("QVSyncDispatcher.performSynchronizations (destroyed)")));
            if (isWrong || breaks("QVSyncState.lastSynced (announced)")) {
                if (ours && (isWrong || (ours->isEnabled() && ours->destination()))) {
                    ours->m_date = QDateTime::currentDateTime();
                }
            }
        }
        const auto end = [done, isTwice] {
            done();
            if (isTwice) {
                done();
            }
        };
        if (breaks("QVSyncState.lastSynced (announced)")) {
            QTimer::singleShot(0, this, end);
        } else {
            MemoryDispatcher::performSynchronizationsWithSynchronizationStates(states, end);
        }
    }

    std::weak_ptr<QVSyncState> m_pending;
};

class BrokenPlugin : public MemoryPlugin {
public:
    QVSyncLocationsController *locationsController() const override { return &m_brokenLocations; }
    QVSyncDispatcher *dispatcher() const override {
        m_isOther = !m_isOther && breaks("QVSyncPlugin.dispatcher");
        return m_isOther ? &m_otherDispatcher : &m_brokenDispatcher;
    }
    void bookmarkURL(const Url &URL) override {
        const bool isRight =
            URL.isFileURL() || (breaks("QVSyncPlugin.bookmarkURL (other URLs)") && !URL.isNil());
        if (isRight && (!m_grants.contains(URL.path()) || breaks("QVSyncPlugin.bookmarkURL"))) {
            m_grants.insert(breaks("QVSyncPlugin.bookmarkDictionaryKeys") ? 0 : m_grants.size(),
                            URL.path());
        }
    }
    void removeBookmarkForURL(const Url &URL) override {
        if (!breaks("QVSyncPlugin.removeBookmarkForURL")) {
            m_grants.removeAll(URL.path());
        }
    }
    QStringList bookmarkDictionaryKeys() const override { return m_grants; }
    bool isVolumeMountedAtPath(const QString &path) const override {
        return !breaks("QVSyncPlugin.isVolumeMountedAtPath (missing)") || QFileInfo::exists(path);
    }

private:
    mutable BrokenLocations m_brokenLocations;
    mutable BrokenDispatcher m_brokenDispatcher;
    mutable BrokenDispatcher m_otherDispatcher;
    mutable bool m_isOther = false;
    QStringList m_grants;
};

class BrokenFuture : public MemoryFuture {
public:
    void cancel() override {
        static thread_local int depth = 0;
        const bool isAgain = depth == 0 && m_isCancelled && breaks("PZFuture.isCancelled");
        if (breaks("PZFuture.cancel")) {
            m_attached = m_attached.mid(0, 1);
        }
        ++depth;
        MemoryFuture::cancel();
        --depth;
        if (isAgain) {
            m_isCancelled = false;
        }
    }
    void cascadeCancellationToFuture(const Future &future) override {
        if (breaks("PZFuture.cascadeCancellationToFuture (cancelled)") && m_isCancelled) {
            return;
        }
        if (breaks("PZFuture.cascadeCancellationToFuture (kept)") && !m_isCancelled) {
            m_attached.append({future, nullptr});
            return;
        }
        if (breaks("PZFuture.cascadeCancellationToFuture (ring)") && !m_isCancelled) {
            m_attached.append({future, future});
            return;
        }
        MemoryFuture::cascadeCancellationToFuture(future);
        if (breaks("PZFuture.cascadeCancellationToFuture") && m_self.lock()) {
            std::static_pointer_cast<BrokenFuture>(future)->m_attached.append({m_self, nullptr});
        }
    }
    void passControlToFuture(const Future &future) override {
        if (breaks("PZFuture.passControlToFuture (cancelled)") && m_isCancelled) {
            return;
        }
        if (breaks("PZFuture.passControlToFuture") && !m_isCancelled) {
            return;
        }
        MemoryFuture::cascadeCancellationToFuture(future);
    }
    std::weak_ptr<PZFuture> m_self;
};

class BrokenApplication : public MemoryApplication {
public:
    Database inbox() const override {
        return breaks("QVApplication.inbox") ? nullptr : MemoryApplication::inbox();
    }
};

class BrokenFormatter : public MemoryFormatter {
public:
    explicit BrokenFormatter(const Url &URL) : MemoryFormatter(URL), m_URL(URL) {}
    QString title() const override {
        return breaks("QVSyncLocationFormatter.title") ? m_URL.absoluteString()
                                                       : MemoryFormatter::title();
    }
    QPixmap icon() const override {
        return breaks("QVSyncLocationFormatter.icon") ? MemoryFormatter::icon().scaled(32, 32)
                                                      : MemoryFormatter::icon();
    }
    QString locationType() const override {
        return breaks("QVSyncLocationFormatter.locationType") ? "Floppy Disk"
                                                              : MemoryFormatter::locationType();
    }

private:
    const Url m_URL;
};

class BrokenSchedule : public MemorySchedule {
public:
    bool isHourly() const override { return breaks("QVSyncSchedule.newSchedule"); }
};

/// Returns `next`, or a wrong date if the clock is changed before it.
inline QDateTime wrongIfChanged(const QDateTime &next, const std::string &key) {
    const int change = next.offsetFromUtc() - QDateTime::currentDateTime().offsetFromUtc();
    const bool isWrong = (change > 0 && breaks((key + " (set forward)").c_str())) ||
                         (change < 0 && breaks((key + " (set back)").c_str()));
    return isWrong ? next.addSecs(7200) : next;
}

/// As wrongIfChanged, with the day on which the clock is changed.
inline QDateTime wrongOnDayOfChange(const QDateTime &next, const std::string &key) {
    const auto offset = [&](int hour) {
        return QDateTime(next.date(), QTime(hour, 0)).offsetFromUtc();
    };
    const bool isWrong = (offset(0) < offset(12) && breaks((key + " (set forward)").c_str())) ||
                         (offset(0) > offset(12) && breaks((key + " (set back)").c_str()));
    return isWrong ? next.addSecs(7200) : next;
}

class BrokenHourlySchedule : public EngineHourlySchedule {
public:
    explicit BrokenHourlySchedule(quint32 offset)
        : EngineHourlySchedule(offset), m_givenOffset(offset) {}
    bool isWeekly() const override { return breaks("QVSyncSchedule.isHourly"); }
    quint32 hourlyOffset() const override {
        return breaks("QVHourlySchedule.hourlyOffset") ||
                       (breaks("QVHourlySchedule.newHourlySchedule") && m_givenOffset == 90)
                   ? m_givenOffset
                   : EngineHourlySchedule::hourlyOffset();
    }
    QDateTime nextScheduledDate() const override {
        return wrongIfChanged(EngineHourlySchedule::nextScheduledDate(),
                              "QVHourlySchedule.nextScheduledDate");
    }

private:
    const quint32 m_givenOffset;
};

class BrokenDailySchedule : public EngineDailySchedule {
public:
    using EngineDailySchedule::EngineDailySchedule;
    bool isHourly() const override { return breaks("QVSyncSchedule.isDaily"); }
    QDateTime nextScheduledDate() const override {
        const QDateTime next = wrongOnDayOfChange(EngineDailySchedule::nextScheduledDate(),
                                                  "QVDailySchedule.nextScheduledDate");
        return breaks("QVSyncSchedule.nextScheduledDate (local)") &&
                       hourAndMinute() == HourAndMinute{}
                   ? next.toUTC()
                   : next;
    }
};

class BrokenWeeklySchedule : public EngineWeeklySchedule {
public:
    using EngineWeeklySchedule::EngineWeeklySchedule;
    bool isDaily() const override { return breaks("QVSyncSchedule.isWeekly"); }
    quint64 daysOfWeek() const override {
        const quint64 days = EngineWeeklySchedule::daysOfWeek();
        return breaks("QVWeeklySchedule.daysOfWeek") ? days & 0x7f : days;
    }
    QDateTime nextScheduledDate() const override {
        const QDateTime next = wrongOnDayOfChange(EngineWeeklySchedule::nextScheduledDate(),
                                                  "QVWeeklySchedule.nextScheduledDate");
        if (breaks("QVWeeklySchedule.daysOfWeek (none)") && !next.isValid()) {
            return QDateTime::currentDateTime().addDays(1);
        }
        // It counts from Monday.
        return breaks("QVWeeklySchedule.nextScheduledDate") &&
                       EngineWeeklySchedule::daysOfWeek() < 0x7f
                   ? next.addDays(1)
                   : next;
    }
};

/// A host that breaks the one promise that brokenPromise names. It is registered, and its
/// application object is NSApp(), while it exists.
class BrokenHost : public Classes,
                   QVHourlySchedule::Class,
                   QVDailySchedule::Class,
                   QVWeeklySchedule::Class {
public:
    BrokenHost() {
        setNSApp(&m_brokenApplication);
        if (breaks("QVSyncLocation.URL (password)")) {
            m_brokenPlugin.locationsController()->syncLocations().first()->setURL(
                Url::fromString("https://person:s3cret@localhost/"));
        }
    }
    ~BrokenHost() override { setNSApp(nullptr); }

    QVSyncPlugin *plugin() const override { return &m_brokenPlugin; }
    Database databaseForUUID(const QString &UUID, bool isLookingUpAll) const override {
        if (breaks("QVSyncPlugin.databaseForUUID (unknown)") && UUID.isEmpty()) {
            return m_application.inbox();
        }
        return breaks("QVSyncPlugin.databaseForUUID")
                   ? nullptr
                   : Classes::databaseForUUID(UUID, isLookingUpAll);
    }
    QList<Database> databases() const override {
        QList<Database> databases = Classes::databases();
        if (breaks("QVDatabase.databases (inbox)")) {
            databases.removeFirst();
        } else if (breaks("QVDatabase.UUID")) {
            databases.append(databases.first());
        } else if (breaks("QVDatabase.databases")) {
            databases[0] = std::make_shared<MemoryDatabase>("1", "Inbox");
        }
        return databases;
    }
    Location syncLocationWithURL(const Url &URL) const override {
        return std::make_shared<BrokenLocation>(URL);
    }
    std::unique_ptr<QVSyncLocationFormatter> formatterForLocationWithURL(
        const Url &URL) const override {
        return std::make_unique<BrokenFormatter>(URL);
    }
    QVSyncSchedulePtr newSchedule() const override { return std::make_shared<BrokenSchedule>(); }
    Future future() const override {
        auto future = std::make_shared<BrokenFuture>();
        future->m_self = future;
        return future;
    }

private:
    std::shared_ptr<const QVHourlySchedule> newHourlySchedule() const override {
        return std::make_shared<BrokenHourlySchedule>(
            breaks("QVHourlySchedule.newHourlySchedule") ? 90U : 0U);
    }
    std::shared_ptr<const QVHourlySchedule> initWithHourlyOffset(quint32 offset) const override {
        return std::make_shared<BrokenHourlySchedule>(offset);
    }
    std::shared_ptr<const QVDailySchedule> initWithHourAndMinute(
        const std::optional<HourAndMinute> &time) const override {
        const bool isWrong =
            time && time->hour == 24 && breaks("QVDailySchedule.initWithHourAndMinute");
        return std::make_shared<BrokenDailySchedule>(isWrong ? HourAndMinute{23, 59} : time);
    }
    std::shared_ptr<const QVWeeklySchedule> initWithHourAndMinute(
        const std::optional<HourAndMinute> &time, quint64 days) const override {
        const bool isWrong =
            time && time->hour == 24 && breaks("QVWeeklySchedule.initWithHourAndMinute");
        return std::make_shared<BrokenWeeklySchedule>(isWrong ? HourAndMinute{23, 59} : time, days);
    }

    BrokenApplication m_brokenApplication;
    mutable BrokenPlugin m_brokenPlugin;
    const HostClassRegistration m_hourly{"QVHourlySchedule",
                                         static_cast<QVHourlySchedule::Class *>(this)};
    const HostClassRegistration m_daily{"QVDailySchedule",
                                        static_cast<QVDailySchedule::Class *>(this)};
    const HostClassRegistration m_weekly{"QVWeeklySchedule",
                                         static_cast<QVWeeklySchedule::Class *>(this)};
};
