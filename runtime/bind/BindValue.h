#pragma once

#include <algorithm>
#include <functional>
#include <locale>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace QZ {

// An observable value that pushes every change to bound handlers, text labels
// and input fields. A new binding shows the current value at once; setting an
// equal value notifies nobody. Labels and input fields are held weakly: one
// that is destroyed is dropped.
template <class U>
inline constexpr bool IsBindable = std::is_base_of_v<Engine::Text, U> || std::is_base_of_v<Engine::InputField, U>;

template <class T>
class BindValue {
 public:
  // A handler is bound by identity: keep the pointer to unbind it.
  using Handler = std::shared_ptr<const std::function<void(const T&)>>;

  BindValue() = default;
  explicit BindValue(T value) : m_Value(std::move(value)) {}
  virtual ~BindValue() = default;

  const T& Value() const { return m_Value; }
  void SetValue(T value) {
    if (value == m_Value) return;
    m_Value = std::move(value);
    OnValueChanged();
  }

  // Binding shows the current value at once, also when the object was bound
  // already (it is held once).
  virtual void Bind(const Handler& handler) {
    if (!handler || !*handler) return;
    AddOnce(m_Handlers, handler);
    OnValueChanged();
  }
  virtual void Bind(Engine::Text* text) {
    if (text == nullptr) return;
    AddOnce(m_BindTexts, Engine::Ref<Engine::Text>(text));
    OnValueChanged();
  }
  virtual void Bind(Engine::InputField* input) {
    if (input == nullptr) return;
    AddOnce(m_BindInputs, Engine::Ref<Engine::InputField>(input));
    OnValueChanged();
  }
  // Anything else (a slider, ...) is not bound.
  template <class U>
    requires(!IsBindable<U>)
  void Bind(U*) {}

  virtual void Unbind(const Handler& handler) { Remove(m_Handlers, handler); }
  virtual void Unbind(Engine::Text* text) { Remove(m_BindTexts, Engine::Ref<Engine::Text>(text)); }
  virtual void Unbind(Engine::InputField* input) { Remove(m_BindInputs, Engine::Ref<Engine::InputField>(input)); }
  template <class U>
    requires(!IsBindable<U>)
  void Unbind(U*) {}

  int BindingCount() const {
    return static_cast<int>(m_Handlers.size() + m_BindTexts.size() + m_BindInputs.size());
  }

  // The text labels and input fields show: numbers in the invariant form,
  // texts as they are, an empty optional as "".
  static std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string>) {
      return std::string(value);
    } else if constexpr (requires { value.has_value(); *value; }) {
      return value.has_value() ? BindValue<std::remove_cvref_t<decltype(*value)>>::ToText(*value) : std::string();
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else {
      std::ostringstream out;
      out.imbue(std::locale::classic());
      out << value;
      return out.str();
    }
  }

 protected:
  virtual void OnValueChanged() {
    const std::vector<Handler> handlers = m_Handlers;  // a handler may unbind itself
    for (const Handler& handler : handlers) (*handler)(m_Value);
    const std::string text = ToText(m_Value);
    Prune(m_BindTexts);
    Prune(m_BindInputs);
    for (const auto& label : m_BindTexts) label->SetText(text);
    for (const auto& input : m_BindInputs) input->SetText(text);
  }

 private:
  template <class E>
  static bool AddOnce(std::vector<E>& list, E item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(std::move(item));
    return true;
  }
  template <class E>
  static void Remove(std::vector<E>& list, const E& item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }
  template <class R>
  static void Prune(std::vector<R>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const R& ref) { return ref.get() == nullptr; }), list.end());
  }

  std::vector<Handler> m_Handlers;
  std::vector<Engine::Ref<Engine::Text>> m_BindTexts;
  std::vector<Engine::Ref<Engine::InputField>> m_BindInputs;
  T m_Value{};
};

}  // namespace QZ
