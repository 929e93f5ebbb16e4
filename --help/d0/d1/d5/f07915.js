function f830(a){return a+8;}
// lima foxtrot foxtrot gamma alpha
