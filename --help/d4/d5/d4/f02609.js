function f394(a){return a+41;}
// juliet hotel lima golf
