/*
 * Keeps cloud variables, players and scores on this computer. Getters and setters work on the
 * in-memory map values, and SaveStorage hands a snapshot of it to the store. ReloadValues fills
 * that map for whoever GetPlayerId names, so player has to change before it is called. Saves,
 * scores and the remembered player go through Write, on the worker if there is one and otherwise
 * inside the call; UseStore waits for such writes before giving access. Outcomes and events are
 * posted and run from Update, so no handler runs inside the call that caused it.
 */
#include "services/LocalGameServices.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>
#include <random>

#include "services/Utf8.h"

namespace tessera::services {
namespace {

// Two 32-bit random numbers give eight hex digits each: "local-", 16 digits and the closing zero
// take 23 of the 32 bytes.
std::string NewPlayerId() {
    std::random_device device;
    char id[32];
    std::snprintf(id, sizeof id, "local-%08x%08x", device(), device());
    return id;
}

std::string Trimmed(std::string_view text) {
    // The cast is needed because isspace is undefined for negative values, and UTF-8 bytes above
    // 127 are negative where char is signed.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool SameName(std::string_view a, std::string_view b) {
    // Passing both ends makes the lengths count too: "anna" matches "Anna", but "Ann" does not.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

LocalGameServices::LocalGameServices(const std::filesystem::path& dataDir, GameServicesSettings settings,
                                     Saving saving)
    : store(CloudStore::Open(dataDir)),
      settings(std::move(settings)),
      self(std::make_shared<LocalGameServices*>(this)),
      problem(store.Problem()),
      worker(saving == Saving::OnWorker ? std::make_unique<SaveWorker>() : nullptr) {
    // Fills the values at once, so the getters work before Start; Start only announces this load.
    ReloadValues();
}

// Clearing *self first turns a late answer from the name screen into a no-op. The wait comes
// before the check because writesDone and lastWriteFailed are settled only when no job is left.
LocalGameServices::~LocalGameServices() {
    *self = nullptr;
    WaitForSaves();  // quitting keeps the save in flight and those asked after it
    // Nobody is left to hear of a last save that failed: say it here.
    if (writesDone > writesReported && lastWriteFailed) {
        if (const std::optional<std::string> why = SaveProblem()) {
            std::fprintf(stderr, "tessera: progress cannot be saved: %s\n", why->c_str());
        }
    }
}

// The caller must hold the returned lock for as long as it uses the store. Never call this, or
// Write, while already holding it: queued jobs need the same mutex, so the wait would not end, and
// without a worker the job would lock it twice.
std::unique_lock<std::mutex> LocalGameServices::UseStore() {
    WaitForSaves();
    return std::unique_lock(storeMutex);
}

void LocalGameServices::WaitForSaves() {
    if (worker) worker->Wait();
}

// Numbers rise with each request, and writesDone takes the number of the finished job, which is
// how Update notices progress. A job must own what it uses, since it may run on the worker after
// the caller has returned.
void LocalGameServices::Write(std::string key, std::function<bool(CloudStore&)> write) {
    const uint64_t number = ++writesAsked;
    auto job = [this, number, write = std::move(write)] {
        std::lock_guard lock(storeMutex);
        // A failed write counts only for a persistent store; one that keeps nothing on disk has no
        // save to lose.
        lastWriteFailed = !write(store) && store.IsPersistent();
        {
            // A separate mutex lets SaveProblem answer without waiting for a slow write that holds
            // storeMutex.
            std::lock_guard told(problemMutex);
            problem = store.Problem();
        }
        // Set last, so that when Update sees the new number the problem text already belongs to
        // it.
        writesDone = number;
    };
    if (worker) {
        worker->Submit(std::move(key), std::move(job));
    } else {
        job();
    }
}

std::optional<std::string> LocalGameServices::SaveProblem() const {
    std::lock_guard lock(problemMutex);
    return problem;
}

std::vector<LeaderboardRow> LocalGameServices::LeaderboardRows(const std::string& leaderboardId) {
    const auto lock = UseStore();
    return store.Scores(leaderboardId);
}

void LocalGameServices::Start() {
    if (started) return;
    started = true;
    Post([this] {
        // Set inside the posted action, so IsInitialized turns true together with the event and
        // not a frame earlier.
        initialized = true;
        OnInitializeComplete.Invoke();
    });
    Post([this] { OnLoadComplete.Invoke(true); });
}

void LocalGameServices::Update() {
    // Writes that finish between two frames share one event: with 2 reported and 5 done,
    // OnSaveComplete is raised once. The number is read once, so a write ending during the handler
    // is reported next frame.
    if (const uint64_t done = writesDone; done > writesReported) {
        writesReported = done;
        OnSaveComplete.Invoke();
    }
    // What a handler posts now waits for the next frame.
    std::deque<std::function<void()>> ready;
    ready.swap(pending);
    for (auto& action : ready) action();
}

// Starts from the declared defaults and lays the stored values over them, so a variable never
// saved reads as its default and a stored name that is not declared is ignored. Values changed
// since the last SaveStorage are lost, and holds set by KeepStoredValue end here.
void LocalGameServices::ReloadValues() {
    values.clear();
    kept.clear();
    std::set<std::string> refused;
    for (const CloudVariableDeclaration& declaration : settings.cloudVariables) {
        values[declaration.name] = declaration.defaultValue;
    }
    std::map<std::string, CloudVariable> read;
    {
        const auto lock = UseStore();
        read = store.ReadVariables(GetPlayerId(), &refused);
    }
    for (auto& [name, stored] : read) {
        const auto declared = values.find(name);
        if (declared == values.end()) continue;
        if (declared->second.kind == stored.kind) {
            declared->second = std::move(stored);
        } else {
            refused.insert(name);  // a number where text belongs, or the other way round
        }
    }
    unreadable.clear();
    // These names read as their defaults, and SaveStorage leaves them out so the default does not
    // replace what is stored.
    for (const std::string& name : refused)
        if (values.contains(name)) unreadable.insert(name);
}

std::optional<std::filesystem::path> LocalGameServices::SetAsideStoredValue(std::string_view name) {
    const CloudVariable* variable = Find(name, VariableKind::Text);
    // For an unreadable name the map holds the default, not the stored text, so there is nothing
    // true to copy. For the others the text comes from memory, so ask before a SetText replaces
    // it.
    if (!variable || unreadable.contains(name)) return std::nullopt;
    const auto lock = UseStore();
    return store.KeepAside(name, variable->text);
}

const CloudVariable* LocalGameServices::Find(std::string_view name, VariableKind kind) const {
    const auto found = values.find(name);
    return found != values.end() && found->second.kind == kind ? &found->second : nullptr;
}

CloudVariable* LocalGameServices::FindWritable(std::string_view name, VariableKind kind) {
    const auto found = values.find(name);
    return found != values.end() && found->second.kind == kind ? &found->second : nullptr;
}

std::string LocalGameServices::GetText(std::string_view name) const {
    const CloudVariable* variable = Find(name, VariableKind::Text);
    return variable ? variable->text : std::string();
}

void LocalGameServices::SetText(std::string_view name, std::string_view value) {
    // An unknown name, or one declared with another kind, is ignored silently; a change stays in
    // memory until SaveStorage.
    if (CloudVariable* variable = FindWritable(name, VariableKind::Text)) variable->text = value;
}

uint32_t LocalGameServices::GetUnsigned(std::string_view name) const {
    const CloudVariable* variable = Find(name, VariableKind::Unsigned);
    if (!variable) return 0;
    // Clamping avoids wrap-around: -5 reads as 0 and 5000000000 as 4294967295.
    return static_cast<uint32_t>(std::clamp<int64_t>(variable->number, 0, std::numeric_limits<uint32_t>::max()));
}

void LocalGameServices::SetUnsigned(std::string_view name, uint32_t value) {
    if (CloudVariable* variable = FindWritable(name, VariableKind::Unsigned)) variable->number = value;
}

int64_t LocalGameServices::GetCurrency(std::string_view name) const {
    const CloudVariable* variable = Find(name, VariableKind::Currency);
    return variable ? std::max<int64_t>(0, variable->number) : 0;
}

void LocalGameServices::SetCurrency(std::string_view name, int64_t value) {
    if (value < 0) return;
    if (CloudVariable* variable = FindWritable(name, VariableKind::Currency)) variable->number = value;
}

void LocalGameServices::SaveStorage() {
    // The job gets its own copy, so the game can go on changing values while the worker writes.
    std::map<std::string, CloudVariable> all;
    for (const auto& [name, variable] : values)
        if (!unreadable.contains(name) && !kept.contains(name)) all.emplace(name, variable);
    // A whole snapshot of one copy: a newer one of the same copy replaces it while it waits.
    const std::string id = GetPlayerId();
    // The id is fixed now, so a sign-out straight after does not redirect the save. It is also
    // part of the key, which keeps one player's waiting snapshot from replacing another's.
    Write("variables:" + id, [id, all = std::move(all)](CloudStore& into) { return into.WriteVariables(id, all); });
}

// Tries the remembered player first and asks for a name only when there is none. The outcome is
// posted on each path, and a null onComplete is allowed.
void LocalGameServices::SignIn(bool autoCloudLoad, std::function<void(bool success)> onComplete) {
    const auto complete = [this, onComplete](bool success) {
        if (onComplete) Post([onComplete, success] { onComplete(success); });
    };
    cancelled = false;
    if (player) return complete(true);
    if (signingIn) return complete(false);  // the name screen is already up

    std::optional<LocalPlayer> known;
    std::vector<LocalPlayer> players;
    {
        const auto lock = UseStore();
        if (const std::optional<std::string> remembered = store.RememberedPlayer()) known = store.FindPlayer(*remembered);
        if (!known) players = store.Players();
    }
    // Called after the lock's block has ended, because FinishSignIn writes to the store and may
    // reload from it.
    if (known) return FinishSignIn(*known, autoCloudLoad, onComplete);
    if (!namePrompt) return complete(false);

    // Set before the prompt opens, since the prompt may answer inside the call and AnswerName
    // clears the flag.
    signingIn = true;
    // Shared by all copies of the callback, so only the first answer counts.
    auto answered = std::make_shared<bool>(false);
    std::weak_ptr<LocalGameServices*> weakSelf = self;
    namePrompt(players, [weakSelf, answered, autoCloudLoad, onComplete](std::optional<std::string> name) {
        const auto alive = weakSelf.lock();
        if (!alive || !*alive || *answered) return;
        *answered = true;
        (*alive)->AnswerName(std::move(name), autoCloudLoad, onComplete);
    });
}

void LocalGameServices::AnswerName(std::optional<std::string> name, bool autoCloudLoad,
                                   const std::function<void(bool)>& onComplete) {
    signingIn = false;
    // Only an absent name is a cancellation; a name of nothing but spaces trims to empty and fails
    // without counting as one.
    cancelled = !name;
    const std::string chosen = name ? Trimmed(*name) : std::string();
    // The limit is in bytes, not letters: "é" in UTF-8 uses two.
    if (chosen.empty() || chosen.size() > MAX_NAME_BYTES || !IsValidUtf8(chosen)) {
        if (onComplete) Post([onComplete] { onComplete(false); });
        return;
    }
    std::vector<LocalPlayer> players;
    {
        const auto lock = UseStore();
        players = store.Players();
    }
    for (const LocalPlayer& known : players) {
        // A known name signs in that player with the stored spelling, so typing "anna" continues
        // as "Anna" instead of creating a second record.
        if (SameName(known.name, chosen)) return FinishSignIn(known, autoCloudLoad, onComplete);
    }
    const LocalPlayer created{NewPlayerId(), chosen};
    bool added = false;
    {
        const auto lock = UseStore();
        added = store.AddPlayer(created, NowMillis());
    }
    if (!added) {
        if (onComplete) Post([onComplete] { onComplete(false); });
        return;
    }
    FinishSignIn(created, autoCloudLoad, onComplete);
}

void LocalGameServices::FinishSignIn(const LocalPlayer& signedIn, bool autoCloudLoad,
                                     const std::function<void(bool)>& onComplete) {
    // Must come before ReloadValues, which reads the copy of whoever is signed in.
    player = signedIn;
    Write({}, [id = signedIn.id](CloudStore& into) { return into.SetRememberedPlayer(id); });
    // Without the automatic load the values in use stay, and the next save
    // stores them as this player's.
    if (autoCloudLoad) ReloadValues();
    // Posting order is the order handlers see: the new state, then the caller's outcome, then the
    // load. By then the values are already in place.
    Post([this] { OnSignedInChanged.Invoke(true); });
    if (onComplete) Post([onComplete] { onComplete(true); });
    if (autoCloudLoad) Post([this] { OnLoadComplete.Invoke(true); });
}

// True only while the player's own copy is empty and the device's is not. A successful
// TakeGuestProgress fills the player's copy, so the offer ends.
bool LocalGameServices::CanTakeGuestProgress() {
    if (!player || !store.ReadVariables(player->id).empty()) return false;
    return !store.ReadVariables(std::string()).empty();  // the device's copy: play without sign-in
}

void LocalGameServices::TakeGuestProgress() {
    if (!CanTakeGuestProgress()) return;
    // If the copy cannot be written, the values in use stay and no load is announced.
    if (!store.WriteVariables(player->id, store.ReadVariables(std::string()))) return;
    ReloadValues();
    Post([this] { OnLoadComplete.Invoke(true); });
}

// Changes not yet passed to SaveStorage are dropped by the reload. Forgetting the remembered
// player makes the next SignIn ask for a name again.
void LocalGameServices::SignOut() {
    if (!player) return;
    player.reset();
    Write({}, [](CloudStore& into) { return into.SetRememberedPlayer(std::nullopt); });
    // Back to the device's copy, and the game is told to read it.
    ReloadValues();
    Post([this] { OnSignedInChanged.Invoke(false); });
    Post([this] { OnLoadComplete.Invoke(true); });
}

bool LocalGameServices::IsLeaderboard(std::string_view leaderboardId) const {
    return std::any_of(settings.leaderboardIds.begin(), settings.leaderboardIds.end(),
                       [&](const auto& entry) { return entry.second == leaderboardId; });
}

void LocalGameServices::SubmitScore(std::string_view leaderboardId, int64_t score) {
    // Like an account platform: no player, no score.
    if (!player || !IsLeaderboard(leaderboardId)) return;
    // The board id is copied because the string_view may be gone when the worker runs, and the
    // time is that of the request, not of the write.
    Write({}, [board = std::string(leaderboardId), id = player->id, score, when = NowMillis()](CloudStore& into) {
        return into.SubmitScore(board, id, score, when);
    });
}

void LocalGameServices::ShowLeaderboard(std::string_view leaderboardId) {
    if (!leaderboardScreen || !IsLeaderboard(leaderboardId)) return;
    const std::string id(leaderboardId);
    // Reading the rows waits for queued writes, so a score submitted just before is in the list.
    leaderboardScreen(id, LeaderboardRows(id));
}

void LocalGameServices::LoadScores(std::string_view leaderboardId,
                                   std::function<void(std::vector<ScoreEntry>)> onLoaded) {
    if (!onLoaded) return;
    std::vector<ScoreEntry> entries;
    // An unknown board still gets its answer, with an empty list.
    if (IsLeaderboard(leaderboardId)) {
        for (const LeaderboardRow& row : LeaderboardRows(std::string(leaderboardId))) {
            entries.push_back({row.playerId, row.value, row.rank,
                               std::chrono::system_clock::time_point(std::chrono::milliseconds(row.dateMillis))});
        }
    }
    Post([onLoaded, entries = std::move(entries)]() mutable { onLoaded(std::move(entries)); });
}

int64_t LocalGameServices::NowMillis() const {
    // Milliseconds since the clock's epoch, the unit LoadScores turns back into a time point.
    return std::chrono::duration_cast<std::chrono::milliseconds>(now().time_since_epoch()).count();
}

}  // namespace tessera::services
