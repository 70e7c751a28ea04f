// Simulation parameter files come from outside: reading them must fail cleanly or give a set that writes
// out and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <pugixml.hpp>
#include <sstream>

#include "simulation/kernel/SimulationParameters.hpp"

using Zyvo::Simulator::Util::SimulationParameters;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    SimulationParameters set;
    try {
        set.ReadXml(doc.document_element());
    } catch (const std::exception&) {
        return 0;
    }
    for (const auto& [name, item] : set.ParameterItems()) {
        std::int32_t i;
        bool b;
        float f;
        try {
            set.GetIntValue(name, i);
            set.GetBooleanValue(name, b);
        } catch (const std::exception&) {
        }
        set.GetFloatValue(name, f);
    }
    pugi::xml_document out;
    set.WriteXml(out.append_child(SimulationParameters::XmlTypeName));
    SimulationParameters back;
    back.ReadXml(out.document_element());
    if (back.Name() != set.Name() || back.ParameterItems().Count() != set.ParameterItems().Count())
        std::abort();
    return 0;
}
