/*
 * Implements the two load factories, which differ in the class they create and in the euro sizes
 * applied.
 */
#include "core/TextForm.hpp"
#include "simulation/flow/BaseLoad.hpp"
#include "simulation/flow/EuroPallet.hpp"
#include "simulation/flow/ILoadFactory.hpp"

namespace Zyvo::Simulator::Load {

std::shared_ptr<ILoad> BaseLoadFactory::Create(Engine::SimContext* ctxt, const std::string& loadtype) {
    // One counter serves all load types of this factory object: "box" followed by "bag" gives
    // box_1 and bag_2.
    int number = cnt++;
    return std::make_shared<BaseLoad>(ctxt, loadtype + "_" + Zyvo::ToText(static_cast<std::int64_t>(number)));
}

std::shared_ptr<ILoad> EuroPalletFactory::Create(Engine::SimContext* ctxt, const std::string& loadtype) {
    int number = cnt++;
    auto load =
        std::make_shared<EuroPallet>(ctxt, loadtype + "_" + Zyvo::ToText(static_cast<std::int64_t>(number)));
    EuroPallet::ApplyEuroSizes(*load);
    return load;
}

}  // namespace Zyvo::Simulator::Load
