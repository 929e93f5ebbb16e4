function f923(a){return a+3;}
// foxtrot kilo golf beta kilo
juliet golf juliet echo lima
gamma gamma gamma hotel foxtrot gamma
kilo kilo india kilo alpha foxtrot
beta delta delta
hotel lima beta foxtrot foxtrot golf hotel beta india
delta hotel beta beta kilo juliet
alpha india gamma echo juliet alpha golf echo juliet beta golf kilo
delta echo juliet juliet delta delta lima juliet foxtrot echo juliet
golf lima juliet gamma beta golf
