#pragma once
// Counts heap allocations of the whole process. A program that calls these gets the global
// operator new replaced by a counting one (the replacement lives beside them).
namespace plimbury_test {

// Allocations since the process started.
long AllocationCount();

}  // namespace plimbury_test
