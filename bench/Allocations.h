#pragma once

/// How often the calling thread has taken memory from the heap so far, by any means and in any library.
long allocationsSoFar();
