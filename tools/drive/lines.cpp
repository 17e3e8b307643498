/*
 * Ties the words of a script to calls on the Driver. Each constant pairs one word with a function
 * that takes its arguments from the line in order; text it returns is printed by the program that
 * runs the script.
 */
#include "drive/script.hpp"

namespace drive {
namespace {

const Line kWait("wait", [](Driver& driver, Arguments& words) { driver.Wait(words.Number()); });

const Line kAwait("await", [](Driver& driver, Arguments& words) {
    // Read in a statement of its own, because C++ does not fix the order in which the arguments of
    // a call are evaluated.
    const std::string path = words.Word();
    driver.Await(path, words.NumberOr(Driver::kPatience));
});

const Line kTap("tap", [](Driver& driver, Arguments& words) { driver.Tap(words.Word()); });

const Line kDrag("drag", [](Driver& driver, Arguments& words) {
    const std::string path = words.Word();
    // Braces evaluate from left to right, so x is read before y. "drag Map 120 0 1" moves 120
    // pixels to the right within a drag of one second.
    const engine::Vec2 offset{words.Number(), words.Number()};
    driver.Drag(path, offset, words.Number());
});

const Line kKey("key", [](Driver& driver, Arguments& words) {
    const std::string names = words.Word();
    driver.HoldKey(names, words.Number());
});

const Line kType("type", [](Driver& driver, Arguments& words) { driver.Type(words.Rest()); });
// Label text has no line end of its own, whereas each line of a tree does.
const Line kText("text", [](Driver& driver, Arguments& words) { return driver.Text(words.Word()) + "\n"; });
const Line kTree("tree", [](Driver& driver, Arguments& words) { return driver.Tree(words.Rest()); });
const Line kShot("shot", [](Driver& driver, Arguments& words) { driver.Shot(words.Rest()); });

}  // namespace
}  // namespace drive
