// The class registry: operations, routines and fields by name.
#include "engine/core/Registry.hpp"
#include "tests/engine/core/Fixture.hpp"

namespace lh {

// Has a member of each kind the tests reach by name: plain values, a vector, a string, a reference
// to an object and a reference to another component.
class Lamp : public Component {
 public:
  bool on = false;
  int presses = 0;
  float brightness = 0.5f;
  Vec3 colour{1, 1, 1};
  std::string label = "lamp";
  Ref<Object> bulb;
  Ref<Lamp> twin;
  void Toggle() {
    on = !on;
    ++presses;
  }
};

// The strings are the keys the tests look up later, so renaming one here breaks the lookups even
// though the member still exists.
LH_REGISTER_CLASS(Lamp) {
  r.op("Toggle", &Lamp::Toggle);
  r.field("on", &Lamp::on);
  r.field("presses", &Lamp::presses);
  r.field("brightness", &Lamp::brightness);
  r.field("colour", &Lamp::colour);
  r.field("label", &Lamp::label);
  r.field("bulb", &Lamp::bulb);
  r.field("twin", &Lamp::twin);
}

namespace {

using RegistryTest = test::EngineFixture;

TEST_F(RegistryTest, OperationsAndFieldsByName) {
  Object& o = scene().Create("Lamp");
  auto& lamp = o.AddComponent<Lamp>();
  const ClassInfo* info = Registry::instance().find("Lamp");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(lamp.className(), "Lamp");
  EXPECT_EQ(scene().FindComponentByClass("Lamp"), &lamp);

  // The entry belongs to the class, not to one lamp, so the instance is passed in. Toggle takes
  // presses from 0 to 1, and the std::get below also checks that the getter hands back an int.
  info->ops.at("Toggle")(lamp);
  EXPECT_TRUE(lamp.on);
  EXPECT_EQ(std::get<int>(info->fields.at("presses").get(lamp)), 1);

  info->fields.at("brightness").set(lamp, FieldValue(0.25f));
  EXPECT_FLOAT_EQ(lamp.brightness, 0.25f);
  // Strings print with their quotes, so lamp comes out as six characters.
  EXPECT_EQ(ToString(info->fields.at("label").get(lamp)), "\"lamp\"");
}

TEST_F(RegistryTest, ReferenceFieldsReadAsTheirObjectOrNull) {
  Object& o = scene().Create("Lamp");
  Object& bulb = scene().Create("Bulb");
  Object& other = scene().Create("Other");
  auto& lamp = o.AddComponent<Lamp>();
  lamp.bulb = Ref<Object>(&bulb);
  // A component reference reads back through its field as the object that owns the component, so
  // both reference fields are fetched with the same std::get<Object*>.
  lamp.twin = Ref<Lamp>(&other.AddComponent<Lamp>());
  const ClassInfo& info = *Registry::instance().find("Lamp");
  EXPECT_EQ(std::get<Object*>(info.fields.at("bulb").get(lamp)), &bulb);
  EXPECT_EQ(std::get<Object*>(info.fields.at("twin").get(lamp)), &other);
  EXPECT_FALSE(info.fields.at("bulb").set);  // references are read only
  scene().Destroy(bulb);
  // After the destroy the getter still yields an Object*, now null, so readers need a null check
  // and not a different type.
  EXPECT_EQ(std::get<Object*>(info.fields.at("bulb").get(lamp)), nullptr);
}

TEST(CoerceTest, ScenarioValuesFitTheFieldType) {
  struct Case {
    FieldValue in, like;
    bool fits;
  };
  // The second value supplies only the wanted type. An int widens to float, a float becomes an int
  // only when whole (3.0 fits, 2.5 does not), and 1 is no bool. At the limits, -2147483648 is the
  // lowest int and fits, 2147483648 is one past the highest, and 2147483520 is the largest float
  // below that.
  const Case cases[] = {
      {FieldValue(2), FieldValue(1.5f), true},
      {FieldValue(2.5f), FieldValue(1), false},
      {FieldValue(3.0f), FieldValue(1), true},
      {FieldValue(true), FieldValue(false), true},
      {FieldValue(1), FieldValue(false), false},
      {FieldValue(std::string("x")), FieldValue(1), false},
      // Whole numbers outside an int are refused, not cast (the cast is undefined).
      {FieldValue(2147483648.f), FieldValue(1), false},
      {FieldValue(1e10f), FieldValue(1), false},
      {FieldValue(-3e9f), FieldValue(1), false},
      {FieldValue(99999999999.f), FieldValue(1), false},
      {FieldValue(-2147483648.f), FieldValue(1), true},
      {FieldValue(2147483520.f), FieldValue(1), true},
  };
  for (const auto& c : cases) EXPECT_EQ(Coerce(c.in, c.like).has_value(), c.fits) << ToString(c.in);
}

}  // namespace
}  // namespace lh
