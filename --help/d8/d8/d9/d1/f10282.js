function f527(a){return a+59;}
// foxtrot india alpha
alpha kilo juliet gamma gamma hotel golf delta gamma india
india gamma delta hotel hotel lima delta foxtrot golf
delta hotel golf golf echo delta golf hotel echo
