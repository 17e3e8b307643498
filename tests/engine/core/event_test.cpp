/*
 * Checks the core types that let objects call and refer to each other while some of them die.
 * Events hold handlers tied to an owner, a Ref watches an object without keeping it alive, and a
 * Shared does keep it alive. The hard cases change or destroy these from inside a running handler.
 * The ordered map is tested here too, for its order and its errors.
 */
#include "engine/core/event.hpp"

#include "engine/core/ordered_map.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/shared.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

struct Hearer : Object {
    std::vector<int> heard;

    void Hear(int value) { heard.push_back(value); }
    void Nod() { heard.push_back(-1); }
};

TEST(Event, HandlersCompareByOwnerAndFunction) {
    Event<int> event;
    Hearer a, b;
    for (Hearer* hearer : {&a, &a, &b}) event.Add(hearer, &Hearer::Hear);
    event.Add(&a, &Hearer::Nod);
    event(1);
    // One call removes one of the two equal handlers, so "a" still hears the 2 once. The next line
    // matches nothing and leaves the other handler of "b" in place.
    event.Remove(&a, &Hearer::Hear);
    event.Remove(&b, &Hearer::Nod);
    event(2);
    event.RemoveAllOf(a);
    event(3);

    EXPECT_THAT(a.heard, ElementsAre(1, 1, -1, 2, -1));
    EXPECT_THAT(b.heard, ElementsAre(1, 2, 3));
}

TEST(Event, ARaiseWalksASnapshotButSkipsTheDead) {
    auto event = std::make_unique<Event<int>>();
    auto dying = std::make_unique<Hearer>();
    Hearer removed, added;
    event->Add([&] {
        event->Remove(&removed, &Hearer::Hear);
        event->Add(&added, &Hearer::Hear);
        dying.reset();
        // Three handlers, less one removed, plus one added, less the one whose owner has just
        // died, makes 2.
        EXPECT_EQ(event->Count(), 2);
        // The event dies during its own raise, and the rest of the snapshot must still be walked:
        // "removed" hears the 7.
        event.reset();
    });
    event->Add(dying.get(), &Hearer::Hear);
    event->Add(&removed, &Hearer::Hear);
    (*event)(7);

    EXPECT_THAT(removed.heard, ElementsAre(7));
    EXPECT_TRUE(added.heard.empty());
}

TEST(Handler, OutlivesItsSlotAndKeepsASharedOwnerUntilItReturns) {
    auto owner = Make<Hearer>();
    const Ref<Hearer> watch = *owner;
    Handler<> slot;
    // The text is captured by value, so reading it after the slot is cleared shows that the
    // running function still has its captures. Forty characters are too many for the usual
    // in-string storage.
    slot = {owner.Get(), [&, text = std::string(40, 'x')] {
                slot = nullptr;
                // This drops the last outside hold on the owner. The call under way keeps it alive
                // until it returns, so the watch is dead only afterwards.
                owner = nullptr;
                EXPECT_TRUE(watch);
                EXPECT_EQ(text.back(), 'x');
            }};
    slot();
    EXPECT_FALSE(watch);
}

TEST(Ref, StaysDeadWhenItsSlotIsReusedAndThrowsOnUse) {
    auto first = std::make_unique<Hearer>();
    const Ref<Hearer> ref = first.get();
    first.reset();
    // A new object may take over the dead one's slot, and the old reference must not come alive
    // with it.
    const Hearer second;

    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, Ref<Hearer>());
    EXPECT_THROW(ref->Nod(), Error);
    EXPECT_THROW(Shared<Hearer>()->Nod(), Error);
}

TEST(OrderedMap, KeepsInsertionOrderThroughReplacingAndRemoving) {
    OrderedMap<int, std::string> map{{9, "a"}, {2, "b"}, {5, "c"}};
    // Replacing keeps the place, while removing and adding again moves key 9 behind key 5.
    map[2] = "B";
    map.Remove(9);
    map.Add(9, "d");

    EXPECT_THAT(map.Values(), ElementsAre("B", "c", "d"));
    EXPECT_EQ(map.At(5), "c");
    EXPECT_THROW(map.Add(5, "again"), Error);
    EXPECT_THROW(map.At(1), Error);
}

}  // namespace
}  // namespace engine
