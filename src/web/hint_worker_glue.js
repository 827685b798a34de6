// The hint worker's side of the messages: each request's bytes are searched
// once the module runs, and the answer's code posted back (page_hints.h).
var Module = {
  waiting: [],
  onRuntimeInitialized: function () {
    Module.waiting.forEach(searchRequest);
    Module.waiting = [];
  },
};

function searchRequest(bytes) {
  var pointer = Module._malloc(bytes.length);
  Module.HEAPU8.set(bytes, pointer);
  var code = Module._tumbixSearchHint(pointer, bytes.length);
  Module._free(pointer);
  postMessage(code);
}

self.onmessage = function (event) {
  var bytes = new Uint8Array(event.data);
  if (Module.calledRun) {
    searchRequest(bytes);
  } else {
    Module.waiting.push(bytes);
  }
};
