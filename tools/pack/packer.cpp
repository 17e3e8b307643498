/*
 * Runs the bakers and keeps their books: what they write, which assets they declare and require,
 * and what went wrong. Baker objects register themselves before Run, which calls them by stage and
 * name inside Try, so that a failure becomes a refusal and the rest goes on. Requirements are
 * checked once the bakers are done, and stale files are removed only when nothing was refused.
 * ForEach spreads sources over threads, which is why the shared state sits behind a mutex.
 */
#include "pack/packer.hpp"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/text/text.hpp"

namespace pack {
namespace {

struct BakerEntry {
    Stage stage;
    std::string_view name;
    void (*bake)(Packer&);
};

// Made on first use, as Baker objects in other sources may register before this one's statics are
// set up.
std::vector<BakerEntry>& Bakers() {
    static std::vector<BakerEntry> bakers;
    return bakers;
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the hash of sources and the order of work the
    // same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

/// Through a temporary name, since several packers may share one cache.
void WriteWhole(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The thread id keeps writers apart, and the rename puts the whole file in place at once, so a
    // reader never meets half of one.
    const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
    std::ofstream out(temporary, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    out.close();
    // Checked after closing, as a failed flush may show only then.
    if (!out) throw ContentError({file}, "cannot be written");
    fs::rename(temporary, file);
}

size_t HashOfSources(const fs::path& folder) {
    std::string sources;
    for (const fs::path& file : FilesBelow(folder)) sources += ReadFile(file);
    return std::hash<std::string>{}(sources);
}

}  // namespace

ContentError::ContentError(const Place& place, std::string_view reason, Kind kind)
    : std::runtime_error(place.line > 0 ? fmt::format("{}:{}: {}", place.file, place.line, reason)
                                        : fmt::format("{}: {}", place.file, reason)),
      place(place),
      reason(reason),
      kind(kind) {}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // On Linux a directory can be opened as a stream, so the second test is needed.
    if (!in || !fs::is_regular_file(file)) throw ContentError({file}, "cannot be read", ContentError::Kind::Unreadable);
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

std::string ReadText(const fs::path& file) { return std::string(engine::WithoutByteOrderMark(ReadFile(file))); }

Baker::Baker(std::string_view name, Stage stage, void (*bake)(Packer&)) { Bakers().push_back({stage, name, bake}); }

struct Packer::State {
    using Asset = std::pair<std::string, std::string>;

    fs::path content, baked;
    const Packer* shipped;

    // Not recursive, so a method that holds it must not call another that locks it. The methods of
    // State take no lock themselves: their callers hold it or run when no worker is left.
    std::mutex mutex;
    std::set<fs::path> written;
    std::set<Asset> declared;
    struct Requirement {
        Asset asset;
        Place place;
        std::string field;
        Hint hint;
    };

    std::vector<Requirement> required;

    /// Why a requirement that no asset meets is refused.
    std::string ReasonOf(const Requirement& requirement) const {
        const auto& [asset, place, field, hint] = requirement;
        std::string reason =
            fmt::format("{}{}there is no {} \"{}\"", field, field.empty() ? "" : ": ", asset.first, asset.second);
        if (!hint.alike.empty()) {
            std::vector<std::string> alike;
            // The set is sorted by kind, then name, so names with this beginning lie side by side:
            // "tree" finds "tree/oak" and "tree/pine".
            for (auto found = declared.lower_bound({asset.first, hint.alike});
                 found != declared.end() && found->first == asset.first && found->second.starts_with(hint.alike);
                 ++found) {
                alike.push_back(fmt::format("\"{}\"", found->second));
            }
            reason += alike.empty() ? ", nor one like it" : fmt::format(", but there is {}", fmt::join(alike, " and "));
        }
        if (!hint.text.empty()) reason += ": " + hint.text;
        return reason;
    }

    std::map<std::string, std::string> pieces;
    std::map<std::string, size_t> toolHashes;
    // A set, so the same refusal from several threads is told once, and in a steady order.
    std::set<std::string> refusals;
    /// Those that say a source cannot be read.
    std::set<std::string> unread;
    /// What refused work would have declared.
    std::vector<pack::Asset> lost;

    bool IsLost(const pack::Asset& asset) const {
        return std::ranges::any_of(lost, [&](const pack::Asset& each) {
            // A lost asset without a name stands for its whole kind; "oak" also covers "oak:leaf",
            // but not "oaken".
            return each.kind == asset.kind &&
                   (each.name.empty() || asset.name == each.name || asset.name.starts_with(each.name + ":"));
        });
    }
};

Packer::Packer(fs::path content, fs::path baked, const Packer* shipped) : state_(std::make_unique<State>()) {
    state_->content = std::move(content);
    state_->baked = std::move(baked);
    state_->shipped = shipped;
}

Packer::~Packer() = default;

const fs::path& Packer::Content() const { return state_->content; }
const fs::path& Packer::Baked() const { return state_->baked; }
const Packer* Packer::Shipped() const { return state_->shipped; }

std::vector<fs::path> Packer::Sources(std::string_view folder, std::string_view extension) const {
    auto files = FilesBelow(Content() / folder);
    std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
    return files;
}

std::string Packer::NameOf(const fs::path& source, std::string_view folder) const {
    // With the folder "Models", the source Models/trees/oak.yaml below the content gives
    // "trees/oak".
    return source.lexically_relative(Content() / folder).replace_extension();
}

void Packer::Write(const fs::path& path, std::string_view bytes) {
    const fs::path file = Baked() / path;
    {
        const std::lock_guard lock(state_->mutex);
        // Claiming the path under the lock lets the file work below run without it, since no
        // second caller with that path gets past here.
        if (!state_->written.insert(path).second) throw ContentError({file}, "is baked from two sources");
    }
    // A file with the same bytes is left alone and keeps its time of change; comparing sizes first
    // spares a read when they differ.
    const bool unchanged = fs::is_regular_file(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes;
    if (!unchanged) WriteWhole(file, bytes);
}

void Packer::WriteResource(std::string_view path, std::string_view bytes) {
    Write(fs::path("resources") / path, bytes);
}

std::vector<fs::path> Packer::Written(std::string_view folder) const {
    // The slash keeps a folder from matching another whose name only begins the same.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    const std::lock_guard lock(state_->mutex);
    std::vector<fs::path> below;
    for (const fs::path& path : state_->written) {
        if (path.string().starts_with(prefix)) below.push_back(path);
    }
    return below;
}

std::string Packer::Cached(std::string_view tool, std::string_view input, const std::function<std::string()>& work) {
    // A packer with a shipped one behind it uses that one's tool sources and cache.
    const Packer& game = Shipped() ? *Shipped() : *this;
    size_t toolHash = 0;
    {
        const std::lock_guard lock(state_->mutex);
        const auto [entry, added] = state_->toolHashes.try_emplace(std::string(tool));
        // The tool is the name of a folder under tools/pack, and a change to its sources gives new
        // cache names. The hash is worked out once for each tool, while other threads wait at the
        // lock.
        if (added) entry->second = HashOfSources(game.Content().parent_path() / "tools/pack" / tool);
        toolHash = entry->second;
    }
    const fs::path folder = game.Baked().parent_path() / "pack-cache";
    const fs::path file = folder / tool / fmt::format("{:x}-{:x}", toolHash, std::hash<std::string_view>{}(input));
    if (fs::exists(file)) return ReadFile(file);

    // Runs outside the lock, so two threads may do the same work; each then puts a whole file in
    // place. If it throws, nothing is cached.
    std::string result = work();
    WriteWhole(file, result);
    return result;
}

void Packer::Declare(std::string_view kind, std::string_view name) {
    const std::lock_guard lock(state_->mutex);
    state_->declared.emplace(kind, name);
}

void Packer::Require(std::string_view kind, std::string_view name, const Place& place, std::string_view field,
                     const Hint& hint) {
    const std::lock_guard lock(state_->mutex);
    // Only noted here, as the asset may be declared later; an empty name asks for nothing.
    if (!name.empty()) state_->required.push_back({State::Asset(kind, name), place, std::string(field), hint});
}

bool Packer::Has(std::string_view kind, std::string_view name) const {
    const std::lock_guard lock(state_->mutex);
    return state_->declared.contains(State::Asset(kind, name)) || (Shipped() && Shipped()->Has(kind, name));
}

bool Packer::IsLost(const Asset& asset) const {
    const std::lock_guard lock(state_->mutex);
    return state_->IsLost(asset);
}

void Packer::AddPiece(std::string_view name, std::string yaml) {
    const std::lock_guard lock(state_->mutex);
    state_->pieces[std::string(name)] = std::move(yaml);
}

const std::string* Packer::GeneratedPiece(const std::string& name) const {
    const std::lock_guard lock(state_->mutex);
    const auto found = state_->pieces.find(name);
    return found == state_->pieces.end() ? nullptr : &found->second;
}

// Returns whether the work went through. On failure the assets it would have declared are noted as
// lost, so that requirements for them are not refused as well.
bool Packer::Try(const Place& place, const std::function<void()>& work, const std::vector<Asset>& lost) {
    std::string refusal;
    bool isUnread = false, isFollowing = false;
    try {
        work();
        return true;
    } catch (const ContentError& error) {
        refusal = error.what();
        isUnread = error.kind == ContentError::Kind::Unreadable;
        isFollowing = error.kind == ContentError::Kind::Following;
        // A file that cannot be read is told once, whichever of its users tried it.
        if (!isUnread && !refusal.starts_with(place.file) && fs::is_regular_file(place.file)) {
            // The message names another file, so the one being worked on is added. A place that is
            // no file, such as a baker's name, is left out.
            refusal += " (for " + place.file + ")";
        }
    } catch (const std::exception& error) {
        refusal = ContentError(place, error.what()).what();
    }
    const std::lock_guard lock(state_->mutex);
    // A refusal that follows from another is not told, but its losses still count.
    if (!isFollowing) state_->refusals.insert(refusal);
    if (isUnread) state_->unread.insert(refusal);
    state_->lost.insert(state_->lost.end(), lost.begin(), lost.end());
    return false;
}

bool Packer::ReadAll() const {
    const std::lock_guard lock(state_->mutex);
    return state_->unread.empty();
}

void Packer::ForEach(const std::vector<fs::path>& sources, const std::function<void(const fs::path&)>& work,
                     const Losses& lost) {
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t i; (i = next++) < sources.size();) {
            Try(
                {sources[i]}, [&] { work(sources[i]); }, lost ? lost(sources[i]) : std::vector<Asset>());
        }
    };
    // Declared after the counter and the function the threads use, so they are joined before those
    // go away, and ForEach returns only when all work is done.
    std::vector<std::jthread> workers;
    // Starts at 1 because the calling thread drains too, which also covers a reported concurrency
    // of 0.
    for (size_t i = 1; i < std::min<size_t>(sources.size(), std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back(drain);
    }
    drain();
}

std::vector<std::string> Packer::Run() {
    auto bakers = Bakers();
    std::sort(bakers.begin(), bakers.end(),
              [](auto& a, auto& b) { return std::tie(a.stage, a.name) < std::tie(b.stage, b.name); });
    for (const BakerEntry& baker : bakers) Try({std::string(baker.name)}, [&] { baker.bake(*this); });

    // With a source unread, only that is told, and neither requirements nor stale files are looked
    // at.
    if (!ReadAll()) return {state_->unread.begin(), state_->unread.end()};
    for (const State::Requirement& requirement : state_->required) {
        const auto& [kind, name] = requirement.asset;
        const Asset& holder = requirement.hint.holder;
        // What follows from another refusal would bury the one that says what to mend.
        const bool isHeldByAMissing =
            !holder.kind.empty() && (!Has(holder.kind, holder.name) || state_->IsLost(holder));
        // Has locks the mutex itself, so Run reads the state without holding it; the workers have
        // ended by now.
        if (Has(kind, name) || state_->IsLost({kind, name}) || isHeldByAMissing) continue;
        state_->refusals.insert(ContentError(requirement.place, state_->ReasonOf(requirement)).what());
    }
    if (state_->refusals.empty()) {
        // After a refusal, files that are still wanted may have gone unwritten and would look
        // stale. The cache lies beside the baked folder, so it is not swept.
        for (const fs::path& file : FilesBelow(Baked())) {
            if (!state_->written.contains(file.lexically_relative(Baked()))) fs::remove(file);
        }
    }
    return {state_->refusals.begin(), state_->refusals.end()};
}

}  // namespace pack
