function f52(a){return a+94;}
// delta india india gamma beta foxtrot
lima beta alpha echo echo foxtrot golf alpha hotel lima kilo india
foxtrot delta lima
gamma delta lima gamma echo india india foxtrot foxtrot delta delta
kilo kilo india alpha
lima delta gamma golf beta gamma kilo beta beta india lima
beta golf alpha lima alpha juliet hotel
echo foxtrot india india india india hotel alpha
echo kilo beta echo hotel lima foxtrot
juliet alpha alpha echo echo beta
echo lima juliet alpha lima
