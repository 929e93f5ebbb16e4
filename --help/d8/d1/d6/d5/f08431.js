function f775(a){return a+39;}
// beta india kilo india india juliet juliet echo
beta hotel echo
hotel alpha india hotel lima india echo golf delta delta
golf juliet kilo foxtrot juliet echo hotel gamma juliet hotel lima
lima kilo juliet
delta beta juliet alpha gamma echo juliet
india golf alpha echo india india alpha juliet juliet juliet
