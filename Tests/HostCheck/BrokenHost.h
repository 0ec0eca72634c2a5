#pragma once

#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <thread>

#include "Engine/Schedules/EngineDailySchedule.h"
#include "Engine/Schedules/EngineHourlySchedule.h"
#include "Engine/Schedules/EngineWeeklySchedule.h"
#include "Host/InboxUUID.h"
#include "Host/Notifications.h"
#include "Host/QVHostPlugIn.h"
#include "Host/QVSyncProgress.h"
#include "Host/QVSyncResult.h"
#include "HostCheck/BrokenServices.h"
#include "HostCheck/BrokenStore.h"
#include "Platform/Foundation/NotificationCenter.h"

class BrokenState : public MemoryState {
public:
    using MemoryState::MemoryState;
    QString databaseUUID() const override {
        return breaks("QVSyncState.databaseUUID") && m_enabled ? m_UUID.toUpper() : m_UUID;
    }
    QString databaseName() const override {
        return breaks("QVSyncState.databaseName") ? m_UUID : m_name;
    }
    Location destination() const override {
        const Location location = m_location.lock();
        const bool isOther = location ? breaks("QVSyncState.destination")
                                      : breaks("QVSyncState.destination (destroyed)");
        return isOther ? std::make_shared<MemoryLocation>(Url()) : location;
    }
    QDateTime lastSynced() const override {
        return breaks("QVSyncState.lastSynced") && !m_date.isValid() ? m_made : m_date;
    }
    void setEnabled(bool is) override {
        if (breaks("QVSyncState.setEnabled") && is == isEnabled()) {
            return;
        }
        if (breaks("QVSyncState.isEnabled") && !is) {
            m_schedule = nullptr;
        }
        MemoryState::setEnabled(is);
        if (breaks("QVSyncState.isEnabled (date)") && !is) {
            m_date = {};
        }
        if (breaks("QVSyncState.setEnabled (quiet)") && is && m_isEnabledAgain) {
            m_date = QDateTime::currentDateTime();
        }
        m_isEnabledAgain = m_isEnabledAgain || !is;
        if (breaks("QVSyncState (kept)") && !is) {
            const auto location = std::static_pointer_cast<MemoryLocation>(m_location.lock());
            location->m_states.clear();
            location->m_byUUID.clear();
        }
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

private:
    const QDateTime m_made = QDateTime::currentDateTime();
    bool m_isEnabledAgain = false;
};

/// A state with results.
class StateWithResult : public BrokenState {
    Q_OBJECT
    Q_PROPERTY(std::optional<QVSyncResult> lastResult READ lastResult WRITE setLastResult NOTIFY
                   lastResultChanged)
public:
    using BrokenState::BrokenState;
    std::optional<QVSyncResult> lastResult() const {
        return m_result || !breaks("QVSyncResult.of") ? m_result : QVSyncResult();
    }
    void setLastResult(const std::optional<QVSyncResult> &result) {
        if (!result && breaks("QVSyncResult.lastResult (written)")) {
            return;
        }
        m_result = result;
        if (breaks("QVSyncResult.lastResult (thread)")) {
            std::thread([this] { Q_EMIT lastResultChanged(); }).join();
        } else if (!breaks("QVSyncResult.lastResult (announced)")) {
            Q_EMIT lastResultChanged();
        }
    }
Q_SIGNALS:
    void lastResultChanged();

private:
    std::optional<QVSyncResult> m_result;
};

/// A state with results that are not announced.
class StateWithQuietResult : public BrokenState {
    Q_OBJECT
    Q_PROPERTY(std::optional<QVSyncResult> lastResult READ lastResult)
public:
    using BrokenState::BrokenState;
    std::optional<QVSyncResult> lastResult() const { return {}; }
};

class BrokenLocation : public MemoryLocation {
public:
    using MemoryLocation::MemoryLocation;

    void setURL(const Url &URL) override {
        const bool isLost = (breaks("QVSyncLocation.URL") && URL == Url::fileURL("/folder")) ||
                            (m_isRemoved && breaks("QVSyncLocationsController."
                                                   "removeObjectFromSyncLocationsAtIndex (held)"));
        if (!breaks("QVSyncLocation.setURL") || !(URL == m_URL)) {
            MemoryLocation::setURL(isLost ? m_URL : URL);
        }
    }
    /// Called when the location leaves the list.
    void remove() { m_isRemoved = true; }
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
        if (breaks("QVSyncResult.lastResult")) {
            state = std::make_shared<StateWithQuietResult>(UUID, name, weak_from_this());
        } else {
            state = std::make_shared<StateWithResult>(UUID, name, weak_from_this());
        }
        if (breaks("QVSyncLocation.addStateForDatabaseWithUUID")) {
            state->setEnabled(true);
        }
        if (breaks("QVSyncLocation.addStateForDatabaseWithUUID (opening)")) {
            state->setSyncOnOpen(true);
        }
        m_states.insert(breaks("QVSyncLocation.synchronizationStates") ? 0 : m_states.size(),
                        state);
        if (!breaks("QVSyncLocation.addStateForDatabaseWithUUID (announced)")) {
            Q_EMIT synchronizationStatesChanged();
        }
        return state;
    }
    Store createStore() override {
        if (breaks("QVSyncLocation.createStore (owned)") && m_URL.isNil()) {
            return std::make_shared<BrokenStore>(std::make_shared<MemoryLocation>(Url()));
        }
        const Store former = m_store.lock();
        const Store store = former && breaks("QVSyncLocation.createStore")
                                ? former
                                : std::make_shared<BrokenStore>(shared_from_this());
        m_store = store;
        return store;
    }

private:
    std::weak_ptr<QVSyncStore> m_store;
    bool m_isRemoved = false;
};

class BrokenLocations : public MemoryLocations {
    Q_OBJECT
public:
    qsizetype countOfSyncLocations() const override {
        const bool isWrong =
            m_list.size() > 2 && breaks("QVSyncLocationsController.countOfSyncLocations");
        return m_list.size() + (isWrong ? 1 : 0);
    }
    void insertObjectInSyncLocationsAtIndex(const Location &location, qsizetype index) override {
        const bool isForeign =
            location && !std::dynamic_pointer_cast<MemoryLocation>(location) &&
            breaks("QVSyncLocationsController.insertObjectInSyncLocationsAtIndex (foreign)");
        if (isForeign) {
            m_list.insert(index, location);
        } else if (index > 1 && breaks("QVSyncLocationsController.syncLocations")) {
            m_list.insert(index - 1, location);
        } else if (location ||
                   !breaks("QVSyncLocationsController.insertObjectInSyncLocationsAtIndex (null)")) {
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
        if (const auto ours = std::dynamic_pointer_cast<BrokenLocation>(m_list.value(index))) {
            ours->remove();
        }
        MemoryLocations::removeObjectFromSyncLocationsAtIndex(isLast ? m_list.size() - 1 : index);
    }
    bool save(std::optional<Error> *error) override {
        if (error && breaks("QVSyncLocationsController.save")) {
            *error = Error{.localizedDescription = "It was saved."};
        }
        if (!breaks("QVSyncLocationsController.saved")) {
            Q_EMIT saved();
        }
        return true;
    }
Q_SIGNALS:
    void saved();
};

/// Another object with the same list.
class SecondLocations : public QVSyncLocationsController {
public:
    explicit SecondLocations(QVSyncLocationsController &first) : m_first(first) {}
    QList<Location> syncLocations() const override { return m_first.syncLocations(); }
    qsizetype countOfSyncLocations() const override { return m_first.countOfSyncLocations(); }
    void insertObjectInSyncLocationsAtIndex(const Location &location, qsizetype index) override {
        m_first.insertObjectInSyncLocationsAtIndex(location, index);
    }
    qsizetype indexOfObjectInSyncLocations(const Location &location) const override {
        return m_first.indexOfObjectInSyncLocations(location);
    }
    void removeObjectFromSyncLocationsAtIndex(qsizetype index) override {
        m_first.removeObjectFromSyncLocationsAtIndex(index);
    }
    bool save(std::optional<Error> *error) override { return m_first.save(error); }

private:
    QVSyncLocationsController &m_first;
};

/// A dispatcher that says what it does.
class BrokenDispatcher : public MemoryDispatcher {
    Q_OBJECT
    Q_PROPERTY(QVSyncProgress progress READ progress NOTIFY progressChanged)
public:
    BrokenDispatcher() {
        m_running = 0;
        m_jobs.clear();
    }
    QVSyncProgress progress() const {
        return {.phase = m_phase,
                .activity = breaks("QVSyncProgress.activity") ? "Waiting" : activity()};
    }
    Q_INVOKABLE void stop() {
        m_isStopped = true;
        setRunning(0);
        for (const Future &future : std::exchange(m_asking, {})) {
            future->cancel();
        }
        const auto running = m_ending.lock();
        if (running && breaks("QVSyncProgress.stop")) {
            (*running)();
        }
    }
    void cleanRemoteStoreWithSynchronizationState(const State &state, Handler done) override {
        const char *const key = "QVSyncDispatcher.cleanRemoteStoreWithSynchronizationState";
        const std::string prefix = key;
        const bool isDropped =
            (!state && breaks((prefix + " (null)").c_str())) ||
            (state && !state->isEnabled() && state->databaseUUID() != "@inbox" &&
             breaks((prefix + " (disabled)").c_str())) ||
            (state && !state->destination() && breaks((prefix + " (destroyed)").c_str()));
        if (isDropped) {
            return;
        }
        const Location location = state ? state->destination() : nullptr;
        if (location && location->URL().isFileURL() && !state->isEnabled() &&
            breaks((prefix + " (unchanged)").c_str())) {
            QDir(location->URL().path()).mkdir("Cleaned");
        }
        if (isAtServer(state) && !breaks("QVSyncDispatcher (one location)")) {
            runAtServer(state, done);
            return;
        }
        if (state && state->isEnabled() && state->destination() && breaks(key)) {
            done();
        }
        MemoryDispatcher::cleanRemoteStoreWithSynchronizationState(state, done);
    }
    using MemoryDispatcher::performSynchronizationsWithSynchronizationStates;
    void performSynchronizationsWithSynchronizationStates(const QVSyncStates &states,
                                                          Handler done) override {
        m_isStopped = false;
        if (states.size() == 1 && isAtServer(states.first())) {
            runAtServer(states.first(), done);
        } else if (std::ranges::any_of(states, isAtServer)) {
            runEach(states, done);
        } else if (!isDropped(states)) {
            performBroken(states, done);
        }
    }
    QString activity() const override {
        const bool isWrong = breaks("QVSyncDispatcher.activity") && !m_isStopped;
        return isWrong || m_running > 0 ? "Synchronizing" : QString();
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
    /// Runs a job for each state.
    void runEach(const QVSyncStates &states, const Handler &done) {
        const bool isEarly = breaks("QVSyncDispatcher.performSynchronizations (all ended)");
        const auto running = std::make_shared<qsizetype>(states.size());
        for (const State &state : states) {
            performSynchronizationsWithSynchronizationStates({state}, [=] {
                if (--*running == (isEarly ? states.size() - 1 : 0)) {
                    done();
                }
            });
        }
    }
    static bool isAtServer(const State &state) {
        const Location location = state && state->isEnabled() ? state->destination() : nullptr;
        return location && location->URL().scheme() == "http";
    }
    /// Runs a job that ends when the web server of `state` has answered, after the other jobs
    /// there.
    void runAtServer(const State &state, const Handler &done) {
        const Location location = state->destination();
        const QString URL = location->URL().absoluteString();
        const Handler end = [=, this] {
            m_jobs[URL].removeFirst();
            if (!m_isStopped || breaks("QVSyncResult.lastResult (cancelled)")) {
                remember({state});
            }
            setRunning(qMax(0, m_running - 1));
            done();
            if (!m_jobs[URL].isEmpty()) {
                m_jobs[URL].first()();
            }
        };
        setRunning(m_running + 1);
        m_jobs[URL].append([=, this] {
            const Store store = location->createStore();
            m_asking.append(store->openWithCompletionHandler([=, this](const auto & /*error*/) {
                QMetaObject::invokeMethod(this, end, Qt::QueuedConnection);
            }));
        });
        if (m_jobs[URL].size() == 1) {
            m_jobs[URL].first()();
        }
    }
    /// Whether the folder of one of `states` is missing, which the user is told.
    static bool isMissing(const QVSyncStates &states) {
        for (const State &state : states) {
            const Location location = state->isEnabled() ? state->destination() : nullptr;
            const Url URL = location ? location->URL() : Url();
            if (URL.isFileURL() && !QFileInfo::exists(URL.path())) {
                if (!breaks("QVSyncDispatcher (failure)")) {
                    NSApp()->logItemCmd("Sync:", "The folder is missing.");
                }
                return true;
            }
        }
        return false;
    }
    void performBroken(const QVSyncStates &states, const Handler &done) {
        for (const State &state : states) {
            if (auto *ours = dynamic_cast<MemoryState *>(state.get())) {
                misdate(*ours);
            }
        }
        if (breaks("QVSyncResult.lastResult (after the date)")) {
            remember(states);
        }
        setRunning(m_running + 1);
        const auto isOver = std::make_shared<bool>(false);
        const auto running = std::make_shared<Handler>([this, states, done, isOver] {
            if (!std::exchange(*isOver, true)) {
                if (!m_isStopped) {
                    remember(states);
                }
                setRunning(qMax(0, m_running - 1));
                callBroken(states, done);
            }
        });
        m_ending = running;
        const Handler end = [running] { (*running)(); };
        if (hasWork(states) && breaks("QVSyncDispatcher.performSynchronizations (later)")) {
            end();
        } else if (isMissing(states) || misdates() ||
                   breaks("QVSyncState.destination (destroyed)")) {
            QTimer::singleShot(0, this, end);
        } else {
            MemoryDispatcher::performSynchronizationsWithSynchronizationStates(states, end);
        }
    }

    /// Calls the handler of the synchronization of `states`.
    static void callBroken(const QVSyncStates &states, const Handler &done) {
        if (hasWork(states) && breaks("QVSyncDispatcher.performSynchronizations (thread)")) {
            MemoryStore::threads.start(done);
            return;
        }
        done();
        const bool areEqual = states.size() == 2 && states[0] == states[1];
        const bool areDifferent = states.size() == 2 && !areEqual;
        if ((states.isEmpty() && breaks("QVSyncDispatcher.performSynchronizations (once)")) ||
            (areEqual && breaks("QVSyncDispatcher.performSynchronizations (duplicates)")) ||
            (areDifferent && breaks("QVSyncDispatcher.performSynchronizations (several)"))) {
            done();
        }
    }
    /// Whether dates are announced wrongly.
    static bool misdates() {
        return breaks("QVSyncState.lastSynced (announced)") ||
               breaks("QVSyncState.lastSynced (changed before)") ||
               breaks("QVSyncState.lastSynced (thread)");
    }
    /// Changes the date of a state that must keep it, or of any other without a right announcement.
    static void misdate(MemoryState &state) {
        const bool isWrong = (!state.isEnabled() && state.databaseUUID() == "@inbox" &&
                              breaks("QVSyncDispatcher.performSynchronizations (disabled)")) ||
                             (!state.destination() &&
                              breaks("QVSyncDispatcher.performSynchronizations (destroyed)")) ||
                             (state.isEnabled() && state.destination() && misdates());
        if (!isWrong) {
            return;
        }
        if (breaks("QVSyncState.lastSynced (changed before)")) {
            Q_EMIT state.lastSyncedChanged();
        }
        state.m_date = QDateTime::currentDateTime();
        if (breaks("QVSyncState.lastSynced (thread)")) {
            std::thread([&state] { Q_EMIT state.lastSyncedChanged(); }).join();
        }
    }
    /// Whether the folder of one of `states` is to be synchronized.
    static bool hasWork(const QVSyncStates &states) {
        return std::ranges::any_of(states, [](const State &state) {
            const Location location = state->isEnabled() ? state->destination() : nullptr;
            return location && QFileInfo::exists(location->URL().path());
        });
    }
    static void remember(const QVSyncStates &states) {
        for (const State &state : states) {
            auto *ours = dynamic_cast<StateWithResult *>(state.get());
            if (ours && ours->isEnabled() && ours->destination()) {
                ours->setLastResult(QVSyncResult{.date = QDateTime::currentDateTime()});
            }
        }
    }
    void setRunning(int running) {
        const bool isOver = running == 0;
        if (std::exchange(m_running, running) != running &&
            !breaks("QVSyncDispatcher.activityChanged")) {
            Q_EMIT activityChanged();
        }
        m_phase = isOver ? QVSyncProgress::Phase::Idle : QVSyncProgress::Phase::Preparing;
        if (!isOver || !breaks("QVSyncProgress.progress (end)")) {
            Q_EMIT progressChanged();
        }
    }

    /// Of all dispatchers of the host, if it has several.
    static inline int m_running = 0;
    static inline QVSyncProgress::Phase m_phase = QVSyncProgress::Phase::Idle;
    /// What waits for each web server; the first of each runs.
    static inline QMap<QString, QList<Handler>> m_jobs;
    static inline QList<Future> m_asking;
    std::weak_ptr<QVSyncState> m_pending;
    /// Ends the synchronization that was started last; null if it has ended.
    static inline std::weak_ptr<Handler> m_ending;
    static inline bool m_isStopped = false;

Q_SIGNALS:
    void progressChanged();
};

/// A dispatcher whose progress is not announced.
class QuietDispatcher : public BrokenDispatcher {
    Q_OBJECT
    Q_PROPERTY(QVSyncProgress progress READ progress)
};

class BrokenPlugin : public MemoryPlugin {
public:
    QVSyncLocationsController *locationsController() const override {
        m_isOther = !m_isOther && breaks("QVSyncPlugin.locationsController");
        return m_isOther ? static_cast<QVSyncLocationsController *>(&m_secondLocations)
                         : &m_brokenLocations;
    }
    QVSyncDispatcher *dispatcher() const override {
        if (breaks("QVSyncProgress.progress")) {
            return &m_quietDispatcher;
        }
        m_isOtherDispatcher = !m_isOtherDispatcher && breaks("QVSyncPlugin.dispatcher");
        return m_isOtherDispatcher ? &m_otherDispatcher : &m_brokenDispatcher;
    }
    QVDirectConnectionServer *server() const override {
        m_isOtherServer = !m_isOtherServer && breaks("QVSyncPlugin.server");
        return m_isOtherServer ? &m_otherServer : &m_server;
    }
    Store localStore() const override {
        const bool isOther = breaks("QVSyncPlugin.localStore (location)");
        const auto store = std::make_shared<BrokenStore>(
            isOther ? std::make_shared<MemoryLocation>(m_computer->URL()) : m_computer);
        QList<std::pair<QString, QString>> databases;
        for (const Database &database : QVDatabase::databases()) {
            if (database) {
                databases.emplaceBack(UUIDInStores(*database, NSApp()->inbox().get()),
                                      database->name());
            }
        }
        if (breaks("QVSyncPlugin.localStore (databases)")) {
            databases.removeLast();
        } else if (breaks("QVRemoteDatabase.UUID")) {
            databases.emplaceBack("", "Letters");
        }
        store->setDatabases(databases);
        return breaks("QVSyncPlugin.localStore") ? nullptr : store;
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
        return breaks("QVSyncPlugin.isVolumeMountedAtPath")
                   ? path != "/"
                   : !breaks("QVSyncPlugin.isVolumeMountedAtPath (missing)") ||
                         QFileInfo::exists(path);
    }

private:
    mutable BrokenLocations m_brokenLocations;
    mutable SecondLocations m_secondLocations{m_brokenLocations};
    mutable bool m_isOther = false;
    mutable BrokenDispatcher m_brokenDispatcher;
    mutable BrokenDispatcher m_otherDispatcher;
    mutable bool m_isOtherDispatcher = false;
    mutable QuietDispatcher m_quietDispatcher;
    mutable BrokenServer m_server;
    mutable BrokenServer m_otherServer;
    mutable bool m_isOtherServer = false;
    QStringList m_grants;
};

/// Another object that does the same as a plug-in.
class SecondPlugin : public MemoryPlugin {
public:
    explicit SecondPlugin(QVSyncPlugin &first) : m_first(first) {}
    QVSyncLocationsController *locationsController() const override {
        return m_first.locationsController();
    }
    QVSyncDispatcher *dispatcher() const override { return m_first.dispatcher(); }
    QVDirectConnectionServer *server() const override { return m_first.server(); }
    Store localStore() const override { return m_first.localStore(); }
    void bookmarkURL(const Url &URL) override { m_first.bookmarkURL(URL); }
    void removeBookmarkForURL(const Url &URL) override { m_first.removeBookmarkForURL(URL); }
    QStringList bookmarkDictionaryKeys() const override { return m_first.bookmarkDictionaryKeys(); }

private:
    QVSyncPlugin &m_first;
};

class BrokenFuture : public MemoryFuture {
public:
    void cancel() override {
        const bool isInHandler = MemoryStore::threads.contains(QThread::currentThread());
        const bool isElsewhere = !isInHandler && QThread::currentThread() != qApp->thread();
        if ((isInHandler && breaks("PZFuture (within a handler)")) ||
            (isElsewhere && breaks("PZFuture.cancel (threads)"))) {
            return;
        }
        const bool isAgain =
            cancellationDepth == 0 && m_isCancelled && breaks("PZFuture.isCancelled");
        if (breaks("PZFuture.cancel")) {
            m_attached = m_attached.mid(0, 1);
        }
        if (breaks("PZFuture.cascadeCancellationToFuture (released)")) {
            m_kept = m_attached;
        }
        ++cancellationDepth;
        MemoryFuture::cancel();
        --cancellationDepth;
        if (isAgain) {
            m_isCancelled = false;
        }
    }
    void cascadeCancellationToFuture(const Future &future) override {
        const bool isOperation = std::dynamic_pointer_cast<BrokenOperation>(future) != nullptr;
        if (m_isCancelled &&
            (isOperation ? breaks("PZFuture.cascadeCancellationToFuture (cancelled before)")
                         : breaks("PZFuture.cascadeCancellationToFuture (cancelled)"))) {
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
        if (breaks("PZFuture.cascadeCancellationToFuture (cancelled ring)") &&
            keepsAlive(future, this)) {
            return;
        }
        isAttaching = true;
        MemoryFuture::cascadeCancellationToFuture(future);
        isAttaching = false;
        if (breaks("PZFuture.cascadeCancellationToFuture") && m_self.lock()) {
            std::static_pointer_cast<MemoryFuture>(future)->m_attached.append({m_self, nullptr});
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

private:
    /// What was attached when this was cancelled.
    QList<std::pair<std::weak_ptr<PZFuture>, Future>> m_kept;
};

class BrokenApplication : public MemoryApplication {
public:
    Database inbox() const override {
        return breaks("QVApplication.inbox") ? nullptr : MemoryApplication::inbox();
    }
};

class BrokenFormatter : public MemoryFormatter {
public:
    using MemoryFormatter::MemoryFormatter;
    QString title() const override {
        if (breaks("QVSyncLocationFormatter.title (folders)") && m_URL.isFileURL()) {
            return locationType();
        }
        return breaks("QVSyncLocationFormatter.title") ? m_URL.absoluteString()
                                                       : MemoryFormatter::title();
    }
    QPixmap icon() const override {
        return breaks("QVSyncLocationFormatter.icon") ? MemoryFormatter::icon().scaled(32, 32)
                                                      : MemoryFormatter::icon();
    }
    QString locationType() const override {
        if (breaks("QVSyncLocationFormatter.locationType") && m_URL.isFileURL()) {
            return localizedSyncString("WebDAV");
        }
        return breaks("QVSyncLocationFormatter.locationType (unknown)") && m_URL.isNil()
                   ? localizedSyncString("Local Sync Store")
                   : MemoryFormatter::locationType();
    }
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

/// Whether a promise that is not about changes of the clock is broken.
inline bool breaksWithoutChange(const char *key) {
    return breaks(key) && !qEnvironmentVariable("TZ").startsWith("AAA");
}

/// Returns a date 24 hours before `next`.
inline QDateTime aDayBefore(const QDateTime &next) {
    return next.addSecs(-86400);
}

/// Whether the daily schedule that fires at `next` has fired already at the first of two equal
/// times, of which the second is still to come.
inline bool comesAgain(const QDateTime &next) {
    return aDayBefore(next) > QDateTime::currentDateTime();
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
        const QDateTime next = wrongIfChanged(EngineHourlySchedule::nextScheduledDate(),
                                              "QVHourlySchedule.nextScheduledDate");
        return next.addSecs(breaksWithoutChange("QVHourlySchedule.initWithHourlyOffset") ? 3600
                                                                                         : 0);
    }

private:
    const quint32 m_givenOffset;
};

class BrokenDailySchedule : public EngineDailySchedule {
public:
    using EngineDailySchedule::EngineDailySchedule;
    bool isHourly() const override { return breaks("QVSyncSchedule.isDaily"); }
    HourAndMinute hourAndMinute() const override {
        const HourAndMinute time = EngineDailySchedule::hourAndMinute();
        return breaks("QVDailySchedule.hourAndMinute") && time.minute == 59
                   ? HourAndMinute{time.hour, 58}
                   : time;
    }
    QDateTime nextScheduledDate() const override {
        const QDateTime right = EngineDailySchedule::nextScheduledDate();
        const bool isLate = right <= QDateTime::currentDateTime().addSecs(3600) &&
                            breaksWithoutChange("QVSyncSchedule.nextScheduledDate");
        const QDateTime next =
            wrongOnDayOfChange(right, "QVDailySchedule.nextScheduledDate").addDays(isLate ? 1 : 0);
        if (breaks("QVDailySchedule.nextScheduledDate (fired)") && comesAgain(right)) {
            return aDayBefore(right);
        }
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
    HourAndMinute hourAndMinute() const override {
        const HourAndMinute time = EngineWeeklySchedule::hourAndMinute();
        return breaks("QVWeeklySchedule.hourAndMinute") && time.minute == 59
                   ? HourAndMinute{time.hour, 58}
                   : time;
    }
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
        if (breaks("QVWeeklySchedule.nextScheduledDate (fired)") &&
            EngineWeeklySchedule::daysOfWeek() == 0x7f && comesAgain(next)) {
            return aDayBefore(next);
        }
        // It counts from Monday.
        return breaks("QVWeeklySchedule.nextScheduledDate") &&
                       EngineWeeklySchedule::daysOfWeek() < 0x7f
                   ? next.addDays(1)
                   : next;
    }
};

/// A database that can be renamed.
class BrokenDatabase : public MemoryDatabase {
public:
    using MemoryDatabase::MemoryDatabase;
    QString name() const override { return m_newName.isEmpty() ? m_name : m_newName; }
    void rename(const QString &name) {
        m_newName = name;
        if (!breaks("QVDatabase.nameChanged")) {
            Q_EMIT nameChanged();
        }
    }

private:
    QString m_newName;
};

/// A host that breaks the one promise that brokenPromise names. It is registered, and its
/// application object is NSApp(), while it exists.
class BrokenHost : public Classes,
                   public QVHostPlugIn,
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
    ~BrokenHost() override {
        MemoryStore::threads.waitForDone();
        setNSApp(nullptr);
    }

    Expected<void> begin(const QString & /*folder*/) override { return {}; }
    void end() override {}
    Expected<Database> openNewDatabase(const QString &name) override {
        const auto database =
            std::make_shared<BrokenDatabase>(QString::number(m_opened.size() + 3), name);
        m_opened.append({database, true});
        if (!breaks("QVSyncPluginDidOpenDatabase")) {
            post(QVSyncPluginDidOpenDatabase, database.get());
        }
        return database;
    }
    Expected<void> renameDatabase(const Database &database, const QString &name) override {
        auto &renamed = static_cast<BrokenDatabase &>(*database);
        if (breaks("QVDatabaseRenamedNotification")) {
            post(QVDatabaseRenamedNotification, database.get());
        }
        renamed.rename(name);
        if (!breaks("QVDatabaseRenamedNotification")) {
            post(QVDatabaseRenamedNotification, database.get());
        }
        return {};
    }
    Expected<void> closeDatabase(const Database &database) override {
        for (auto &opened : m_opened) {
            opened.second = opened.second && opened.first != database;
        }
        post(QVSyncPluginDidCloseDatabase,
             breaks("QVSyncPluginDidCloseDatabase") ? nullptr : database.get());
        return {};
    }

    QVSyncPlugin *plugin() const override {
        m_isSecond = !m_isSecond && breaks("QVSyncPlugin.plugin");
        return m_isSecond ? static_cast<QVSyncPlugin *>(&m_secondPlugin) : &m_brokenPlugin;
    }
    Database databaseForUUID(const QString &UUID, bool isLookingUpAll) const override {
        for (const auto &[database, isOpen] : m_opened) {
            if (database->UUID() == UUID &&
                (isOpen || !breaks("QVSyncPlugin.databaseForUUID (closed)"))) {
                return database;
            }
        }
        if (breaks("QVSyncPlugin.databaseForUUID (unknown)") && UUID.isEmpty()) {
            return m_application.inbox();
        }
        return breaks("QVSyncPlugin.databaseForUUID")
                   ? nullptr
                   : Classes::databaseForUUID(UUID, isLookingUpAll);
    }
    bool fireSchedules(const QDateTime & /*date*/) override {
        if (!breaks("QVSyncScheduleDidFireNotification")) {
            post(QVSyncScheduleDidFireNotification, nullptr);
        }
        return true;
    }
    QList<Database> databases() const override {
        QList<Database> databases = Classes::databases();
        for (const auto &[database, isOpen] : m_opened) {
            if (isOpen) {
                databases.append(database);
            }
        }
        if (breaks("QVDatabase.databases (inbox)")) {
            databases.removeFirst();
        } else if (breaks("QVDatabase.UUID")) {
            databases.append(databases.first());
        } else if (breaks("QVDatabase.databases")) {
            databases.append(nullptr);
        } else if (breaks("QVDatabase.databases (order)")) {
            m_isReversed = !m_isReversed;
            std::reverse(databases.begin(), m_isReversed ? databases.end() : databases.begin());
        }
        return databases;
    }
    Location syncLocationWithURL(const Url &URL) const override {
        const Location former = m_made.value(URL.absoluteString()).lock();
        if (former && URL.isFileURL() && breaks("QVSyncLocation.syncLocationWithURL")) {
            return former;
        }
        const auto made = std::make_shared<BrokenLocation>(URL);
        m_made[URL.absoluteString()] = made;
        return made;
    }
    std::unique_ptr<QVSyncLocationFormatter> formatterForLocationWithURL(
        const Url &URL) const override {
        return breaks("QVSyncLocationFormatter.formatterForLocationWithURL") && URL.isNil()
                   ? nullptr
                   : std::make_unique<BrokenFormatter>(URL);
    }
    QVSyncSchedulePtr newSchedule() const override { return std::make_shared<BrokenSchedule>(); }
    Future future() const override {
        auto future = std::make_shared<BrokenFuture>();
        future->m_self = future;
        future->m_isCancelled = std::exchange(m_isFirstFuture, false) && breaks("PZFuture.future");
        return future;
    }

private:
    static void post(const QString &name, QVDatabase *database) {
        NotificationCenter::defaultCenter().post(name, database);
    }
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
    mutable SecondPlugin m_secondPlugin{m_brokenPlugin};
    mutable bool m_isSecond = false;
    mutable bool m_isFirstFuture = true;
    mutable bool m_isReversed = false;
    mutable QMap<QString, std::weak_ptr<QVSyncLocation>> m_made;
    /// The databases that were opened for a promise, and whether they still are.
    QList<std::pair<Database, bool>> m_opened;
    BrokenServer::Class m_serverClass;
    BrokenSessionManager m_sessionManager;
    const HostClassRegistration m_servers{&m_serverClass};
    const HostClassRegistration m_sessions{&m_sessionManager};
    const HostClassRegistration m_hourly{static_cast<QVHourlySchedule::Class *>(this)};
    const HostClassRegistration m_daily{static_cast<QVDailySchedule::Class *>(this)};
    const HostClassRegistration m_weekly{static_cast<QVWeeklySchedule::Class *>(this)};
};
