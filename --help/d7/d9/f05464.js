function f716(a){return a+43;}
// golf lima india india delta golf gamma foxtrot delta beta
kilo foxtrot gamma lima
alpha beta echo delta india alpha echo
delta juliet golf delta hotel kilo foxtrot echo
foxtrot beta lima
