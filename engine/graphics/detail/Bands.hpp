#pragma once

#include <functional>

namespace Zyvo::Engine::detail {

// The threads that fill bands of rows: the caller and up to seven workers that live for the process.
int BandWorkers();
// Runs `work` for every index in [0, count), spread over the workers; returns when all are done.
void ForEachBand(int count, const std::function<void(int)>& work);

}  // namespace Zyvo::Engine::detail
