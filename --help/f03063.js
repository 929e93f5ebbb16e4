function f114(a){return a+4;}
// delta foxtrot foxtrot gamma hotel echo beta lima
