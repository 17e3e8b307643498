/*
 * Plays fights on the given maps again and again, going home after each, and compares the live
 * engine objects and heap bytes after the first tours with those after the last. A switch counts
 * as done once the scene left behind is destroyed, so a scene that something still holds ends the
 * test at once instead of showing up later as growth. One test makes a few switches without
 * drawing; the other makes 200 over four maps and captures frames as well.
 */
#include <malloc.h>

#include "engine/display/display.hpp"
#include "engine/render/image.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "localserver/tables/table_store.hpp"
#include "support/journey.hpp"

namespace nightreap {
namespace {

// Making one takes the reading, through the member initialisers; it does not follow later changes.
struct Footprint {
    int objects = engine::Object::LiveCount();
    /// Says nothing under the address sanitizer, which keeps a heap of its own.
    size_t heapBytes = mallinfo2().uordblks + mallinfo2().hblkhd;
};

class SceneMemory : public support::Journey {
protected:
    void SwitchTo(int city, int map) {
        SceneManager& switcher = SceneManager::Instance();
        // Must not keep the scene alive itself, since the wait below ends when this reference
        // turns null.
        const Ref<GameScene> before = *CurrentScene();
        switcher.CurFubenLevel = FUBEN_LEVEL::NORMAL;
        switcher.RequestEnterScence(city, map);
        if (!WaitUntil([&] { return !before && !switcher.SceneLoadingShowing(); })) {
            throw engine::Error("Map {} did not open, or the scene before it is still held", map);
        }
    }

    /// Each fight is left in full swing, with monsters about and shots in the air.
    Footprint Tour(const std::vector<int>& maps, bool drawn) {
        for (const int map : maps) {
            // The city is the map's number without its last two digits: 303 is in city 3.
            SwitchTo(map / 100, map);
            Wait(3);
            const Finger trigger(PointOn("Joystick/joystickAttack"));
            Wait(2);
            if (drawn) engine::Display::Instance().Capture();
            SwitchTo(0, SceneManager::kHomeMapId);
            Wait(1);
            if (drawn) engine::Display::Instance().Capture();
        }
        // Saves still being written could hold memory that the reading would count.
        localserver::TableStore::Instance().WaitForSaves();
        return {};
    }

    void ExpectNoGrowth(const std::vector<int>& maps, int switches, bool drawn) {
        constexpr int kToursToFillTheCaches = 3;
        // A rare monster or effect may still be loaded for the first time.
        constexpr size_t kHeapSlack = 1 << 20;
        support::StageSave({.level = 40, .energy = 9999, .clearedUpTo = support::StagedSave::kEveryMap});
        GoHome();
        Footprint first, last;
        for (int tour = 0; tour < kToursToFillTheCaches; ++tour) first = Tour(maps, drawn);
        // A map costs two switches, there and back: one map and 6 switches make 3 tours, four maps
        // and 200 switches make 25.
        for (int done = 0; done < switches; done += 2 * std::ssize(maps)) last = Tour(maps, drawn);
        std::cout << fmt::format("From {} objects and {} bytes to {} and {}\n", first.objects, first.heapBytes,
                                 last.objects, last.heapBytes);
        EXPECT_LE(last.objects, first.objects);
        EXPECT_LE(last.heapBytes, first.heapBytes + kHeapSlack);
    }
};

using LongSceneMemory = SceneMemory;

TEST_F(SceneMemory, DoesNotGrowOverAFewSwitches) { ExpectNoGrowth({101}, 6, false); }

TEST_F(LongSceneMemory, DoesNotGrowOver200Switches) { ExpectNoGrowth({101, 104, 202, 303}, 200, true); }

}  // namespace
}  // namespace nightreap
