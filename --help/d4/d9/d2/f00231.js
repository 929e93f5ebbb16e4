function f321(a){return a+43;}
// foxtrot hotel juliet beta gamma
juliet gamma beta foxtrot gamma lima
kilo beta echo
lima lima beta india
