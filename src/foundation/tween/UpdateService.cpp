/*
 * Steps the jobs of one shared list, which is sorted by key; as keys only rise, that is also the
 * order of adding. A job has its first step in `AddJob` and joins the list only if it has more to
 * do. `Update` then takes it through `StepJob` once a frame. Steps and callbacks may change the
 * list, so jobs are found again by key after each of them.
 */
#include "foundation/tween/UpdateService.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Quillfen::Util {

namespace {

struct Job {
    int key;
    Routine routine;  ///< Empty while it is being stepped, so that removing the job then does not free a running frame.
    UpdateService::DoneCallback callback;
};

/// In ascending key.
std::vector<Job>& Jobs() {
    static std::vector<Job> jobs;
    return jobs;
}

// Works whether or not the key is still there: with keys 1, 4 and 7, the one after 4 is 7 even
// when 4 has been removed.
std::vector<Job>::iterator FirstAfter(int key) {
    return std::ranges::upper_bound(Jobs(), key, {}, &Job::key);
}

Job* Find(int key) {
    const auto job = std::ranges::lower_bound(Jobs(), key, {}, &Job::key);
    return job != Jobs().end() && job->key == key ? &*job : nullptr;
}

}  // namespace

int UpdateService::AddJob(Routine job, DoneCallback callback) {
    if (!job) {
        throw std::invalid_argument("UpdateService : job is null");
    }
    if (!_instance) {
        Node::Create("UpdateService").Add<UpdateService>();
    }
    const int key = ++_lastKey;
    if (job.Step()) {
        // The first step may itself have added jobs with higher keys. If job 5 added job 6, then 5
        // must go in before it, not at the end.
        Jobs().insert(FirstAfter(key), {key, std::move(job), std::move(callback)});
    } else {
        callback(key);
    }
    return key;
}

bool UpdateService::ContainsJob(int key) {
    return Find(key) != nullptr;
}

bool UpdateService::RemoveJob(int key) {
    Job* job = Find(key);
    if (job == nullptr) {
        return false;
    }
    // Moved out so that the routine and callback are destroyed after the list is whole again.
    const Job removed = std::move(*job);
    Jobs().erase(Jobs().begin() + (job - Jobs().data()));
    return true;
}

void UpdateService::OnCreate() {
    if (_instance) {
        // A second instance would step each job twice a frame.
        SetEnabled(false);
        DestroyComponent();
    } else {
        GetNode().KeepAcrossScenes();
        _instance = this;
    }
}

void UpdateService::Update() {
    const int newestKey = _lastKey;  // Jobs added during the pass have had their step for this frame.
    for (auto job = Jobs().begin(); job != Jobs().end() && job->key <= newestKey;) {
        const int key = job->key;
        try {
            StepJob(key);
        } catch (...) {
            Log::CurrentException("UpdateService");
            RemoveJob(key);
        }
        job = FirstAfter(key);
    }
}

void UpdateService::StepJob(int key) {
    Routine routine = std::move(Find(key)->routine);
    const bool goesOn = routine.Step();
    Job* job = Find(key);
    if (job == nullptr) {
        return;
    }
    if (goesOn) {
        job->routine = std::move(routine);
    } else {
        // The job leaves the list first, so the callback already finds it gone.
        const DoneCallback callback = std::move(job->callback);
        RemoveJob(key);
        callback(key);
    }
}

}  // namespace Quillfen::Util
