#include "platform/files.h"
#include "platform/folders.h"
#include "platform/full_disk.h"
#include "platform/platform.h"
#include "platform/prefs_store.h"
#include "platform/profile_file.h"

#include <fmt/format.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace hk {
namespace {

namespace fs = std::filesystem;

/// Another program's connection to the profile.
class Outsider {
public:
    explicit Outsider(const fs::path& file) { sqlite3_open(file.c_str(), &connection); }
    ~Outsider() { sqlite3_close(connection); }

    std::string Run(const char* sql)
    {
        std::string firstColumn;
        const auto collect = [](void* text, int, char** row, char**) {
            *static_cast<std::string*>(text) += row[0];
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(connection, sql, collect, &firstColumn, nullptr), SQLITE_OK) << sql;
        return firstColumn;
    }

private:
    sqlite3* connection = nullptr;
};

ino_t Inode(const fs::path& file)
{
    struct stat status {};
    return stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

/// The names in a folder and all below it.
std::set<std::string> Entries(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        names.insert(fs::relative(entry.path(), folder).string());
    }
    return names;
}

/// Runs `steps` in a child process that file modes apply to: as root, which ignores them, the child becomes user
/// and group 65534 and is given `folder`. Returns the number of the first step that failed, 0 for none, and -1 when
/// the child cannot become another user. An exception ends the child with 98.
int RunWhereFileModesApply(const fs::path& folder, const std::function<int()>& steps)
{
    constexpr int kCannotChangeUser = 99;
    constexpr int kThrew = 98;
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (chown(folder.c_str(), kNobody, kNobody) != 0 || setgroups(0, nullptr) != 0 ||
                               setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(kCannotChangeUser);
        }
        try {
            _exit(steps());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(kThrew);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 100;
    return code == kCannotChangeUser ? -1 : code;
}

/// Stores with `store` in a child process that ends without closing the profile, so that what it stored is left in
/// the log beside it. Returns whether the child stored it.
bool LeaveInTheLog(const fs::path& file, const std::function<void(PrefsStore&)>& store)
{
    const pid_t child = fork();
    if (child == 0) {
        PrefsStore prefs(file);
        store(prefs);
        _exit(prefs.Commit() ? 0 : 1);
    }
    int status = 1;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0 && fs::file_size(file.string() + "-wal") > 0;
}

/// Runs `steps` in a child process that is killed as it is about to rename or remove a file for the `changes`th time,
/// on any of its threads. Returns whether it got that far; nothing when the test cannot watch a child's system calls.
std::optional<bool> KilledAtChange(int changes, const std::function<void()>& steps)
{
#if defined(__x86_64__)
    const pid_t child = fork();
    if (child == 0) {
        // Untraced, the stop below would never be seen, and the test would wait for it for ever.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            _exit(1);
        }
        raise(SIGSTOP);
        steps();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status) || ptrace(PTRACE_SETOPTIONS, child, nullptr,
                                      PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL) != 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return std::nullopt;
    }
    // Its threads are reported one by one, each until it is gone, and the process last.
    const auto killAll = [&] {
        kill(child, SIGKILL);
        for (pid_t reported = 0; (reported = waitpid(-1, &status, __WALL)) > 0;) {
            if (reported == child && (WIFEXITED(status) || WIFSIGNALED(status))) {
                return;
            }
        }
    };
    // A thread starts stopped, and stops again at each system call, as it enters it and as it leaves.
    std::set<pid_t> threads{child};
    pid_t stopped = child;
    int signal = 0;
    for (;;) {
        ptrace(PTRACE_SYSCALL, stopped, nullptr, signal);
        signal = 0;
        stopped = waitpid(-1, &status, __WALL);
        if (stopped == child && (WIFEXITED(status) || WIFSIGNALED(status))) {
            return false;
        }
        if (stopped < 0) {
            killAll();
            return false;
        }
        if (!WIFSTOPPED(status)) {
            // A thread that has ended.
            threads.erase(stopped);
            continue;
        }
        const int stop = WSTOPSIG(status);
        if (threads.insert(stopped).second && stop == SIGSTOP) {
            continue;
        }
        if (stop != (SIGTRAP | 0x80)) {
            // A new thread is told of with a trap of its own; any other signal is the child's.
            signal = status >> 16 != 0 ? 0 : stop;
            continue;
        }
        __ptrace_syscall_info call{};
        // A kernel that cannot tell which call it is would let every run go to its end unwatched.
        if (ptrace(PTRACE_GET_SYSCALL_INFO, stopped, sizeof(call), &call) <= 0) {
            killAll();
            return std::nullopt;
        }
        const auto number = static_cast<long>(call.entry.nr);
        const bool change = number == SYS_rename || number == SYS_renameat || number == SYS_renameat2 ||
                            number == SYS_unlink || number == SYS_unlinkat;
        if (call.op == PTRACE_SYSCALL_INFO_ENTRY && change && --changes == 0) {
            killAll();
            return true;
        }
    }
#else
    return std::nullopt;
#endif
}

class ProfileTest : public testing::Test {
protected:
    void PlaySession(int coins) const
    {
        PrefsStore prefs(file);
        prefs.SetInt("coins", coins);
        ASSERT_TRUE(prefs.Commit());
    }

    TemporaryFolder folder;
    fs::path file = folder.Path() / "profile.db";
    fs::path backup = folder.Path() / "profile.bak";
};

TEST_F(ProfileTest, ValuesKeepTheirKindAcrossARestart)
{
    const std::string awkward("it's\0 ñ'); DROP TABLE prefs;--", 31);
    {
        PrefsStore prefs(file);
        prefs.SetInt("old", 1);
        prefs.Commit();
        prefs.DeleteAll();
        prefs.SetInt("int", -5);
        prefs.SetFloat("real", 5);
        prefs.SetString("text", "5");
        prefs.SetString(awkward, awkward);
        prefs.Commit();
        EXPECT_EQ(Outsider(file).Run("SELECT typeof(value) || ' ' FROM prefs WHERE length(key) < 5 AND "
                                     "key NOT LIKE 'it''s%' ORDER BY key"),
                  "integer real text ");
    }
    const PrefsStore prefs(file);
    EXPECT_EQ(prefs.GetInt("int"), -5);
    EXPECT_EQ(prefs.GetFloat("real"), 5.0F);
    EXPECT_EQ(prefs.GetString(awkward), awkward);
    EXPECT_EQ(prefs.GetInt("text", 7), 7);
    EXPECT_FALSE(prefs.HasKey("old"));
}

// Both ways of committing: waiting for each frame, and the game's own, where the writer is handed a frame while the
// frames go on and folds the log and refreshes the backup as often as it can, so that kills land in all of that.
TEST_F(ProfileTest, AKillLeavesEachFrameWholeOrAbsent)
{
    constexpr int kKeys = 200;
    const auto whole = [](const PrefsStore& prefs) {
        const int frames = prefs.GetInt("0");
        for (int key = 1; key < kKeys; ++key) {
            if (prefs.GetInt(std::to_string(key)) != frames) {
                return -1;
            }
        }
        return frames;
    };
    for (const bool inBackground : {false, true}) {
        SCOPED_TRACE(inBackground ? "in the background" : "waiting");
        const fs::path played = folder.Path() / (inBackground ? "background" : "waiting") / "profile.db";
        fs::create_directories(played.parent_path());
        int framesBefore = 0;
        int newerBackups = 0;
        for (int round = 0; round < 12; ++round) {
            std::array<int, 2> started{};
            ASSERT_EQ(pipe(started.data()), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                PrefsStore prefs(played);
                const int first = prefs.GetInt("0") + 1;
                for (int frame = first;; ++frame) {
                    for (int key = 0; key < kKeys; ++key) {
                        prefs.SetInt(std::to_string(key), frame);
                    }
                    if (inBackground && frame > first) {
                        prefs.CheckpointAtNextCommit(/*refreshBackup=*/true);
                        prefs.CommitInBackground();
                    } else {
                        prefs.Commit();
                    }
                    close(std::exchange(started[1], -1));
                }
            }
            close(started[1]);
            char nothing = 0;
            ASSERT_EQ(read(started[0], &nothing, 1), 0);
            close(started[0]);
            std::this_thread::sleep_for(std::chrono::microseconds(round * (inBackground ? 2900 : 730)));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);

            // The backup as the kill left it, before the start below refreshes it, read from a copy so that nothing
            // is left beside it: a whole frame, not newer than the profile's.
            const fs::path backup = played.parent_path() / "profile.bak";
            const fs::path copy = folder.Path() / "backup" / "profile.db";
            fs::remove_all(copy.parent_path());
            fs::create_directories(copy.parent_path());
            fs::copy_file(backup, copy);

            const int before = framesBefore;
            const int frames = whole(PrefsStore(played));
            ASSERT_GT(frames, std::exchange(framesBefore, frames)) << "round " << round;
            const int backedUp = whole(PrefsStore(copy));
            EXPECT_TRUE(backedUp >= 0 && backedUp <= frames) << "round " << round << ": " << backedUp;
            EXPECT_FALSE(fs::exists(copy.string() + ".damaged-1")) << "round " << round;
            newerBackups += backedUp > before ? 1 : 0;
        }
        if (inBackground) {
            EXPECT_GT(newerBackups, 0) << "no kill came after a refresh of the backup";
        }
    }
}

TEST_F(ProfileTest, ADamagedProfileIsSetAsideAndTheBackupTakesOver)
{
    PlaySession(10);
    PlaySession(20);
    const std::string sound = *ReadWholeFile(file);
    const std::array<std::string, 4> damages{"not a database", "", sound.substr(0, 5000),
                                             sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff')};
    int count = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++count);
        ReplaceFile(file, damaged);
        EXPECT_EQ(PrefsStore(file).GetInt("coins"), 10);
        EXPECT_EQ(ReadWholeFile(file.string() + ".damaged-" + std::to_string(count)), damaged);
    }
}

TEST_F(ProfileTest, ARecoveryThatWasCutShortIsFinished)
{
    PlaySession(10);
    PlaySession(20);
    fs::copy_file(backup, file.string() + ".restored");
    fs::rename(file, file.string() + ".damaged-1");
    EXPECT_EQ(PrefsStore(file).GetInt("coins"), 10);
}

TEST_F(ProfileTest, AProfileThatHasGoneIsTakenFromItsBackupWhichItDoesNotEmpty)
{
    PlaySession(10);
    PlaySession(20);
    fs::remove(file);
    testing::internal::CaptureStderr();
    EXPECT_EQ(PrefsStore(file).GetInt("coins"), 10);
    const std::string restored = testing::internal::GetCapturedStderr();
    EXPECT_NE(restored.find("The profile is missing; the game goes on from the backup."), std::string::npos)
        << restored;
    fs::remove(file);
    EXPECT_EQ(PrefsStore(file).GetInt("coins"), 10);

    // A full disk, even one that lets the copy stop halfway, leaves the backup alone for the next start.
    for (const rlim_t room : {rlim_t{0}, rlim_t{3000}}) {
        fs::remove(file);
        {
            const FullDisk full(room);
            EXPECT_THROW(PrefsStore{file}, ProfileError);
        }
        EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"profile.bak"}));
        EXPECT_EQ(PrefsStore(file).GetInt("coins"), 10);
    }

    // A damaged backup is kept aside, and the game starts afresh.
    fs::remove(file);
    ReplaceFile(backup, "not a database");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(PrefsStore(file).HasKey("coins"));
    const std::string afresh = testing::internal::GetCapturedStderr();
    for (const std::string& said :
         {"The profile's backup is damaged (" + backup.string() + ": file is not a database). It was kept as " +
              backup.string() + ".damaged-1.",
          std::string("The profile is missing, and there is no sound backup, so the game starts afresh.")}) {
        EXPECT_NE(afresh.find(said), std::string::npos) << afresh;
    }
    EXPECT_EQ(ReadWholeFile(backup.string() + ".damaged-1"), "not a database");
}

/// A profile spoilt in one way before a start, or while the game runs, what the next start tells of it, and the coins
/// that it then finds.
struct SpoiltProfile {
    const char* name;
    std::function<void(const fs::path& file, const fs::path& backup)> spoil;
    ProfileStart told;
    std::optional<int> coins;
    /// Done while a session runs, once it has stored its coins; it then commits again with nothing new.
    std::function<void(const fs::path& file)> whileItRuns;
};

/// The profile and its backup spoilt after a session that stored 10 coins and one after it that stored 20, in the ways
/// that every start meets, and then in `more`.
std::vector<SpoiltProfile> SpoiltAfterTwoSessions(std::vector<SpoiltProfile> more)
{
    std::vector<SpoiltProfile> ways{
        {"missing", [](const fs::path& file, const fs::path&) { fs::remove(file); }, ProfileStart::MissingFromBackup,
         10},
        {"damaged", [](const fs::path& file, const fs::path&) { ReplaceFile(file, "junk"); },
         ProfileStart::DamagedFromBackup, 10},
        {"missing, the backup damaged",
         [](const fs::path& file, const fs::path& backup) {
             fs::remove(file);
             ReplaceFile(backup, "junk");
         },
         ProfileStart::Afresh, std::nullopt},
        {"damaged, the backup too",
         [](const fs::path& file, const fs::path& backup) {
             ReplaceFile(file, "junk");
             ReplaceFile(backup, "junk");
         },
         ProfileStart::Afresh, std::nullopt},
        {"damaged, and no backup",
         [](const fs::path& file, const fs::path& backup) {
             ReplaceFile(file, "junk");
             fs::remove(backup);
         },
         ProfileStart::Afresh, std::nullopt},
    };
    ways.insert(ways.end(), more.begin(), more.end());
    return ways;
}

// A restored profile is made beside the profile's place, the notice for the player written into it, and then moved into
// it. Killed at any step, even once it is in place and before the game has stored anything, the next start still has
// the notice to tell and the progress it says, and nothing of the copy is left behind. So with the game's own copy, put
// back while it runs in the place of a file laid over the profile: a kill never costs what the session had stored.
TEST_F(ProfileTest, ARestorationThatAKillCutShortIsFinishedAsOneAndStillTold)
{
    // A copy of the profile as the session left it, as a sync tool lays back what it took, by a rename or in place.
    const TemporaryFolder elsewhere;
    const auto copyOfItself = [&](const fs::path& file) {
        const fs::path copy = elsewhere.Path() / "profile.db";
        fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
        return copy;
    };
    const std::vector<SpoiltProfile> cases = SpoiltAfterTwoSessions({
        // What came after the backup is laid over it.
        {"missing, its log left beside it",
         [](const fs::path& file, const fs::path&) {
             ASSERT_TRUE(LeaveInTheLog(file, [](PrefsStore& prefs) { prefs.SetInt("coins", 30); }));
             fs::remove(file);
         },
         ProfileStart::MissingFromBackup, 30},
        {"a copy moved in its place while the game runs", [](const fs::path&, const fs::path&) {},
         ProfileStart::AsSaved, 30, [&](const fs::path& file) { fs::rename(copyOfItself(file), file); }},
        {"a copy laid over it while the game runs", [](const fs::path&, const fs::path&) {}, ProfileStart::AsSaved, 30,
         [&](const fs::path& file) { fs::copy_file(copyOfItself(file), file, fs::copy_options::overwrite_existing); }},
    });
    const auto start = [](const fs::path& file, const SpoiltProfile& spoilt) {
        PrefsStore prefs(file);
        if (spoilt.whileItRuns) {
            // Folded into the profile and not into the backup, which is older than the session.
            prefs.SetInt("coins", 30);
            prefs.CheckpointAtNextCommit();
            prefs.Commit();
            spoilt.whileItRuns(file);
            prefs.Commit();
        }
    };
    for (const SpoiltProfile& spoilt : cases) {
        bool ranToItsEnd = false;
        bool sessionStored = false;
        for (int changes = 1; !ranToItsEnd; ++changes) {
            SCOPED_TRACE(fmt::format("{}, killed at change {}", spoilt.name, changes));
            fs::remove_all(folder.Path());
            PlaySession(10);
            PlaySession(20);
            spoilt.spoil(file, backup);
            const std::optional<bool> killed = KilledAtChange(changes, [&] { start(file, spoilt); });
            if (!killed) {
                GTEST_SKIP() << "cannot watch a child's system calls";
            }
            // A start that got through its opening and stopped before the game stored a thing is one more kill.
            ranToItsEnd = !*killed;
            PrefsStore prefs(file);
            // The profile holds the notice from the moment that it is in place, and the start says no other.
            EXPECT_EQ(prefs.GetInt(kUntoldProfileStart), static_cast<int>(spoilt.told));
            const ProfileStart found = prefs.TakeHowItStarted();
            EXPECT_TRUE(found == spoilt.told || found == ProfileStart::AsSaved) << static_cast<int>(found);
            const std::optional<int> coins =
                prefs.HasKey("coins") ? std::optional(prefs.GetInt("coins")) : std::nullopt;
            // Until the session has stored its coins, a kill leaves those that it found.
            if (!spoilt.whileItRuns || sessionStored || coins != 20) {
                EXPECT_EQ(coins, spoilt.coins);
                sessionStored = true;
            }
            // Only the profile, its backup, their logs and what was damaged.
            for (const std::string& name : Entries(folder.Path())) {
                const std::string stem = name.substr(0, name.find('-'));
                EXPECT_TRUE(stem == "profile.db" || stem == "profile.bak" || stem.ends_with(".damaged")) << name;
            }
            ASSERT_LT(changes, 100) << "it never ran to its end";
        }
    }
}

// The store says how the start found the profile, for the player to be told, and says it to the first who asks.
TEST_F(ProfileTest, TheStoreSaysOnceHowTheStartFoundTheProfile)
{
    const std::vector<SpoiltProfile> cases = SpoiltAfterTwoSessions({
        {"as saved", [](const fs::path&, const fs::path&) {}, ProfileStart::AsSaved, 20},
        {"a recovery cut short",
         [](const fs::path& file, const fs::path& backup) {
             fs::copy_file(backup, file.string() + ".restored");
             fs::rename(file, file.string() + ".damaged-1");
         },
         ProfileStart::DamagedFromBackup, 10},
        {"a restoration of a missing one cut short",
         [](const fs::path& file, const fs::path& backup) {
             fs::copy_file(backup, file.string() + ".restored-missing");
             fs::remove(file);
         },
         ProfileStart::MissingFromBackup, 10},
        // An earlier version of the game copied the backup alone, and left the log to be laid over it when opened.
        {"a restoration of a missing one cut short, its log beside it",
         [](const fs::path& file, const fs::path& backup) {
             ASSERT_TRUE(LeaveInTheLog(file, [](PrefsStore& prefs) { prefs.SetInt("coins", 30); }));
             fs::copy_file(backup, file.string() + ".restored-missing");
             fs::remove(file);
         },
         ProfileStart::MissingFromBackup, 30},
        // The profile was put back before the start after, which refreshed the backup: the copy left beside it is
        // older than both, and must not take the place of the profile when it has gone again.
        {"a restoration cut short, the profile put back by hand, then gone again",
         [](const fs::path& file, const fs::path& backup) {
             fs::copy_file(backup, file.string() + ".restored-missing");
             {
                 PrefsStore prefs(file);
                 prefs.SetInt("coins", 30);
                 prefs.Commit();
             }
             for (const char* suffix : {"", "-wal", "-shm"}) {
                 fs::remove(file.string() + suffix);
             }
         },
         ProfileStart::MissingFromBackup, 20},
        {"a first start",
         [](const fs::path& file, const fs::path& backup) {
             fs::remove(file);
             fs::remove(backup);
         },
         ProfileStart::AsSaved, std::nullopt},
        // The game was putting its own copy back in the place of a file laid over the profile, here an older one.
        {"the game's own copy left beside what took the profile's place",
         [](const fs::path& file, const fs::path& backup) {
             fs::copy_file(file, file.string() + ".written-again");
             fs::copy_file(backup, file, fs::copy_options::overwrite_existing);
         },
         ProfileStart::AsSaved, 20},
        {"the game's own copy cut short while it was written",
         [](const fs::path& file, const fs::path&) {
             const std::string whole = ReadWholeFile(file).value();
             ReplaceFile(file.string() + ".written-again", whole.substr(0, whole.size() / 2));
         },
         ProfileStart::AsSaved, 20},
    });
    for (const SpoiltProfile& spoilt : cases) {
        SCOPED_TRACE(spoilt.name);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            fs::remove_all(entry.path());
        }
        PlaySession(10);
        PlaySession(20);
        spoilt.spoil(file, backup);
        {
            PrefsStore prefs(file);
            EXPECT_EQ(prefs.TakeHowItStarted(), spoilt.told);
            EXPECT_EQ(prefs.TakeHowItStarted(), ProfileStart::AsSaved) << "said twice";
            EXPECT_EQ(prefs.HasKey("coins") ? std::optional(prefs.GetInt("coins")) : std::nullopt, spoilt.coins);
        }
        EXPECT_EQ(PrefsStore(file).TakeHowItStarted(), ProfileStart::AsSaved) << "found so again at the next start";
    }
    EXPECT_EQ(PrefsStore().TakeHowItStarted(), ProfileStart::AsSaved) << "in memory";
}

// A kill while a damaged profile is set aside can leave its log moved and the profile still in place.
TEST_F(ProfileTest, SettingAsideAgainAfterAKillKeepsWhatWasMovedFirst)
{
    PlaySession(10);
    PlaySession(20);
    ReplaceFile(file.string() + ".damaged-1-wal", "moved before the kill");
    ReplaceFile(file, "not a database");
    ReplaceFile(file.string() + "-wal", "its log now");
    EXPECT_EQ(PrefsStore(file).GetInt("coins"), 10);
    EXPECT_EQ(ReadWholeFile(file.string() + ".damaged-1-wal"), "moved before the kill");
    EXPECT_EQ(ReadWholeFile(file.string() + ".damaged-2"), "not a database");
    EXPECT_EQ(ReadWholeFile(file.string() + ".damaged-2-wal"), "its log now");
}

// A kill leaves the log beside the profile. Should the profile then go, the log holds only what came after the backup,
// so laid over it, it gives back the latest progress.
TEST_F(ProfileTest, ALogLeftBesideAProfileThatHasGoneIsLaidOverTheBackup)
{
    constexpr int kKeys = 300;
    const std::string padding(40, '.');
    {
        PrefsStore prefs(file);
        for (int key = 0; key < kKeys; ++key) {
            prefs.SetString(std::to_string(key), "first" + padding);
        }
        ASSERT_TRUE(prefs.Commit());
    }
    // The log then holds a few of the profile's many pages.
    ASSERT_TRUE(LeaveInTheLog(file, [](PrefsStore& prefs) { prefs.SetString("0", "second"); }));

    fs::remove(file);
    const PrefsStore prefs(file);
    int unchanged = 0;
    for (int key = 1; key < kKeys; ++key) {
        unchanged += prefs.GetString(std::to_string(key)) == "first" + padding ? 1 : 0;
    }
    EXPECT_EQ(unchanged, kKeys - 1);
    EXPECT_EQ(prefs.GetString("0"), "second");
}

// A fold that does not refresh the backup leaves it older than the profile, and the log begun after the fold holds only
// what came after it: laid over the backup, a key removed before the fold would come back beside what was stored after
// it, and nothing in the result would show it. The backup is taken alone, and the log is kept aside.
TEST_F(ProfileTest, ALogBegunAfterAFoldThatTheBackupMissedIsNotLaidOverIt)
{
    // Enough of them for the keys to fill more than one page of their index.
    const auto key = [](int number) { return fmt::format("Stats_EnemyHitCounter_{:03}", number); };
    const struct {
        const char* name;
        std::function<void(PrefsStore&)> fold;
    } cases[] = {
        {"when asked",
         [](PrefsStore& prefs) {
             prefs.CheckpointAtNextCommit();
             prefs.Commit();
         }},
        {"by itself, as the log grew",
         [](PrefsStore& prefs) {
             for (int frame = 1; frame <= 1200; ++frame) {
                 prefs.SetInt("timeInGame", frame);
                 prefs.Commit();
             }
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fs::remove_all(folder.Path());
        {
            PrefsStore prefs(file);
            for (int number = 0; number < 300; ++number) {
                prefs.SetString(key(number), "first");
            }
            ASSERT_TRUE(prefs.Commit());
        }
        ASSERT_TRUE(LeaveInTheLog(file, [&](PrefsStore& prefs) {
            prefs.DeleteKey(key(0));
            prefs.Commit();
            each.fold(prefs);
            prefs.SetString(key(299), "second");
        }));
        fs::remove(file);
        const PrefsStore prefs(file);
        EXPECT_EQ(prefs.GetString(key(0)), "first");
        EXPECT_EQ(prefs.GetString(key(299)), "first");
        EXPECT_FALSE(prefs.HasKey("timeInGame"));
        EXPECT_TRUE(fs::exists(file.string() + ".damaged-1-wal"));
    }
}

// A fold with nothing new since the backup was made leaves the profile as the backup holds it, and the log begun after
// it still fits the backup.
TEST_F(ProfileTest, ALogBegunAfterAFoldOfNothingNewIsStillLaidOverTheBackup)
{
    {
        PrefsStore prefs(file);
        prefs.SetInt("coins", 10);
        prefs.SetInt("alienCoins", 5);
        ASSERT_TRUE(prefs.Commit());
    }
    ASSERT_TRUE(LeaveInTheLog(file, [](PrefsStore& prefs) {
        prefs.DeleteKey("alienCoins");
        prefs.CheckpointAtNextCommit(/*refreshBackup=*/true);
        prefs.Commit();
        // As a change of scene does right after a run has been stored.
        prefs.CheckpointAtNextCommit();
        prefs.Commit();
        prefs.SetInt("coins", 30);
    }));
    fs::remove(file);
    const PrefsStore prefs(file);
    EXPECT_EQ(prefs.GetInt("coins"), 30);
    EXPECT_FALSE(prefs.HasKey("alienCoins"));
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1-wal"));
}

// A fold whose count cannot be written, here for want of room for the log's first entry, may still have folded the
// whole log into the profile: the log that the next write begins holds only what came after it, and is counted as well.
TEST_F(ProfileTest, AFoldThatCouldNotBeCountedIsCountedByTheNextWrite)
{
    const auto key = [](int number) { return fmt::format("Stats_EnemyHitCounter_{:03}", number); };
    {
        PrefsStore prefs(file);
        for (int number = 0; number < 300; ++number) {
            prefs.SetString(key(number), "first");
        }
        ASSERT_TRUE(prefs.Commit());
    }
    const pid_t child = fork();
    if (child == 0) {
        ProfileFile profile(file);
        profile.Open();
        profile.Write({key(0)}, {});
        // The log now holds only the count, a page long, which a disk with room for one page takes into the profile.
        profile.Checkpoint(/*refreshBackup=*/false);
        try {
            const FullDisk full(4096);
            profile.Checkpoint(/*refreshBackup=*/false);
            _exit(1);
        } catch (const ProfileError&) {
        }
        profile.Write({key(299)}, {{key(299), std::string("second")}});
        _exit(0);
    }
    int status = 1;
    ASSERT_TRUE(child > 0 && waitpid(child, &status, 0) == child && status == 0);
    fs::remove(file);
    const PrefsStore prefs(file);
    EXPECT_EQ(prefs.GetString(key(0)), "first");
    EXPECT_EQ(prefs.GetString(key(299)), "first");
    EXPECT_TRUE(fs::exists(file.string() + ".damaged-1-wal"));
}

TEST_F(ProfileTest, WithTheBackupDamagedTooBothAreKeptAndTheGameStartsAfresh)
{
    ReplaceFile(file, "one");
    ReplaceFile(backup, "the other");
    PlaySession(3);
    EXPECT_EQ(PrefsStore(file).GetInt("coins"), 3);
    EXPECT_EQ(ReadWholeFile(file.string() + ".damaged-1"), "one");
    EXPECT_EQ(ReadWholeFile(backup.string() + ".damaged-1"), "the other");
}

TEST_F(ProfileTest, AProfileThatIsHeldOrUnreadableIsNotTakenForAMissingOne)
{
    PlaySession(10);
    {
        const PrefsStore running(file);
        EXPECT_THROW(PrefsStore{file}, ProfileError);
    }
    {
        Outsider writer(file);
        writer.Run("BEGIN EXCLUSIVE");
        EXPECT_THROW(PrefsStore{file}, ProfileError);
    }
    EXPECT_EQ(PrefsStore(file).GetInt("coins"), 10);

    const auto backupBefore = ReadWholeFile(backup);
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_THROW(PrefsStore{file}, ProfileError);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(ReadWholeFile(backup), backupBefore);
}

TEST_F(ProfileTest, AWriteToAFullDiskStaysInMemoryAndIsTriedAgain)
{
    {
        PrefsStore prefs(file);
        prefs.SetInt("coins", 7);
        EXPECT_FALSE(prefs.CannotSave());
        {
            const FullDisk full;
            EXPECT_FALSE(prefs.Commit());
            EXPECT_TRUE(prefs.CannotSave());
            // Nothing new to write: the old values are what is tried again, and a checkpoint waits its turn.
            prefs.CheckpointAtNextCommit(/*refreshBackup=*/true);
            EXPECT_FALSE(prefs.Commit());
            EXPECT_TRUE(prefs.CannotSave());
        }
        EXPECT_EQ(prefs.GetInt("coins"), 7);
        EXPECT_TRUE(prefs.Commit());
        EXPECT_FALSE(prefs.CannotSave());
        EXPECT_EQ(Outsider(backup).Run("SELECT value FROM prefs WHERE key = 'coins'"), "7");
    }
    EXPECT_EQ(PrefsStore(file).GetInt("coins"), 7);
    EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"profile.bak", "profile.db"}));
}

TEST_F(ProfileTest, AFirstStartOnAFullDiskLeavesNothingThatPassesForDamage)
{
    {
        const FullDisk full;
        EXPECT_THROW(PrefsStore{file}, ProfileError);
    }
    EXPECT_EQ(Entries(folder.Path()), std::set<std::string>());
    PlaySession(5);
    EXPECT_EQ(PrefsStore(file).GetInt("coins"), 5);
    EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"profile.bak", "profile.db"}));
}

// The log's frames are chained by checksums, so damage in its middle drops everything written after it.
TEST_F(ProfileTest, DamageToTheLogAfterAKillCostsNoMoreThanWasWrittenSinceTheLastCheckpoint)
{
    PrefsStore prefs(file);
    const auto playFrames = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            prefs.SetInt("timeInGame", prefs.GetInt("timeInGame") + 1);
            ASSERT_TRUE(prefs.Commit());
        }
    };
    for (int run = 1; run <= 2; ++run) {
        playFrames(100);
        prefs.SetInt("coins", 59 * run);
        prefs.SetInt("GamesPlayed", run);
        prefs.CheckpointAtNextCommit(/*refreshBackup=*/true);
        ASSERT_TRUE(prefs.Commit());
    }
    playFrames(20);

    // What a kill would leave on disk now, with 300 bytes of rubbish in the middle of the log.
    const fs::path killed = folder.Path() / "killed" / "profile.db";
    fs::create_directories(killed.parent_path());
    fs::copy_file(file, killed);
    std::string log = ReadWholeFile(file.string() + "-wal").value();
    ASSERT_GT(log.size(), 600U);
    std::mt19937 rubbish(17);
    std::generate_n(log.begin() + static_cast<std::ptrdiff_t>(log.size() / 2), 300,
                    [&] { return static_cast<char>(rubbish()); });
    ReplaceFile(killed.string() + "-wal", log);

    const PrefsStore afterTheKill(killed);
    EXPECT_EQ(afterTheKill.GetInt("coins"), 118);
    EXPECT_EQ(afterTheKill.GetInt("GamesPlayed"), 2);
    EXPECT_EQ(Outsider(backup).Run("SELECT value FROM prefs WHERE key = 'coins'"), "118");
}

TEST_F(ProfileTest, OnlyASoundProfileBecomesTheBackup)
{
    PlaySession(10);
    PrefsStore prefs(file);
    prefs.SetInt("coins", 20);
    ASSERT_TRUE(prefs.Commit());
    Outsider(file).Run("DROP TABLE prefs");
    prefs.CheckpointAtNextCommit(/*refreshBackup=*/true);
    prefs.Commit();
    EXPECT_EQ(Outsider(backup).Run("SELECT value FROM prefs WHERE key = 'coins'"), "10");
}

// A session on a read-only profile leaves the log and its index read-only too; making the profile writable again
// must be enough for the next start.
TEST_F(ProfileTest, AProfileMadeWritableAgainIsWrittenWhateverTheModeOfItsLog)
{
    const fs::path log = file.string() + "-wal";
    const fs::path index = file.string() + "-shm";
    const auto readOnly = [](const fs::path& path) {
        fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    };
    const auto writesAndKeeps = [&](int stored, int written) {
        try {
            {
                PrefsStore prefs(file);
                prefs.SetInt("coins", prefs.GetInt("coins") == stored ? written : -1);
                if (!prefs.Commit()) {
                    return false;
                }
            }
            return PrefsStore(file).GetInt("coins") == written;
        } catch (const ProfileError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return false;
        }
    };
    const int failedStep = RunWhereFileModesApply(folder.Path(), [&] {
        PlaySession(10);
        readOnly(file);
        {
            PrefsStore prefs(file);
            prefs.SetInt("coins", 20);
            if (prefs.Commit() || !fs::exists(index)) {
                return 1;
            }
        }
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
        if (!writesAndKeeps(10, 30)) {
            return 2;
        }

        // A session killed with its last frames only in the log; then all of it is made read-only.
        if (!LeaveInTheLog(file, [](PrefsStore& prefs) { prefs.SetInt("coins", 40); })) {
            return 3;
        }
        for (const fs::path& path : {file, log, index}) {
            readOnly(path);
        }
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
        return writesAndKeeps(40, 50) ? 0 : 4;
    });
    if (failedStep < 0) {
        GTEST_SKIP() << "cannot run as another user";
    }
    EXPECT_EQ(failedStep, 0) << "1: the read-only session, 2: the start after it, 4: the start after the killed one";
}

// The log and its index are made beside the profile, so a folder that cannot be written stops the start. The player
// is told why, and the profile is left as it was; a profile that cannot be read at all is named itself.
TEST_F(ProfileTest, AFolderThatCannotBeWrittenIsNamedAsTheReason)
{
    PlaySession(10);
    const auto before = ReadWholeFile(file);
    const fs::perms readable = fs::status(file).permissions();
    const struct {
        fs::perms profile;
        std::string reason, wrongReason;
    } cases[] = {
        {readable, folder.Path().string() + " cannot be written: Permission denied", "No such file"},
        {fs::perms::none, "profile.db: unable to open database file (Permission denied)", "folder"},
    };
    for (const auto& [mode, reason, wrongReason] : cases) {
        fs::permissions(file, mode);
        const int failedStep = RunWhereFileModesApply(folder.Path(), [&] {
            fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
            try {
                PrefsStore{file};
            } catch (const ProfileError& error) {
                const std::string message = error.what();
                std::fprintf(stderr, "%s\n", message.c_str());
                return message.find(reason) != std::string::npos && message.find(wrongReason) == std::string::npos ? 0
                                                                                                                   : 2;
            }
            return 1;
        });
        fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::add);
        fs::permissions(file, readable);
        if (failedStep < 0) {
            GTEST_SKIP() << "cannot run as another user";
        }
        EXPECT_EQ(failedStep, 0) << reason << "; 1: it opened, 2: the message gives another reason";
    }
    EXPECT_EQ(ReadWholeFile(file), before);
}

// Frames hand their writes over faster than the disk takes them, so most come while the last are still being written.
TEST_F(ProfileTest, WritesHandedOverWhileTheLastAreStillBeingWrittenAreAllStored)
{
    constexpr int kFrames = 400;
    const auto key = [](int frame) { return "frame-" + std::to_string(frame); };
    {
        PrefsStore prefs(file);
        for (int frame = 1; frame <= kFrames; ++frame) {
            prefs.SetInt(key(frame), frame);
            prefs.SetInt("last", frame);
            prefs.DeleteKey(key(frame - 1) + "-gone");
            prefs.SetInt(key(frame) + "-gone", frame);
            if (frame % 40 == 0) {
                prefs.CheckpointAtNextCommit(/*refreshBackup=*/frame % 80 == 0);
            }
            prefs.CommitInBackground();
        }
        prefs.SetInt("quit", 1);
        ASSERT_TRUE(prefs.Commit());
        // What has been committed is on disk as soon as the commit returns.
        EXPECT_EQ(Outsider(file).Run("SELECT count(*) FROM prefs"), std::to_string(kFrames + 3));
    }
    const PrefsStore prefs(file);
    for (int frame = 1; frame <= kFrames; ++frame) {
        ASSERT_EQ(prefs.GetInt(key(frame)), frame) << frame;
    }
    EXPECT_EQ(prefs.GetInt("last"), kFrames);
    EXPECT_EQ(prefs.GetInt(key(kFrames) + "-gone"), kFrames);
    EXPECT_FALSE(prefs.HasKey(key(kFrames - 1) + "-gone"));
    EXPECT_EQ(Outsider(backup).Run("SELECT value FROM prefs WHERE key = 'last'"), "400");
}

// The writer fails on its own thread; the player hears of it from the frame that takes its outcome back.
TEST_F(ProfileTest, AFailedWriteInTheBackgroundShowsOnTheNextFramesAndIsTriedAgain)
{
    const auto commitUntil = [](PrefsStore& prefs, bool cannotSave) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (prefs.CannotSave() != cannotSave && std::chrono::steady_clock::now() < end) {
            prefs.CommitInBackground();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return prefs.CannotSave() == cannotSave;
    };
    {
        PrefsStore prefs(file);
        {
            const FullDisk full;
            prefs.SetInt("coins", 7);
            prefs.CommitInBackground();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            EXPECT_FALSE(prefs.CannotSave()) << "changed before a frame took the outcome back";
            ASSERT_TRUE(commitUntil(prefs, true));
            prefs.SetInt("gems", 2);
            prefs.CheckpointAtNextCommit(/*refreshBackup=*/true);
            prefs.CommitInBackground();
        }
        ASSERT_TRUE(commitUntil(prefs, false));
        EXPECT_TRUE(prefs.Commit());
        EXPECT_EQ(Outsider(backup).Run("SELECT group_concat(value) FROM prefs WHERE key IN ('coins', 'gems')"), "7,2");
    }
    const PrefsStore prefs(file);
    EXPECT_EQ(prefs.GetInt("coins"), 7);
    EXPECT_EQ(prefs.GetInt("gems"), 2);
}

// The open file would take every later write with it, unseen, and the next start would find nothing, or only what had
// taken its place. One copied over it would have the game's writes mixed into it. Quitting with nothing new to write
// puts it back as well.
TEST_F(ProfileTest, AProfileRemovedWhileTheGameRunsIsWrittenAgainWhole)
{
    const TemporaryFolder elsewhere;
    const fs::path other = elsewhere.Path() / "profile.db";
    const auto removeProfileAndBackup = [&] {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(file.string() + suffix);
        }
        fs::remove(backup);
    };
    // Larger than the game's, so that its pages cannot pass for the game's.
    constexpr int kOtherKeys = 300;
    const auto makeAnother = [&] {
        // Made afresh each time: one taken from the backup of the last would carry the notice of that.
        for (const fs::directory_entry& entry : fs::directory_iterator(elsewhere.Path())) {
            fs::remove_all(entry.path());
        }
        PrefsStore another(other);
        another.SetInt("coins", 1);
        for (int key = 0; key < kOtherKeys; ++key) {
            another.SetString(std::to_string(key), std::string(50, '.'));
        }
        ASSERT_TRUE(another.Commit());
    };
    const auto moveAnotherInItsPlace = [&] {
        makeAnother();
        fs::rename(other, file);
    };
    const auto copyAnotherOverIt = [&] {
        makeAnother();
        const ino_t before = Inode(file);
        fs::copy_file(other, file, fs::copy_options::overwrite_existing);
        ASSERT_EQ(Inode(file), before) << "copied in place";
    };
    const struct {
        const char* name;
        std::function<void()> remove;
        std::optional<int> coinsAfter;
        std::set<std::string> left;
    } cases[] = {
        {"the profile alone", [&] { fs::remove(file); }, 8, {}},
        {"the profile, its log and its backup, quitting at once", removeProfileAndBackup, std::nullopt, {}},
        {"the whole folder", [&] { fs::remove_all(folder.Path()); }, 8, {}},
        {"the whole folder, quitting at once", [&] { fs::remove_all(folder.Path()); }, std::nullopt, {}},
        {"another profile moved in its place", moveAnotherInItsPlace, 8, {"profile.db.damaged-1"}},
        {"another profile copied over it", copyAnotherOverIt, 8, {"profile.db.damaged-1"}},
        {"another profile copied over it, quitting at once", copyAnotherOverIt, std::nullopt, {"profile.db.damaged-1"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fs::remove_all(folder.Path());
        {
            PrefsStore prefs(file);
            prefs.SetInt("coins", 7);
            prefs.SetString("name", "Dovrik");
            ASSERT_TRUE(prefs.Commit());
            each.remove();
            if (each.coinsAfter) {
                prefs.SetInt("coins", *each.coinsAfter);
            }
            EXPECT_TRUE(prefs.Commit());
            EXPECT_FALSE(prefs.CannotSave());
        }
        // The backup is what was stored when it went, as at a start.
        EXPECT_EQ(Outsider(backup).Run("SELECT value FROM prefs WHERE key = 'coins'"), "7");
        const std::string coins = std::to_string(each.coinsAfter.value_or(7));
        PrefsStore next(file);
        EXPECT_EQ(next.TakeHowItStarted(), ProfileStart::AsSaved);
        EXPECT_EQ(std::to_string(next.GetInt("coins")), coins);
        EXPECT_EQ(next.GetString("name"), "Dovrik");
        std::set<std::string> expected = each.left;
        expected.insert({"profile.db", "profile.bak"});
        std::set<std::string> found = Entries(folder.Path());
        std::erase_if(found, [](const std::string& name) { return name.ends_with("-wal") || name.ends_with("-shm"); });
        EXPECT_EQ(found, expected);
        // What took its place is kept as it was.
        if (expected.contains("profile.db.damaged-1")) {
            Outsider kept(folder.Path() / "profile.db.damaged-1");
            EXPECT_EQ(kept.Run("PRAGMA integrity_check"), "ok");
            EXPECT_EQ(kept.Run("SELECT count(*) || ' ' || sum(key = 'coins' AND value = 1) FROM prefs"),
                      std::to_string(kOtherKeys + 1) + " 1");
        }
    }
}

// Only a folder that is not there or is no longer one takes the profile with it. One that cannot be looked into for a
// while still holds the open profile, which takes the writes: it is neither set aside nor told as unsaved.
TEST_F(ProfileTest, AFolderThatCannotBeLookedIntoForAWhileIsNotTakenForAGoneOne)
{
    const fs::path data = folder.Path() / "data";
    const fs::path profile = data / "profile.db";
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<void()> undo;
        bool savesMeanwhile;
    } cases[] = {
        {"cannot be looked into", [&] { fs::permissions(folder.Path(), fs::perms::none); },
         [&] { fs::permissions(folder.Path(), fs::perms::owner_all); }, true},
        {"replaced by a file",
         [&] {
             fs::remove_all(data);
             std::ofstream(data) << "not a folder";
         },
         [&] { fs::remove(data); }, false},
        {"replaced by a link to itself",
         [&] {
             fs::remove_all(data);
             fs::create_symlink(data, data);
         },
         [&] { fs::remove(data); }, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fs::remove_all(data);
        const int failedStep = RunWhereFileModesApply(folder.Path(), [&] {
            PrefsStore prefs(profile);
            prefs.SetInt("coins", 7);
            if (!prefs.Commit()) {
                return 1;
            }
            each.change();
            prefs.SetInt("coins", 8);
            if (prefs.Commit() != each.savesMeanwhile || prefs.CannotSave() == each.savesMeanwhile) {
                return 2;
            }
            each.undo();
            prefs.SetInt("coins", 9);
            return prefs.Commit() && !prefs.CannotSave() ? 0 : 3;
        });
        if (failedStep < 0) {
            GTEST_SKIP() << "file modes cannot be made to apply here";
        }
        EXPECT_EQ(failedStep, 0);
        if (failedStep != 0) {
            continue;
        }
        std::set<std::string> found = Entries(data);
        std::erase_if(found, [](const std::string& name) { return name.ends_with("-wal") || name.ends_with("-shm"); });
        EXPECT_EQ(found, (std::set<std::string>{"profile.db", "profile.bak"}));
        PrefsStore next(profile);
        EXPECT_EQ(next.TakeHowItStarted(), ProfileStart::AsSaved);
        EXPECT_EQ(next.GetInt("coins"), 9);
    }
}

// A second copy that started meanwhile made its own profile in the folder that was removed, and holds it.
TEST_F(ProfileTest, AProfileRemovedWhileAnotherCopyMakesItsOwnIsLeftToThatCopy)
{
    PrefsStore first(file);
    first.SetInt("coins", 7);
    ASSERT_TRUE(first.Commit());
    fs::remove_all(folder.Path());
    {
        PrefsStore second(file);
        second.SetInt("coins", 3);
        ASSERT_TRUE(second.Commit());
        first.SetInt("coins", 8);
        EXPECT_FALSE(first.Commit());
        EXPECT_TRUE(first.CannotSave());
        EXPECT_NE(first.WhyCannotSave().find("in use by another running copy"), std::string::npos)
            << first.WhyCannotSave();
        EXPECT_EQ(Outsider(file).Run("SELECT value FROM prefs WHERE key = 'coins'"), "3");
    }
    // Once it has gone, the first takes the folder back, and keeps what the second left.
    EXPECT_TRUE(first.Commit());
    EXPECT_EQ(Outsider(file).Run("SELECT value FROM prefs WHERE key = 'coins'"), "8");
    EXPECT_EQ(Outsider(folder.Path() / "profile.db.damaged-1").Run("SELECT value FROM prefs WHERE key = 'coins'"), "3");
}

// A frame's commit does not wait for the disk, so quitting must: both what is still being written and what came after.
TEST_F(ProfileTest, QuittingStoresEverythingBeforeThePlatformGoes)
{
    {
        Platform platform({.dataDir = folder.Path()});
        for (int frame = 1; frame <= 50; ++frame) {
            Prefs().SetInt("timeInGame", frame);
            Prefs().SetString("note", std::string(4000, static_cast<char>('a' + frame % 26)));
            platform.Commit();
        }
        Prefs().SetInt("coins", 59);
    }
    const PrefsStore prefs(file);
    EXPECT_EQ(prefs.GetInt("timeInGame"), 50);
    EXPECT_EQ(prefs.GetInt("coins"), 59);
    EXPECT_EQ(prefs.GetString("note"), std::string(4000, 'a' + 50 % 26));
}

} // namespace
// Until a session writes, the open profile takes its length from the file, and one smaller copied over it would cut
// the game's own copy short.
TEST_F(ProfileTest, ASmallerProfileCopiedOverOneNotYetWrittenThisSessionIsWrittenAgainWhole)
{
    constexpr int kKeys = 300;
    {
        PrefsStore prefs(file);
        for (int key = 0; key < kKeys; ++key) {
            prefs.SetString(std::to_string(key), "kept");
        }
        ASSERT_TRUE(prefs.Commit());
    }
    const TemporaryFolder elsewhere;
    const fs::path other = elsewhere.Path() / "profile.db";
    {
        PrefsStore another(other);
        another.SetInt("coins", 1);
        ASSERT_TRUE(another.Commit());
    }
    {
        PrefsStore prefs(file);
        fs::copy_file(other, file, fs::copy_options::overwrite_existing);
        prefs.SetInt("coins", 8);
        EXPECT_TRUE(prefs.Commit());
        EXPECT_FALSE(prefs.CannotSave());
    }
    PrefsStore next(file);
    EXPECT_EQ(next.GetInt("coins"), 8);
    EXPECT_EQ(next.GetString(std::to_string(kKeys - 1)), "kept");
    EXPECT_EQ(Outsider(folder.Path() / "profile.db.damaged-1").Run("SELECT value FROM prefs WHERE key = 'coins'"), "1");
}

} // namespace hk
