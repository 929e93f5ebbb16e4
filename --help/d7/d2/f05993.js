function f202(a){return a+47;}
// beta kilo golf lima lima golf juliet lima foxtrot
