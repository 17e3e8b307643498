/*
 * Checks how templates and levels written as YAML text are baked, loaded, instantiated and cloned.
 * A small component with fields of several kinds is filled from kSources, a set of source files
 * held in memory. The tests bake before they load anything, then compare the live nodes with what
 * the text asks for. Others feed in wrong content or damaged bytes and look at the error that
 * comes back.
 */
#include "engine/scene/template.hpp"

#include "engine/io/resources.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/levels.hpp"
#include "engine/scene/loop.hpp"
#include "pack/packer.hpp"
#include "support/baking.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using support::Bake;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Wild };
// The names stand in the order of the enumerators, and a refused value lists them: "mood: sad" is
// answered with "calm wild".
constexpr auto NamesOf(Mood) { return std::array{"calm", "wild"}; }

struct Wave {
    int count = 1;
    Ref<Node> at;

    void Describe(Fields& field) {
        field("count", count);
        field("at", at);
    }
};

class Sample final : public Component {
public:
    float speed = 1;
    std::string next;
    Mood mood = Mood::Calm;
    Color color;
    Curve curve;
    Ref<Node> target;
    Ref<Sample> partner;
    std::vector<Wave> waves;
    // Left out of Describe, so content cannot set it. The clone test relies on a copy starting at
    // false.
    bool sawTargetWhenCreated = false;

    void Describe(Fields& field) override {
        field("speed", speed);
        // The third argument has the value checked as a template's name while baking: "next:
        // Absent" is refused.
        field("next", next, "template");
        field("mood", mood);
        field("color", color);
        field("curve", curve);
        field("target", target);
        field("partner", partner);
        field("waves", waves);
    }

private:
    void WhenCreated() override { sawTargetWhenCreated = bool(target); }
};

REGISTER_COMPONENT(Sample);

// Box repeats the cell piece for i from 1 to 3 and drops 3, which leaves cell1 and cell2. For
// cell2 the size is 2 * 10 = 20, and its index is 1, counted from zero, so its x is 1 * 5 - 1 = 4.
// Box gives its own Sample no target but has a child named target, and the field is expected to be
// set all the same.
const std::map<std::string, std::string> kSources = {
    {"layers.txt", "8 GUI\n"},
    {"theme.yaml", "{values: {danger: '#ff000080'}, styles: {angry: {Sample: {mood: wild, color: $danger}}}}"},
    {"pieces/cell.yaml", "{params: {size: 2}, Sample: {speed: $size, target: dot}, children: [{name: dot}]}"},
    {"templates/Box.yaml", R"(
layer: GUI
style: angry
Sample: {partner: cell2, curve: [[0, 1], [2, 3]], waves: [{count: 4, at: cell1/dot}, {}]}
children:
  - {name: target, active: false}
  - each: {i: 1..3}
    if: ${i != 3}
    name: cell$i
    use: cell
    with: {size: "${i * 10}"}
    at: ["${index * 5 - 1}", 2]
    set: {dot: {tag: Spot}}
)"},
    {"levels/yard.yaml", "[{name: first, use: Box}, {name: second, Sample: {target: first}}]"},
};

TEST(Templates, PiecesStylesRepeatsAndReferencesAreInPlaceAtCreation) {
    ASSERT_THAT(Bake(kSources), ElementsAre());
    Node& box = Instantiate(*Template::Load("Box"));
    const auto sample = box.Get<Sample>();

    // The inactive child counts too, beside cell1 and cell2.
    EXPECT_EQ(box.ChildCount(), 3);
    EXPECT_TRUE(sample->sawTargetWhenCreated);
    EXPECT_EQ(sample->mood, Mood::Wild);
    // The last two digits of #ff000080 are the alpha: 0x80 is 128 of 255.
    EXPECT_EQ(sample->color, Color::Rgb(0xff0000, 128 / 255.f));
    EXPECT_EQ(sample->curve.Evaluate(1), 2);
    EXPECT_EQ(sample->waves.at(0).at->Path(), "Box/cell1/dot");
    EXPECT_EQ(sample->waves.at(1).count, 1);
    EXPECT_EQ(sample->partner->speed, 20);
    EXPECT_EQ(sample->partner->Host().Position(), Vec3(4, 2, 0));
    EXPECT_EQ(sample->partner->target->tag, "Spot");
    // The dot names no layer itself; GUI, number 8, comes down from the root of the template.
    EXPECT_EQ(sample->partner->target->Layer(), 8);
    EXPECT_FALSE(Template::Load("Absent"));
}

// The target lies inside the cloned cell and must become the copy's own dot. The partner lies
// outside it and must stay the same object.
TEST(Templates, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
    Bake(kSources);
    Node& box = Instantiate(*Template::Load("Box"));
    Node& cell = box.At("cell1");
    cell.Get<Sample>()->partner = box.Get<Sample>();
    // The copy of an inactive node starts inactive, so its WhenCreated does not run before
    // SetActive(true).
    cell.SetActive(false);

    Node& copy = Clone(cell, box);
    EXPECT_FALSE(copy.Get<Sample>()->sawTargetWhenCreated);
    copy.SetActive(true);
    EXPECT_TRUE(copy.Get<Sample>()->sawTargetWhenCreated);
    EXPECT_EQ(copy.Get<Sample>()->target, copy.Find("dot"));
    EXPECT_EQ(copy.Get<Sample>()->partner, box.Get<Sample>());
}

TEST(Templates, BadContentIsRefusedWithFileLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"Simple: {}", "no such component"},
        {"Sample: {sped: 1}", "no such field"},
        {"Sample: {speed: fast}", "not a number"},
        {"Sample: {mood: sad}", "calm wild"},
        {"Sample: {target: nobody}", "no node \"nobody\""},
        {"Sample: {next: Absent}", "no template \"Absent\""},
        {"Sample: {speed: $absent}", "no variable"},
        {"at: ['${1 +}', 0]", "cannot read the sum"},
        {"use: Bad", "uses itself"},
        {"childern: []", "no such key"},
        // Where it is given, not where the piece uses it.
        {"children: [{use: cell, with: {size: fast}}]", "not a number"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT(
            Bake({{"templates/Bad.yaml", "tag: Bad\n" + line}, {"pieces/cell.yaml", kSources.at("pieces/cell.yaml")}}),
            ElementsAre(testing::AllOf(HasSubstr("Bad.yaml:2: "), HasSubstr(reason))));
    }
}

// Every shorter prefix must be refused, the empty one included. A changed byte may still decode,
// so there a run without an exception passes too, but whatever is thrown must be an Error that
// names Box.
TEST(Templates, ACutOrGarbledFileIsAnErrorThatNamesIt) {
    Bake(kSources);
    const std::string bytes = Template::Load("Box")->Encode();
    for (size_t i = 0; i < bytes.size(); ++i) {
        EXPECT_THROW(Template::Decode(bytes.substr(0, i), "Box"), Error);
        std::string garbled = bytes;
        // XOR with a nonzero value changes the byte whatever it held.
        garbled[i] ^= 0x55;
        try {
            Instantiate(Template::Decode(garbled, "Box"));
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("\"Box\""));
        }
    }
}

TEST(Levels, ALoadTakesFramesAndSparesOnlyKeptRoots) {
    Bake(kSources);
    const Ref<Node> kept = Node::Create("kept"), old = Node::Create("old");
    kept->KeepAcrossLevels();

    const auto load = Levels::Load("yard");
    // Load only starts the work; the old root lives on until frames run.
    EXPECT_TRUE(Levels::IsLoading() && old);
    Loop::RunFor(0.1f);
    // A Ref turns false once its node is gone, so holding one does not keep the old root alive.
    EXPECT_TRUE(load->isDone && kept && !old && !Levels::IsLoading());
    EXPECT_EQ(Node::FindInScene("second")->Get<Sample>()->target->name, "first");

    Levels::Load("absent");
    Loop::RunFor(0.1f);
    EXPECT_FALSE(Levels::IsLoading());
    EXPECT_TRUE(support::TakeError("no level \"absent\""));
}

}  // namespace
}  // namespace engine
