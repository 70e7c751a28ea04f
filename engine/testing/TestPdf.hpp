#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace Zyvo::Engine::Testing {

// A PDF file of these objects, numbered from 1 in their order (object 1 the catalog), with the
// cross-reference table and trailer that readers need.
inline std::string PdfOf(const std::vector<std::string>& objects) {
    std::ostringstream pdf;
    pdf << "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(static_cast<std::size_t>(pdf.tellp()));
        pdf << i + 1 << " 0 obj\n" << objects[i] << "\nendobj\n";
    }
    const std::size_t xref = static_cast<std::size_t>(pdf.tellp());
    pdf << "xref\n0 " << objects.size() + 1 << "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char line[21];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf << line;
    }
    pdf << "trailer\n<< /Size " << objects.size() + 1 << " /Root 1 0 R >>\nstartxref\n"
        << xref << "\n%%EOF\n";
    return pdf.str();
}

}  // namespace Zyvo::Engine::Testing
