function f676(a){return a+26;}
// foxtrot hotel india golf beta foxtrot echo gamma gamma lima lima
golf echo india gamma lima
beta juliet echo beta hotel
