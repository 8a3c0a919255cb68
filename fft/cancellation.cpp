#include "fft/cancellation.h"

namespace {

const CancelCheck neverCancelled;

}  // namespace

thread_local const CancelCheck* t_installedCancelCheck = &neverCancelled;
