/*
 * Enters the runtime's component types into a registry, each under a string name and followed by a
 * chain of Field calls that pair a name with a pointer to member. The public function hands one
 * registry to three steps in turn: the widgets, registered elsewhere, then the views, then the
 * effects. Nothing is kept here; the result lives in the registry that was passed in.
 */
#include "runtime/RegisterRuntimeComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "runtime/effect/SetFlowTexMaterial.h"
#include "runtime/effect/ShakeCamera.h"
#include "runtime/effect/UVChainLightning.h"
#include "runtime/ui/PageView.h"
#include "runtime/ui/QZCardView.h"
#include "runtime/ui/RegisterRuntimeWidgets.h"
#include "runtime/ui/QZPageView.h"
#include "runtime/ui/ScrollList.h"
#include "runtime/ui/UICell.h"

namespace QZ {

namespace {

void RegisterViews(Engine::ComponentRegistry& registry) {
  // The strings are the names authored data goes by, so change one only together with that data.
  // The compiler checks the member pointer but not the text beside it.
  registry.Register<ScrollList>("ScrollList")
      .Field("AddContentY", &ScrollList::AddContentY)
      .Field("arrangement", &ScrollList::arrangement)
      .Field("rowSpace", &ScrollList::rowSpace)
      .Field("columuSpace", &ScrollList::columuSpace)
      .Field("horizontalAlign", &ScrollList::horizontalAlign)
      .Field("verticalAlign", &ScrollList::verticalAlign)
      .Field("marginTop", &ScrollList::marginTop)
      .Field("marginBottom", &ScrollList::marginBottom)
      .Field("marginLeft", &ScrollList::marginLeft)
      .Field("marginRight", &ScrollList::marginRight)
      .Field("mForceRender", &ScrollList::mForceRender)
      .Field("mHorizontalCenter", &ScrollList::mHorizontalCenter)
      .Field("item", &ScrollList::item)
      .Field("viewPort", &ScrollList::viewPort)
      .Field("childCount", &ScrollList::childCount)
      .Field("maxPerLine", &ScrollList::maxPerLine);
  // Registered without fields: it can be placed by name but offers no authored values through this
  // entry.
  registry.Register<UICell>("UICell");
  // Taking a pointer to member in this free function needs access to the member, so making one of
  // these private would stop this from compiling.
  registry.Register<QZPageView>("QZPageView")
      .Field("m_Items", &QZPageView::m_Items)
      .Field("m_PivotX", &QZPageView::m_PivotX)
      .Field("m_DisableDrag", &QZPageView::m_DisableDrag);
  registry.Register<PageView>("PageView")
      .Field("smooting", &PageView::smooting)
      .Field("sensitivity", &PageView::sensitivity)
      .Field("mChildCount", &PageView::mChildCount);
  // The first field's name and member differ because template is a C++ keyword: the text can use
  // it, the member needs the trailing underscore.
  registry.Register<QZCardView>("QZCardView")
      .Field("template", &QZCardView::template_)
      .Field("pageTemplate", &QZCardView::pageTemplate)
      .Field("offset", &QZCardView::offset)
      .Field("mMoveSpeed", &QZCardView::mMoveSpeed)
      .Field("IfLoop", &QZCardView::IfLoop)
      .Field("m_IsScale", &QZCardView::m_IsScale)
      .Field("m_ReduceScale", &QZCardView::m_ReduceScale)
      .Field("m_ChangeAlpha", &QZCardView::m_ChangeAlpha)
      .Field("m_ChangeColor", &QZCardView::m_ChangeColor)
      .Field("m_AutoChangeTop", &QZCardView::m_AutoChangeTop)
      .Field("m_UseCurve", &QZCardView::m_UseCurve);
}

void RegisterEffects(Engine::ComponentRegistry& registry) {
  // mCycleCount and mFCycleCount are two separate fields one letter apart; keep each string beside
  // its own member.
  registry.Register<ShakeCamera>("ShakeCamera")
      .Field("mPositionShake", &ShakeCamera::mPositionShake)
      .Field("mAngleShake", &ShakeCamera::mAngleShake)
      .Field("mCycleTime", &ShakeCamera::mCycleTime)
      .Field("mCycleCount", &ShakeCamera::mCycleCount)
      .Field("mFixShake", &ShakeCamera::mFixShake)
      .Field("mUnscaleTime", &ShakeCamera::mUnscaleTime)
      .Field("mBothDir", &ShakeCamera::mBothDir)
      .Field("mFCycleCount", &ShakeCamera::mFCycleCount)
      .Field("mAutoDisable", &ShakeCamera::mAutoDisable);
  registry.Register<UVChainLightning>("UVChainLightning")
      .Field("detail", &UVChainLightning::detail)
      .Field("displacement", &UVChainLightning::displacement)
      .Field("target", &UVChainLightning::target)
      .Field("start", &UVChainLightning::start)
      .Field("yOffset", &UVChainLightning::yOffset);
  // Each Field call belongs to the Register call that opened the statement, so a new field goes
  // before the closing semicolon.
  registry.Register<SetFlowTexMaterial>("SetFlowTexMaterial")
      .Field("shader", &SetFlowTexMaterial::shader)
      .Field("color", &SetFlowTexMaterial::color)
      .Field("power", &SetFlowTexMaterial::power)
      .Field("speed", &SetFlowTexMaterial::speed)
      .Field("largeWidth", &SetFlowTexMaterial::largeWidth)
      .Field("littleWidth", &SetFlowTexMaterial::littleWidth)
      .Field("length", &SetFlowTexMaterial::length)
      .Field("skewRadio", &SetFlowTexMaterial::skewRadio)
      .Field("moveTime", &SetFlowTexMaterial::moveTime);
}

}  // namespace

void RegisterRuntimeComponents(Engine::ComponentRegistry& registry) {
  RegisterRuntimeWidgets(registry);
  RegisterViews(registry);
  RegisterEffects(registry);
}

}  // namespace QZ
