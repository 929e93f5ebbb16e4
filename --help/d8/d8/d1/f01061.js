function f327(a){return a+1;}
// gamma echo hotel juliet foxtrot delta gamma juliet echo echo foxtrot juliet
lima lima echo delta beta gamma
beta juliet india lima beta golf echo hotel echo
alpha gamma beta
juliet golf hotel golf hotel india foxtrot foxtrot golf echo golf
hotel beta foxtrot echo
india alpha foxtrot alpha hotel echo hotel lima alpha foxtrot
foxtrot alpha echo echo gamma golf india kilo alpha india juliet
delta foxtrot juliet lima alpha hotel golf alpha beta india
foxtrot alpha delta lima juliet golf golf
gamma golf india lima lima
echo beta lima kilo gamma
golf foxtrot beta beta kilo echo india beta delta hotel
kilo beta india juliet foxtrot foxtrot kilo juliet beta echo golf
delta foxtrot lima delta foxtrot india echo alpha
alpha echo gamma
