/*
 * Runs a state machine whose states are found by type name and called through their hooks. The
 * constructor takes over the states and calls OnInit on them; Start then picks the first current
 * state, and Update, FireEvent and ChangeState work through that one pointer. ChangeState, Start
 * and the hooks run synchronously inside the caller's call, so a hook may itself change the state.
 * Shutdown and Clear leave the current state before the states are destroyed, after which no state
 * can be found or started.
 */
#include "hotfix/fsm/Fsm.h"

#include <algorithm>

namespace QZ::Hotfix {

using Framework::FrameworkException;

std::string FsmBase::FullName() const {
  const std::string owner = HFTypeName(OwnerType());
  // With an owner type reported as "A", the name "move" gives "A.move" and an empty name gives
  // just "A".
  return m_Name.empty() ? owner : owner + "." + m_Name;
}

Fsm::Fsm(std::string name, void* owner, const std::type_info& ownerType, StateList states)
    : FsmBase(std::move(name)), m_Owner(owner), m_OwnerType(&ownerType) {
  if (!owner) throw FrameworkException("FSM owner is invalid.");
  if (states.empty()) throw FrameworkException("FSM states is invalid.");
  for (auto& state : states) {
    if (!state) throw FrameworkException("FSM states is invalid.");
    // Taken as a reference so that typeid yields the dynamic class of the state, not FsmState; two
    // objects of one class therefore collide below.
    const FsmState& stateObject = *state;
    std::string typeName = HFTypeName(typeid(stateObject));
    const bool taken = std::any_of(m_States.begin(), m_States.end(), [&](const auto& s) { return s.first == typeName; });
    if (taken) throw FrameworkException("FSM state '" + typeName + "' is already exist.");
    m_States.emplace_back(std::move(typeName), std::move(state));
  }
  // Runs after the whole list is stored, so an OnInit may look up any other state, even one given
  // later. No state is current yet.
  for (auto& entry : m_States) entry.second->OnInit(*this);
}

Fsm::~Fsm() {
  // The flag keeps OnLeave and OnDestroy from running a second time after an explicit Shutdown or
  // Clear.
  if (!m_IsDestroyed) Shutdown();
}

std::string Fsm::CurrentStateName() const {
  return m_CurrentState ? HFTypeName(typeid(*m_CurrentState)) : std::string();
}

void Fsm::Start(const std::type_info* stateType) {
  if (IsRunning()) throw FrameworkException("FSM is running, can not start again.");
  if (!stateType) throw FrameworkException("State type is invalid.");
  FsmState* state = GetState(stateType);
  if (!state) {
    throw FrameworkException("FSM '" + FullName() + "' can not start state '" + HFTypeName(*stateType) +
                             "' which is not exist.");
  }
  // Time and pointer are set before OnEnter, so the hook already sees itself as the current state
  // and may change to another one.
  m_CurrentStateTime = 0.0f;
  m_CurrentState = state;
  m_CurrentState->OnEnter(*this);
}

FsmState* Fsm::GetState(const std::type_info* stateType) const {
  if (!stateType) throw FrameworkException("State type is invalid.");
  // The lookup compares type names exactly: asking for a base class does not find a state of a
  // derived class.
  const std::string typeName = HFTypeName(*stateType);
  for (const auto& entry : m_States) {
    if (entry.first == typeName) return entry.second.get();
  }
  return nullptr;
}

std::vector<FsmState*> Fsm::GetAllStates() const {
  std::vector<FsmState*> results;
  GetAllStates(&results);
  return results;
}

void Fsm::GetAllStates(std::vector<FsmState*>* results) const {
  if (!results) throw FrameworkException("Results is invalid.");
  results->clear();
  for (const auto& entry : m_States) results->push_back(entry.second.get());
}

void Fsm::ChangeState(const std::type_info* stateType) {
  if (!m_CurrentState) throw FrameworkException("Current state is invalid.");
  // The target is looked up before anything is left, so an unknown type throws with the current
  // state untouched. A null type throws inside GetState, before the message below dereferences it.
  FsmState* state = GetState(stateType);
  if (!state) {
    throw FrameworkException("FSM '" + FullName() + "' can not change state to '" + HFTypeName(*stateType) +
                             "' which is not exist.");
  }
  // The old state is still the current one during its OnLeave. Changing to the state already
  // running is allowed: it is left, its time restarts at 0 and it is entered again.
  m_CurrentState->OnLeave(*this, false);
  m_CurrentStateTime = 0.0f;
  m_CurrentState = state;
  m_CurrentState->OnEnter(*this);
}

void Fsm::FireEvent(const void* sender, int eventId, const std::any& userData) {
  // Unlike Update, which passes over a machine that is not running, firing an event at one throws.
  if (!m_CurrentState) throw FrameworkException("Current state is invalid.");
  m_CurrentState->OnEvent(*this, sender, eventId, userData);
}

namespace {
void CheckDataName(const std::string& name) {
  if (name.empty()) throw FrameworkException("Data name is invalid.");
}
}  // namespace

bool Fsm::HasData(const std::string& name) const {
  CheckDataName(name);
  return m_Datas && m_Datas->count(name) > 0;
}

Framework::Variable Fsm::GetData(const std::string& name) const {
  CheckDataName(name);
  // A name that was never set gives a default Variable, not an error; HasData tells the two cases
  // apart.
  if (!m_Datas) return {};
  const auto found = m_Datas->find(name);
  return found == m_Datas->end() ? Framework::Variable() : found->second;
}

void Fsm::SetData(const std::string& name, Framework::Variable value) {
  CheckDataName(name);
  // The map is made on the first write, so a machine without data holds none. Writing an existing
  // name replaces its value.
  if (!m_Datas) m_Datas.emplace();
  (*m_Datas)[name] = std::move(value);
}

bool Fsm::RemoveData(const std::string& name) {
  CheckDataName(name);
  return m_Datas && m_Datas->erase(name) > 0;
}

void Fsm::Update(float elapseSeconds, float realElapseSeconds) {
  if (!m_CurrentState) return;
  // The time is added before the hook: after entering at 0, two updates of 0.5 let the second
  // OnUpdate read 1.0. If the hook changes state, the time is back at 0 and the new state gets its
  // first OnUpdate with the next call.
  m_CurrentStateTime += elapseSeconds;
  m_CurrentState->OnUpdate(*this, elapseSeconds, realElapseSeconds);
}

void Fsm::LeaveCurrent(bool isShutdown) {
  if (FsmState* leaving = m_CurrentState) {
    // The hook runs while the state is still current; clearing the pointer afterwards makes a
    // repeated call do nothing.
    leaving->OnLeave(*this, isShutdown);
    m_CurrentState = nullptr;
    m_CurrentStateTime = 0.0f;
  }
}

void Fsm::DestroyStates() {
  // Every OnDestroy runs before any state is freed, so the hooks can still reach the other states.
  // The current state must be left first, or m_CurrentState would point to a freed object.
  for (auto& entry : m_States) entry.second->OnDestroy(*this);
  m_States.clear();
  m_IsDestroyed = true;
}

void Fsm::Shutdown() {
  LeaveCurrent(true);
  DestroyStates();
  // Dropped last, so OnLeave and OnDestroy can still read the data.
  m_Datas.reset();
}

void Fsm::Clear() {
  LeaveCurrent(true);
  DestroyStates();
  // Name and owner go after the hooks, which may still ask for them.
  m_Name.clear();
  m_Owner = nullptr;
}

void FsmState::ChangeState(Fsm* fsm, const std::type_info* stateType) {
  if (!fsm) throw FrameworkException("FSM is invalid.");
  fsm->ChangeState(stateType);
}

void FsmState::SubscribeEvent(int eventId, FsmEventHandler handler) {
  if (!handler) throw FrameworkException("Event handler is invalid.");
  m_EventHandlers[eventId].push_back(std::move(handler));
}

void FsmState::UnsubscribeEvent(int eventId, const FsmEventHandler& handler) {
  if (!handler) throw FrameworkException("Event handler is invalid.");
  const auto found = m_EventHandlers.find(eventId);
  if (found == m_EventHandlers.end()) return;
  auto& handlers = found->second;
  // A combined handler loses the last subscription of the same handler.
  const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
  // The reverse search finds the newest match, and next().base() turns it into a forward iterator
  // to the same element: in A, B, A, removing A erases index 2 and leaves A, B. Handlers match by
  // owner and key, not by their function.
  if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

void FsmState::OnEvent(Fsm& fsm, const void* sender, int eventId, const std::any& userData) {
  const auto found = m_EventHandlers.find(eventId);
  if (found == m_EventHandlers.end()) return;
  // The copy fixes who is called in this round: a handler removed meanwhile still runs, and one
  // added meanwhile waits for the next event.
  const std::vector<FsmEventHandler> handlers = found->second;  // a handler may unsubscribe
  for (const auto& handler : handlers) handler(fsm, sender, userData);
}

}  // namespace QZ::Hotfix
