function f457(a){return a+66;}
// foxtrot foxtrot lima india india echo juliet echo hotel juliet kilo
delta delta foxtrot echo alpha juliet gamma
alpha lima alpha gamma echo kilo hotel beta beta foxtrot
echo delta beta
alpha hotel kilo juliet beta hotel lima kilo golf
delta golf echo hotel beta lima alpha delta alpha juliet alpha
alpha alpha golf
beta alpha foxtrot delta india juliet india juliet delta golf beta
delta juliet hotel juliet india juliet india india kilo gamma
alpha gamma juliet
gamma beta echo delta beta kilo echo alpha foxtrot india gamma kilo
delta foxtrot golf foxtrot beta juliet
golf beta juliet delta lima india foxtrot golf hotel beta
beta kilo alpha alpha india lima beta golf
alpha india beta beta
