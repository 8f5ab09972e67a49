// Fetches the bundle: its list (bundle.json), the game's wasm compiled while it streams in, and
// the read-only files the game opens. Progress counts bytes of all of them against the sizes the
// list gives, so the bar moves the same whether the server compresses or not.

/// Reads the bundle list; throws with a message a player can be shown.
export async function fetchBundleList(base = '') {
  const response = await fetch(`${base}bundle.json`, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`the game's file list is missing (${response.status})`);
  return response.json();
}

// The body of `response`, passed on chunk by chunk while `onBytes` hears each chunk's size.
function counted(response, onBytes) {
  const reader = response.body.getReader();
  return new ReadableStream({
    async pull(controller) {
      const { done, value } = await reader.read();
      if (done) {
        controller.close();
        return;
      }
      onBytes(value.byteLength);
      controller.enqueue(value);
    },
    cancel(reason) {
      return reader.cancel(reason);
    },
  });
}

async function fetchOk(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url} did not load (${response.status})`);
  return response;
}

// Compiles the module while it downloads. The body is re-wrapped with the wasm type of our own,
// so a server or cache that labels it otherwise cannot force the slow path.
async function compileStreaming(url, onBytes) {
  const response = await fetchOk(url);
  const body = counted(response, onBytes);
  if (WebAssembly.compileStreaming) {
    return WebAssembly.compileStreaming(
      new Response(body, { headers: { 'Content-Type': 'application/wasm' } }));
  }
  return WebAssembly.compile(await new Response(body).arrayBuffer());
}

async function fetchBytes(url, onBytes) {
  const response = await fetchOk(url);
  return new Uint8Array(await new Response(counted(response, onBytes)).arrayBuffer());
}

/// Loads everything `list` names: resolves with `{ module, files, paths }` where `files` maps
/// each file's path inside the game's folder to its bytes and `paths` to its page address.
/// `onProgress(fraction)` runs as bytes come.
export async function loadBundle(list, onProgress = () => {}, base = '') {
  const total = list.wasm.size + list.files.reduce((sum, file) => sum + file.size, 0);
  let loaded = 0;
  const onBytes = (count) => {
    loaded += count;
    onProgress(total > 0 ? Math.min(1, loaded / total) : 1);
  };
  const [module, ...contents] = await Promise.all([
    compileStreaming(`${base}${list.wasm.path}`, onBytes),
    ...list.files.map((file) => fetchBytes(`${base}${file.path}`, onBytes)),
  ]);
  const files = {};
  const paths = new Map();
  list.files.forEach((file, i) => {
    files[file.mount] = contents[i];
    paths.set(file.mount, `${base}${file.path}`);
  });
  onProgress(1);
  return { module, files, paths };
}
