/*
 * Checks the bridge between native interfaces and classes that live in the interpreter. A test
 * registers a type with named methods in the domain, creates an instance and wraps it in an
 * adapter, and native calls on the wrapper then run the methods found by name. Where a method is
 * missing, the wrapper gives a default result, or throws if the method is required. The last test
 * uses value type binders instead, whose operations take their operands from an interpreter stack
 * and leave the result there.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/events/PointerEventData.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "runtime/interp/BehaviourAdapter.h"
#include "runtime/interp/DataRowAdapter.h"
#include "runtime/interp/EventTriggerAdapter.h"
#include "runtime/interp/FrameTaskAdapter.h"
#include "runtime/interp/IEnumerableAdaptor.h"
#include "runtime/interp/IEquatableAdapter.h"
#include "runtime/interp/InterpreterDomain.h"
#include "runtime/interp/QuaternionBinder.h"
#include "runtime/interp/Vector2Binder.h"
#include "runtime/interp/Vector3Binder.h"
#include "support/EngineTest.h"

namespace {

using QZ::InterpretedArgs;
using QZ::InterpretedInstance;

// The interpreted row's own data. It travels in a std::any, and the methods reach it through
// StateAs with exactly this type.
struct RowState {
  int id = 0;
};

class InterpreterAdaptorTest : public Testing::EngineTest {
 protected:
  // A row class of the hot-update layer that reads its id from the text.
  QZ::InterpretedType& RegisterRow() {
    QZ::InterpretedType& row = domain.RegisterType("QZ.Hotfix.TaskRow", [] { return std::any(RowState{}); });
    // The number after the name is the argument count, 0 for the getter and 2 for the parser.
    row.AddMethod("get_Id", 0, [](InterpretedInstance& self, InterpretedArgs&) {
      return std::any(self.StateAs<RowState>().id);
    });
    row.AddMethod("ParseDataRow", 2, [](InterpretedInstance& self, InterpretedArgs& args) {
      // The text must arrive as a std::string, or any_cast throws. The second argument is not
      // used.
      self.StateAs<RowState>().id = std::stoi(std::any_cast<std::string>(args[0]));
      return std::any(true);
    });
    return row;
  }

  QZ::InterpreterDomain domain;
};

TEST_F(InterpreterAdaptorTest, DataRowWrapperForwardsToTheRegisteredClass) {
  RegisterRow();
  auto row = QZ::DataRowAdapter::CreateNativeInstance(domain, domain.Instantiate("QZ.Hotfix.TaskRow"));
  // The calls below go through the native base class, as code that knows nothing of the
  // interpreter would make them.
  Framework::DataRowBase& native = *row;
  EXPECT_EQ(native.Id(), 0);
  EXPECT_TRUE(native.ParseDataRow("17", {}));
  EXPECT_EQ(native.Id(), 17);
  // Without a ToString method the wrapper falls back to the full type name.
  EXPECT_EQ(row->ToString(), "QZ.Hotfix.TaskRow") << "no text operation of its own";

  // The binary form is required and missing.
  const std::vector<uint8_t> bytes{1, 2};
  // Only the text form was registered, so this overload finds nothing to call and throws instead
  // of returning false.
  EXPECT_THROW(native.ParseDataRow(std::span<const uint8_t>(bytes), 0, 2, {}), std::logic_error);

  // An unknown type name gives null and no exception.
  EXPECT_EQ(domain.Instantiate("QZ.Hotfix.Unknown"), nullptr);
  // The domain takes ownership. The adaptor is then found by the native base type and not by its
  // own class.
  domain.RegisterCrossBindingAdaptor(std::make_unique<QZ::DataRowAdapter>());
  const QZ::CrossBindingAdaptor* adaptor = domain.GetCrossBindingAdaptor(typeid(Framework::DataRowBase));
  ASSERT_NE(adaptor, nullptr);
  EXPECT_EQ(adaptor->AdaptorType(), std::type_index(typeid(QZ::DataRowAdapter::Adaptor)));
}

TEST_F(InterpreterAdaptorTest, MissingMethodsGiveTheDefaultResultAndAreLookedUpOnce) {
  QZ::InterpretedType& bare = domain.RegisterType("QZ.Hotfix.Bare");
  auto instance = domain.Instantiate("QZ.Hotfix.Bare");
  // All four wrappers share one instance, but each keeps the results of its own lookups.
  auto equatable = QZ::IEquatableAdapter::CreateNativeInstance(domain, instance);
  auto sequence = QZ::IEnumerableAdaptor::CreateNativeInstance(domain, instance);
  auto task = QZ::FrameTaskAdapter::CreateNativeInstance(domain, instance);
  auto row = QZ::DataRowAdapter::CreateNativeInstance(domain, instance);

  // These calls make the wrappers search for the first time; from here on they remember that the
  // optional methods are missing.
  EXPECT_FALSE(equatable->Equals(instance));
  EXPECT_EQ(sequence->GetEnumerator(), nullptr);
  EXPECT_EQ(sequence->GetInstanceEnumerator(), nullptr);
  EXPECT_FALSE(task->MoveNext());
  EXPECT_FALSE(task->Current().has_value());
  task->Reset();
  EXPECT_EQ(row->Id(), 0);

  // Methods added afterwards are not seen by wrappers that already looked.
  const auto yes = [](InterpretedInstance&, InterpretedArgs&) { return std::any(true); };
  bare.AddMethod("Equals", 1, yes);
  bare.AddMethod("MoveNext", 0, yes);
  EXPECT_FALSE(equatable->Equals(instance));
  EXPECT_FALSE(task->MoveNext());
  // A new wrapper on the same instance searches afresh and finds the methods just added.
  EXPECT_TRUE(QZ::IEquatableAdapter::CreateNativeInstance(domain, instance)->Equals(instance));
  EXPECT_TRUE(QZ::FrameTaskAdapter::CreateNativeInstance(domain, instance)->MoveNext());

  // A required method is looked for again until it is there.
  EXPECT_THROW(task->Dispose(), std::logic_error);
  int disposed = 0;
  bare.AddMethod("Dispose", 0, [&disposed](InterpretedInstance&, InterpretedArgs&) {
    ++disposed;
    return std::any();
  });
  task->Dispose();
  EXPECT_EQ(disposed, 1);
}

TEST_F(InterpreterAdaptorTest, ExplicitInterfaceFormsAndOwnTextAreUsed) {
  QZ::InterpretedType& type = domain.RegisterType("QZ.Hotfix.Pair");
  // Only the name with the interface prefix is registered, so Equals on the wrapper must find this
  // form too. It compares identity: a equals itself and not b.
  type.AddMethod("IEquatable.Equals", 1, [](InterpretedInstance& self, InterpretedArgs& args) {
    return std::any(std::any_cast<std::shared_ptr<InterpretedInstance>>(args[0]).get() == &self);
  });
  type.AddMethod("ToString", 0, [](InterpretedInstance&, InterpretedArgs&) { return std::any(std::string("pair")); });
  auto a = domain.Instantiate("QZ.Hotfix.Pair");
  auto b = domain.Instantiate("QZ.Hotfix.Pair");
  auto wrapper = QZ::IEquatableAdapter::CreateNativeInstance(domain, a);
  EXPECT_TRUE(wrapper->Equals(a));
  EXPECT_FALSE(wrapper->Equals(b));
  EXPECT_EQ(wrapper->ToString(), "pair");
}

TEST_F(InterpreterAdaptorTest, ComponentWrappersForwardTheEngineHooks) {
  std::vector<std::string> calls;
  QZ::InterpretedType& script = domain.RegisterType("QZ.Hotfix.Script");
  for (const char* hook : {"Awake", "Start", "Update"}) {
    // The hook name is captured by value, because the loop variable changes while the list has to
    // be shared by all three methods.
    script.AddMethod(hook, 0, [&calls, hook](InterpretedInstance&, InterpretedArgs&) {
      calls.emplace_back(hook);
      return std::any();
    });
  }
  script.AddMethod("OnPointerClick", 1, [&calls](InterpretedInstance&, InterpretedArgs& args) {
    // any_cast wants the exact type, so the wrapper has to pass a pointer to the base class and
    // not a PointerEventData pointer.
    calls.push_back(std::any_cast<Engine::BaseEventData*>(args[0]) != nullptr ? "click" : "click without data");
    return std::any();
  });

  Engine::GameObject* host = Engine::GameObject::Create("Host");
  QZ::BehaviourAdapter::CreateNativeInstance(domain, domain.Instantiate("QZ.Hotfix.Script"), *host);
  // Two steps give one Start and an Update in each.
  Step(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"Start", "Update", "Update"})) << "Awake ran before the object came";

  calls.clear();
  // Goes on the same host as the first wrapper. No Step follows, so that one adds no further
  // Update to the list.
  auto* trigger = QZ::EventTriggerAdapter::CreateNativeInstance(domain, domain.Instantiate("QZ.Hotfix.Script"), *host);
  bool entryCalled = false;
  // A plain trigger would call this listener on a click; here it must stay silent.
  trigger->AddEntry(Engine::EventTriggerType::PointerClick).callback.AddListener([&](Engine::BaseEventData&) {
    entryCalled = true;
  });
  Engine::PointerEventData data;
  trigger->OnPointerClick(data);
  trigger->OnPointerDown(data);  // the class has no such handler
  EXPECT_EQ(calls, (std::vector<std::string>{"click"}));
  EXPECT_FALSE(entryCalled) << "the interpreted class replaces the entries";
}

TEST_F(InterpreterAdaptorTest, BinderRedirectionsComputeOnStackRecords) {
  using Engine::Quaternion;
  using Engine::Vector2;
  using Engine::Vector3;
  // Redirect finds its operations by name only after the binders are registered. The two local
  // binders below just push and pop values.
  domain.RegisterValueTypeBinder(typeid(Vector2), std::make_unique<QZ::Vector2Binder>());
  domain.RegisterValueTypeBinder(typeid(Vector3), std::make_unique<QZ::Vector3Binder>());
  domain.RegisterValueTypeBinder(typeid(Quaternion), std::make_unique<QZ::QuaternionBinder>());
  const QZ::Vector2Binder v2;
  const QZ::Vector3Binder v3;

  QZ::InterpreterStack stack;
  v2.Push(stack, {1, 2});
  v2.Push(stack, {3, 5});
  // (1, 2) - (3, 5) = (-2, -3); swapped operands would give (2, 3).
  ASSERT_TRUE(domain.Redirect("Vector2.-", stack));
  EXPECT_EQ(v2.Pop(stack), Vector2(-2, -3)) << "operands are pushed left to right";

  v2.Push(stack, {3, 4});
  stack.Push(2.0f);
  // The quotient stays on the stack and is the operand of the next call: (3, 4) / 2 = (1.5, 2),
  // and its length is 2.5.
  ASSERT_TRUE(domain.Redirect("Vector2./", stack));
  ASSERT_TRUE(domain.Redirect("Vector2.magnitude", stack));
  EXPECT_FLOAT_EQ(stack.Pop<float>(), 2.5f);

  v3.Push(stack, {1, 0, 0});
  v3.Push(stack, {0, 1, 0});
  ASSERT_TRUE(domain.Redirect("Vector3.Cross", stack));
  EXPECT_EQ(v3.Pop(stack), Vector3(0, 0, 1));

  QZ::QuaternionBinder{}.Push(stack, Quaternion::Euler(0, 0, 90));
  v3.Push(stack, {1, 0, 0});
  // A quarter turn about z takes the x axis to the y axis. The result is rounded, hence the
  // tolerance in the checks.
  ASSERT_TRUE(domain.Redirect("Quaternion.*(Quaternion,Vector3)", stack));
  const Vector3 turned = v3.Pop(stack);
  EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
  EXPECT_NEAR(turned.y, 1.0f, 1e-6f);

  v2.Push(stack, {1, 1});
  ASSERT_TRUE(domain.Redirect("Vector2.toVector3", stack));
  // Popped as a raw record to see its size: the two components have become three.
  EXPECT_EQ(stack.Pop<QZ::ValueTypeRecord>().count, 3);

  // An unknown operation is refused by the return value. The empty stack then shows that the
  // operations above consumed all their operands.
  EXPECT_FALSE(domain.Redirect("Vector2.Cross", stack));
  EXPECT_TRUE(stack.Empty());
}

}  // namespace
