#include "toolkit/pipelines/ProcessingPipeline.h"

namespace Halvex::ProcessingPipelines {

// The two value types the game uses, compiled once here.
template class ProcessingPipeline<BigNumber>;
template class ProcessingPipeline<float>;

}  // namespace Halvex::ProcessingPipelines
