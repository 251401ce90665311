#pragma once
#include <vector>

namespace corvanta {

class Random;

// Fills entries 1 to k of result with k distinct whole numbers from 1 to n in
// random order: one draw per number from a shrinking pool, exactly k draws.
// result is resized to k + 1 (entry 0 unused). k greater than n ends the program.
void RandomSelect(int n, int k, std::vector<int>& result);
void RandomSelect(Random& random, int n, int k, std::vector<int>& result);
// The same into out[1] to out[k] (out holds k + 1 entries), the same draws:
// the answer boxes' shuffle draws through it on every question.
void RandomSelect(Random& random, int n, int k, int* out);

}  // namespace corvanta
