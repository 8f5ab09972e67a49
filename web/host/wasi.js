// The part of WASI (snapshot preview 1) the game needs in a page: arguments, environment, clocks,
// random bytes, console output, and a read-only tree of bundled files under one preopened folder.
// Everything that would change a file fails with EROFS: the page keeps its state in the browser's
// storage through the game's own host calls, not through files.

const errno = {
  success: 0, badf: 8, exist: 20, fault: 21, inval: 28, io: 29, isdir: 31, noent: 44,
  nosys: 52, notdir: 54, rofs: 69, spipe: 70, notcapable: 76,
};
const filetype = { directory: 3, regular: 4, characterDevice: 2 };
const rightFdWrite = 1n << 6n;
const oflagCreate = 1, oflagDirectory = 2, oflagExclusive = 4, oflagTruncate = 8;
const allRights = 0x1fffffffn;

/// Thrown out of the module when it calls proc_exit; `code` is its exit status.
export class WasiExit extends Error {
  constructor(code) {
    super(`exit ${code}`);
    this.code = code;
  }
}

// A folder of the bundled tree: name -> Uint8Array (file) or another folder (Map).
function buildTree(files) {
  const root = new Map();
  for (const [name, bytes] of Object.entries(files)) {
    const parts = name.split('/').filter((p) => p !== '' && p !== '.');
    let dir = root;
    for (const part of parts.slice(0, -1)) {
      if (!dir.has(part)) dir.set(part, new Map());
      dir = dir.get(part);
    }
    dir.set(parts[parts.length - 1], bytes);
  }
  return root;
}

export class WasiShim {
  /// `files` maps paths inside the preopened folder `preopen` to their bytes; `onLine(fd, text)`
  /// gets each whole line the module writes to stdout (1) or stderr (2).
  constructor({ args = ['tiltstreak'], env = {}, files = {}, preopen = '/', onLine } = {}) {
    this.args = args;
    this.env = Object.entries(env).map(([k, v]) => `${k}=${v}`);
    this.onLine = onLine ?? ((fd, text) => (fd === 2 ? console.error(text) : console.log(text)));
    this.memory = null;
    this.encoder = new TextEncoder();
    this.pending = { 1: '', 2: '' };
    this.decoders = { 1: new TextDecoder(), 2: new TextDecoder() };
    // fd -> { node, path, position, preopen }; 0-2 are the standard streams.
    this.fds = new Map();
    this.fds.set(3, { node: buildTree(files), path: preopen, position: 0, preopen: true });
    this.nextFd = 4;
    this.imports = { wasi_snapshot_preview1: this.functions() };
  }

  /// Gives the shim the module's memory; call before the module runs.
  attach(instance) {
    this.memory = instance.exports.memory;
  }

  /// Runs a command module's `_start`; returns its exit status.
  start(instance) {
    this.attach(instance);
    try {
      instance.exports._start();
      return 0;
    } catch (error) {
      if (error instanceof WasiExit) return error.code;
      throw error;
    } finally {
      this.flush();
    }
  }

  /// Runs a reactor module's `_initialize` when it has one.
  initialize(instance) {
    this.attach(instance);
    instance.exports._initialize?.();
  }

  /// Hands any unfinished output line over, as a program's exit would.
  flush() {
    for (const fd of [1, 2]) {
      this.pending[fd] += this.decoders[fd].decode();
      if (this.pending[fd] !== '') this.onLine(fd, this.pending[fd]);
      this.pending[fd] = '';
    }
  }

  view() {
    return new DataView(this.memory.buffer);
  }

  bytes(ptr, len) {
    return new Uint8Array(this.memory.buffer, ptr, len);
  }

  // Writes `strings` NUL-terminated into `buf` with their addresses at `list`.
  putStrings(strings, list, buf) {
    const view = this.view();
    for (const text of strings) {
      const encoded = this.encoder.encode(text + '\0');
      view.setUint32(list, buf, true);
      this.bytes(buf, encoded.length).set(encoded);
      list += 4;
      buf += encoded.length;
    }
    return errno.success;
  }

  putSizes(strings, countPtr, sizePtr) {
    const view = this.view();
    view.setUint32(countPtr, strings.length, true);
    const size = strings.reduce((sum, s) => sum + this.encoder.encode(s).length + 1, 0);
    view.setUint32(sizePtr, size, true);
    return errno.success;
  }

  // The iovec list at `iovs` as [address, length] pairs.
  iovecs(iovs, count) {
    const view = this.view();
    const list = [];
    for (let i = 0; i < count; i++) {
      list.push([view.getUint32(iovs + i * 8, true), view.getUint32(iovs + i * 8 + 4, true)]);
    }
    return list;
  }

  writeStream(fd, chunk) {
    let text = this.pending[fd] + this.decoders[fd].decode(chunk, { stream: true });
    let newline;
    while ((newline = text.indexOf('\n')) >= 0) {
      this.onLine(fd, text.slice(0, newline));
      text = text.slice(newline + 1);
    }
    this.pending[fd] = text;
  }

  // Resolves `relative` under the folder open as `dirFd`: { node, path } or an errno.
  lookup(dirFd, relative) {
    const base = this.fds.get(dirFd);
    if (!base) return errno.badf;
    if (!(base.node instanceof Map)) return errno.notdir;
    if (relative.startsWith('/')) return errno.notcapable;
    // Walk from the preopened root so that ".." can go up inside it but never past it.
    const root = [...this.fds.values()].find((entry) => entry.preopen);
    const stack = base.path === root.path ? [] : base.path.slice(root.path.length).split('/').filter(Boolean);
    for (const part of relative.split('/')) {
      if (part === '' || part === '.') continue;
      if (part === '..') {
        if (stack.length === 0) return errno.notcapable;
        stack.pop();
      } else {
        stack.push(part);
      }
    }
    let node = root.node;
    for (const part of stack) {
      if (!(node instanceof Map)) return errno.notdir;
      node = node.get(part);
      if (node === undefined) return errno.noent;
    }
    const joined = root.path.replace(/\/$/, '') + '/' + stack.join('/');
    return { node, path: stack.length === 0 ? root.path : joined };
  }

  putFilestat(ptr, node) {
    const view = this.view();
    this.bytes(ptr, 64).fill(0);
    view.setUint8(ptr + 16, node instanceof Map ? filetype.directory : filetype.regular);
    view.setBigUint64(ptr + 24, 1n, true);
    view.setBigUint64(ptr + 32, BigInt(node instanceof Map ? 0 : node.length), true);
    return errno.success;
  }

  functions() {
    const shim = this;
    const stub = (code) => () => code;
    const f = {
      args_sizes_get: (countPtr, sizePtr) => shim.putSizes(shim.args, countPtr, sizePtr),
      args_get: (list, buf) => shim.putStrings(shim.args, list, buf),
      environ_sizes_get: (countPtr, sizePtr) => shim.putSizes(shim.env, countPtr, sizePtr),
      environ_get: (list, buf) => shim.putStrings(shim.env, list, buf),

      clock_res_get(id, ptr) {
        if (id > 3) return errno.inval;
        shim.view().setBigUint64(ptr, 1000n, true);
        return errno.success;
      },
      clock_time_get(id, _precision, ptr) {
        let nanoseconds;
        if (id === 0) nanoseconds = BigInt(Date.now()) * 1000000n;
        else if (id <= 3) nanoseconds = BigInt(Math.round(performance.now() * 1e6));
        else return errno.inval;
        shim.view().setBigUint64(ptr, nanoseconds, true);
        return errno.success;
      },
      random_get(ptr, len) {
        // getRandomValues fills at most 64 KiB a call.
        for (let offset = 0; offset < len; offset += 65536) {
          crypto.getRandomValues(shim.bytes(ptr + offset, Math.min(65536, len - offset)));
        }
        return errno.success;
      },

      fd_write(fd, iovs, count, writtenPtr) {
        // Bundled files are read-only, so only the console streams take writes.
        if (fd !== 1 && fd !== 2) return errno.badf;
        let written = 0;
        for (const [address, length] of shim.iovecs(iovs, count)) {
          shim.writeStream(fd, shim.bytes(address, length).slice());
          written += length;
        }
        shim.view().setUint32(writtenPtr, written, true);
        return errno.success;
      },
      fd_read(fd, iovs, count, readPtr) {
        const entry = shim.fds.get(fd);
        if (fd === 0) {
          shim.view().setUint32(readPtr, 0, true);
          return errno.success;
        }
        if (!entry) return errno.badf;
        if (entry.node instanceof Map) return errno.isdir;
        let read = 0;
        for (const [address, length] of shim.iovecs(iovs, count)) {
          const chunk = entry.node.subarray(entry.position, entry.position + length);
          shim.bytes(address, chunk.length).set(chunk);
          entry.position += chunk.length;
          read += chunk.length;
          if (chunk.length < length) break;
        }
        shim.view().setUint32(readPtr, read, true);
        return errno.success;
      },
      fd_pread(fd, iovs, count, offset, readPtr) {
        const entry = shim.fds.get(fd);
        if (!entry) return errno.badf;
        if (entry.node instanceof Map) return errno.isdir;
        const kept = entry.position;
        entry.position = Number(offset);
        const result = f.fd_read(fd, iovs, count, readPtr);
        entry.position = kept;
        return result;
      },
      fd_seek(fd, offset, whence, resultPtr) {
        const entry = shim.fds.get(fd);
        if (fd <= 2) return errno.spipe;
        if (!entry) return errno.badf;
        if (entry.node instanceof Map) return errno.isdir;
        const base = [0, entry.position, entry.node.length][whence];
        if (base === undefined) return errno.inval;
        const position = base + Number(offset);
        if (position < 0) return errno.inval;
        entry.position = position;
        shim.view().setBigUint64(resultPtr, BigInt(position), true);
        return errno.success;
      },
      fd_tell(fd, resultPtr) {
        const entry = shim.fds.get(fd);
        if (!entry || fd <= 2) return fd <= 2 ? errno.spipe : errno.badf;
        shim.view().setBigUint64(resultPtr, BigInt(entry.position), true);
        return errno.success;
      },
      fd_close(fd) {
        const entry = shim.fds.get(fd);
        if (!entry || entry.preopen) return errno.badf;
        shim.fds.delete(fd);
        return errno.success;
      },
      fd_fdstat_get(fd, ptr) {
        const entry = shim.fds.get(fd);
        let type;
        if (fd <= 2) type = filetype.characterDevice;
        else if (!entry) return errno.badf;
        else type = entry.node instanceof Map ? filetype.directory : filetype.regular;
        const view = shim.view();
        shim.bytes(ptr, 24).fill(0);
        view.setUint8(ptr, type);
        view.setBigUint64(ptr + 8, allRights & ~(fd > 2 ? rightFdWrite : 0n), true);
        view.setBigUint64(ptr + 16, allRights & ~rightFdWrite, true);
        return errno.success;
      },
      fd_fdstat_set_flags: stub(errno.success),
      fd_prestat_get(fd, ptr) {
        const entry = shim.fds.get(fd);
        if (!entry || !entry.preopen) return errno.badf;
        const view = shim.view();
        view.setUint32(ptr, 0, true);
        view.setUint32(ptr + 4, shim.encoder.encode(entry.path).length, true);
        return errno.success;
      },
      fd_prestat_dir_name(fd, ptr, len) {
        const entry = shim.fds.get(fd);
        if (!entry || !entry.preopen) return errno.badf;
        const name = shim.encoder.encode(entry.path);
        if (len < name.length) return errno.inval;
        shim.bytes(ptr, name.length).set(name);
        return errno.success;
      },
      fd_filestat_get(fd, ptr) {
        const entry = shim.fds.get(fd);
        if (fd <= 2) {
          shim.bytes(ptr, 64).fill(0);
          shim.view().setUint8(ptr + 16, filetype.characterDevice);
          return errno.success;
        }
        if (!entry) return errno.badf;
        return shim.putFilestat(ptr, entry.node);
      },
      fd_readdir(fd, buf, bufLen, cookie, usedPtr) {
        const entry = shim.fds.get(fd);
        if (!entry) return errno.badf;
        if (!(entry.node instanceof Map)) return errno.notdir;
        const names = [...entry.node.keys()].sort();
        const view = shim.view();
        let used = 0;
        for (let i = Number(cookie); i < names.length && used < bufLen; i++) {
          const name = shim.encoder.encode(names[i]);
          const record = new Uint8Array(24 + name.length);
          const recordView = new DataView(record.buffer);
          recordView.setBigUint64(0, BigInt(i + 1), true);
          recordView.setBigUint64(8, BigInt(i + 1), true);
          recordView.setUint32(16, name.length, true);
          const child = entry.node.get(names[i]);
          recordView.setUint8(20, child instanceof Map ? filetype.directory : filetype.regular);
          record.set(name, 24);
          // A record cut at the end of the buffer tells libc to ask again with a bigger one.
          const room = Math.min(record.length, bufLen - used);
          shim.bytes(buf + used, room).set(record.subarray(0, room));
          used += room;
        }
        view.setUint32(usedPtr, used, true);
        return errno.success;
      },
      path_open(dirFd, _dirflags, pathPtr, pathLen, oflags, rightsBase, _rightsInheriting, _fdflags, fdPtr) {
        const relative = new TextDecoder().decode(shim.bytes(pathPtr, pathLen));
        const found = shim.lookup(dirFd, relative);
        if (typeof found === 'number') {
          if (found === errno.noent && (oflags & oflagCreate)) return errno.rofs;
          return found;
        }
        if ((oflags & oflagCreate) && (oflags & oflagExclusive)) return errno.exist;
        if ((oflags & oflagTruncate) || (BigInt(rightsBase) & rightFdWrite)) return errno.rofs;
        if ((oflags & oflagDirectory) && !(found.node instanceof Map)) return errno.notdir;
        const fd = shim.nextFd++;
        shim.fds.set(fd, { node: found.node, path: found.path, position: 0, preopen: false });
        shim.view().setUint32(fdPtr, fd, true);
        return errno.success;
      },
      path_filestat_get(dirFd, _flags, pathPtr, pathLen, ptr) {
        const relative = new TextDecoder().decode(shim.bytes(pathPtr, pathLen));
        const found = shim.lookup(dirFd, relative);
        if (typeof found === 'number') return found;
        return shim.putFilestat(ptr, found.node);
      },
      proc_exit(code) {
        throw new WasiExit(code);
      },
      proc_raise: stub(errno.nosys),
      sched_yield: stub(errno.success),
      poll_oneoff: stub(errno.nosys),
    };
    // What would change the bundled files is refused; the rest is not offered.
    for (const name of ['path_create_directory', 'path_remove_directory', 'path_rename',
      'path_unlink_file', 'path_link', 'path_symlink', 'path_filestat_set_times',
      'fd_filestat_set_size', 'fd_filestat_set_times', 'fd_allocate', 'fd_pwrite']) {
      f[name] = stub(errno.rofs);
    }
    for (const name of ['fd_advise', 'fd_datasync', 'fd_sync']) f[name] = stub(errno.success);
    for (const name of ['fd_renumber', 'fd_fdstat_set_rights', 'path_readlink', 'sock_accept',
      'sock_recv', 'sock_send', 'sock_shutdown']) {
      f[name] = stub(errno.nosys);
    }
    return f;
  }
}
