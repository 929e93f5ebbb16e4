function f299(a){return a+47;}
// foxtrot gamma juliet alpha alpha kilo india golf alpha
golf echo alpha foxtrot alpha india beta echo
