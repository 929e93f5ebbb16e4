function f472(a){return a+82;}
// lima golf juliet echo beta delta lima lima kilo
