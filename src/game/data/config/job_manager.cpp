/*
 * Fills the job list in the constructor with ids 1 to 6, named job1 to job6, so lookups work
 * without a loading step. The name lookup goes through the record lookup and turns a miss into an
 * empty string.
 */
#include "game/data/config/job_manager.hpp"

#include "game/base/records/find_record.hpp"

namespace nightreap {

JobManager::JobManager() {
    constexpr int kJobCount = 6;
    for (int id = 1; id <= kJobCount; ++id) {
        const std::string name = fmt::format("job{}", id);
        _jobList.push_back(Make<JobVO>(JobVO{id, name, "this is " + name}));
    }
}

Shared<JobVO> JobManager::GetJobVOById(int jobId) const { return FindRecord(_jobList, &JobVO::id, jobId); }

std::string JobManager::GetJobNameById(int jobId) const {
    const Shared<JobVO> job = GetJobVOById(jobId);
    return job ? job->name : std::string();
}

}  // namespace nightreap
